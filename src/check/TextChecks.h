// The checks every data text file shares: its encoding, its line ends and stray NUL bytes.
#pragma once

#include "check/Finding.h"
#include "check/TextShape.h"

namespace check {

Findings checkTextShape(const QString &file, const QByteArray &bytes, const TextShape &shape);

} // namespace check

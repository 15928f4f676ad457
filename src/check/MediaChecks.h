// The checks of the sound cues and the animated picture.
#pragma once

#include "check/Finding.h"

#include <QByteArray>

#include <optional>

namespace check {

// `bytes` is empty of value when the file is missing.
Findings checkCue(const QString &file, const std::optional<QByteArray> &bytes);
// Needs a QGuiApplication: the picture is read as the exam sheet reads it.
Findings checkPicture(const QString &file, const std::optional<QByteArray> &bytes);

} // namespace check

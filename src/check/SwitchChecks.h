// The checks of the teacher's switches file, configuracion/correccion.txt: what the program
// would pass over in it.
#pragma once

#include "check/Finding.h"
#include "core/exam/JudgingSwitchFile.h"

#include <QByteArray>
#include <QStringList>

namespace check {

// The switches the file turns on as the program reads it; none where it cannot be read.
exam::JudgingSwitchFile readSwitchFile(const QByteArray &bytes);

// Its encoding and line ends, the lines that name no switch, and the groups named that
// are no group of `groups` (the names the set-up window lists).
Findings checkSwitchFile(const QString &file, const QByteArray &bytes, const QStringList &groups);

} // namespace check

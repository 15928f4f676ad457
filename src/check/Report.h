// How the findings and the mendings are written out: lines for people, JSON for other tools.
#pragma once

#include "check/Finding.h"
#include "check/Mending.h"

#include <QByteArray>

namespace check {

// One line a finding, "file:line: error: message" or "...: aviso: ...", then a closing
// line with the counts.
QString textReport(const Findings &findings);
// One line a mended file.
QString textMends(const QByteArray &programFolder, const std::vector<Mend> &mends);
QByteArray jsonReport(const QByteArray &programFolder, const Findings &findings, const std::vector<Mend> &mends);

} // namespace check

// What tavelin-importar tells the teacher: lines for people, JSON for other tools.
#pragma once

#include "core/importing/GroupPlan.h"
#include "core/importing/GroupWriter.h"

#include <QByteArray>

namespace importing {

// One source file as read, or why it could not be.
struct SourceReport
{
    ReadSource source;
    // Why the file could not be read at all (missing, unreadable, not its format).
    QString failure;
};

struct GroupReport
{
    QString group;
    GroupPlan plan;
    WriteOutcome outcome;
};

QString textReport(const std::vector<SourceReport> &sources, const std::vector<GroupReport> &groups);
QByteArray jsonReport(const std::vector<SourceReport> &sources, const std::vector<GroupReport> &groups);

} // namespace importing

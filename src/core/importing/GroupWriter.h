// Writing a planned group into the program folder: all of it or nothing.
#pragma once

#include "core/importing/FolderWriting.h"
#include "core/importing/GroupPlan.h"

namespace importing {

struct WriteOutcome
{
    enum Result { Written, GroupExists, Failed };
    Result result = Failed;
    // Why it was not written.
    QString why;
    // The group's folder.
    QByteArray folder;
    // An existing group was replaced.
    bool replaced = false;
};

// The files go into a hidden temporary folder beside the groups, which is renamed into
// place once every file is there; a failure on the way removes it and leaves the groups as
// they were. An existing group (its name matched as the program matches it) is kept
// unless `replace`, and then traded for the new one in one step.
WriteOutcome writeGroup(const QByteArray &programFolder, const QString &group, const GroupPlan &plan, bool replace,
                        FolderWriting &folders);

} // namespace importing

// What lies in a group folder besides its question files, as the file system tells it.
#pragma once

#include "core/platform/FolderEntries.h"

#include <QByteArray>

#include <vector>

namespace check {

struct OddEntry
{
    QByteArray path;
    platform::EntryKind kind = platform::EntryKind::Other;
};

// The entries that are no regular file (links followed), hidden ones left out as the
// program leaves them out, by path. Nothing when the folder cannot be listed.
std::vector<OddEntry> oddEntries(const QByteArray &folder);

} // namespace check

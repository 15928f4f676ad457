// What lies in a group folder besides its question files, as the file system tells it.
#pragma once

#include "check/FindingKind.h"
#include "core/platform/FolderEntries.h"

#include <QByteArray>
#include <QString>

#include <optional>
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

// A copy that an editor or the package manager leaves beside a file ("01.txt~",
// "01.txt.dpkg-dist"), which the program would ask as one more question: its kind of finding.
std::optional<FindingKind> sideFileKind(const QString &name);

} // namespace check

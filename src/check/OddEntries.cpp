/*
 * Lists a group folder's visible entries that are no regular file, keeping the platform's own kind
 * for each.
 */
#include "check/OddEntries.h"

#include <QStringBuilder>

#include <algorithm>

namespace check {

std::vector<OddEntry> oddEntries(const QByteArray &folder)
{
    std::vector<OddEntry> odd;
    for (const QByteArray &name : platform::visibleEntryNames(folder)) {
        const QByteArray path = folder + '/' + name;
        const platform::EntryKind kind = platform::entryKind(path);
        if (kind != platform::EntryKind::Regular)
            odd.push_back({path, kind});
    }
    // Ordered by raw path bytes, whatever order the folder listed them in.
    std::ranges::sort(odd, {}, &OddEntry::path);
    return odd;
}

} // namespace check

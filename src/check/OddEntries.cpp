#include "check/OddEntries.h"

#include <QRegularExpression>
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
    std::ranges::sort(odd, {}, &OddEntry::path);
    return odd;
}

std::optional<FindingKind> sideFileKind(const QString &name)
{
    if (name.endsWith(QLatin1Char('~')) || name.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive))
        return FindingKind::EditorBackup;
    static const QRegularExpression packageCopy(QStringLiteral("\\.(dpkg|ucf)-[a-z]+$"));
    if (packageCopy.match(name).hasMatch())
        return FindingKind::PackageCopy;
    return std::nullopt;
}

} // namespace check

#include "check/FolderEntries.h"

#include "core/platform/Files.h"

#include <QStringList>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace check {

std::vector<OddEntry> oddEntries(const QByteArray &folder)
{
    std::vector<OddEntry> odd;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return odd;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info = {};
        if (::stat(path.constData(), &info) != 0) {
            struct stat link = {};
            const bool dangling = ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode);
            odd.push_back(
                {path, dangling ? QStringLiteral("un enlace roto") : QStringLiteral("algo que no se puede leer")});
            continue;
        }
        if (S_ISREG(info.st_mode))
            continue;
        QString what = QStringLiteral("algo que no es un archivo normal");
        if (S_ISDIR(info.st_mode))
            what = QStringLiteral("una carpeta");
        else if (S_ISFIFO(info.st_mode))
            what = QStringLiteral("una tubería con nombre");
        else if (S_ISSOCK(info.st_mode))
            what = QStringLiteral("un socket");
        else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
            what = QStringLiteral("un dispositivo");
        odd.push_back({path, what});
    }
    ::closedir(dir);
    std::sort(odd.begin(), odd.end(), [](const OddEntry &a, const OddEntry &b) { return a.path < b.path; });
    return odd;
}

bool canList(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

QString relativeName(const QByteArray &programFolder, const QByteArray &path)
{
    QByteArray rest = path;
    if (rest.startsWith(programFolder))
        rest = rest.mid(programFolder.size());
    QStringList names;
    for (const QByteArray &component : rest.split('/'))
        if (!component.isEmpty())
            names.append(platform::displayName(component));
    return names.join(QLatin1Char('/'));
}

} // namespace check

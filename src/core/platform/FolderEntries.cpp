/*
 * Tells what kind of entry stands at a path, lists a folder's visible names and tests whether a
 * folder opens. stat follows links, and lstat tells a broken link apart from a missing or
 * unreadable entry. Listing failures give an empty result or false, never an exception.
 */
#include "core/platform/FolderEntries.h"

#include <dirent.h>
#include <sys/stat.h>

namespace platform {

EntryKind entryKind(const QByteArray &path)
{
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0) {
        struct stat link = {};
        // stat failed: if lstat still finds a symbolic link here, its target cannot be reached.
        const bool dangling = ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode);
        return dangling ? EntryKind::BrokenLink : EntryKind::Unreadable;
    }
    if (S_ISREG(info.st_mode))
        return EntryKind::Regular;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    if (S_ISFIFO(info.st_mode))
        return EntryKind::Pipe;
    if (S_ISSOCK(info.st_mode))
        return EntryKind::Socket;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return EntryKind::Device;
    return EntryKind::Other;
}

bool entryExists(const QByteArray &path)
{
    struct stat info = {};
    // lstat does not follow links, so a broken link counts as existing.
    return ::lstat(path.constData(), &info) == 0;
}

std::vector<QByteArray> visibleEntryNames(const QByteArray &folder)
{
    std::vector<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    // A folder that cannot be opened gives the same empty result as an empty folder.
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        QByteArray name(entry->d_name);
        if (!name.startsWith('.'))
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    return names;
}

bool canList(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

} // namespace platform

/*
 * Carries out the group-writing steps with POSIX and Linux calls, each turning a failure into
 * errno's text through systemError. Files are created exclusively and written in a loop until
 * every byte is out. Moves and exchanges try renameat2 first and, where the file system rejects
 * its flags, fall back to plain renames. removeTree deletes depth-first.
 */
#include "core/importing/FolderWriting.h"

#include "core/platform/FileReplacing.h"
#include "core/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace importing {
namespace {

QString systemError()
{
    // Must be called right after the failing call, before anything else can change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString failedUnless(bool done)
{
    return done ? QString() : systemError();
}

// File systems without the one-step renames (a memory stick's, some network ones) refuse
// them as unknown; there the same result is had in plain renames, a moment apart.
bool renamesUnsupported()
{
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
}

} // namespace

QString SystemFolderWriting::makeFolder(const QByteArray &path)
{
    return failedUnless(::mkdir(path.constData(), 0755) == 0);
}

QString SystemFolderWriting::makeTemporaryFolder(QByteArray &pathTemplate)
{
    if (!::mkdtemp(pathTemplate.data()))
        return systemError();
    // mkdtemp keeps the folder to its owner; a group is read by every user of the computer.
    return failedUnless(::chmod(pathTemplate.constData(), 0755) == 0);
}

QString SystemFolderWriting::writeNewFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return systemError();
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop sends the rest from `done`: with 25
        // bytes and 10 written, the next call is given 15.
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of zero bytes with bytes still left would loop forever, so it ends the write as
        // a failure. The reason is taken before close, which could change errno.
        if (wrote <= 0) {
            QString why = systemError();
            ::close(fd);
            return why;
        }
        done += wrote;
    }
    // close can report a write error that surfaced late, so its result decides success.
    return failedUnless(::close(fd) == 0);
}

QString SystemFolderWriting::flush(const QByteArray &folder)
{
    // One flush of the file system the group is on, rather than one per file.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemError();
    // syncfs flushes the whole file system that holds the folder. The descriptor is closed whether
    // or not it succeeded.
    const bool flushed = ::syncfs(fd) == 0;
    QString why = failedUnless(flushed);
    ::close(fd);
    return why;
}

QString SystemFolderWriting::moveToFreeName(const QByteArray &from, const QByteArray &to)
{
    // With RENAME_NOREPLACE the existence check and the move are one step; the call fails with
    // EEXIST when `to` exists.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (!renamesUnsupported())
        return systemError();
    return moveInPlainRename(from, to);
}

QString SystemFolderWriting::moveInPlainRename(const QByteArray &from, const QByteArray &to)
{
    struct stat info = {};
    // lstat also finds a link whose target is gone. The failure is reported as EEXIST, as the
    // one-step rename reports it.
    if (::lstat(to.constData(), &info) == 0) {
        errno = EEXIST;
        return systemError();
    }
    return failedUnless(::rename(from.constData(), to.constData()) == 0);
}

QString SystemFolderWriting::exchange(const QByteArray &a, const QByteArray &b)
{
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0)
        return {};
    if (!renamesUnsupported())
        return systemError();
    return exchangeInPlainRenames(a, b);
}

QString SystemFolderWriting::exchangeInPlainRenames(const QByteArray &a, const QByteArray &b)
{
    // The aside name is hidden by its leading dot and lies in `b`'s folder, next to `b`. mkstemp
    // picks a free name there; the file it makes is removed so that only the name is used.
    QByteArray aside = platform::folderOf(b) + "/." + platform::rawLastComponent(b) + ".antiguo-XXXXXX";
    const int fd = ::mkstemp(aside.data());
    if (fd < 0)
        return systemError();
    ::close(fd);
    ::unlink(aside.constData());
    if (::rename(b.constData(), aside.constData()) != 0)
        return systemError();
    // If `a` cannot move, the aside goes back to `b`, so `b` holds what it held before.
    if (::rename(a.constData(), b.constData()) != 0) {
        QString why = systemError();
        ::rename(aside.constData(), b.constData());
        return why;
    }
    return failedUnless(::rename(aside.constData(), a.constData()) == 0);
}

void SystemFolderWriting::removeTree(const QByteArray &path)
{
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0)
        return;
    // lstat does not follow links, so a link to a folder is unlinked, not descended into. Failures
    // are ignored: whatever cannot be removed is left, and the walk goes on.
    if (S_ISDIR(info.st_mode)) {
        if (DIR *dir = ::opendir(path.constData())) {
            while (const dirent *entry = ::readdir(dir)) {
                const QByteArray name(entry->d_name);
                if (name != "." && name != "..")
                    removeTree(path + '/' + name);
            }
            ::closedir(dir);
        }
        ::rmdir(path.constData());
    } else {
        ::unlink(path.constData());
    }
}

} // namespace importing

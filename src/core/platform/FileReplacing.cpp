/*
 * Replaces a file's contents while keeping its old contents under a second name.
 * replaceKeepingOriginal writes the new bytes to a hidden temporary file in the same folder, with
 * the file's permission bits, and syncs it. It then links or copies the current file to the second
 * name, and only after that renames the temporary over the file. It returns an empty string on
 * success and the system's error text otherwise, removing what it created.
 */
#include "core/platform/FileReplacing.h"

#include "core/platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted write is retried; a write of zero bytes counts as failure, so the loop
        // cannot spin.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

bool copyTo(const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes;
    try {
        bytes = readWholeFile(from);
    } catch (const std::exception &) {
        return false;
    }
    // O_EXCL makes the copy fail rather than overwrite an existing file of that name; a partial
    // copy is removed.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(to.constData());
        return false;
    }
    return true;
}

} // namespace

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "/a/b.txt" gives "/a"; a name with no slash lies in the current folder.
    return slash < 0 ? QByteArray(".") : path.left(slash);
}

QString replaceKeepingOriginal(const QByteArray &path, const QByteArray &bytes, const QByteArray &original)
{
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0)
        return systemError();
    // The temporary file stays in the same folder so that the final rename stays within one file
    // system; mkstemp replaces the six X's.
    QByteArray temporary = folderOf(path) + "/." + rawLastComponent(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError();
    const auto fail = [&] {
        // The error text is taken before close and unlink can change errno.
        QString why = systemError();
        ::close(fd);
        ::unlink(temporary.constData());
        return why;
    };
    if (::fchmod(fd, info.st_mode & 07777) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0)
        return fail();
    if (::close(fd) != 0) {
        QString why = systemError();
        ::unlink(temporary.constData());
        return why;
    }
    // The original keeps its bytes under a second name before the file's name moves on;
    // a copy where the file system has no links (a memory stick, say).
    if (::link(path.constData(), original.constData()) != 0 && !copyTo(path, original)) {
        QString why = systemError();
        ::unlink(temporary.constData());
        return why;
    }
    // rename swaps the file's contents in one step; when it fails, the second name is removed,
    // leaving the file as it was.
    if (::rename(temporary.constData(), path.constData()) != 0) {
        QString why = systemError();
        ::unlink(original.constData());
        ::unlink(temporary.constData());
        return why;
    }
    return {};
}

} // namespace platform

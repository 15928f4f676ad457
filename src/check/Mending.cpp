#include "check/Mending.h"

#include "check/TextShape.h"
#include "core/platform/Files.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace check {
namespace {

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(slash);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool exists(const QByteArray &path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0;
}

// Beside the file and hidden, so that a group folder does not gain a question; an
// original kept by an earlier mending is never overwritten.
QByteArray originalPath(const QByteArray &path)
{
    const QByteArray base = folderOf(path) + "/." + platform::rawLastComponent(path) + ".orig";
    QByteArray candidate = base;
    for (int n = 2; exists(candidate); ++n)
        candidate = base + QByteArray::number(n);
    return candidate;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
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
        bytes = platform::readWholeFile(from);
    } catch (const std::exception &) {
        return false;
    }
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

// The new bytes reach the file's name in one step: a reader sees the old file or the
// new one, never half of either. Returns the reason when it fails.
QString replaceKeepingOriginal(const QByteArray &path, const QByteArray &bytes, const QByteArray &original)
{
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0)
        return systemError();
    QByteArray temporary = folderOf(path) + "/." + platform::rawLastComponent(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemError();
    const auto fail = [&] {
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
    if (::rename(temporary.constData(), path.constData()) != 0) {
        QString why = systemError();
        ::unlink(original.constData());
        ::unlink(temporary.constData());
        return why;
    }
    return {};
}

} // namespace

std::optional<MendPlan> planMend(const QByteArray &bytes)
{
    const TextShape shape = shapeOf(bytes);
    if (!shape.mended || *shape.mended == bytes)
        return std::nullopt;
    QStringList changes;
    if (shape.encoding == Encoding::Utf8)
        changes.append(QStringLiteral("pasado de UTF-8 a Windows-1252"));
    else if (shape.encoding == Encoding::Utf8Bom)
        changes.append(QStringLiteral("pasado de UTF-8 con BOM a Windows-1252"));
    if (shape.loneLineFeeds > 0)
        changes.append(QStringLiteral("%1 final(es) de línea de Unix cambiados a CR LF").arg(shape.loneLineFeeds));
    return MendPlan{*shape.mended, changes.join(QStringLiteral("; "))};
}

std::vector<Mend> mendFiles(const std::vector<QByteArray> &paths)
{
    std::vector<Mend> mends;
    for (const QByteArray &path : paths) {
        QByteArray bytes;
        try {
            bytes = platform::readWholeFile(path);
        } catch (const std::exception &) {
            continue;
        }
        const std::optional<MendPlan> plan = planMend(bytes);
        if (!plan)
            continue;
        Mend mend{path, plan->what, originalPath(path), {}};
        mend.failure = replaceKeepingOriginal(path, plan->bytes, mend.original);
        if (!mend.failure.isEmpty())
            mend.original.clear();
        mends.push_back(mend);
    }
    return mends;
}

} // namespace check

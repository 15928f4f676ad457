/*
 * Resolves and reads paths kept as raw file-system bytes, rooted either in the program folder or
 * in a bank folder that is found lazily and cached. A backslash path goes through resolve(), then
 * child() one component at a time: an exact match first, otherwise a case-blind match on display
 * names. Listings and names the user sees go through displayName(), which reads UTF-8 and falls
 * back to decodeAnsi. readWholeFile() checks the entry's type before and after opening, and
 * reports every failure as a RuntimeError.
 */
#include "core/platform/Files.h"

#include "core/platform/AnsiText.h"
#include "core/platform/BankSetting.h"
#include "core/platform/RuntimeError.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    QByteArray path = folder;
    // A separator is added only when one is missing, so "/" and "a" give "/a", not "//a".
    if (!path.endsWith('/'))
        path.append('/');
    path.append(name);
    return path;
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "/a" has its slash at 0 and gives "/"; a bare "a" has none and gives "."; "/x/y" gives "/x".
    if (slash <= 0)
        return slash == 0 ? QByteArray("/") : QByteArray(".");
    return path.left(slash);
}

enum class Kind { Folder, File };

std::vector<DirEntry> listing(const QByteArray &folder, Kind kind)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        throw RuntimeError(RuntimeError::PathNotFound, pathForDisplay(folder));
    std::vector<DirEntry> entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // A leading dot skips hidden entries, and "." and ".." with them.
        if (name.startsWith('.'))
            continue;
        const QByteArray path = joined(folder, name);
        struct stat info = {};
        // stat follows links, so a link to a folder is listed as a folder; an entry stat cannot
        // read is dropped.
        if (::stat(path.constData(), &info) != 0)
            continue;
        const bool wanted = kind == Kind::Folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
        if (wanted)
            entries.push_back({displayName(name), path});
    }
    ::closedir(dir);
    // Ties in the case-blind name order fall back to the raw path bytes, so the order is fixed
    // even for names that show alike.
    std::sort(entries.begin(), entries.end(), [](const DirEntry &a, const DirEntry &b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.path < b.path;
    });
    return entries;
}

} // namespace

Files::Files(QByteArray programFolder) : m_programFolder(std::move(programFolder))
{
    // Trailing separators go, but a lone "/" stays: "/opt/app//" becomes "/opt/app".
    while (m_programFolder.size() > 1 && m_programFolder.endsWith('/'))
        m_programFolder.chop(1);
}

Files::Files(QByteArray programFolder, QByteArray bankFolder) : Files(std::move(programFolder))
{
    while (bankFolder.size() > 1 && bankFolder.endsWith('/'))
        bankFolder.chop(1);
    // Once this is set, bankFolder() never reads the settings file.
    m_bankFolder = std::move(bankFolder);
}

const QByteArray &Files::bankFolder() const
{
    // The first call reads the settings file beside the program. If reading it or
    // bankFolderSetting throws, named stays empty and the program folder is used. The result is
    // cached in the mutable member, so later calls reread nothing.
    if (!m_bankFolder) {
        std::optional<QByteArray> named;
        try {
            named = bankFolderSetting(readWholeFile(joined(m_programFolder, bankSettingFile)), m_programFolder);
        } catch (const std::exception &) {
            // No settings file: the banks are beside the program.
        }
        m_bankFolder = named.value_or(m_programFolder);
    }
    return *m_bankFolder;
}

QByteArray Files::executableFolder()
{
    QByteArray buffer(4096, '\0');
    // readlink writes no terminating zero; its returned length is what cuts the buffer. On failure
    // the folder is ".".
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), size_t(buffer.size()));
    if (length <= 0)
        return QByteArray(".");
    buffer.truncate(length);
    return parentOf(buffer);
}

QByteArray Files::resolve(QStringView backslashPath) const
{
    QByteArray path = isBankPath(backslashPath) ? bankFolder() : m_programFolder;
    // Empty parts are skipped, so a leading backslash or a doubled one adds nothing:
    // "\configuracion\tiempo.txt" gives root/configuracion/tiempo.txt.
    for (QStringView component : backslashPath.split(u'\\', Qt::SkipEmptyParts))
        path = child(path, component);
    return path;
}

QByteArray Files::child(const QByteArray &folder, QStringView name)
{
    QByteArray exact = joined(folder, name.toUtf8());
    struct stat info = {};
    // An existing exact path wins without listing the folder; stat follows links, so a broken link
    // is no exact match.
    if (::stat(exact.constData(), &info) == 0)
        return exact;
    if (DIR *dir = ::opendir(folder.constData())) {
        QByteArray found;
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray raw(entry->d_name);
            if (raw == "." || raw == "..")
                continue;
            // The first case-blind match in readdir order is taken.
            if (displayName(raw).compare(name, Qt::CaseInsensitive) == 0) {
                found = joined(folder, raw);
                break;
            }
        }
        ::closedir(dir);
        if (!found.isEmpty())
            return found;
    }
    // When nothing matches, or the folder cannot be opened, the path is returned as written, so a
    // later open fails on that name.
    return exact;
}

QByteArray Files::entry(const QByteArray &folder, const QByteArray &rawName)
{
    // The raw bytes are tried first so that a name which is not valid UTF-8 is still reached;
    // re-encoding its display name would give different bytes.
    QByteArray exact = joined(folder, rawName);
    struct stat info = {};
    if (::stat(exact.constData(), &info) == 0)
        return exact;
    return child(folder, displayName(rawName));
}

bool Files::isFolder(const QByteArray &path)
{
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Files::isFile(const QByteArray &path)
{
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<DirEntry> Files::subfolders(const QByteArray &folder)
{
    return listing(folder, Kind::Folder);
}

std::vector<DirEntry> Files::plainFiles(const QByteArray &folder)
{
    return listing(folder, Kind::File);
}

QString displayName(const QByteArray &rawName)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString name = utf8.decode(rawName);
    // On any invalid UTF-8, a lone byte above 0x7F for example, the whole name is read by
    // decodeAnsi instead.
    if (utf8.hasError())
        name = decodeAnsi(rawName);
    return name;
}

QString lastComponent(const QByteArray &path)
{
    return displayName(rawLastComponent(path));
}

QByteArray rawLastComponent(const QByteArray &path)
{
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    // "/a/b/" trims to "/a/b" and gives "b"; a name with no slash comes back whole; "/" gives an
    // empty name.
    return trimmed.mid(trimmed.lastIndexOf('/') + 1);
}

bool namesShowAlike(const QByteArray &a, const QByteArray &b)
{
    // Identical bytes are never counted as alike.
    return a != b && displayName(a) == displayName(b);
}

QByteArray readWholeFile(const QByteArray &path)
{
    // A named pipe, socket or device standing where a data file should be would block
    // the open, or never end: the type is checked before opening, and the open itself
    // cannot wait in case the entry is swapped in between.
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0) {
        // A missing file in an existing folder is FileNotFound; when the folder itself is missing
        // it is PathNotFound. A bare name is checked against ".".
        const auto number = Files::isFolder(parentOf(path)) ? RuntimeError::FileNotFound : RuntimeError::PathNotFound;
        throw RuntimeError(number, pathForDisplay(path));
    }
    if (!S_ISREG(info.st_mode))
        throw RuntimeError(RuntimeError::FileNotFound, pathForDisplay(path));
    // O_NONBLOCK keeps the open from waiting if a pipe is swapped in after the stat; fstat then
    // checks the opened descriptor itself.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw RuntimeError(RuntimeError::FileNotFound, pathForDisplay(path));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw RuntimeError(RuntimeError::FileNotFound, pathForDisplay(path));
    }
    QByteArray bytes;
    // The size is only a hint. Reading goes on until read returns 0 or fails: EINTR is retried,
    // and any other error ends the loop with the bytes read so far.
    bytes.reserve(qsizetype(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    return bytes;
}

QString pathForDisplay(const QByteArray &path)
{
    return displayName(path);
}

} // namespace platform

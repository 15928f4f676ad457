// Fuzzes folder names as a file system holds them: their decoding, listing, finding again, and opening what they hold.
#include "FuzzSupport.h"

#include "core/platform/Files.h"
#include "core/platform/RuntimeError.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <vector>

using platform::RuntimeError;

namespace {

enum class Kind { File, Pipe, Folder, LinkToPipe };

bool validUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return !decoded.isNull() && !utf8.hasError();
}

// What stands in a folder under the name "q": a question file holding the folder's number,
// or something that only looks like one and must read as missing, without ever waiting.
void makeEntry(const QByteArray &folder, Kind kind, int number)
{
    const QByteArray path = folder + "/q";
    switch (kind) {
    case Kind::File: {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const QByteArray text = QByteArray::number(number);
        FUZZ_CHECK(fd >= 0 && ::write(fd, text.constData(), std::size_t(text.size())) == text.size());
        ::close(fd);
        break;
    }
    case Kind::Pipe: FUZZ_CHECK(::mkfifo(path.constData(), 0600) == 0); break;
    case Kind::Folder: FUZZ_CHECK(::mkdir(path.constData(), 0700) == 0); break;
    case Kind::LinkToPipe:
        FUZZ_CHECK(::mkfifo((folder + "/p").constData(), 0600) == 0);
        FUZZ_CHECK(::symlink("p", path.constData()) == 0);
        break;
    }
}

void removeEntry(const QByteArray &folder)
{
    for (const char *name : {"/q", "/p"}) {
        const QByteArray path = folder + name;
        if (::rmdir(path.constData()) != 0)
            ::unlink(path.constData());
    }
    ::rmdir(folder.constData());
}

} // namespace

// Input: a byte whose bits choose what each folder holds, then up to four folder names
// parted by zero bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir scratch;
    if (size < 1 || !scratch.isValid())
        return 0;
    const std::uint8_t kinds = data[0];
    const QByteArray root = QFile::encodeName(scratch.path()) + "/Preguntas";
    ::mkdir(root.constData(), 0700);

    std::vector<QByteArray> made;
    for (const QByteArray &part : fuzzing::bytesOf(data + 1, size - 1).toByteArray().split('\0')) {
        QByteArray name = part;
        name.replace('/', QByteArray());
        if (name.isEmpty() || name == "." || name == ".." || name.startsWith('.') || name.size() > 255
            || made.size() == 4)
            continue;
        if (::mkdir((root + '/' + name).constData(), 0700) != 0)
            continue; // the same name twice
        makeEntry(root + '/' + name, Kind((kinds >> (2 * made.size())) & 3), int(made.size()));
        made.push_back(name);
    }

    const std::vector<platform::DirEntry> listed = platform::Files::subfolders(root);
    FUZZ_CHECK(listed.size() == made.size());
    std::set<int> reached;
    for (const platform::DirEntry &entry : listed) {
        const QByteArray raw = platform::rawLastComponent(entry.path);
        const auto at = std::find(made.begin(), made.end(), raw);
        FUZZ_CHECK(at != made.end());
        const int number = int(at - made.begin());
        FUZZ_CHECK(entry.name == platform::displayName(raw));
        FUZZ_CHECK(!entry.name.isEmpty());
        if (validUtf8(raw))
            FUZZ_CHECK(entry.name.toUtf8() == raw);
        // The folder chosen by its own bytes is the folder opened, whatever it shows.
        const QByteArray found = platform::Files::entry(root, raw);
        FUZZ_CHECK(found == entry.path);
        const Kind kind = Kind((kinds >> (2 * number)) & 3);
        try {
            const QByteArray text = platform::readWholeFile(found + "/q");
            FUZZ_CHECK(kind == Kind::File);
            FUZZ_CHECK(text == QByteArray::number(number));
            reached.insert(number);
        } catch (const RuntimeError &e) {
            FUZZ_CHECK(kind != Kind::File);
            FUZZ_CHECK(e.number() == RuntimeError::FileNotFound);
        }
        for (const platform::DirEntry &other : listed) {
            const QByteArray otherRaw = platform::rawLastComponent(other.path);
            FUZZ_CHECK(platform::namesShowAlike(raw, otherRaw) == (raw != otherRaw && entry.name == other.name));
        }
    }
    FUZZ_CHECK(std::is_sorted(listed.begin(), listed.end(), [](const auto &a, const auto &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    }));

    for (const QByteArray &name : made)
        removeEntry(root + '/' + name);
    return 0;
}

// Folder and file services: the program folder, case-blind paths and name-ordered listings.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// A folder entry: its name as shown to the user, and the exact bytes that reach it.
struct DirEntry
{
    QString name;
    QByteArray path;
};

// Paths are kept as the file system's own bytes, so that a folder whose name is not
// valid UTF-8 (copied from an older system, say) can still be listed and opened.
class Files
{
public:
    // The lists and the question groups are found where the settings file beside the
    // program says (read when first needed), or else beside the program.
    explicit Files(QByteArray programFolder);
    // The lists and the question groups in a bank folder of their own, whatever any
    // settings file says.
    Files(QByteArray programFolder, QByteArray bankFolder);

    // The folder that holds the running executable, without a trailing separator.
    static QByteArray executableFolder();

    const QByteArray &programFolder() const noexcept { return m_programFolder; }
    // The folder that holds "configuracion" and "Preguntas".
    const QByteArray &bankFolder() const;

    // A path written with backslashes ("\configuracion\tiempo.txt") under the program
    // folder, or under the bank folder for the lists and the groups. Each component
    // matches an entry whatever its letter case; an exact match wins. Components that
    // match nothing are kept as written.
    QByteArray resolve(QStringView backslashPath) const;
    // One more component below an already resolved folder, matched the same way.
    static QByteArray child(const QByteArray &folder, QStringView name);
    // An entry of a folder by its own name, byte for byte, as a listing gave it; only
    // when no entry has those bytes is the name matched as child() matches it.
    static QByteArray entry(const QByteArray &folder, const QByteArray &rawName);

    static bool isFolder(const QByteArray &path);
    static bool isFile(const QByteArray &path);

    // Subfolders and plain files of a folder, in name order ignoring case; hidden
    // entries (a leading dot) are left out. Throws PathNotFound for a missing folder.
    static std::vector<DirEntry> subfolders(const QByteArray &folder);
    static std::vector<DirEntry> plainFiles(const QByteArray &folder);

private:
    QByteArray m_programFolder;
    mutable std::optional<QByteArray> m_bankFolder;
};

// The name of an entry as the user sees it: UTF-8 where the bytes are valid UTF-8,
// otherwise the Windows-1252 reading of the bytes.
QString displayName(const QByteArray &rawName);

// The last component of a path, as displayName gives it.
QString lastComponent(const QByteArray &path);
// The last component of a path, its bytes unchanged.
QByteArray rawLastComponent(const QByteArray &path);

// Two different names that the user sees as the same text: a name in Windows-1252 and
// its UTF-8 spelling, say. Only the bytes tell such entries apart.
bool namesShowAlike(const QByteArray &a, const QByteArray &b);

// The one way every data file is read. Only a regular file is opened, and never with a
// wait: anything else at the path (a named pipe, a socket, a device) is the missing file
// it stands for. Throws FileNotFound, or PathNotFound when the folder it should be in is missing.
QByteArray readWholeFile(const QByteArray &path);

// What a path looks like in a message.
QString pathForDisplay(const QByteArray &path);

} // namespace platform

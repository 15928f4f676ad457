// What lies in a group folder besides its question files, as the file system tells it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace check {

struct OddEntry
{
    QByteArray path;
    // What it is, in words: "una carpeta", "un enlace roto"...
    QString what;
};

// The entries that are no regular file (links followed), hidden ones left out as the
// program leaves them out. Nothing when the folder cannot be listed.
std::vector<OddEntry> oddEntries(const QByteArray &folder);

// A copy that an editor or the package manager leaves beside a file ("01.txt~",
// "01.txt.dpkg-dist"), which the program would ask as one more question.
struct SideFile
{
    QString kind;
    QString message;
};
std::optional<SideFile> sideFileKind(const QString &name);

// A path below the program folder as the teacher finds it: each name as shown, with slashes.
QString relativeName(const QByteArray &programFolder, const QByteArray &path);

} // namespace check

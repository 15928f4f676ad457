// What lies in a group folder besides its question files, as the file system tells it.
#pragma once

#include <QByteArray>
#include <QString>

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

// A path below the program folder as the teacher finds it: each name as shown, with slashes.
QString relativeName(const QByteArray &programFolder, const QByteArray &path);

} // namespace check

// Mending what can be mended without losing a character: the encoding and the line ends.
#pragma once

#include "check/TextShape.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace check {

struct Mend
{
    QByteArray path;
    // What was changed, in Spanish ("pasado de UTF-8 a Windows-1252, ...").
    QString what;
    // Where the original was kept; empty when the file could not be written.
    QByteArray original;
    // Why it could not be written, when it could not.
    QString failure;
};

// What mending would make of a file's bytes, and in words what it changes; nothing when
// the file is right already or cannot be mended without loss.
struct MendPlan
{
    QByteArray bytes;
    QString what;
};
std::optional<MendPlan> planMend(const QByteArray &bytes, TextRole role = TextRole::List);

// A file to mend, and whether the program reads it as a question file.
struct TextFile
{
    QByteArray path;
    TextRole role = TextRole::List;
};

// Mends each file that needs it and can be mended: the new bytes go to a temporary file
// in the same folder, which is then renamed over the file, and the original is kept
// beside it under a hidden name, ".<name>.orig", that the program does not list.
std::vector<Mend> mendFiles(const std::vector<TextFile> &files);

} // namespace check

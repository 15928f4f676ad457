// How a text file is written (encoding, line ends) and the bytes the program wants instead.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace check {

enum class Encoding {
    Ansi, // Windows-1252, or plain ASCII
    Utf8, // valid UTF-8 with characters beyond ASCII
    Utf8Bom, // starts with the UTF-8 byte-order mark
    Utf16Bom, // starts with a UTF-16 byte-order mark, either order
};

struct TextShape
{
    Encoding encoding = Encoding::Ansi;
    // Line feeds not after a carriage return: the program reads them as part of the line.
    int loneLineFeeds = 0;
    // Line ends the program does see (CR LF or a lone CR).
    int programLineEnds = 0;
    // Characters of a UTF-8 file that Windows-1252 has no byte for, each once.
    QString unencodable;
    // The same text in Windows-1252 with CR LF line ends, when it can be had without
    // losing a character; equal to the file when nothing needs mending.
    std::optional<QByteArray> mended;
    // What the file means to say, in the bytes the program reads: the mended bytes, or
    // the file with its line ends mended alone when its encoding cannot be.
    QByteArray intended;
};

TextShape shapeOf(const QByteArray &bytes);

// Every lone line feed turned into CR LF.
QByteArray withCrLf(const QByteArray &bytes);

} // namespace check

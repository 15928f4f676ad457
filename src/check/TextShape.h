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

// Question files alone may be UTF-8 after the mark; every other file is Windows-1252.
enum class TextRole { List, Question };

struct TextShape
{
    Encoding encoding = Encoding::Ansi;
    // The bytes break the rules of the encoding their mark names (UTF-8 that is not, UTF-16
    // with an odd byte or half a surrogate pair alone): what the teacher wrote is not known.
    bool broken = false;
    // Line feeds not after a carriage return: the program reads them as part of the line.
    int loneLineFeeds = 0;
    // Line ends the program does see (CR LF or a lone CR).
    int programLineEnds = 0;
    // Characters of the text that Windows-1252 has no byte for, each once.
    QString unencodable;
    // The same text as the program reads it right, with CR LF line ends, when it can be
    // had without losing a character: Windows-1252, or UTF-8 after the mark for a question
    // file that Windows-1252 cannot hold. Equal to the file when nothing needs mending.
    std::optional<QByteArray> mended;
    // What the file means to say, in the bytes the program reads: the mended bytes, or
    // the file with its line ends mended alone when its encoding cannot be.
    QByteArray intended;

    // Whether the program reads the characters as they were written, line ends aside.
    bool readRight(TextRole role) const
    {
        return encoding == Encoding::Ansi || (encoding == Encoding::Utf8Bom && role == TextRole::Question && !broken);
    }
};

TextShape shapeOf(const QByteArray &bytes, TextRole role = TextRole::List);

// Every lone line feed turned into CR LF.
QByteArray withCrLf(const QByteArray &bytes);

} // namespace check

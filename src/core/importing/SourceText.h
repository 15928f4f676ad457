// Decoding a source file's text in whichever encoding a spreadsheet or an editor saved it.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace importing {

struct DecodedText
{
    QString text;
    // As a teacher would recognise it: "UTF-8", "UTF-16", "Windows-1252"...
    QString encoding;
};

// A byte-order mark decides (UTF-8, UTF-16 in either order); without one, text that is
// valid UTF-8 is read as UTF-8, text with a zero byte in every other place as UTF-16, and
// anything else as Windows-1252. Never loses a byte: every one becomes some character.
DecodedText decodeSource(QByteArrayView bytes);

} // namespace importing

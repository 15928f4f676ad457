// Text in the encodings a teacher's editor may save: strict readings that say when bytes
// are not what they claim, and the Windows-1252 writing of a text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// The UTF-8 byte-order mark.
inline constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);

// The text of valid UTF-8 bytes; nothing when a sequence is broken.
std::optional<QString> strictUtf8(QByteArrayView bytes);
// The text of bytes that start with a UTF-16 byte-order mark in either order; nothing
// without the mark, with an odd byte left over or with a half of a surrogate pair alone.
std::optional<QString> strictUtf16(QByteArrayView bytes);
bool hasUtf16Mark(QByteArrayView bytes);

// The bytes that decodeAnsi reads back as the text, or nothing when a character has no
// byte in Windows-1252; each such character is added once to `unencodable`.
std::optional<QByteArray> encodeAnsi(QStringView text, QString *unencodable = nullptr);

} // namespace platform

#include "core/importing/SourceText.h"

#include "core/platform/AnsiText.h"

#include <QStringDecoder>

#include <optional>

namespace importing {
namespace {

// Checked by hand: the converter of this Qt version does not always say it met an error.
bool isValidUtf8(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int follow = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            least = 0x10000;
        } else {
            return false;
        }
        char32_t code = lead & (0x3F >> follow);
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= bytes.size())
                return false;
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

// Spreadsheets that save "Unicode text" without a mark still leave half the bytes zero
// for Latin text; the side the zeros fall on gives the order.
std::optional<QStringConverter::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? evenZeros : oddZeros);
    }
    const qsizetype half = bytes.size() / 2;
    if (oddZeros * 10 >= half * 7 && evenZeros == 0)
        return QStringConverter::Utf16LE;
    if (evenZeros * 10 >= half * 7 && oddZeros == 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QString decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding order)
{
    QStringDecoder decoder(order, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A lone trailing byte is not text; keeping it as a character loses nothing the file held.
    if (bytes.size() % 2 != 0 && !text.endsWith(QChar::ReplacementCharacter))
        text.append(QChar::ReplacementCharacter);
    return text;
}

} // namespace

DecodedText decodeSource(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return {utf8.decode(bytes.sliced(3)), QStringLiteral("UTF-8 con marca (BOM)")};
    }
    if (bytes.startsWith("\xFF\xFE"))
        return {decodeUtf16(bytes.sliced(2), QStringConverter::Utf16LE), QStringLiteral("UTF-16")};
    if (bytes.startsWith("\xFE\xFF"))
        return {decodeUtf16(bytes.sliced(2), QStringConverter::Utf16BE), QStringLiteral("UTF-16")};
    if (const auto order = unmarkedUtf16(bytes))
        return {decodeUtf16(bytes, *order), QStringLiteral("UTF-16 sin marca")};
    if (isValidUtf8(bytes))
        return {QString::fromUtf8(bytes), QStringLiteral("UTF-8")};
    return {platform::decodeAnsi(bytes), QStringLiteral("Windows-1252")};
}

} // namespace importing

#include "core/platform/Encodings.h"

#include "core/platform/AnsiText.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace platform {
namespace {

// The program's own reading of every byte, turned round: what each character is written as.
const QHash<char16_t, char> &ansiBytesByCharacter()
{
    static const QHash<char16_t, char> table = [] {
        std::array<char, 256> all{};
        for (int b = 0; b < 256; ++b)
            all[std::size_t(b)] = char(b);
        const QString decoded = decodeAnsi(QByteArrayView(all.data(), qsizetype(all.size())));
        QHash<char16_t, char> byCharacter;
        for (int b = 0; b < 256; ++b)
            byCharacter.insert(decoded.at(b).unicode(), char(b));
        return byCharacter;
    }();
    return table;
}

} // namespace

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // A mark at the start is kept as the character it is; the caller takes off the one that names the encoding.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

bool hasUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

std::optional<QString> strictUtf16(QByteArrayView bytes)
{
    if (!hasUtf16Mark(bytes) || bytes.size() % 2 != 0)
        return std::nullopt;
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    QString text;
    text.reserve(bytes.size() / 2 - 1);
    for (qsizetype i = 2; i < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(char16_t(littleEndian ? first | second << 8 : second | first << 8)));
    }
    // A half pair alone stands for no character, and would be lost in any other encoding.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text;
}

std::optional<QByteArray> encodeAnsi(QStringView text, QString *unencodable)
{
    const QHash<char16_t, char> &table = ansiBytesByCharacter();
    QByteArray bytes;
    bytes.reserve(text.size());
    bool whole = true;
    for (const QChar ch : text) {
        const auto found = table.constFind(ch.unicode());
        if (found != table.constEnd()) {
            bytes.append(*found);
            continue;
        }
        whole = false;
        if (unencodable && !unencodable->contains(ch))
            unencodable->append(ch);
    }
    if (!whole)
        return std::nullopt;
    return bytes;
}

} // namespace platform

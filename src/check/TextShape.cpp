#include "check/TextShape.h"

#include "core/platform/AnsiText.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace check {
namespace {

// The program's own reading of every byte, turned round: what each character is written as.
const QHash<char16_t, char> &ansiBytesByCharacter()
{
    static const QHash<char16_t, char> table = [] {
        std::array<char, 256> all{};
        for (int b = 0; b < 256; ++b)
            all[std::size_t(b)] = char(b);
        const QString decoded = platform::decodeAnsi(QByteArrayView(all.data(), qsizetype(all.size())));
        QHash<char16_t, char> byCharacter;
        for (int b = 0; b < 256; ++b)
            byCharacter.insert(decoded.at(b).unicode(), char(b));
        return byCharacter;
    }();
    return table;
}

bool hasHighBytes(const QByteArray &bytes)
{
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::optional<QString> asUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QByteArray> toAnsi(QStringView text, QString *unencodable)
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

QByteArray withCrLf(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.count('\n'));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            out.append('\r');
        out.append(bytes[i]);
    }
    return out;
}

TextShape shapeOf(const QByteArray &bytes)
{
    TextShape shape;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            ++shape.loneLineFeeds;
        else if (bytes[i] == '\r')
            ++shape.programLineEnds;
    }

    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // Two bytes a character: nothing in it reads right, and it is not mended here.
        shape.encoding = Encoding::Utf16Bom;
        shape.intended = bytes;
        return shape;
    }

    std::optional<QByteArray> ansi = bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        shape.encoding = Encoding::Utf8Bom;
        // The mark names the encoding; it is no character of the text.
        const std::optional<QString> text = asUtf8(QByteArrayView(bytes).sliced(3));
        ansi = text ? toAnsi(*text, &shape.unencodable) : std::nullopt;
        if (!text)
            shape.encoding = Encoding::Ansi;
    } else if (hasHighBytes(bytes)) {
        if (const std::optional<QString> text = asUtf8(bytes)) {
            shape.encoding = Encoding::Utf8;
            ansi = toAnsi(*text, &shape.unencodable);
        }
    }
    if (shape.encoding == Encoding::Ansi)
        ansi = bytes;

    if (ansi)
        shape.mended = withCrLf(*ansi);
    shape.intended = shape.mended ? *shape.mended : withCrLf(bytes);
    return shape;
}

} // namespace check

#include "check/TextShape.h"

#include "core/platform/Encodings.h"

#include <algorithm>

namespace check {
namespace {

bool hasHighBytes(const QByteArray &bytes)
{
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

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
        const std::optional<QString> text = platform::strictUtf8(QByteArrayView(bytes).sliced(3));
        ansi = text ? platform::encodeAnsi(*text, &shape.unencodable) : std::nullopt;
        if (!text)
            shape.encoding = Encoding::Ansi;
    } else if (hasHighBytes(bytes)) {
        if (const std::optional<QString> text = platform::strictUtf8(bytes)) {
            shape.encoding = Encoding::Utf8;
            ansi = platform::encodeAnsi(*text, &shape.unencodable);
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

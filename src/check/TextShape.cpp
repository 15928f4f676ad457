#include "check/TextShape.h"

#include "core/exam/QuestionEncoding.h"
#include "core/platform/AnsiText.h"
#include "core/platform/Encodings.h"

#include <algorithm>

namespace check {
namespace {

bool hasHighBytes(const QByteArray &bytes)
{
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// What the teacher wrote, as far as the bytes tell it; nothing when they break the rules
// of the encoding they claim.
std::optional<QString> writtenText(const QByteArray &bytes, TextShape &shape, TextRole role)
{
    if (platform::hasUtf16Mark(bytes)) {
        shape.encoding = Encoding::Utf16Bom;
        return platform::strictUtf16(bytes);
    }
    if (bytes.startsWith(platform::utf8Mark)) {
        // The mark names the encoding; it is no character of the text.
        std::optional<QString> text = platform::strictUtf8(QByteArrayView(bytes).sliced(3));
        // A list is read as Windows-1252 whatever it starts with: broken UTF-8 is that
        // code page's text, with three odd letters first.
        if (text || role == TextRole::Question) {
            shape.encoding = Encoding::Utf8Bom;
            return text;
        }
    } else if (hasHighBytes(bytes)) {
        if (std::optional<QString> text = platform::strictUtf8(bytes)) {
            shape.encoding = Encoding::Utf8;
            return text;
        }
    }
    return platform::decodeAnsi(bytes);
}

void countLineEnds(QStringView text, TextShape &shape)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ++shape.loneLineFeeds;
        else if (text[i] == u'\r')
            ++shape.programLineEnds;
    }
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

TextShape shapeOf(const QByteArray &bytes, TextRole role)
{
    TextShape shape;
    const std::optional<QString> text = writtenText(bytes, shape, role);
    if (!text) {
        shape.broken = true;
        countLineEnds(QString::fromLatin1(bytes), shape);
        shape.intended = shape.encoding == Encoding::Utf16Bom ? bytes : withCrLf(bytes);
        return shape;
    }
    countLineEnds(*text, shape);

    if (shape.readRight(role)) {
        // Line ends are ASCII in both encodings the program reads.
        shape.mended = withCrLf(bytes);
    } else {
        const std::optional<QByteArray> ansi = platform::encodeAnsi(*text, &shape.unencodable);
        if (role == TextRole::Question)
            shape.mended = withCrLf(exam::questionFileBytes(*text));
        else if (ansi && !ansi->startsWith(platform::utf8Mark))
            shape.mended = withCrLf(*ansi);
    }
    shape.intended = shape.mended ? *shape.mended : withCrLf(bytes);
    return shape;
}

} // namespace check

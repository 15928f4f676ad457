// Fuzzes the checker's mending: what it writes, the program reads as the teacher wrote it,
// not a character lost, and a second mending changes nothing.
#include "FuzzSupport.h"

#include "check/Mending.h"
#include "check/TextShape.h"
#include "core/platform/Encodings.h"

#include <QStringDecoder>

#include <optional>

namespace {

// What the teacher wrote, read by converters of their own rather than the checker's:
// nothing where the bytes break their encoding.
std::optional<QString> written(const QByteArray &bytes, check::Encoding encoding)
{
    const auto decode = [](QStringConverter::Encoding from, QByteArrayView view) -> std::optional<QString> {
        QStringDecoder decoder(from, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        QString text = decoder.decode(view);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    };
    switch (encoding) {
    case check::Encoding::Utf16Bom: {
        if (bytes.size() % 2 != 0)
            return std::nullopt;
        std::optional<QString> text
            = decode(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                     QByteArrayView(bytes).sliced(2));
        // A half pair alone cannot be written in any other encoding.
        if (text && decode(QStringConverter::Utf8, text->toUtf8()) != text)
            return std::nullopt;
        return text;
    }
    case check::Encoding::Utf8Bom: return decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    case check::Encoding::Utf8: return decode(QStringConverter::Utf8, bytes);
    case check::Encoding::Ansi: break;
    }
    QString text;
    for (const char byte : bytes)
        text.append(QChar(fuzzing::windows1252(static_cast<unsigned char>(byte))));
    return text;
}

QString withCrLf(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out.append(u'\r');
        out.append(text[i]);
    }
    return out;
}

// The whole file as the program reads it: question files may be UTF-8 after the mark.
QString programReading(const QByteArray &bytes, check::TextRole role)
{
    if (role == check::TextRole::Question && bytes.startsWith(platform::utf8Mark))
        return *written(bytes, check::Encoding::Utf8Bom);
    return *written(bytes, check::Encoding::Ansi);
}

} // namespace

// Input: a byte whose lowest bit says a question file, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const check::TextRole role = data[0] & 1 ? check::TextRole::Question : check::TextRole::List;
    const QByteArray bytes = fuzzing::bytesOf(data + 1, size - 1).toByteArray();

    const check::TextShape shape = check::shapeOf(bytes, role);
    const std::optional<check::MendPlan> plan = check::planMend(bytes, role);
    FUZZ_CHECK(plan.has_value() == (shape.mended && *shape.mended != bytes));
    FUZZ_CHECK(shape.intended == (shape.mended ? *shape.mended : shape.intended));
    const std::optional<QString> text = written(bytes, shape.encoding);
    FUZZ_CHECK(shape.broken == !text);

    if (shape.mended) {
        FUZZ_CHECK(programReading(*shape.mended, role) == withCrLf(*text));
        const check::TextShape again = check::shapeOf(*shape.mended, role);
        FUZZ_CHECK(again.loneLineFeeds == 0);
        FUZZ_CHECK(again.mended == shape.mended);
        FUZZ_CHECK(again.readRight(role));
    } else {
        // Only a list can hold what Windows-1252 lacks, and only broken bytes are lost.
        FUZZ_CHECK(shape.broken || (role == check::TextRole::List && !shape.unencodable.isEmpty()));
    }
    if (shape.readRight(role))
        FUZZ_CHECK(shape.mended.has_value());
    return 0;
}

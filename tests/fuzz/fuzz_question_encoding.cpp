// Fuzzes the encodings of a question file: the reading of UTF-8 after the mark, and the
// writing that chooses Windows-1252 or UTF-8 and never loses a character.
#include "FuzzSupport.h"

#include "core/exam/QuestionEncoding.h"
#include "core/platform/AnsiText.h"
#include "core/platform/Encodings.h"

#include <optional>

namespace {

QStringList readLines(platform::TextReader reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

// The lines of a text by the rule alone, as fuzzing::expectedLines cuts bytes.
QStringList textLines(const QString &text)
{
    QStringList lines;
    QString line;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            line.append(text[i]);
            open = true;
            continue;
        }
        lines.append(line);
        line.clear();
        open = false;
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    if (open)
        lines.append(line);
    return lines;
}

// Whatever text is written as a question file, the program reads back line for line.
void checkWritten(const QString &text)
{
    const QByteArray written = exam::questionFileBytes(text);
    FUZZ_CHECK(readLines(exam::questionFileReader(written)) == textLines(text));
    if (const std::optional<QByteArray> ansi = platform::encodeAnsi(text))
        FUZZ_CHECK(platform::decodeAnsi(*ansi) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    const QStringList lines = readLines(exam::questionFileReader(bytes.toByteArray()));
    if (!bytes.startsWith(platform::utf8Mark)) {
        FUZZ_CHECK(lines == fuzzing::expectedLines(bytes));
    } else {
        const QByteArrayView rest = bytes.sliced(platform::utf8Mark.size());
        FUZZ_CHECK(lines.size() == fuzzing::expectedLines(rest).size());
        if (const std::optional<QString> text = platform::strictUtf8(rest))
            FUZZ_CHECK(lines == textLines(*text));
    }

    checkWritten(platform::decodeAnsi(bytes));
    if (const std::optional<QString> text = platform::strictUtf8(bytes))
        checkWritten(*text);
    if (const std::optional<QString> text = platform::strictUtf16(bytes))
        checkWritten(*text);
    return 0;
}

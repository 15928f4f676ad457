// Fuzzes the line reader and the code page: every line comes back as the rule cuts it, and reading always ends.
#include "FuzzSupport.h"

#include "core/platform/AnsiText.h"
#include "core/platform/RuntimeError.h"
#include "core/platform/TextReader.h"

using platform::RuntimeError;
using platform::TextReader;

namespace {

bool failsPastTheEnd(TextReader &reader)
{
    try {
        reader.readLine();
        return false;
    } catch (const RuntimeError &error) {
        return error.number() == RuntimeError::InputPastEndOfFile;
    }
}

void checkDecoding(QByteArrayView bytes)
{
    const QString text = platform::decodeAnsi(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(text[i].unicode() == fuzzing::windows1252(static_cast<unsigned char>(bytes[i])));
    // Each line is decoded on its own, so no byte may colour the next.
    if (!bytes.isEmpty()) {
        const qsizetype cut = static_cast<unsigned char>(bytes[0]) % (bytes.size() + 1);
        FUZZ_CHECK(platform::decodeAnsi(bytes.first(cut)) + platform::decodeAnsi(bytes.sliced(cut)) == text);
    }
}

// As the configuration lists and the question files are read: the first line before any
// test for the end of the file.
void checkLines(QByteArrayView bytes)
{
    TextReader reader{bytes.toByteArray()};
    FUZZ_CHECK(reader.atEnd() == bytes.isEmpty());
    if (bytes.isEmpty()) {
        FUZZ_CHECK(failsPastTheEnd(reader));
        return;
    }
    const QStringList expected = fuzzing::expectedLines(bytes);
    QStringList lines;
    do {
        lines.append(reader.readLine());
        FUZZ_CHECK(!lines.last().contains(u'\r'));
        FUZZ_CHECK(lines.size() <= bytes.size());
    } while (!reader.atEnd());
    FUZZ_CHECK(lines == expected);
    FUZZ_CHECK(failsPastTheEnd(reader));
    FUZZ_CHECK(reader.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    checkDecoding(bytes);
    checkLines(bytes);
    return 0;
}

/*
 * Reads and writes a question file's encoding. Reading strips a leading UTF-8 mark and reads the
 * rest as UTF-8; without the mark the reader keeps its default encoding. Writing prefers
 * Windows-1252 bytes and falls back to the mark followed by UTF-8.
 */
#include "core/exam/QuestionEncoding.h"

#include "core/platform/Encodings.h"
#include "core/platform/Files.h"

namespace exam {

platform::TextReader questionFileReader(QByteArray bytes)
{
    if (!bytes.startsWith(platform::utf8Mark))
        return platform::TextReader(std::move(bytes));
    bytes.remove(0, platform::utf8Mark.size());
    return platform::TextReader(std::move(bytes), platform::TextEncoding::Utf8);
}

platform::TextReader openQuestionFile(const QByteArray &path)
{
    return questionFileReader(platform::readWholeFile(path));
}

QByteArray questionFileBytes(QStringView text)
{
    // Windows-1252 text that starts as the mark's three bytes would be taken for UTF-8.
    if (const std::optional<QByteArray> ansi = platform::encodeAnsi(text);
        ansi && !ansi->startsWith(platform::utf8Mark))
        return *ansi;
    // Reached when encodeAnsi gives no bytes, or when its bytes would be read back as UTF-8.
    return platform::utf8Mark.toByteArray() + text.toUtf8();
}

} // namespace exam

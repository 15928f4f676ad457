// Fuzzes the reading of the question files of a sheet, row after row through one holder.
#include "FuzzSupport.h"

#include "core/exam/QuestionFile.h"

#include <optional>

namespace {

// Row by row, what the banner, question and answer must be: each of the four reads takes
// the file's next line when it has one and otherwise keeps what the holder held.
struct ExpectedRow
{
    exam::QuestionLines lines;
    QString holder;
};

ExpectedRow expectedRow(const std::optional<QStringList> &fileLines, QString holder)
{
    ExpectedRow row;
    QString items[4];
    for (int k = 0; k < 4; ++k) {
        if (fileLines && k < fileLines->size())
            holder = fileLines->at(k);
        items[k] = holder;
    }
    row.lines = {items[1], items[2], items[3]};
    row.holder = holder;
    return row;
}

} // namespace

// Input: a byte whose bits say which files failed to open, then the files one after the
// other, parted by two zero bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t unopened = data[0];
    const QByteArray all = fuzzing::bytesOf(data + 1, size - 1).toByteArray();
    const QByteArrayView separator("\0\0", 2);

    QString holder;
    qsizetype from = 0;
    for (int row = 0; from <= all.size(); ++row) {
        qsizetype to = all.indexOf(separator, from);
        if (to < 0)
            to = all.size();
        const QByteArray bytes = all.sliced(from, to - from);
        from = to + separator.size();

        const bool opened = row >= 8 || !(unopened & (1u << row));
        std::optional<platform::TextReader> file;
        std::optional<QStringList> fileLines;
        if (opened) {
            file.emplace(bytes);
            fileLines = fuzzing::expectedLines(bytes);
        }
        const ExpectedRow expected = expectedRow(fileLines, holder);
        exam::QuestionLines got;
        try {
            got = exam::readQuestionFile(file, holder);
        } catch (...) {
            fuzzing::fail("reading a question file threw", __FILE__, __LINE__);
        }
        FUZZ_CHECK(got.banner == expected.lines.banner);
        FUZZ_CHECK(got.question == expected.lines.question);
        FUZZ_CHECK(got.key == expected.lines.key);
        FUZZ_CHECK(holder == expected.holder);
    }
    return 0;
}

// Fuzzes the checker's reading of a data file: its findings, and the mending that must lose nothing.
#include "FuzzSupport.h"

#include "check/ConfigChecks.h"
#include "check/Mending.h"
#include "check/QuestionChecks.h"
#include "check/TextShape.h"
#include "core/platform/AnsiText.h"

#include <QStringDecoder>

namespace {

// Sizes measured by characters, so that the checks after them run on any input.
class CountingFit : public check::TextFit
{
public:
    check::Fit banner(const QString &text) const override { return {text.size() <= 20, int(text.size()), 20}; }
    check::Fit question(const QString &text) const override { return {text.size() <= 80, int(text.size()), 80}; }
};

void checkFindings(const check::Findings &findings, const QString &file)
{
    for (const check::Finding &finding : findings) {
        FUZZ_CHECK(finding.file == file);
        FUZZ_CHECK(finding.line >= 0);
        FUZZ_CHECK(finding.values.size() == check::quotedValueCount(finding.kind));
        FUZZ_CHECK(!finding.message().isEmpty());
    }
}

// What the teacher wrote: the UTF-8 reading of a UTF-8 file without its mark, the code
// page's reading of any other; lone line feeds as the line ends they were meant as.
QString meant(const QByteArray &bytes, check::Encoding encoding)
{
    QString text;
    if (encoding == check::Encoding::Utf8 || encoding == check::Encoding::Utf8Bom) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8.decode(encoding == check::Encoding::Utf8Bom ? QByteArrayView(bytes).sliced(3)
                                                                : QByteArrayView(bytes));
    } else {
        for (const char byte : bytes)
            text.append(QChar(fuzzing::windows1252(static_cast<unsigned char>(byte))));
    }
    QString withEnds;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            withEnds.append(u'\r');
        withEnds.append(text[i]);
    }
    return withEnds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzing::bytesOf(data, size).toByteArray();
    const QString file = QStringLiteral("Preguntas/Grupo/01.txt");
    try {
        const CountingFit fit;
        check::QuestionRead read;
        const check::Findings findings = check::checkQuestionFile(file, bytes, &fit, &read);
        checkFindings(findings, file);
        FUZZ_CHECK(read.lines >= 0);
        checkFindings(check::checkRepeats({read, read}), file);
        checkFindings(check::checkMinutesList(file, bytes), file);
        checkFindings(check::checkCountList(file, bytes, check::LargestGroup{QStringLiteral("Grupo"), 12}), file);
        checkFindings(check::checkTopMark(file, bytes), file);
    } catch (...) {
        fuzzing::fail("checking a file threw", __FILE__, __LINE__);
    }

    // Mending never loses a character: the program's reading of the mended bytes is what
    // the teacher wrote, and it leaves no line feed the program would not end a line at.
    const check::TextShape shape = check::shapeOf(bytes);
    const std::optional<check::MendPlan> plan = check::planMend(bytes);
    FUZZ_CHECK(plan.has_value() == (shape.mended && *shape.mended != bytes));
    if (shape.mended) {
        FUZZ_CHECK(platform::decodeAnsi(*shape.mended) == meant(bytes, shape.encoding));
        FUZZ_CHECK(check::shapeOf(*shape.mended).loneLineFeeds == 0);
        FUZZ_CHECK(shape.intended == *shape.mended);
    } else {
        FUZZ_CHECK(shape.encoding != check::Encoding::Ansi);
    }
    return 0;
}

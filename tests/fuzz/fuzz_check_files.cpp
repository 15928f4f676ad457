// Fuzzes the checker's reading of a data file: its findings hold together whatever the bytes.
#include "FuzzSupport.h"

#include "check/ConfigChecks.h"
#include "check/QuestionChecks.h"
#include "check/SwitchChecks.h"

namespace {

// Sizes measured by characters, so that the checks after them run on any input.
class CountingFit : public check::TextFit
{
public:
    check::Fit banner(const QString &text) const override { return {text.size() <= 20, int(text.size()), 20}; }
    check::Fit question(const QString &text) const override { return {text.size() <= 80, int(text.size()), 80}; }
    check::Fit answer(const QString &text) const override { return {text.size() <= 15, int(text.size()), 15}; }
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
        // Under every switch the teacher can turn on.
        const exam::JudgingSwitches all{true, true, true};
        checkFindings(check::checkQuestionFile(file, bytes, &fit, &read, all), file);
        checkFindings(check::checkRepeats({read, read}, all), file);
        checkFindings(check::checkSwitchFile(file, bytes, {QStringLiteral("Grupo")}), file);
        checkFindings(check::checkMinutesList(file, bytes), file);
        checkFindings(check::checkCountList(file, bytes, check::LargestGroup{QStringLiteral("Grupo"), 12}), file);
        checkFindings(check::checkTopMark(file, bytes), file);
    } catch (...) {
        fuzzing::fail("checking a file threw", __FILE__, __LINE__);
    }
    return 0;
}

/*
 * Checks one question file and then the files of one group together. checkQuestionFile takes the
 * shared encoding and line-end findings first, then reads the lines with the program's own reader
 * over the intended bytes and checks the banner, question and key for emptiness, stray blanks,
 * control characters and, when a TextFit is given, size. It can hand back what it read as a
 * QuestionRead. checkRepeats takes those reads for a group and reports a question or key that an
 * earlier file already had.
 */
#include "check/QuestionChecks.h"

#include "check/QuotedValues.h"
#include "check/TextChecks.h"
#include "check/TextShape.h"
#include "core/exam/QuestionFile.h"
#include "core/platform/SkipOnError.h"
#include "core/platform/TextReader.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace check {
namespace {

constexpr int bannerLine = 2;
constexpr int questionLine = 3;
constexpr int keyLine = 4;

// One line for each readLine call until atEnd, so an empty text gives 0.
int countLines(const QByteArray &bytes)
{
    platform::TextReader reader(bytes);
    int lines = 0;
    while (!reader.atEnd()) {
        reader.readLine();
        ++lines;
    }
    return lines;
}

// Where a key has blanks a student would have to type too.
FindingKind blanksKind(const QString &key)
{
    // The caller passes only a non-empty key that differs from its trimmed form, so front() and
    // back() exist and at least one end is a blank; " sí" gives KeyBlankBefore.
    const bool before = key.front().isSpace();
    const bool after = key.back().isSpace();
    if (before && after)
        return FindingKind::KeyBlanksAtBothEnds;
    return before ? FindingKind::KeyBlankBefore : FindingKind::KeyBlankAfter;
}

// Control characters show as nothing or as boxes, and a student cannot type them.
void checkControls(const QString &file, int line, const QString &text, Findings &findings)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == 0)
            continue; // reported once for the whole file
        // The C0 range below U+0020, a tab included, and the C1 range U+007F to U+009F; only the
        // first such character is reported, so a line gives at most one finding.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            findings.push_back(makeFinding(file, line, FindingKind::ControlCharacter, describeCharacter(ch)));
            return;
        }
    }
}

} // namespace

Findings checkQuestionFile(const QString &file, const QByteArray &bytes, const TextFit *fit, QuestionRead *read)
{
    const TextShape shape = shapeOf(bytes);
    Findings findings = checkTextShape(file, bytes, shape);
    // A UTF-16 file gets its encoding finding only: its lines are never read.
    if (shape.encoding == Encoding::Utf16Bom)
        return findings;

    // Read with the program's own reader, from a holder that nothing earlier has filled.
    std::optional<platform::TextReader> reader(std::in_place, shape.intended);
    QString holder;
    const exam::QuestionLines lines = exam::readQuestionFile(reader, holder);
    const int count = countLines(shape.intended);
    // Filled before the emptiness check, so an empty file still yields a read with 0 lines, which
    // checkRepeats passes over.
    if (read)
        *read = {file, count, lines.banner, lines.question, lines.key};

    const auto add = [&](int line, FindingKind kind, const auto &...values) {
        findings.push_back(makeFinding(file, line, kind, values...));
    };

    if (count == 0) {
        add(0, FindingKind::QuestionFileEmpty);
        return findings;
    }
    // A file of 1 to 3 lines gets one whole-file finding quoting what was read as its key; the
    // later checks still run for the lines it has, so a 3-line file gets banner and question
    // checks but none on the key.
    if (count < 4)
        add(0, FindingKind::TooFewLines, count, shortened(lines.key));

    if (count >= questionLine && lines.question.isEmpty())
        add(questionLine, FindingKind::EmptyQuestion);
    if (count >= keyLine && lines.key.isEmpty())
        add(keyLine, FindingKind::EmptyKey);
    if (count >= keyLine && !lines.key.isEmpty() && lines.key != lines.key.trimmed())
        add(keyLine, blanksKind(lines.key), shortened(lines.key));

    if (count >= bannerLine)
        checkControls(file, bannerLine, lines.banner, findings);
    if (count >= questionLine)
        checkControls(file, questionLine, lines.question, findings);
    if (count >= keyLine)
        checkControls(file, keyLine, lines.key, findings);

    if (fit && count >= bannerLine) {
        const Fit banner = fit->banner(lines.banner);
        if (!banner.fits)
            add(bannerLine, FindingKind::BannerTooWide, shortened(lines.banner), banner.needed, banner.room);
    }
    if (fit && count >= questionLine) {
        const Fit question = fit->question(lines.question);
        if (!question.fits)
            add(questionLine, FindingKind::QuestionTooLong, question.needed, question.room);
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings;
}

Findings checkRepeats(const std::vector<QuestionRead> &group)
{
    Findings findings;
    // Answers are compared as the exam sheet compares them: regardless of letter case.
    const QLocale regional;
    QHash<QString, QString> questions;
    QHash<QString, QString> keys;
    for (const QuestionRead &read : group) {
        // Each repeat names the first file that had it, so with files A, B and C sharing one
        // question, B and C are both reported against A.
        if (read.lines >= questionLine && !read.question.isEmpty()) {
            const auto first = questions.constFind(read.question);
            if (first != questions.constEnd())
                findings.push_back(makeFinding(read.file, questionLine, FindingKind::RepeatedQuestion, *first));
            else
                questions.insert(read.question, read.file);
        }
        if (read.lines >= keyLine && !read.key.isEmpty()) {
            const QString folded = regional.toUpper(read.key);
            const auto first = keys.constFind(folded);
            if (first != keys.constEnd())
                findings.push_back(makeFinding(read.file, keyLine, FindingKind::RepeatedKey, *first));
            else
                keys.insert(folded, read.file);
        }
    }
    return findings;
}

} // namespace check

#include "check/QuestionChecks.h"

#include "check/LostLetters.h"
#include "check/QuotedValues.h"
#include "check/TextChecks.h"
#include "check/TextShape.h"
#include "core/exam/AnswerJudge.h"
#include "core/exam/QuestionEncoding.h"
#include "core/exam/QuestionFile.h"
#include "core/platform/SkipOnError.h"
#include "core/platform/TextReader.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace check {
namespace {

constexpr int bannerLine = 2;
constexpr int questionLine = 3;
constexpr int keyLine = 4;

int countLines(platform::TextReader reader)
{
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
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            findings.push_back(makeFinding(file, line, FindingKind::ControlCharacter, describeCharacter(ch)));
            return;
        }
    }
}

void checkKey(const QString &file, const QString &key, const exam::AnswerJudge &judge, const TextFit *fit,
              Findings &findings)
{
    const auto add = [&](FindingKind kind, const auto &...values) {
        findings.push_back(makeFinding(file, keyLine, kind, values...));
    };
    const QStringList forms = judge.forms(key);
    if (forms.isEmpty() || key.isEmpty()) {
        add(FindingKind::EmptyKey);
        return;
    }
    // Blanks a student would have to type too, unless the teacher forgives them.
    if (!judge.switches().looseBlanks) {
        for (const QString &form : forms) {
            if (form != form.trimmed()) {
                add(blanksKind(form), shortened(form));
                break;
            }
        }
    }
    if (!judge.switches().severalAnswers && key.contains(u'|'))
        add(FindingKind::BarWithoutSeveralAnswers, shortened(key));
    if (fit) {
        // The marking puts the key back into the box, every form of it.
        const QString revealed = judge.revealed(key);
        const Fit answer = fit->answer(revealed);
        if (!answer.fits)
            add(FindingKind::AnswerTooWide, shortened(revealed), answer.needed, answer.room);
    }
}

} // namespace

Findings checkQuestionFile(const QString &file, const QByteArray &bytes, const TextFit *fit, QuestionRead *read,
                           const exam::JudgingSwitches &switches)
{
    const TextShape shape = shapeOf(bytes, TextRole::Question);
    Findings findings = checkTextShape(file, bytes, shape, TextRole::Question);
    // A file whose text cannot be known has nothing more to tell about its lines.
    if (shape.broken)
        return findings;

    // Read with the program's own reader, from a holder that nothing earlier has filled.
    std::optional<platform::TextReader> reader(std::in_place, exam::questionFileReader(shape.intended));
    QString holder;
    const exam::QuestionLines lines = exam::readQuestionFile(reader, holder);
    const int count = countLines(exam::questionFileReader(shape.intended));
    if (read)
        *read = {file, count, lines.banner, lines.question, lines.key};

    const auto add = [&](int line, FindingKind kind, const auto &...values) {
        findings.push_back(makeFinding(file, line, kind, values...));
    };

    if (count == 0) {
        add(0, FindingKind::QuestionFileEmpty);
        return findings;
    }
    if (count < 4)
        add(0, FindingKind::TooFewLines, count, shortened(lines.key));

    if (count >= questionLine && lines.question.isEmpty())
        add(questionLine, FindingKind::EmptyQuestion);
    if (count >= keyLine)
        checkKey(file, lines.key, exam::AnswerJudge(switches), fit, findings);

    if (count >= bannerLine)
        checkControls(file, bannerLine, lines.banner, findings);
    if (count >= questionLine)
        checkControls(file, questionLine, lines.question, findings);
    if (count >= keyLine)
        checkControls(file, keyLine, lines.key, findings);

    // Where the editor could not write a letter in the code page, it wrote "?".
    if (shape.encoding == Encoding::Ansi) {
        if (count >= questionLine && looksLikeLostLetters(lines.question))
            add(questionLine, FindingKind::LostLetters, shortened(lines.question));
        if (count >= keyLine && looksLikeLostLetters(lines.key))
            add(keyLine, FindingKind::LostLetters, shortened(lines.key));
    }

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

Findings checkRepeats(const std::vector<QuestionRead> &group, const exam::JudgingSwitches &switches)
{
    Findings findings;
    // Answers are compared as the exam sheet compares them, each form on its own.
    const exam::AnswerJudge judge(switches);
    const FindingKind sameQuestion
        = switches.severalAnswers ? FindingKind::RepeatedQuestionForms : FindingKind::RepeatedQuestion;
    QHash<QString, QString> questions;
    QHash<QString, QString> forms;
    for (const QuestionRead &read : group) {
        if (read.lines >= questionLine && !read.question.isEmpty()) {
            const auto first = questions.constFind(read.question);
            if (first != questions.constEnd())
                findings.push_back(makeFinding(read.file, questionLine, sameQuestion, *first));
            else
                questions.insert(read.question, read.file);
        }
        if (read.lines < keyLine || read.key.isEmpty())
            continue;
        bool told = false;
        for (const QString &form : judge.forms(read.key)) {
            const QString compared = judge.comparable(form);
            const auto first = forms.constFind(compared);
            if (first == forms.constEnd()) {
                forms.insert(compared, read.file);
            } else if (!told && *first != read.file) {
                told = true;
                findings.push_back(switches.severalAnswers
                                       ? makeFinding(read.file, keyLine, FindingKind::RepeatedForm, form, *first)
                                       : makeFinding(read.file, keyLine, FindingKind::RepeatedKey, *first));
            }
        }
    }
    return findings;
}

} // namespace check

// Checking an answer against its key and keeping the running mark.
#include "ui/exam/Form2.h"

#include "ui/exam/RowAccessibility.h"
#include "ui/exam/Rows.h"
#include "core/platform/Cues.h"
#include "core/platform/Numbers.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Services.h"
#include "ui/platform/Widgets.h"
#include "core/shell/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

using exam::rowMember;

namespace {

// The verdict is told as well as painted: in the box's description, and spoken as the row is left.
void tellVerdict(Form2 &form, int r, exam::Verdict verdict)
{
    form.verdict.at(std::size_t(r)) = verdict;
    exam::describeRow(rowMember(form.Text2, r), rowMember(form.Text1, r), r, rowMember(form.Text2, r)->toPlainText(),
                      verdict);
    exam::announceVerdict(&form, r, verdict);
}

} // namespace

void Form2::CheckAnswer()
{
    const int r = currentRow;
    if (solved.at(std::size_t(r)))
        return;
    const QString typed = rowMember(Text1, r)->text();
    if (typed.isEmpty())
        return;
    // Only letter case gives way, and it follows the user's language; spaces and
    // accents must match as the key has them.
    const QLocale regional;
    if (regional.toUpper(typed) == regional.toUpper(answerKey.at(std::size_t(r)))) {
        solved.at(std::size_t(r)) = true;
        RightAnswer();
    } else {
        WrongAnswer();
    }
}

void Form2::RightAnswer()
{
    const int r = currentRow;
    m_services.cues.play(platform::Cue::Acierto);
    platform::setBoxColour(rowMember(Text1, r), exam::solvedGreen);
    tellVerdict(*this, r, exam::Verdict::Right);
    ++correctCount;
    Label9[0]->setText(QString::number(correctCount));
    platform::showWholeText(Label9[0], QStringLiteral("Aciertos"));
    // The product is taken wide so that no top mark and count can overflow it.
    const double mark = double(qint64(topMark) * qint64(correctCount)) / double(m_module1.questionCount);
    Label9[1]->setText(platform::fractionText(mark) + QStringLiteral(" ( sobre ") + QString::number(topMark)
                       + QStringLiteral(" )"));
    platform::showWholeText(Label9[1], QStringLiteral("Nota"));
    if (correctCount == m_module1.questionCount)
        MarkExam();
}

void Form2::WrongAnswer()
{
    m_services.cues.play(platform::Cue::Error);
    platform::setBoxColour(rowMember(Text1, currentRow), exam::wrongRed);
    tellVerdict(*this, currentRow, exam::Verdict::Wrong);
}

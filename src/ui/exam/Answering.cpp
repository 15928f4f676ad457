// Checking an answer against its key and keeping the running mark.
#include "ui/exam/Form2.h"

#include "ui/exam/Rows.h"
#include "core/platform/Cues.h"
#include "core/platform/Numbers.h"
#include "ui/platform/Services.h"
#include "ui/platform/Widgets.h"
#include "core/shell/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using exam::rowMember;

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
    ++correctCount;
    Label9[0]->setText(QString::number(correctCount));
    // The product is taken wide so that no top mark and count can overflow it.
    const double mark = double(qint64(topMark) * qint64(correctCount)) / double(m_module1.questionCount);
    Label9[1]->setText(platform::fractionText(mark) + QStringLiteral(" ( sobre ") + QString::number(topMark)
                       + QStringLiteral(" )"));
    if (correctCount == m_module1.questionCount)
        MarkExam();
}

void Form2::WrongAnswer()
{
    m_services.cues.play(platform::Cue::Error);
    platform::setBoxColour(rowMember(Text1, currentRow), exam::wrongRed);
}

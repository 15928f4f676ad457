// The final marking: freezing the sheet, revealing the rows not answered right, the grade line.
#include "ui/exam/Form2.h"

#include "ui/exam/Rows.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Widgets.h"
#include "core/shell/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using exam::rowMember;

namespace {

// "Inicio" hides itself once it has laid out the rows.
bool examStarted(const Form2 &form)
{
    return form.Command1->isHidden();
}

void freezeSheet(Form2 &form)
{
    form.Timer1->stop();
    form.Timer2->stop();
    form.Gif89a1->hidePicture();
    // The scroll buttons lie outside the sheet and go on moving it.
    form.Picture2->setEnabled(false);
}

void revealRows(Form2 &form, int questionCount)
{
    // Rows that were never built have nothing to reveal.
    const int last = std::min({questionCount, form.rowsBuilt, Form2::maxRows});
    for (int r = 1; r <= last; ++r) {
        if (form.solved.at(std::size_t(r)))
            continue;
        QPlainTextEdit *question = rowMember(form.Text2, r);
        QLineEdit *answer = rowMember(form.Text1, r);
        platform::setTextColour(question, QColor(0xFF, 0x00, 0x00));
        platform::setQuestionText(question, platform::questionText(question) + QStringLiteral(" ... (¡¡¡")
                                                + answer->text() + QStringLiteral("!!!)"));
        platform::setTextColour(answer, Qt::white);
        answer->setText(form.answerKey.at(std::size_t(r)));
    }
    form.Label3->setText(QStringLiteral("NOTA : ") + form.Label9[1]->text());
}

} // namespace

void Form2::Command4_Click()
{
    platform::untrapped(m_services, [&] {
        if (!m_services.dialogs.confirm(this, QStringLiteral("¿Quieres que corrija este control?")))
            return;
        // Before "Inicio" there is no exam yet, so there is nothing to mark.
        if (examStarted(*this))
            MarkExam();
    });
}

void Form2::MarkExam()
{
    freezeSheet(*this);
    revealRows(*this, m_module1.questionCount);
}

void Form2::MarkExamTimeUp()
{
    freezeSheet(*this);
    // An answer typed but not yet checked still counts.
    CheckAnswer();
    revealRows(*this, m_module1.questionCount);
}

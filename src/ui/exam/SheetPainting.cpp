// Painting what the exam model says changed, and nothing more.
#include "ui/exam/Form2.h"

#include "ui/exam/RowAccessibility.h"
#include "ui/exam/Rows.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

void Form2::paint(const exam::ExamChanges &changes)
{
    if (changes.state && model.marked())
        freezeSheet();
    if (changes.sheetTop)
        platform::setTwipTop(Picture2, model.sheetTop());
    if (changes.sheetTop || changes.state || changes.focusRow != 0)
        syncRows(changes.focusRow);
    if (changes.allRows) {
        for (int r : m_rowsWithControls)
            paintRow(r);
    } else {
        for (int r : changes.rows) {
            if (r >= 1 && r <= maxRows && Text1[std::size_t(r)])
                paintRow(r);
        }
    }
    // A box that cannot take the focus leaves it where it was.
    if (changes.focusRow >= 1 && changes.focusRow <= maxRows)
        platform::skipOnError([&] { exam::rowMember(Text1, changes.focusRow)->setFocus(Qt::OtherFocusReason); });
    // A verdict is told as well as painted, before the marking it may complete is.
    if (changes.judgedRow != 0)
        exam::announceVerdict(this, changes.judgedRow, model.row(changes.judgedRow).verdict);
    if (changes.banner) {
        platform::setBannerText(Label3, model.banner());
        platform::showWholeText(Label3);
    }
    if (changes.score) {
        Label9[0]->setText(model.countText());
        platform::showWholeText(Label9[0], QStringLiteral("Aciertos"));
        Label9[1]->setText(model.markText());
        platform::showWholeText(Label9[1], QStringLiteral("Nota"));
    }
    if (changes.state && model.marked())
        platform::announce(this, Label3->text());
    if (changes.clock) {
        Label8[1]->setText(model.clockText());
        exam::describeClock(Label8[1], model.clockSeconds());
    }
    if (changes.picture)
        Gif89a1->moveLeft(float(model.pictureLeft()));
}

void Form2::paintRow(int r)
{
    const exam::ExamRow &row = model.row(r);
    const auto i = std::size_t(r);
    Label1[i]->setText(QString::number(r) + QStringLiteral("-"));
    platform::setTextColour(Label1[i], exam::numberColour(row));
    setQuestionText(Text2[i], row.question);
    platform::setTextColour(Text2[i], exam::questionColour(row));
    if (Text1[i]->text() != row.typed) {
        // The model already holds this text: the box need not report it back.
        const QSignalBlocker quiet(Text1[i]);
        Text1[i]->setText(row.typed);
    }
    platform::setTextColour(Text1[i], exam::answerTextColour(row));
    platform::setBoxColour(Text1[i], exam::verdictColour(row.verdict));
    // Reused controls must not keep another row's name.
    exam::describeRow(Text2[i], Text1[i], r, row.revealed ? row.asked : row.question, row.verdict, row.revealed);
}

void Form2::setQuestionText(QPlainTextEdit *box, const QString &text)
{
    if (platform::questionText(box) == text)
        return;
    const QSignalBlocker quiet(box);
    platform::setQuestionText(box, text);
}

void Form2::freezeSheet()
{
    Timer1->stop();
    Timer2->stop();
    Gif89a1->hidePicture();
    // The scroll buttons lie outside the sheet and go on moving it.
    Picture2->setEnabled(false);
}

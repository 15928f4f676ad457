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

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

void Form2::paint(const exam::ExamChanges &changes)
{
    const bool justMarked = changes.state && model.marked();
    if (justMarked)
        freezeSheet();
    if (changes.sheetTop)
        platform::setTwipTop(Picture2, model.sheetTop());
    if (changes.sheetTop || changes.state || changes.focusRow != 0)
        syncRows(changes.focusRow);
    // The focus moves before the row it enters is repainted: a box that reports a new text
    // before it has the focus is taken over silently by a screen reader, which then never reads
    // its question. A box that cannot take the focus leaves it where it was.
    if (changes.focusRow >= 1 && changes.focusRow <= maxRows)
        platform::skipOnError([&] { exam::rowMember(Text1, changes.focusRow)->setFocus(Qt::OtherFocusReason); });
    if (changes.allRows) {
        for (int r : m_rowsWithControls)
            paintRow(r);
    } else {
        for (int r : changes.rows) {
            if (r >= 1 && r <= maxRows && Text1[std::size_t(r)])
                paintRow(r);
        }
    }
    // A verdict is told as well as painted, before the marking it may complete is.
    if (changes.judgedRow != 0)
        tellVerdict(changes.judgedRow);
    if (changes.banner) {
        platform::setBannerText(Label3, model.banner);
        platform::showWholeText(Label3);
    }
    if (changes.score) {
        Label9[0]->setText(model.countText);
        platform::showWholeText(Label9[0], QStringLiteral("Aciertos"));
        Label9[1]->setText(model.markText);
        platform::showWholeText(Label9[1], QStringLiteral("Nota"));
    }
    if (justMarked) {
        // The clock shows 0 : 0 only when the time ran out.
        const bool timeUp = !model.clockText.isEmpty() && model.clockSeconds == 0;
        platform::announce(this, exam::spokenMarking(timeUp, model.countText, model.rowCount(), model.markText));
    }
    if (changes.clock) {
        Label8[1]->setText(model.clockText);
        exam::describeClock(Label8[1], model.clockSeconds);
        if (!model.marked())
            platform::announce(this, exam::spokenWarning(model.clockSeconds));
    }
    if (changes.picture)
        Gif89a1->moveLeft(float(model.gifLeft));
}

// A verdict is told once: passing over a judged row again re-checks it, and its description
// already says it.
void Form2::tellVerdict(int r)
{
    const exam::RowState &row = model.row(r);
    const QString told = QString::number(int(row.verdict)) + u' ' + row.typed;
    if (m_toldVerdicts.value(r) == told)
        return;
    m_toldVerdicts.insert(r, told);
    exam::announceVerdict(this, r, row.verdict);
}

void Form2::paintRow(int r)
{
    const exam::RowState &row = model.row(r);
    const auto i = std::size_t(r);
    Label1[i]->setText(QString::number(r) + QStringLiteral("-"));
    platform::setTextColour(Label1[i], exam::inkColour(row.numberInk));
    setQuestionText(Text2[i], row.question);
    platform::setTextColour(Text2[i], exam::inkColour(row.questionInk));
    if (Text1[i]->text() != row.typed) {
        // The model already holds this text: the box need not report it back.
        const QSignalBlocker quiet(Text1[i]);
        Text1[i]->setText(row.typed);
    }
    platform::setTextColour(Text1[i], exam::inkColour(row.answerInk));
    platform::setBoxColour(Text1[i], exam::verdictColour(row.verdict));
    // Reused controls must not keep another row's name.
    exam::describeRow(Text2[i], Text1[i], r, row, model.bannerText.at(i), model.answerKey.at(i), model.marked());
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
    // Read-only, not disabled: a screen reader still reaches every row by the keyboard and reads
    // what the marking revealed, and nothing can be written. The controls rows take later copy
    // the templates. The scroll buttons lie outside the sheet and go on moving it.
    Text1[0]->setReadOnly(true);
    Text2[0]->setReadOnly(true);
    for (int r : m_rowsWithControls) {
        Text1[std::size_t(r)]->setReadOnly(true);
        Text2[std::size_t(r)]->setReadOnly(true);
    }
    // The focus leaves the sheet as it did when the sheet was closed to the keyboard.
    if (focusedRow() != 0)
        QApplication::focusWidget()->clearFocus();
}

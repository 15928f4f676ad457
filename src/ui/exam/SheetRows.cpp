// The rows' controls: made only for the rows in sight (or the one holding the focus), reused as rows leave.
#include "ui/exam/Form2.h"

#include "ui/exam/Rows.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// The settings every member shares with its template.
void copySettings(const QWidget *from, QWidget *to)
{
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    to->setAttribute(Qt::WA_TranslucentBackground, from->testAttribute(Qt::WA_TranslucentBackground));
    to->setAttribute(Qt::WA_TransparentForMouseEvents, from->testAttribute(Qt::WA_TransparentForMouseEvents));
    to->setFocusPolicy(from->focusPolicy());
    // The size copied here is what a row keeps; placeBelow then sets the top for every member but
    // the rule.
    platform::setTwipRect(to, platform::twipRect(from));
}

QLabel *copyLabel(const QLabel *from)
{
    auto *label = new QLabel(from->parentWidget());
    copySettings(from, label);
    label->setAlignment(from->alignment());
    label->setWordWrap(from->wordWrap());
    return label;
}

QPlainTextEdit *copyQuestionBox(const QPlainTextEdit *from)
{
    auto *box = new QPlainTextEdit(from->parentWidget());
    copySettings(from, box);
    box->setLineWrapMode(from->lineWrapMode());
    box->setWordWrapMode(from->wordWrapMode());
    box->setVerticalScrollBarPolicy(from->verticalScrollBarPolicy());
    box->setHorizontalScrollBarPolicy(from->horizontalScrollBarPolicy());
    box->setTabChangesFocus(from->tabChangesFocus());
    box->setReadOnly(from->isReadOnly());
    box->setFrameShape(from->frameShape());
    return box;
}

QLineEdit *copyAnswerBox(const QLineEdit *from)
{
    auto *box = new QLineEdit(from->parentWidget());
    copySettings(from, box);
    box->setAlignment(from->alignment());
    box->setMaxLength(from->maxLength());
    box->setFrame(from->hasFrame());
    box->setReadOnly(from->isReadOnly());
    return box;
}

platform::LineControl *copyRule(const platform::LineControl *from)
{
    // Only the colour is copied: giveControls sets the ends, and the rule never gets a row
    // property.
    auto *rule = new platform::LineControl(from->parentWidget());
    rule->setPalette(from->palette());
    return rule;
}

// A member's name: its family's, then the row ("Text1_3").
QString memberName(const QWidget *templateMember, int r)
{
    // Template "Label1_0" and row 12 give "Label1_12": only the last character is dropped, so the
    // name holds for row numbers of any length.
    QString name = templateMember->objectName();
    name.chop(1); // the template's "0"
    return name + QString::number(r);
}

// Member r lies r rows below its template.
void placeBelow(const QWidget *templateMember, QWidget *member, int r)
{
    platform::TwipRect rect = platform::twipRect(templateMember);
    // With the template's top at T, row 3 lands at T plus three pitches; left, width and height
    // stay the template's.
    rect.top += exam::ExamModel::rowPitchTwips * float(r);
    platform::setTwipRect(member, rect);
    member->setObjectName(memberName(templateMember, r));
    // The row property is what the text handlers and focusedRow read to learn the row;
    // takeControls clears it when the control goes spare.
    member->setProperty(exam::rowProperty, r);
}

} // namespace

void Form2::syncRows(int needed)
{
    // Row r reaches from the top of its question box to its rule below.
    const float rowTop = platform::twipRect(Text2[0]).top;
    // The bottom is the template rule's y1 plus one pixel, so a row counts as in sight while its
    // rule is.
    const float rowBottom = Line1[0]->y1() + float(platform::twipsPerPixel);
    const float pitch = exam::ExamModel::rowPitchTwips;
    const float top = model.sheetTop();
    const auto viewHeight = float(platform::toTwips(Picture2->parentWidget()->height()));
    // One row more at each end absorbs the rounding to pixels.
    const int first = std::max(1, int(std::floor((-top - rowBottom) / pitch)));
    // Row r's top lies at top + rowTop + r·pitch and shows while it is below viewHeight. With
    // viewHeight 3000, top -2000 and rowTop 100, 4900 / 500 = 9.8 rounds up to row 10, one past
    // row 9. With no rows last is 0 and nothing is given.
    const int last = std::min(model.rowCount(), int(std::ceil((viewHeight - top - rowTop) / pitch)));
    // The focused row keeps its controls wherever it has scrolled, so the control holding the
    // focus is not taken away.
    const int focused = focusedRow();
    const auto wanted = [&](int r) { return (r >= first && r <= last) || r == focused || r == needed; };

    // Walking backwards keeps the unvisited indices valid while takeControls erases from the list.
    for (std::size_t i = m_rowsWithControls.size(); i-- > 0;) {
        const int r = m_rowsWithControls[i];
        if (!wanted(r))
            takeControls(r);
    }
    for (int r = first; r <= last; ++r)
        giveControls(r);
    if (needed >= 1 && needed <= model.rowCount())
        giveControls(needed);

    // Reused controls keep their place in the Tab order: put the answer boxes back in row order.
    std::sort(m_rowsWithControls.begin(), m_rowsWithControls.end());
    // Each adjacent pair is chained, so Tab from one row's answer box goes to the next row that
    // has controls.
    for (std::size_t k = 1; k < m_rowsWithControls.size(); ++k)
        setTabOrder(Text1[std::size_t(m_rowsWithControls[k - 1])], Text1[std::size_t(m_rowsWithControls[k])]);
}

void Form2::giveControls(int r)
{
    const auto i = std::size_t(r);
    if (Text1[i])
        return;
    RowControls controls;
    if (m_spareControls.empty()) {
        controls = makeControls();
    } else {
        controls = m_spareControls.back();
        m_spareControls.pop_back();
    }
    Label1[i] = controls.number;
    Text2[i] = controls.question;
    Text1[i] = controls.answer;
    Line1[i] = controls.rule;
    placeBelow(Label1[0], controls.number, r);
    placeBelow(Text2[0], controls.question, r);
    placeBelow(Text1[0], controls.answer, r);
    // Spare controls were made before the marking closed the sheet.
    controls.question->setReadOnly(Text2[0]->isReadOnly());
    controls.answer->setReadOnly(Text1[0]->isReadOnly());
    controls.rule->setObjectName(memberName(Line1[0], r));
    const float drop = exam::ExamModel::rowPitchTwips * float(r);
    // The rule drops with its row: row 4's ends are the template's with four pitches added to both
    // y values.
    controls.rule->setEnds(Line1[0]->x1(), Line1[0]->y1() + drop, Line1[0]->x2(), Line1[0]->y2() + drop);
    // Painting before showing means a reused control never appears with the text of the row it
    // last held.
    paintRow(r);
    // A question box read afresh shows its text from the start.
    controls.question->moveCursor(QTextCursor::Start);
    m_rowsWithControls.push_back(r);
    // Controls made after the sheet is shown, and spares hidden by takeControls, stay hidden until
    // shown here.
    controls.number->show();
    controls.question->show();
    controls.answer->show();
    controls.rule->show();
}

void Form2::takeControls(int r)
{
    // The row must hold controls and be listed in m_rowsWithControls, as syncRows ensures: the
    // erase below relies on find locating it.
    const auto i = std::size_t(r);
    const RowControls controls{Label1[i], Text2[i], Text1[i], Line1[i]};
    controls.number->hide();
    controls.question->hide();
    controls.answer->hide();
    controls.rule->hide();
    // With the property cleared, a hidden spare's text signals are ignored and focusedRow no
    // longer counts it.
    controls.answer->setProperty(exam::rowProperty, QVariant());
    controls.question->setProperty(exam::rowProperty, QVariant());
    controls.number->setProperty(exam::rowProperty, QVariant());
    Label1[i] = nullptr;
    Text2[i] = nullptr;
    Text1[i] = nullptr;
    Line1[i] = nullptr;
    m_rowsWithControls.erase(std::find(m_rowsWithControls.begin(), m_rowsWithControls.end(), r));
    m_spareControls.push_back(controls);
}

Form2::RowControls Form2::makeControls()
{
    RowControls controls{copyLabel(Label1[0]), copyQuestionBox(Text2[0]), copyAnswerBox(Text1[0]), copyRule(Line1[0])};
    // The controls change rows: each event asks its control which row it shows now.
    QLineEdit *answer = controls.answer;
    answer->installEventFilter(this);
    // The handler captures the control, not a row, and reads the row property when the text
    // changes; a spare with no row reports nothing.
    connect(answer, &QLineEdit::textChanged, this, [this, answer] {
        const QVariant row = answer->property(exam::rowProperty);
        if (row.isValid())
            platform::untrapped(m_services, [&] { Text1_Change(row.toInt()); });
    });
    QPlainTextEdit *question = controls.question;
    connect(question, &QPlainTextEdit::textChanged, this, [this, question] {
        const QVariant row = question->property(exam::rowProperty);
        if (row.isValid())
            platform::untrapped(m_services,
                                [&] { model.setQuestionText(row.toInt(), platform::questionText(question)); });
    });
    return controls;
}

int Form2::focusedRow() const
{
    // Climbs from the focused widget through its parents, so a focused child of a row control
    // still names its row; the climb stops at the sheet, and no focus gives 0.
    for (const QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        const QVariant row = widget->property(exam::rowProperty);
        if (row.isValid())
            return row.toInt();
        if (widget == Picture2)
            break;
    }
    return 0;
}

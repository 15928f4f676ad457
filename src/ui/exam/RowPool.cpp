#include "ui/exam/RowPool.h"

#include "core/platform/RuntimeError.h"
#include "ui/exam/RowAccessibility.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Twips.h"
#include "ui/platform/WholeLineAccessible.h"
#include "ui/platform/Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace exam {
namespace {

// The property that tells which row a control shows now.
constexpr const char *rowProperty = "tavelinRow";

// How far the rules run past the right edge of the answer boxes.
constexpr float ruleOverhangTwips = 75;

// The keypad's Enter counts as Enter.
SheetKey sheetKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return SheetKey::Enter;
    case Qt::Key_Up: return SheetKey::Up;
    case Qt::Key_Down: return SheetKey::Down;
    default: return SheetKey::Other;
    }
}

// The settings every row's control shares with its template.
void copySettings(const QWidget *from, QWidget *to)
{
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    to->setAttribute(Qt::WA_TranslucentBackground, from->testAttribute(Qt::WA_TranslucentBackground));
    to->setAttribute(Qt::WA_TransparentForMouseEvents, from->testAttribute(Qt::WA_TransparentForMouseEvents));
    to->setFocusPolicy(from->focusPolicy());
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
    platform::WholeLineAccessible::setPlaceholder(box, platform::WholeLineAccessible::placeholder(from));
    return box;
}

platform::LineControl *copyRule(const platform::LineControl *from)
{
    auto *rule = new platform::LineControl(from->parentWidget());
    rule->setPalette(from->palette());
    return rule;
}

// A row's control is named as its template, with the row for the template's 0 ("answerBox_3").
QString rowName(const QWidget *templateControl, int row)
{
    QString name = templateControl->objectName();
    name.chop(1);
    return name + QString::number(row);
}

// Row r's control lies r rows below its template.
void placeBelow(const QWidget *templateControl, QWidget *control, int row)
{
    platform::TwipRect rect = platform::twipRect(templateControl);
    rect.top += ExamModel::rowPitchTwips * float(row);
    platform::setTwipRect(control, rect);
    control->setObjectName(rowName(templateControl, row));
    control->setProperty(rowProperty, row);
}

// The one place a question box's text is set; the model already holds it.
void showQuestion(QPlainTextEdit *box, const QString &text)
{
    if (platform::questionText(box) == text)
        return;
    const QSignalBlocker quiet(box);
    platform::setQuestionText(box, text);
}

} // namespace

QColor verdictColour(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return solvedGreen;
    case Verdict::Wrong: return wrongRed;
    case Verdict::NotJudged: break;
    }
    return notJudgedPink;
}

QColor numberColour(const ExamRow &row)
{
    switch (row.look) {
    case RowLook::AsLaidOut: return {0x00, 0x00, 0x40};
    case RowLook::Highlighted: return highlightBlue;
    case RowLook::Unhighlighted: break;
    }
    return Qt::black;
}

QColor questionColour(const ExamRow &row)
{
    if (row.revealed)
        return wrongRed;
    return row.look == RowLook::Highlighted ? highlightBlue : QColor(Qt::black);
}

QColor answerTextColour(const ExamRow &row)
{
    return row.revealed ? QColor(Qt::white) : QColor(Qt::black);
}

RowPool::RowPool(QWidget *sheet) : QObject(sheet), m_sheet(sheet)
{
    makeTemplate();
}

void RowPool::makeTemplate()
{
    auto *rule = new platform::LineControl(m_sheet);
    rule->setObjectName(QStringLiteral("rowRule_0"));
    rule->setEnds(120, 1560, 9240, 1560);
    m_template.rule = rule;

    QLabel *number = platform::makeLabel(m_sheet, QStringLiteral("rowNumber_0"), {120, 840, 735, 615},
                                         platform::arialFont(18, true), QColor(0x00, 0x00, 0x40));
    number->setText(QStringLiteral("1-"));
    number->hide();
    m_template.number = number;

    auto *question = new QPlainTextEdit(m_sheet);
    question->setObjectName(QStringLiteral("questionBox_0"));
    question->setFont(platform::arialFont(questionPoints, questionBold));
    question->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Reached by the mouse only: Tab skips the question boxes.
    question->setFocusPolicy(Qt::ClickFocus);
    question->setTabChangesFocus(true);
    platform::setTextColour(question, Qt::black);
    // White in every state, so that the revealed rows read as before.
    platform::setBoxColour(question, Qt::white);
    constexpr TwipBox box = questionBox;
    platform::setTwipRect(question, {box.left, box.top, box.width, box.height});
    question->hide();
    m_template.question = question;

    auto *answer = new QLineEdit(m_sheet);
    answer->setObjectName(QStringLiteral("answerBox_0"));
    answer->setFont(platform::arialFont(answerPoints, answerBold));
    answer->setAlignment(Qt::AlignCenter);
    // No length limit: a key of any length can be typed, and written back by the marking.
    answer->setMaxLength(std::numeric_limits<int>::max());
    platform::setBoxColour(answer, notJudgedPink);
    platform::setTextColour(answer, Qt::black);
    constexpr TwipBox answerPlace = answerBox;
    platform::setTwipRect(answer, {answerPlace.left, answerPlace.top, answerPlace.width, answerPlace.height});
    answer->setText(QStringLiteral("?"));
    // Selected as Tab comes to it, the "?" of a row never answered is nothing a screen reader need mention.
    platform::WholeLineAccessible::setPlaceholder(answer, answer->text());
    answer->hide();
    m_template.answer = answer;
}

void RowPool::stretchRule()
{
    const platform::TwipRect box = platform::twipRect(m_template.answer);
    platform::LineControl *rule = m_template.rule;
    rule->setEnds(rule->x1(), rule->y1(), box.width + box.left + ruleOverhangTwips, rule->y2());
}

float RowPool::sheetHeightFor(int rows) const
{
    // As tall as the last row's question box, and one row more.
    const platform::TwipRect question = platform::twipRect(m_template.question);
    const float lastTop = question.top + ExamModel::rowPitchTwips * float(rows);
    return lastTop + question.height + ExamModel::rowPitchTwips;
}

void RowPool::sync(const ExamModel &model, int needed)
{
    // Row r reaches from the top of its question box to its rule below.
    const float rowTop = platform::twipRect(m_template.question).top;
    const float rowBottom = m_template.rule->y1() + float(platform::twipsPerPixel);
    const float pitch = ExamModel::rowPitchTwips;
    const float top = model.sheetTop();
    const auto viewHeight = float(platform::toTwips(m_sheet->parentWidget()->height()));
    // One row more at each end absorbs the rounding to pixels.
    const int first = std::max(1, int(std::floor((-top - rowBottom) / pitch)));
    const int last = std::min(model.rowCount(), int(std::ceil((viewHeight - top - rowTop) / pitch)));
    const int focused = focusedRow();
    const auto wanted = [&](int r) { return (r >= first && r <= last) || r == focused || r == needed; };

    std::vector<int> unwanted;
    for (const auto &[r, controls] : m_rows) {
        if (!wanted(r))
            unwanted.push_back(r);
    }
    // Taken back from the last row up, so that the spare controls are reused in the order they always were.
    // (Reverse iterators rather than a reversed view, which clang cannot build with this standard library.)
    std::for_each(unwanted.rbegin(), unwanted.rend(), [this](int r) { takeControls(r); });
    for (int r = first; r <= last; ++r)
        giveControls(model, r);
    if (needed >= 1 && needed <= model.rowCount())
        giveControls(model, needed);

    // Reused controls keep their place in the Tab order: put the answer boxes back in row order.
    QLineEdit *previous = nullptr;
    for (const auto &[r, controls] : m_rows) {
        if (previous)
            QWidget::setTabOrder(previous, controls.answer);
        previous = controls.answer;
    }
}

bool RowPool::hasControls(int row) const
{
    return m_rows.contains(row);
}

void RowPool::giveControls(const ExamModel &model, int row)
{
    if (hasControls(row))
        return;
    Controls controls;
    if (m_spare.empty()) {
        controls = makeControls();
    } else {
        controls = m_spare.back();
        m_spare.pop_back();
    }
    m_rows[row] = controls;
    placeBelow(m_template.number, controls.number, row);
    placeBelow(m_template.question, controls.question, row);
    placeBelow(m_template.answer, controls.answer, row);
    // Spare controls were made before the marking closed the sheet.
    if (m_template.answer->isReadOnly())
        closeToWriting(controls);
    controls.rule->setObjectName(rowName(m_template.rule, row));
    const platform::LineControl *rule = m_template.rule;
    const float drop = ExamModel::rowPitchTwips * float(row);
    controls.rule->setEnds(rule->x1(), rule->y1() + drop, rule->x2(), rule->y2() + drop);
    paintRow(model, row);
    // A question box read afresh shows its text from the start.
    controls.question->moveCursor(QTextCursor::Start);
    controls.number->show();
    controls.question->show();
    controls.answer->show();
    controls.rule->show();
}

void RowPool::takeControls(int row)
{
    const auto found = m_rows.find(row);
    const Controls controls = found->second;
    m_rows.erase(found);
    for (QWidget *control :
         std::initializer_list<QWidget *>{controls.number, controls.question, controls.answer, controls.rule}) {
        control->hide();
        // A spare control is no row's: neither its row nor its name may be found on it.
        control->setProperty(rowProperty, QVariant());
        control->setObjectName(QString());
    }
    m_spare.push_back(controls);
}

RowPool::Controls RowPool::makeControls()
{
    Controls controls{copyLabel(m_template.number), copyQuestionBox(m_template.question),
                      copyAnswerBox(m_template.answer), copyRule(m_template.rule)};
    // The controls change rows: each event asks its control which row it shows now.
    QLineEdit *answer = controls.answer;
    answer->installEventFilter(this);
    connect(answer, &QLineEdit::textChanged, this, [this, answer] {
        const QVariant row = answer->property(rowProperty);
        if (row.isValid())
            Q_EMIT answerEdited(row.toInt(), answer->text());
    });
    QPlainTextEdit *question = controls.question;
    connect(question, &QPlainTextEdit::textChanged, this, [this, question] {
        const QVariant row = question->property(rowProperty);
        if (row.isValid())
            Q_EMIT questionEdited(row.toInt(), platform::questionText(question));
    });
    return controls;
}

void RowPool::paintRow(const ExamModel &model, int row)
{
    const auto found = m_rows.find(row);
    if (found == m_rows.end())
        return;
    const Controls &controls = found->second;
    const ExamRow &shown = model.row(row);
    controls.number->setText(QString::number(row) + QStringLiteral("-"));
    platform::setTextColour(controls.number, numberColour(shown));
    showQuestion(controls.question, shown.question);
    platform::setTextColour(controls.question, questionColour(shown));
    if (controls.answer->text() != shown.typed) {
        // The model already holds this text: the box need not report it back.
        const QSignalBlocker quiet(controls.answer);
        controls.answer->setText(shown.typed);
    }
    platform::setTextColour(controls.answer, answerTextColour(shown));
    platform::setBoxColour(controls.answer, verdictColour(shown.verdict));
    // Reused controls must not keep another row's name.
    describeRow(controls.question, controls.answer, row, shown, model.marked());
}

void RowPool::paintAll(const ExamModel &model)
{
    for (const auto &[r, controls] : m_rows)
        paintRow(model, r);
}

void RowPool::focusAnswer(int row)
{
    const auto found = m_rows.find(row);
    if (found == m_rows.end())
        throw platform::RuntimeError(platform::RuntimeError::InvalidIndex, QString::number(row));
    found->second.answer->setFocus(Qt::OtherFocusReason);
}

// Read-only, not disabled: a screen reader still reaches every row by the keyboard and reads
// what the marking revealed, and nothing can be written. The rows given controls later copy the
// template.
void RowPool::closeToWriting()
{
    closeToWriting(m_template);
    for (const auto &[r, controls] : m_rows)
        closeToWriting(controls);
    // The focus leaves the rows as it did when the sheet was disabled.
    if (focusedRow() != 0)
        QApplication::focusWidget()->clearFocus();
}

// As the disabled sheet looked and took the mouse: no click or wheel reaches the boxes, and
// the question's scroll bar and the rule are greyed. Only the keyboard goes from answer to answer.
void RowPool::closeToWriting(const Controls &controls)
{
    controls.rule->setEnabled(false);
    controls.question->setReadOnly(true);
    controls.question->setFocusPolicy(Qt::NoFocus);
    controls.question->setAttribute(Qt::WA_TransparentForMouseEvents);
    controls.question->verticalScrollBar()->setEnabled(false);
    controls.answer->setReadOnly(true);
    controls.answer->setFocusPolicy(Qt::TabFocus);
    controls.answer->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int RowPool::focusedRow() const
{
    for (const QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        const QVariant row = widget->property(rowProperty);
        if (row.isValid())
            return row.toInt();
        if (widget == m_sheet)
            break;
    }
    return 0;
}

bool RowPool::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant row = watched->property(rowProperty);
    if (!row.isValid() || !qobject_cast<QLineEdit *>(watched))
        return QObject::eventFilter(watched, event);

    const int index = row.toInt();
    switch (event->type()) {
    case QEvent::KeyPress: Q_EMIT keyPressed(index, sheetKeyOf(static_cast<QKeyEvent *>(event)->key())); break;
    case QEvent::MouseButtonPress: m_doubleClicked = false; break;
    case QEvent::MouseButtonDblClick: m_doubleClicked = true; break;
    case QEvent::MouseButtonRelease:
        // On release the box has already taken the focus the click gave it.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (m_doubleClicked)
                m_doubleClicked = false;
            else
                Q_EMIT answerClicked(index);
        }
        break;
    default: break;
    }
    // The box still gets every key and click.
    return false;
}

} // namespace exam

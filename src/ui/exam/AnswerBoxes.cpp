// The answer boxes: entering a row, moving with the keys, keeping solved answers locked.
#include "ui/exam/Form2.h"

#include "ui/exam/Rows.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Widgets.h"
#include "core/shell/Module1.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>

using exam::rowMember;

namespace {

constexpr const char *rowProperty = "tavelinRow";

// The key codes the sheet acts on, as the keyboard interface numbers them.
constexpr int enterKey = 13;
constexpr int upKey = 38;
constexpr int downKey = 40;

// The keypad's Enter counts as Enter; keys the sheet does not act on arrive as 0.
int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return enterKey;
    case Qt::Key_Up: return upKey;
    case Qt::Key_Down: return downKey;
    default: return 0;
    }
}

// Shift 1, Ctrl 2, Alt 4, as the key handler's modifier state is numbered.
int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

const QString placeholder = QStringLiteral("?");

} // namespace

void Form2::Text1_Change(int Index)
{
    QLineEdit *box = rowMember(Text1, Index);
    if (platform::boxColour(box) != exam::solvedGreen)
        return;
    // Putting the key back must not raise this handler again.
    if (box->text() != answerKey.at(std::size_t(Index))) {
        const QSignalBlocker quiet(box);
        box->setText(answerKey.at(std::size_t(Index)));
    }
}

void Form2::Text1_Click(int Index)
{
    // The first click of the exam has no row to leave.
    if (answerEntered)
        CheckAnswer();
    // The check may have completed and marked the sheet: the grade line stays.
    if (sheetMarked())
        return;
    QLineEdit *box = rowMember(Text1, Index);
    if (box->text() == placeholder)
        box->setText(QString());
    HighlightRow(Index);
    currentRow = std::int16_t(Index);
    highlightedRow = std::int16_t(Index);
    answerEntered = true;
}

void Form2::Text1_KeyDown(int Index, int KeyCode, int)
{
    using platform::skipOnError;
    const auto moveTo = [&](int row, float scroll) {
        // A check that completed the sheet marked it: no row is entered any more,
        // and the grade line in the banner stays.
        if (sheetMarked())
            return;
        skipOnError([&] { rowMember(Text1, row)->setFocus(Qt::OtherFocusReason); });
        highlightedRow = std::int16_t(Index);
        currentRow = std::int16_t(row);
        skipOnError([&] { HighlightRow(row); });
        highlightedRow = std::int16_t(row);
        skipOnError([&] { scrollSheet(scroll); });
    };

    // The row is checked even where there is no row to move to.
    if (KeyCode == enterKey || KeyCode == downKey) {
        skipOnError([&] { CheckAnswer(); });
        if (Index + 1 <= m_module1.questionCount)
            moveTo(Index + 1, -1000.0f);
    } else if (KeyCode == upKey) {
        skipOnError([&] { CheckAnswer(); });
        if (Index > 1)
            moveTo(Index - 1, 1000.0f);
    }
    skipOnError([&] {
        QLineEdit *box = rowMember(Text1, currentRow);
        if (box->text() == placeholder)
            box->setText(QString());
    });
}

bool Form2::sheetMarked() const
{
    return !Picture2->isEnabled();
}

void Form2::HighlightRow(int row)
{
    const QColor blue(0x00, 0x00, 0xFF);
    platform::setTextColour(rowMember(Label1, row), blue);
    platform::setTextColour(rowMember(Text2, row), blue);
    platform::setBannerText(Label3, bannerText.at(std::size_t(row)));
    if (highlightedRow != row) {
        platform::setTextColour(rowMember(Label1, highlightedRow), Qt::black);
        platform::setTextColour(rowMember(Text2, highlightedRow), Qt::black);
    }
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant row = watched->property(rowProperty);
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!row.isValid() || !box || !box->isEnabled())
        return QWidget::eventFilter(watched, event);

    const int index = row.toInt();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        Text1_KeyDown(index, keyCodeOf(key->key()), shiftStateOf(key->modifiers()));
        break;
    }
    case QEvent::MouseButtonPress:
        m_doubleClicked = false;
        break;
    case QEvent::MouseButtonDblClick:
        m_doubleClicked = true;
        break;
    case QEvent::MouseButtonRelease:
        // On release the box has already taken the focus the click gave it.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (m_doubleClicked)
                m_doubleClicked = false;
            else
                platform::untrapped(m_services, [&] { Text1_Click(index); });
        }
        break;
    default:
        break;
    }
    // The box still gets every key and click.
    return false;
}

void Form2::wireRow(int r)
{
    QLineEdit *box = Text1.at(std::size_t(r));
    box->setProperty(rowProperty, r);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, r] { platform::untrapped(m_services, [&] { Text1_Change(r); }); });
}

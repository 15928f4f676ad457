// The answer boxes: what the student does in them goes to the model, and what it changed is painted.
#include "ui/exam/Form2.h"

#include "ui/exam/Rows.h"
#include "ui/platform/ErrorPolicy.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using exam::rowMember;

namespace {

// The keypad's Enter counts as Enter; keys the sheet does not act on arrive as 0.
int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return exam::ExamModel::enterKey;
    case Qt::Key_Up: return exam::ExamModel::upKey;
    case Qt::Key_Down: return exam::ExamModel::downKey;
    default: return 0;
    }
}

// Shift 1, Ctrl 2, Alt 4, as the key handler's modifier state is numbered.
int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

void Form2::Text1_Change(int Index)
{
    const QString text = rowMember(Text1, Index)->text();
    act([&] { return model.Text1_Change(Index, text); });
}

void Form2::Text1_Click(int Index)
{
    act([&] { return model.Text1_Click(Index); });
}

// The modifier state makes no difference.
void Form2::Text1_KeyDown(int Index, int KeyCode, int)
{
    platform::skipOnError([&] { act([&] { return model.Text1_KeyDown(Index, KeyCode); }); });
}

void Form2::CheckAnswer()
{
    act([this] {
        model.CheckAnswer();
        return model.takeChanges();
    });
}

void Form2::HighlightRow(int row)
{
    act([&] {
        model.HighlightRow(row);
        return model.takeChanges();
    });
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant row = watched->property(exam::rowProperty);
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!row.isValid() || !box)
        return QWidget::eventFilter(watched, event);
    // The marked sheet takes no more input: its keys only go from row to row.
    if (model.marked() && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    const int index = row.toInt();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        Text1_KeyDown(index, keyCodeOf(key->key()), shiftStateOf(key->modifiers()));
        break;
    }
    case QEvent::MouseButtonPress: m_doubleClicked = false; break;
    case QEvent::MouseButtonDblClick: m_doubleClicked = true; break;
    case QEvent::MouseButtonRelease:
        // On release the box has already taken the focus the click gave it.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (m_doubleClicked)
                m_doubleClicked = false;
            else
                platform::untrapped(m_services, [&] { Text1_Click(index); });
        }
        break;
    default: break;
    }
    // The box still gets every key and click.
    return false;
}

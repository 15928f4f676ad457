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

// The keypad's Enter counts as Enter.
exam::SheetKey sheetKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return exam::SheetKey::Enter;
    case Qt::Key_Up: return exam::SheetKey::Up;
    case Qt::Key_Down: return exam::SheetKey::Down;
    default: return exam::SheetKey::Other;
    }
}

} // namespace

void Form2::Text1_Change(int Index)
{
    const QString text = rowMember(Text1, Index)->text();
    act([&] { return model.editAnswer(Index, text); });
}

void Form2::Text1_Click(int Index)
{
    act([&] { return model.enterRow(Index); });
}

void Form2::Text1_KeyDown(int Index, exam::SheetKey key)
{
    platform::skipOnError([&] { act([&] { return model.pressKey(Index, key); }); });
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant row = watched->property(exam::rowProperty);
    auto *box = qobject_cast<QLineEdit *>(watched);
    // The marked sheet takes no more input.
    if (!row.isValid() || !box || model.marked())
        return QWidget::eventFilter(watched, event);

    const int index = row.toInt();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        Text1_KeyDown(index, sheetKeyOf(key->key()));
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

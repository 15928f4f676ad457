#include "ui/platform/ScreenReaderGate.h"

#include <QAccessible>
#include <QWidget>

namespace platform {

namespace {

bool aboutText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: return true;
    default: return false;
    }
}

void passWorthTelling(QAccessibleEvent *event)
{
    if (!worthTelling(*event))
        return;
    // The toolkit hands an event to the screen reader itself only while no gate stands in the way.
    const QAccessible::UpdateHandler gate = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(gate);
}

} // namespace

bool worthTelling(const QAccessibleEvent &event)
{
    if (!aboutText(event.type()))
        return true;
    // A field inside an editable list has the focus through the list: hasFocus() follows it there.
    const auto *widget = qobject_cast<const QWidget *>(event.object());
    return !widget || widget->hasFocus();
}

void gateScreenReaderNews()
{
    QAccessible::installUpdateHandler(&passWorthTelling);
}

} // namespace platform

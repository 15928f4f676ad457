#include "ui/platform/Announcer.h"

#include "ui/platform/Accessibility.h"

namespace platform {

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    // Hidden until it has words: a screen reader reads a notification's words when it gets to
    // it, so one shown empty and then given words would say them twice.
    hide();
}

void Announcer::say(const QString &message)
{
    setAccessibleName(message);
    // A screen reader speaks a notification when it shows; the same words said twice are news twice.
    if (isHidden()) {
        show();
        toldScreenReader(this, QAccessible::ObjectShow);
    } else {
        tellScreenReader(this, QAccessible::ObjectShow);
    }
}

} // namespace platform

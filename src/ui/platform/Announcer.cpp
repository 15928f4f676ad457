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
    show();
}

void Announcer::say(const QString &message)
{
    setAccessibleName(message);
    // A screen reader speaks a notification when it shows; the same words said twice are news twice.
    tellScreenReader(this, QAccessible::ObjectShow);
}

} // namespace platform

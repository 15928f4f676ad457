#include "ui/platform/Accessibility.h"

#include "ui/platform/NewsQueue.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace platform {

namespace {

constexpr const char *roleProperty = "tavelinAccessibleRole";

ScreenReaderListener &listener()
{
    static ScreenReaderListener news;
    return news;
}

QAccessibleInterface *ownRole(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void tellScreenReader(QObject *object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
    toldScreenReader(object, change);
}

void toldScreenReader(QObject *object, QAccessible::Event change)
{
    if (listener())
        listener()(object, change);
}

void listenToScreenReaderNews(ScreenReaderListener news)
{
    listener() = std::move(news);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(&ownRole);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(roleProperty, int(role));
}

void describeWindow(QWidget *window, const QString &name)
{
    setAccessibleRole(window, QAccessible::Window);
    if (!name.isEmpty())
        window->setAccessibleName(name);
    // From the start, so that it sees the window go to the back and come to the front again.
    new NewsQueue(window);
}

void showWholeText(QLabel *label, const QString &what)
{
    const QString text = label->text();
    const QString name = what.isEmpty() || text.isEmpty() ? text : what + QStringLiteral(": ") + text;
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
    // Only a text that does not fit has a tooltip: one that shows whole needs none. A single
    // line may stand a little taller than its label and still be read whole.
    bool cutOff = label->sizeHint().width() > label->width();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        cutOff = label->minimumSizeHint().width() > label->width()
            || (needed > label->height() && needed > label->heightForWidth(QWIDGETSIZE_MAX));
    }
    label->setToolTip(cutOff ? text : QString());
}

void announce(QWidget *window, const QString &message)
{
    auto *news = window->findChild<NewsQueue *>(QString(), Qt::FindDirectChildrenOnly);
    if (!news)
        news = new NewsQueue(window);
    news->say(message);
}

} // namespace platform

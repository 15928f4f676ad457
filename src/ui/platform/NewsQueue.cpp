#include "ui/platform/NewsQueue.h"

#include "ui/platform/Announcer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// A notification still waiting to be read keeps its words while the next ones go out.
constexpr int voices = 3;

} // namespace

NewsQueue::NewsQueue(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("newsQueue"));
    window->installEventFilter(this);
}

void NewsQueue::say(const QString &message)
{
    if (message.isEmpty())
        return;
    m_waiting.append(message);
    sayLater();
}

bool NewsQueue::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_waiting.isEmpty())
        sayLater();
    return QObject::eventFilter(watched, event);
}

// After what the window is doing now has been told: a screen reader that hears a window
// become active, or the focus move, speaks that first and silences what it was saying.
void NewsQueue::sayLater()
{
    if (m_due)
        return;
    m_due = true;
    QTimer::singleShot(0, this, [this] {
        m_due = false;
        sayNow();
    });
}

void NewsQueue::sayNow()
{
    // A box in front of the window has the reader's ear; the news wait for the window's turn.
    if (m_waiting.isEmpty() || !m_window->isActiveWindow())
        return;
    nextVoice()->say(m_waiting.join(QStringLiteral(". ")));
    m_waiting.clear();
}

Announcer *NewsQueue::nextVoice()
{
    const QList<Announcer *> made = m_window->findChildren<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    m_lastVoice = (m_lastVoice + 1) % voices;
    if (m_lastVoice < made.size())
        return made[m_lastVoice];
    return new Announcer(m_window);
}

} // namespace platform

// The spoken news of one window, held until a screen reader can hear them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

class Announcer;

// Says what happened away from the focus through the window's notifications. A screen reader
// reads a notification's words when it comes to it, not when it was raised, and when a window
// becomes active again with many changes queued it drops those away from the focus: so the
// news of one moment go out together, each through a notification of its own, once the window
// is active, has told its own changes and has had a moment to be heard active again.
class NewsQueue : public QObject
{
    Q_OBJECT

public:
    explicit NewsQueue(QWidget *window);

    void say(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayLater();
    void sayNow();
    Announcer *nextVoice();

    QWidget *m_window;
    QStringList m_waiting;
    bool m_due = false;
    // Since the window became active again, after another window had been in front of it.
    QElapsedTimer m_activeAgain;
    bool m_wasInactive = false;
    int m_lastVoice = -1;
};

} // namespace platform

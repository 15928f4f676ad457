// The spoken news of one window, held until a screen reader can hear them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

class Announcer;

// Says what happened away from the focus through the window's notifications. A screen reader
// reads a notification's words when it comes to it, not when it was raised, and speaks a window
// becoming active, or the focus moving, over whatever it was saying: so the news of one moment go
// out together, each through a notification of its own, once the window is active and has told
// its own changes.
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
    int m_lastVoice = -1;
};

} // namespace platform

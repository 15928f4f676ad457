// The notification a screen reader speaks when something happens away from the focus.
#pragma once

#include <QWidget>

namespace platform {

// Takes no room and draws nothing: it exists only for the screen reader.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void say(const QString &message);
};

} // namespace platform

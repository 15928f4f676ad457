// The splash window: title, credits and the button that opens the set-up window.
#pragma once

#include <QWidget>

namespace platform {
struct Services;
}

namespace shell {

class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(platform::Services &services);

    // Centres the window on the screen; it reads no file.
    void load();

Q_SIGNALS:
    // "CONTINUAR" was pressed and its cue started: the set-up window is due.
    void continued();

private:
    void continueToSetup();

    platform::Services &m_services;
};

} // namespace shell

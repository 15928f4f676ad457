// The application object: Spanish standard buttons, one look everywhere, and a last guard
// so that no exception ever crosses the event loop.
#pragma once

#include <QApplication>

namespace platform {
struct Services;
}

namespace app {

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    void setServices(platform::Services *services) { m_services = services; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    platform::Services *m_services = nullptr;
};

} // namespace app

// The three windows: each made and loaded the first time it is shown, brought to the front after.
#pragma once

#include <memory>

namespace platform {
struct Services;
}

namespace shell {
struct ExamSettings;
class SplashWindow;
} // namespace shell

namespace setup {
class SetupWindow;
}

namespace exam {
class ExamSheet;
}

namespace app {

class WindowFlow
{
public:
    WindowFlow(shell::ExamSettings &settings, platform::Services &services);
    ~WindowFlow();

    // Start-up: the splash window and nothing else.
    void start();
    void showSetup();
    void showExamSheet();

    shell::SplashWindow *splash() const { return m_splash.get(); }
    setup::SetupWindow *setup() const { return m_setup.get(); }
    exam::ExamSheet *examSheet() const { return m_examSheet.get(); }

private:
    shell::ExamSettings &m_settings;
    platform::Services &m_services;
    std::unique_ptr<shell::SplashWindow> m_splash;
    std::unique_ptr<setup::SetupWindow> m_setup;
    std::unique_ptr<exam::ExamSheet> m_examSheet;
};

} // namespace app

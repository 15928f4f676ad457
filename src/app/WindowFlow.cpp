/*
 * Leads the user through three windows in turn: start shows the splash, the splash's continued
 * signal opens set-up, and set-up's accepted signal opens the exam sheet. Each window is made and
 * loaded only the first time, owned by the flow through a unique_ptr, and on later calls only
 * brought to the front. Set-up and the exam sheet are built inside platform::untrapped, so a
 * failure while loading them reaches the error policy.
 */
#include "app/WindowFlow.h"

#include "ui/exam/ExamSheet.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shell/SplashWindow.h"

namespace app {
namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

WindowFlow::WindowFlow(shell::ExamSettings &settings, platform::Services &services)
    : m_settings(settings), m_services(services)
{
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::start()
{
    if (!m_splash) {
        m_splash = std::make_unique<shell::SplashWindow>(m_services);
        // The splash is the connection's context, so the connection is dropped together with the
        // window.
        QObject::connect(m_splash.get(), &shell::SplashWindow::continued, m_splash.get(), [this] { showSetup(); });
        m_splash->load();
    }
    bringToFront(m_splash.get());
}

void WindowFlow::showSetup()
{
    // Loading traps nothing: a list that cannot be read ends the program.
    platform::untrapped(m_services, [this] {
        if (!m_setup) {
            // A load that fails leaves no window behind: the error ends the program.
            auto window = std::make_unique<setup::SetupWindow>(m_settings, m_services);
            // Connected before load, so the connection is already in place once the window can be
            // accepted.
            QObject::connect(window.get(), &setup::SetupWindow::accepted, window.get(), [this] { showExamSheet(); });
            window->load();
            m_setup = std::move(window);
        }
        bringToFront(m_setup.get());
    });
}

void WindowFlow::showExamSheet()
{
    platform::untrapped(m_services, [this] {
        if (!m_examSheet) {
            auto sheet = std::make_unique<exam::ExamSheet>(m_settings, m_services);
            sheet->load();
            m_examSheet = std::move(sheet);
            // The sheet has just been built from m_settings, which set-up shares by reference, so
            // set-up's question count is locked from here on.
            if (m_setup)
                m_setup->lockQuestionCount();
        }
        bringToFront(m_examSheet.get());
    });
}

} // namespace app

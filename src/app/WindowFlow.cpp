#include "app/WindowFlow.h"

#include "ui/exam/Form2.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/setup/Form1.h"
#include "ui/shell/Form4.h"

namespace shell {
namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

WindowFlow::WindowFlow(ExamSettings &settings, platform::Services &services) : m_settings(settings), m_services(services)
{
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::start()
{
    if (!m_form4) {
        m_form4 = std::make_unique<Form4>(m_services);
        QObject::connect(m_form4.get(), &Form4::continued, m_form4.get(), [this] { showForm1(); });
        m_form4->Form_Load();
    }
    bringToFront(m_form4.get());
}

void WindowFlow::showForm1()
{
    // Loading traps nothing: a list that cannot be read ends the program.
    platform::untrapped(m_services, [this] {
        if (!m_form1) {
            // A load that fails leaves no window behind: the error ends the program.
            auto form = std::make_unique<Form1>(m_settings, m_services);
            QObject::connect(form.get(), &Form1::accepted, form.get(), [this] { showForm2(); });
            form->Form_Load();
            m_form1 = std::move(form);
        }
        bringToFront(m_form1.get());
    });
}

void WindowFlow::showForm2()
{
    platform::untrapped(m_services, [this] {
        if (!m_form2) {
            auto form = std::make_unique<Form2>(m_settings, m_services);
            form->Form_Load();
            m_form2 = std::move(form);
            if (m_form1)
                m_form1->lockQuestionCount();
        }
        bringToFront(m_form2.get());
    });
}

} // namespace shell

#include "WindowFlow.h"

#include "Form4.h"
#include "exam/Form2.h"
#include "setup/Form1.h"

#include <QComboBox>

namespace shell {
namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

WindowFlow::WindowFlow(Module1 &module1, platform::Services &services)
    : m_module1(module1), m_services(services)
{
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::start()
{
    if (!m_form4) {
        m_form4 = std::make_unique<Form4>(*this, m_services);
        m_form4->Form_Load();
    }
    bringToFront(m_form4.get());
}

void WindowFlow::showForm1()
{
    if (!m_form1) {
        // A load that fails leaves no window behind: the error ends the program.
        auto form = std::make_unique<Form1>(*this, m_module1, m_services);
        form->Form_Load();
        m_form1 = std::move(form);
    }
    bringToFront(m_form1.get());
}

void WindowFlow::showForm2()
{
    if (!m_form2) {
        auto form = std::make_unique<Form2>(m_module1, m_services);
        form->Form_Load();
        m_form2 = std::move(form);
        // The sheet was drawn for this many questions; a later choice could only
        // name rows that were never drawn.
        if (m_form1)
            m_form1->Combo2->setEnabled(false);
    }
    bringToFront(m_form2.get());
}

} // namespace shell

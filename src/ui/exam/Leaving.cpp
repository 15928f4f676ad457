// Leaving the program from the exam sheet.
#include "ui/exam/Form2.h"

#include "core/platform/Process.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/ErrorPolicy.h"

#include <QCloseEvent>

namespace {

// Ends the program at once after a Yes; true if it was asked to end.
bool leaveAfterYes(QWidget *window, platform::Services &services)
{
    if (!services.dialogs.confirm(window, QStringLiteral("¿Quieres salir de este programa?")))
        return false;
    services.process.endNow(0);
    return true;
}

} // namespace

void Form2::Command3_Click()
{
    platform::untrapped(m_services, [&] { leaveAfterYes(this, m_services); });
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager rather than the leave button: the same question, and
    // on No the exam goes on untouched.
    bool leaving = false;
    platform::untrapped(m_services, [&] { leaving = leaveAfterYes(this, m_services); });
    if (leaving)
        event->accept();
    else
        event->ignore();
}

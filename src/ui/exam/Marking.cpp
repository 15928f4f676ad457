// The mark button and the two markings, as the model carries them out.
#include "ui/exam/Form2.h"

#include "ui/platform/Dialogs.h"
#include "ui/platform/ErrorPolicy.h"

void Form2::Command4_Click()
{
    platform::untrapped(m_services, [&] {
        if (!m_services.dialogs.confirm(this, QStringLiteral("¿Quieres que corrija este control?")))
            return;
        // Before "Inicio" there is no exam yet, so there is nothing to mark.
        if (model.state() != exam::ExamState::NotStarted)
            MarkExam();
    });
}

void Form2::MarkExam()
{
    act([this] { return model.mark(); });
}

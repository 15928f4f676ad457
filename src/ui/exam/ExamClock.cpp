// The countdown clock and the progress animation.
#include "ui/exam/Form2.h"

#include "ui/exam/RowAccessibility.h"
#include "ui/platform/AnimatedPicture.h"
#include "core/platform/Cues.h"
#include "ui/platform/ErrorPolicy.h"

#include <QLabel>

void Form2::Timer1_Timer()
{
    platform::untrapped(m_services, [&] {
        // A negative start, from a negative minutes entry, would never reach zero: it counts as no time.
        if (secondsLeft < 0)
            secondsLeft = 0;
        // The display shows the count before this tick takes its second off.
        const QString shown = QString::number(secondsLeft / 60) + QStringLiteral(" : ") + QString::number(secondsLeft % 60);
        if (secondsLeft != 0) {
            Label8[1]->setText(shown);
            exam::describeClock(Label8[1], secondsLeft);
            --secondsLeft;
        } else {
            m_services.cues.play(platform::Cue::Final);
            Label8[1]->setText(shown);
            exam::describeClock(Label8[1], secondsLeft);
            MarkExamTimeUp();
        }
    });
}

void Form2::Timer2_Timer()
{
    platform::untrapped(m_services, [&] {
        gifLeft += gifStep;
        Gif89a1->moveLeft(float(gifLeft));
    });
}

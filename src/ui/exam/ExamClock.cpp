// The countdown clock and the progress animation.
#include "ui/exam/Form2.h"

#include "ui/platform/ErrorPolicy.h"

void Form2::Timer1_Timer()
{
    platform::untrapped(m_services, [&] { act([this] { return model.tickClock(); }); });
}

void Form2::Timer2_Timer()
{
    platform::untrapped(m_services, [&] { act([this] { return model.tickPicture(); }); });
}

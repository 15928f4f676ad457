// The scroll buttons beside the sheet.
#include "Form2.h"

#include "platform/Cues.h"
#include "platform/ErrorPolicy.h"
#include "platform/Twips.h"

void Form2::Command2_Click(int Index)
{
    platform::untrapped(m_services, [&] {
        m_services.cues.play(platform::Cue::ArribaAbajo);
        if (Index == 1)
            scrollSheet(-1000.0f);
        if (Index == 0)
            scrollSheet(1000.0f);
    });
}

void Form2::scrollSheet(float twips)
{
    // Not held to the rows: past either end the viewport shows its own background.
    platform::setTwipTop(Picture2, platform::twipRect(Picture2).top + twips);
}

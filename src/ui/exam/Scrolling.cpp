// The scroll buttons beside the sheet.
#include "ui/exam/Form2.h"

#include "core/platform/Cues.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Twips.h"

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

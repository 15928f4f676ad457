// The scroll buttons beside the sheet.
#include "ui/exam/Form2.h"

#include "ui/platform/ErrorPolicy.h"

void Form2::Command2_Click(int Index)
{
    platform::untrapped(m_services, [&] {
        act([&] { return model.scroll(Index == 1 ? exam::ScrollDirection::Down : exam::ScrollDirection::Up); });
    });
}

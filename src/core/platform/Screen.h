// The size of the whole screen, which windows centre themselves on.
#pragma once

#include <QSize>

namespace platform {

class Screen
{
public:
    virtual ~Screen() = default;
    // The whole screen, not the work area, in twips.
    virtual QSize sizeInTwips() const = 0;
};

} // namespace platform

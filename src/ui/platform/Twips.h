// Positions and sizes in twips, the unit of the window layouts; pixels only at the toolkit.
#pragma once

#include "core/platform/TwipUnits.h"

#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

struct TwipRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

int toPixels(double twips);
inline constexpr int toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}
QRect toPixels(const TwipRect &rect);

// Places a child control; the twip rectangle stays with the widget, so that later
// moves work in twips and never accumulate pixel rounding.
void setTwipRect(QWidget *widget, const TwipRect &rect);
TwipRect twipRect(const QWidget *widget);
void setTwipTop(QWidget *widget, float top);
void setTwipHeight(QWidget *widget, float height);

// A top-level window's client area.
void setClientSizeTwips(QWidget *window, int width, int height);
// A top-level window's outer size (client area and frame) in twips.
QSize outerSizeTwips(const QWidget *window);
// Moves a top-level window's outer top-left corner.
void moveWindowTwips(QWidget *window, int left, int top);

} // namespace platform

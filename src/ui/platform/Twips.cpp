/*
 * Converts between twips and pixels and places widgets by twips. setTwipRect stores the exact twip
 * rectangle as a widget property and sets the pixel geometry from it. twipRect reads that property
 * back, or derives twips from the pixel geometry when none was stored. setTwipTop and
 * setTwipHeight edit a copy of the stored rectangle, so repeated moves start from exact twips.
 */
#include "ui/platform/Twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform {
namespace {

constexpr const char *rectProperty = "tavelinTwipRect";

} // namespace

int toPixels(double twips)
{
    // std::lround rounds to the nearest pixel, with halves going away from zero.
    return int(std::lround(twips / twipsPerPixel));
}

QRect toPixels(const TwipRect &rect)
{
    // Both edges are converted, so neighbours that touch in twips touch in pixels.
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    // Right and bottom are rounded as edges. A box 0.4 px from the left and 0.4 px wide ends at
    // 0.8 px, which rounds to 1, so the box is one pixel wide. Rounding its width alone would make
    // it zero.
    const int right = toPixels(double(rect.left) + double(rect.width));
    const int bottom = toPixels(double(rect.top) + double(rect.height));
    return QRect(left, top, right - left, bottom - top);
}

void setTwipRect(QWidget *widget, const TwipRect &rect)
{
    widget->setProperty(rectProperty, QVariant::fromValue(QRectF(rect.left, rect.top, rect.width, rect.height)));
    widget->setGeometry(toPixels(rect));
}

TwipRect twipRect(const QWidget *widget)
{
    const QVariant stored = widget->property(rectProperty);
    // A widget that setTwipRect never placed falls back to its pixel geometry, which is exact only
    // to the pixel.
    if (!stored.isValid()) {
        const QRect g = widget->geometry();
        return {float(toTwips(g.x())), float(toTwips(g.y())), float(toTwips(g.width())), float(toTwips(g.height()))};
    }
    const QRectF r = stored.toRectF();
    return {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

void setTwipTop(QWidget *widget, float top)
{
    TwipRect rect = twipRect(widget);
    rect.top = top;
    setTwipRect(widget, rect);
}

void setTwipHeight(QWidget *widget, float height)
{
    TwipRect rect = twipRect(widget);
    rect.height = height;
    setTwipRect(widget, rect);
}

void setClientSizeTwips(QWidget *window, int width, int height)
{
    window->setFixedSize(toPixels(width), toPixels(height));
}

QSize outerSizeTwips(const QWidget *window)
{
    // frameGeometry includes the window manager's frame as well as the client area.
    const QSize outer = window->frameGeometry().size();
    return QSize(toTwips(outer.width()), toTwips(outer.height()));
}

void moveWindowTwips(QWidget *window, int left, int top)
{
    window->move(toPixels(left), toPixels(top));
}

} // namespace platform

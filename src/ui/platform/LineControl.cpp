/*
 * Draws a one-pixel line whose ends are kept in the parent's twips; setEnds resizes the widget to
 * the line's bounding box, and painting converts the ends to pixels relative to that box.
 */
#include "ui/platform/LineControl.h"

#include "ui/platform/Twips.h"

#include <QPainter>

#include <algorithm>

namespace platform {

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(float x1, float y1, float x2, float y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // The widget covers the line's bounding box, at least one pixel thick.
    const float left = std::min(x1, x2);
    const float top = std::min(y1, y2);
    setTwipRect(this,
                {left, top, std::max(std::abs(x2 - x1), float(twipsPerPixel)),
                 std::max(std::abs(y2 - y1), float(twipsPerPixel))});
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // The ends are in the parent's coordinates, so the widget's top-left is subtracted to draw
    // them in its own.
    const QPoint origin = geometry().topLeft();
    const QPoint from = QPoint(toPixels(m_x1), toPixels(m_y1)) - origin;
    const QPoint to = QPoint(toPixels(m_x2), toPixels(m_y2)) - origin;
    painter.drawLine(from, to);
}

} // namespace platform

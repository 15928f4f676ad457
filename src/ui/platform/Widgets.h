// The few ways the windows make their controls: fonts, colours and twip placement in one place.
#pragma once

#include "ui/platform/Twips.h"

#include <QColor>
#include <QFont>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {

QFont arialFont(double points, bool bold);

// A plain colour behind a window or picture box.
void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// The background of an editable box (its base colour).
void setBoxColour(QWidget *widget, const QColor &colour);
QColor boxColour(const QWidget *widget);
QColor textColour(const QWidget *widget);

// A transparent label: only its text is drawn over what lies behind it.
QLabel *makeLabel(QWidget *parent, const QString &name, const TwipRect &rect, const QFont &font,
                  const QColor &textColour);
// A push button whose whole face is painted in one colour.
QPushButton *makeButton(QWidget *parent, const QString &name, const TwipRect &rect, const QFont &font,
                        const QColor &face);

} // namespace platform

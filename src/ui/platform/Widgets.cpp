/*
 * Builds the windows' fonts, colours and controls. The palette helpers set colours role by role.
 * makeLabel and makeButton create a child control, style it and place it in twips through
 * setTwipRect. Giving a scroll area a text colour first pins its scroll bars to the application
 * palette, so the new colour never reaches their arrows.
 */
#include "ui/platform/Widgets.h"

#include "core/exam/SheetMetrics.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

namespace platform {

QFont arialFont(double points, bool bold)
{
    // The family name comes from exam::fontFamily and is read as Latin-1.
    QFont font(QString::fromLatin1(exam::fontFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autoFillBackground the Window colour is set in the palette but never painted.
    widget->setAutoFillBackground(true);
}

namespace {

// A scroll bar draws its arrows in the text colours it inherits: pinned to the desktop's own,
// they stay as they are when the box's text turns blue or red.
void keepOwnColours(QScrollBar *bar)
{
    // QApplication::palette(bar) is the palette for the scroll bar's class, not the one it
    // inherits from its parent.
    QPalette own = QApplication::palette(bar);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            own.setColor(group, role, own.color(group, role));
    bar->setPalette(own);
}

} // namespace

void setTextColour(QWidget *widget, const QColor &colour)
{
    // qobject_cast gives null for widgets that are not scroll areas, and those skip the pinning.
    if (auto *box = qobject_cast<QAbstractScrollArea *>(widget)) {
        keepOwnColours(box->verticalScrollBar());
        keepOwnColours(box->horizontalScrollBar());
    }
    QPalette palette = widget->palette();
    // Without a group argument, setColor sets the colour for every colour group at once.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    // A disabled sheet keeps its colours: the marked rows must stay readable.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBoxColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    // The Disabled group is set explicitly as well, so a disabled box keeps the same background.
    palette.setColor(QPalette::Disabled, QPalette::Base, colour);
    widget->setPalette(palette);
}

QColor boxColour(const QWidget *widget)
{
    // Only the Active group is read, which setBoxColour sets together with the others.
    return widget->palette().color(QPalette::Active, QPalette::Base);
}

QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Text);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const TwipRect &rect, const QFont &font,
                  const QColor &textColour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    // Word wrap with top-left alignment lets longer text flow onto further lines inside the twip
    // rectangle.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a translucent background, only the text is painted over whatever lies behind the label.
    label->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(label, textColour);
    setTwipRect(label, rect);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const TwipRect &rect, const QFont &font,
                        const QColor &face)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(font);
    // With autoDefault set, Return or Enter presses the button while it has the focus.
    button->setAutoDefault(true);
    // A style sheet paints the face flat in exactly the colour asked for, whatever the style.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; }"
                                         "QPushButton:pressed { border-style: inset; }"
                                         "QPushButton:focus { border-color: #000000; }")
                              .arg(face.name(), face.darker(140).name()));
    setTwipRect(button, rect);
    return button;
}

} // namespace platform

// What a screen reader hears of the windows: their role, names that say what a control does, spoken news.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace platform {

// Tells the screen reader that something about `object` changed. Every such word from the
// program passes here, so that a test can listen in where no screen reader is running.
void tellScreenReader(QObject *object, QAccessible::Event change);
// For what the toolkit told the screen reader itself (a control shown): only the listener hears it.
void toldScreenReader(QObject *object, QAccessible::Event change);
using ScreenReaderListener = std::function<void(QObject *object, QAccessible::Event change)>;
void listenToScreenReaderNews(ScreenReaderListener news);

// Gives a widget a role of its own. Its class must have its own meta-object (Q_OBJECT):
// the toolkit answers first for the classes it knows, and a bare QWidget reads as a filler.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// A top-level window reads as a window; an untitled one is given a name. Its spoken news
// (announce) go out through it.
void describeWindow(QWidget *window, const QString &name = QString());

// A label's whole text stays within reach when it wraps out of its box: the name says it
// all (after `what`, which says what the figure is), and the tooltip shows what is cut off.
void showWholeText(QLabel *label, const QString &what = QString());

// Tells the screen reader something that happened away from the focus (a verdict, the mark):
// a notification it speaks whatever the student is doing, raised once the window is active and
// has told what the moment changed. What is said in one moment is said together.
void announce(QWidget *window, const QString &message);

} // namespace platform

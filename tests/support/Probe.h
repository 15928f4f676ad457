// How tests, the monkey and the bench reach a window's controls: by their object names,
// as the window names them, never through its members.
#pragma once

#include "ui/platform/LineControl.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace testing {

// The window's control of that name; one the window does not have ends the run, since every
// test after it would only report the same renaming.
template <typename Control = QWidget>
Control *control(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<Control *>(name);
    if (!found) {
        std::fprintf(stderr, "no control named %s\n", qPrintable(name));
        std::abort();
    }
    return found;
}

template <typename Control = QWidget>
Control *control(const QWidget &window, const char *name)
{
    return control<Control>(window, QString::fromLatin1(name));
}

// A sheet row's control, or null while the row has none (out of sight and without the focus).
// Row 0 is the hidden template row.
template <typename Control>
Control *rowControl(const QWidget &sheet, const char *family, int row)
{
    return sheet.findChild<Control *>(QLatin1String(family) + QString::number(row));
}

inline QLineEdit *answerBox(const QWidget &sheet, int row)
{
    return rowControl<QLineEdit>(sheet, "answerBox_", row);
}

inline QPlainTextEdit *questionBox(const QWidget &sheet, int row)
{
    return rowControl<QPlainTextEdit>(sheet, "questionBox_", row);
}

inline QLabel *rowNumber(const QWidget &sheet, int row)
{
    return rowControl<QLabel>(sheet, "rowNumber_", row);
}

inline platform::LineControl *rowRule(const QWidget &sheet, int row)
{
    return rowControl<platform::LineControl>(sheet, "rowRule_", row);
}

// The timer's interval has passed: its handler runs now, as the event loop would run it.
inline void fire(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

} // namespace testing

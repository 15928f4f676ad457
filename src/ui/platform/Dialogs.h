// Modal boxes: the Yes/No question and the run-time error box.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class RuntimeError;

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Caption "Tavelin", no icon, Yes and No with Yes the default. True on Yes.
    // The caller's timers keep running while the box is open.
    virtual bool confirm(QWidget *parent, const QString &question) = 0;
    // Shows the error's number, description and the file or value involved.
    virtual void showRuntimeError(const RuntimeError &error) = 0;
};

} // namespace platform

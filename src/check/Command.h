// The command line of tavelin-check: what to check, how to answer, and the exit status.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace check {

// Problems: an error, or with --estricto a warning too.
enum ExitStatus { Clean = 0, Problems = 1, Unusable = 2 };

struct CommandOutput
{
    int status = Clean;
    QString out;
    QString err;
};

// `arguments` without the program's name; `besideProgram` is the folder checked when
// none is given. Needs a QGuiApplication.
CommandOutput runCommand(const QList<QByteArray> &arguments, const QByteArray &besideProgram);

QString helpText();

} // namespace check

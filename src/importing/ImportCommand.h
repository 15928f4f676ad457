// The command line of tavelin-importar: what to read, where to write, and the exit status.
#pragma once

#include "core/importing/FolderWriting.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace importing {

enum ImportStatus { Imported = 0, ImportedWithLeftovers = 1, NothingWritten = 2 };

struct ImportOutput
{
    int status = Imported;
    QString out;
    QString err;
};

// `arguments` without the program's name; `besideProgram` is the program folder written
// into when --carpeta names none.
ImportOutput runImport(const QList<QByteArray> &arguments, const QByteArray &besideProgram, FolderWriting &folders);

QString importHelpText();

} // namespace importing

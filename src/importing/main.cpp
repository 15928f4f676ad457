// tavelin-importar: turns a spreadsheet's text, a GIFT file or a KDE vocabulary into a question group.
#include "core/platform/Files.h"
#include "importing/ImportCommand.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    QCoreApplication application(argc, argv);

    importing::SystemFolderWriting folders;
    const importing::ImportOutput output
        = importing::runImport(arguments, platform::Files::executableFolder(), folders);
    const QByteArray out = output.out.toUtf8();
    const QByteArray err = output.err.toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return output.status;
}

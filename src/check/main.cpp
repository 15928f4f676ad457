// tavelin-check: reads a program folder as the program does and explains what a teacher should fix.
#include "check/Command.h"
#include "core/platform/Files.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// The checker's output is its report alone; the toolkit's own remarks stay out of it.
void dropToolkitMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(dropToolkitMessages);
    // Text is measured as on a 96-dot screen, the scale the sheet's twips are drawn at,
    // and no window is ever opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    QGuiApplication application(argc, argv);

    const check::CommandOutput output = check::runCommand(arguments, platform::Files::executableFolder());
    const QByteArray out = output.out.toUtf8();
    const QByteArray err = output.err.toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return output.status;
}

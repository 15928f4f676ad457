/*
 * Sets up the application object with its name, the Fusion style, Qt's Spanish translations when
 * they are found and the screen-reader adjustments, then wraps every event dispatch. An exception
 * that escapes a handler is handed to the error policy when services have been set, and the
 * process then ends with status 1 if it is still running.
 */
#include "app/Application.h"

#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/ScreenReaderGate.h"
#include "ui/platform/WholeLineAccessible.h"

#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace app {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tavelin"));
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The interface is Spanish whatever the desktop's language, standard buttons included.
    auto *translator = new QTranslator(this);
    // When the translation file is not found, no translator is installed and standard buttons keep
    // Qt's own texts.
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    platform::gateScreenReaderNews();
    platform::WholeLineAccessible::readEveryLineWhole();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::RuntimeError &error) {
        if (m_services)
            platform::failWith(*m_services, error);
    } catch (const std::exception &error) {
        if (m_services)
            platform::failWith(
                *m_services,
                platform::RuntimeError(platform::RuntimeError::Internal, QString::fromLocal8Bit(error.what())));
    }
    std::fprintf(stderr, "Tavelin: unexpected failure\n");
    // Reached only after a caught exception, with or without services; std::_Exit ends the process
    // at once, without destructors or atexit handlers.
    std::_Exit(1);
}

} // namespace app

// The window "Importar preguntas": the teachers' way in for the questions they already have.
#include "check/TextFit.h"
#include "core/importing/FolderWriting.h"
#include "core/platform/Files.h"
#include "ui/importing/ImportWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace {

QString chooseSource(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Elegir el archivo de preguntas"), QString(),
        QStringLiteral("Preguntas (*.csv *.tsv *.txt *.gift *.kvtml);;Todos los archivos (*)"));
}

QString chooseProgramFolder(QWidget *parent)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Elegir la carpeta del programa"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Tavelin"));
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Spanish whatever the desktop's language, the file dialogs' buttons included.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    // The program folder beside this program, or the one named on the command line.
    const QStringList arguments = QApplication::arguments();
    const QByteArray programFolder
        = arguments.size() > 1 ? QFile::encodeName(arguments[1]) : platform::Files::executableFolder();
    importing::SystemFolderWriting folders;
    const check::FontTextFit fit;
    importing::ImportWindow window(programFolder, chooseSource, chooseProgramFolder, folders, &fit);
    window.show();
    return QApplication::exec();
}

#include "check/Command.h"

#include "check/Mending.h"
#include "check/ProgramCheck.h"
#include "check/Report.h"
#include "check/TextFit.h"
#include "core/platform/Files.h"

namespace check {

QString helpText()
{
    return QStringLiteral("Uso: tavelin-check [--arreglar] [--json] [CARPETA]\n"
                          "\n"
                          "Revisa los bancos de Tavelin (los que lee el programa instalado junto a\n"
                          "tavelin-check, si no se indica otra carpeta) tal y como los lee el programa, y\n"
                          "explica cada problema que un profesor puede corregir, uno por línea: el archivo,\n"
                          "la línea si la hay, qué está mal y qué hacer. La CARPETA puede ser la de un\n"
                          "programa o una carpeta de bancos (la que contiene \"configuracion\" y\n"
                          "\"Preguntas\").\n"
                          "\n"
                          "Revisa los archivos de preguntas (codificación, finales de línea, las cuatro\n"
                          "líneas, la respuesta, el tamaño del rótulo y de la pregunta, preguntas repetidas),\n"
                          "las carpetas de grupo (y las copias que dejan en ellas los editores y el gestor\n"
                          "de paquetes), las listas de \"configuracion\" (tiempo.txt, preguntas.txt,\n"
                          "notamasalta.txt), los sonidos de \"sonidos\" y la animación \"gifs/6.gif\".\n"
                          "\n"
                          "  --arreglar  corrige lo que se puede corregir sin perder ningún carácter: pasa a\n"
                          "              Windows-1252 los archivos guardados en UTF-8 y cambia los finales de\n"
                          "              línea de Unix por CR LF. Guarda cada original al lado, oculto, como\n"
                          "              .<nombre>.orig, y dice qué ha cambiado. Lo demás solo lo informa.\n"
                          "  --json      escribe lo mismo en JSON, para otros programas.\n"
                          "  --help      muestra esta ayuda.\n"
                          "\n"
                          "Sale con 0 si todo está en orden, 1 si hay algo que corregir y 2 si no puede\n"
                          "leer la carpeta.\n");
}

namespace {

// A folder named that has neither sounds nor picture is a bank folder alone (an installed
// system's, a school's share): its sounds and picture are those beside the checker.
platform::Files folderToCheck(const std::optional<QByteArray> &named, const QByteArray &besideProgram)
{
    if (!named)
        return platform::Files(besideProgram);
    platform::Files asProgram(*named);
    const bool hasMedia = platform::Files::isFolder(asProgram.resolve(u"\\sonidos"))
        || platform::Files::isFolder(asProgram.resolve(u"\\gifs"));
    if (hasMedia)
        return asProgram;
    return platform::Files(besideProgram, asProgram.programFolder());
}

} // namespace

CommandOutput runCommand(const QList<QByteArray> &arguments, const QByteArray &besideProgram)
{
    CommandOutput result;
    bool mend = false;
    bool json = false;
    std::optional<QByteArray> folder;
    bool optionsEnded = false;
    for (const QByteArray &argument : arguments) {
        if (!optionsEnded && argument.startsWith('-')) {
            if (argument == "--arreglar") {
                mend = true;
            } else if (argument == "--json") {
                json = true;
            } else if (argument == "--help" || argument == "-h") {
                result.out = helpText();
                return result;
            } else if (argument == "--") {
                optionsEnded = true;
            } else {
                result.status = Unusable;
                result.err = QStringLiteral("tavelin-check: no conozco la opción %1. Pruebe tavelin-check --help.\n")
                                 .arg(platform::displayName(argument));
                return result;
            }
        } else if (folder) {
            result.status = Unusable;
            result.err = QStringLiteral("tavelin-check: indique una sola carpeta. Pruebe tavelin-check --help.\n");
            return result;
        } else {
            folder = argument;
        }
    }
    const platform::Files files = folderToCheck(folder, besideProgram);
    const QByteArray &banks = files.bankFolder();

    const FontTextFit fit;
    ProgramReport report = checkProgramFolder(files, &fit);
    if (!report.readable) {
        result.status = Unusable;
        result.err
            = QStringLiteral("tavelin-check: no se puede leer la carpeta %1.\n").arg(platform::pathForDisplay(banks));
        return result;
    }
    std::vector<Mend> mends;
    if (mend) {
        mends = mendFiles(report.textFiles);
        // What is left, as the program now finds it.
        report = checkProgramFolder(files, &fit);
    }
    if (json) {
        result.out = QString::fromUtf8(jsonReport(banks, report.findings, mends));
    } else {
        if (mend)
            result.out = textMends(banks, mends);
        result.out += textReport(report.findings);
    }
    result.status = report.findings.empty() ? Clean : Problems;
    return result;
}

} // namespace check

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
                          "Revisa la carpeta del programa Tavelin (la carpeta donde está tavelin-check, si no\n"
                          "se indica otra) tal y como la lee el programa, y explica cada problema que un\n"
                          "profesor puede corregir, uno por línea: el archivo, la línea si la hay, qué está\n"
                          "mal y qué hacer.\n"
                          "\n"
                          "Revisa los archivos de preguntas (codificación, finales de línea, las cuatro\n"
                          "líneas, la respuesta, el tamaño del rótulo y de la pregunta, preguntas repetidas),\n"
                          "las carpetas de grupo, las listas de \"configuracion\" (tiempo.txt, preguntas.txt,\n"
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
    const QByteArray programFolder = platform::Files(folder.value_or(besideProgram)).programFolder();

    const FontTextFit fit;
    ProgramReport report = checkProgramFolder(programFolder, &fit);
    if (!report.readable) {
        result.status = Unusable;
        result.err = QStringLiteral("tavelin-check: no se puede leer la carpeta %1.\n")
                         .arg(platform::pathForDisplay(programFolder));
        return result;
    }
    std::vector<Mend> mends;
    if (mend) {
        mends = mendFiles(report.textFiles);
        // What is left, as the program now finds it.
        report = checkProgramFolder(programFolder, &fit);
    }
    if (json) {
        result.out = QString::fromUtf8(jsonReport(programFolder, report.findings, mends));
    } else {
        if (mend)
            result.out = textMends(programFolder, mends);
        result.out += textReport(report.findings);
    }
    result.status = report.findings.empty() ? Clean : Problems;
    return result;
}

} // namespace check

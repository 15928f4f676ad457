/*
 * Runs tavelin-check's command line: parses options and at most one folder, picks which program
 * and bank folders to read, runs the checks, can mend files and check again, then writes text or
 * JSON and picks the exit status. Everything goes into a CommandOutput instead of the standard
 * streams, so the caller decides where it lands. Status 2 comes from an unknown option, a second
 * folder or an unreadable bank folder; otherwise the status is 1 when any finding fails and 0 when
 * none does.
 */
#include "check/Command.h"

#include "check/Mending.h"
#include "check/ProgramCheck.h"
#include "check/Report.h"
#include "check/TextFit.h"
#include "core/platform/Files.h"

#include <algorithm>

namespace check {

// Returned as output with status Clean whenever --help or -h is met.
QString helpText()
{
    return QStringLiteral("Uso: tavelin-check [--arreglar] [--estricto] [--json] [CARPETA]\n"
                          "\n"
                          "Revisa los bancos de Tavelin (los que lee el programa instalado junto a\n"
                          "tavelin-check, si no se indica otra carpeta) tal y como los lee el programa, y\n"
                          "explica cada problema que un profesor puede corregir, uno por línea: el archivo,\n"
                          "la línea si la hay, si es un error o un aviso, qué está mal y qué hacer. La\n"
                          "CARPETA puede ser la de un programa o una carpeta de bancos (la que contiene\n"
                          "\"configuracion\" y \"Preguntas\").\n"
                          "\n"
                          "Un error hace que el programa funcione mal o que el alumno no pueda contestar (un\n"
                          "archivo que no se lee bien, menos de cuatro líneas, una respuesta vacía, letras\n"
                          "perdidas...). Un aviso merece una mirada, pero el banco funciona: la misma respuesta\n"
                          "en dos archivos, textos demasiado largos, una «|» sin «varias respuestas»...\n"
                          "\n"
                          "Revisa los archivos de preguntas (codificación, finales de línea, las cuatro\n"
                          "líneas, la respuesta, el tamaño del rótulo, de la pregunta y de la respuesta,\n"
                          "preguntas y respuestas repetidas), las carpetas de grupo (y las copias que dejan\n"
                          "en ellas los editores y el gestor de paquetes), las listas de \"configuracion\"\n"
                          "(tiempo.txt, preguntas.txt, notamasalta.txt), los interruptores de corrección de\n"
                          "\"configuracion/correccion.txt\", los sonidos de \"sonidos\" y la animación\n"
                          "\"gifs/6.gif\".\n"
                          "\n"
                          "  --arreglar  corrige lo que se puede corregir sin perder ningún carácter: pasa a\n"
                          "              Windows-1252 los archivos guardados en UTF-8 o UTF-16 cuyos caracteres\n"
                          "              existen todos en Windows-1252, pasa a UTF-8 con BOM los archivos de\n"
                          "              preguntas que tienen otros, y cambia los finales de línea de Unix por\n"
                          "              CR LF. Guarda cada original al lado, oculto, como .<nombre>.orig, y dice\n"
                          "              qué ha cambiado. Lo demás solo lo informa.\n"
                          "  --estricto  sale con 1 también cuando solo hay avisos.\n"
                          "  --json      escribe lo mismo en JSON, para otros programas.\n"
                          "  --help      muestra esta ayuda.\n"
                          "\n"
                          "Sale con 0 si no hay ningún error, 1 si hay algún error (o algún aviso, con\n"
                          "--estricto) y 2 si no puede leer la carpeta.\n");
}

namespace {

// A folder named that has neither sounds nor picture is a bank folder alone (an installed
// system's, a school's share): its sounds and picture are those beside the checker.
platform::Files folderToCheck(const std::optional<QByteArray> &named, const QByteArray &besideProgram)
{
    // With no folder named, the folder beside the checker is read as a whole program folder.
    if (!named)
        return platform::Files(besideProgram);
    platform::Files asProgram(*named);
    // Either a sounds folder or a gifs folder is enough for the named folder to count as a whole
    // program folder.
    const bool hasMedia = platform::Files::isFolder(asProgram.resolve(u"\\sonidos"))
        || platform::Files::isFolder(asProgram.resolve(u"\\gifs"));
    if (hasMedia)
        return asProgram;
    // The checker's own folder is passed first, and the folder the named one reads as is passed
    // second.
    return platform::Files(besideProgram, asProgram.programFolder());
}

} // namespace

CommandOutput runCommand(const QList<QByteArray> &arguments, const QByteArray &besideProgram)
{
    CommandOutput result;
    bool mend = false;
    bool json = false;
    bool strict = false;
    std::optional<QByteArray> folder;
    bool optionsEnded = false;
    // Arguments are taken in order, and "--" turns every later one into a folder name; for
    // example, ["--json", "--", "-x"] checks a folder named "-x" and writes JSON.
    for (const QByteArray &argument : arguments) {
        if (!optionsEnded && argument.startsWith('-')) {
            if (argument == "--arreglar") {
                mend = true;
            } else if (argument == "--estricto") {
                strict = true;
            } else if (argument == "--json") {
                json = true;
            } else if (argument == "--help" || argument == "-h") {
                // Returns before any folder is read; an unknown option or a second folder placed
                // earlier has already returned status 2.
                result.out = helpText();
                return result;
            } else if (argument == "--") {
                optionsEnded = true;
            } else {
                // Any other argument that begins with '-' before "--", a lone "-" included, makes
                // the command unusable.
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
    // Checked before any mending, so nothing is written to a folder that cannot be read.
    if (!report.readable) {
        result.status = Unusable;
        result.err
            = QStringLiteral("tavelin-check: no se puede leer la carpeta %1.\n").arg(platform::pathForDisplay(banks));
        return result;
    }
    std::vector<Mend> mends;
    if (mend) {
        // Mending works on the text files found by the first check, and the report is built again
        // so that its findings describe the files as they are after mending.
        mends = mendFiles(report.textFiles);
        // What is left, as the program now finds it.
        report = checkProgramFolder(files, &fit);
    }
    if (json) {
        // The JSON always carries the list of mends, which is empty unless --arreglar was given.
        result.out = QString::fromUtf8(jsonReport(banks, report.findings, mends));
    } else {
        // In text, what was mended is written before the findings that remain.
        if (mend)
            result.out = textMends(banks, mends);
        result.out += textReport(report.findings);
    }
    // Warnings leave the bank usable; a school may still want them gone.
    const bool failing = std::ranges::any_of(
        report.findings, [strict](const Finding &finding) { return strict || finding.severity() == Severity::Error; });
    result.status = failing ? Problems : Clean;
    return result;
}

} // namespace check

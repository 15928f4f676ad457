/*
 * Runs the importer's command line. parse turns the arguments into Options or an early output (the
 * help text, or a usage error). readOne reads each named file into a SourceReport, writeOne plans
 * and writes one group, and statusOf folds every outcome into the exit status. With --grupo, all
 * sources feed a single group; without it, each readable source gives its own group under its
 * suggested name. Every file is read before any group is written, and the reports go to the output
 * stream as text or JSON, while usage errors go to the error stream.
 */
#include "importing/ImportCommand.h"

#include "core/importing/SourceFormat.h"
#include "core/platform/Files.h"
#include "importing/ImportReport.h"

#include <optional>
#include <variant>

namespace importing {
namespace {

// Everything parse gathers from the arguments; files keep their command-line order.
struct Options
{
    QList<QByteArray> files;
    // Set only by --grupo; when set, all files go into this one group instead of one group per
    // file.
    std::optional<QString> group;
    // Kept as the raw bytes given; when absent, runImport writes beside the program.
    std::optional<QByteArray> folder;
    bool replace = false;
    bool json = false;
    // Filled by --de and --a, and passed unchanged to the reading of every source.
    KvtmlLanguages languages;
};

// Every usage message ends by pointing to --help and a newline.
QString usageError(const QString &what)
{
    return QStringLiteral("tavelin-importar: %1 Pruebe tavelin-importar --help.\n").arg(what);
}

// Options and their values, or the message that stops the command.
std::variant<Options, ImportOutput> parse(const QList<QByteArray> &arguments)
{
    Options options;
    bool optionsEnded = false;
    // A usage error leaves the output stream empty, puts the message on the error stream and exits
    // with 2.
    const auto fail = [](const QString &what) { return ImportOutput{NothingWritten, {}, usageError(what)}; };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        // After --, any argument that does not start with a dash, and a lone dash, are file names;
        // so a file named -x can still be given after --.
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            options.files.append(argument);
            continue;
        }
        // Help is answered as soon as it is reached, with status 0: later arguments are not
        // checked, while an unknown option before it fails first.
        if (argument == "--help" || argument == "-h")
            return ImportOutput{Imported, importHelpText(), {}};
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--reemplazar") {
            options.replace = true;
            continue;
        }
        if (argument == "--json") {
            options.json = true;
            continue;
        }
        const bool takesValue
            = argument == "--grupo" || argument == "--carpeta" || argument == "--de" || argument == "--a";
        if (!takesValue)
            return fail(QStringLiteral("no conozco la opción %1.").arg(platform::displayName(argument)));
        // A value-taking option in last place has nothing to take.
        if (i + 1 >= arguments.size())
            return fail(QStringLiteral("a la opción %1 le falta su valor.").arg(QString::fromUtf8(argument)));
        // The next argument is always taken as the value, even if it starts with a dash; for
        // example, --grupo --json names a group "--json". Repeating an option keeps its last
        // value.
        const QByteArray &value = arguments[++i];
        if (argument == "--grupo")
            options.group = platform::displayName(value);
        else if (argument == "--carpeta")
            options.folder = value;
        else if (argument == "--de")
            options.languages.from = platform::displayName(value);
        else
            options.languages.to = platform::displayName(value);
    }
    // This is checked only once every option has been accepted, so a command with options but no
    // file fails here.
    if (options.files.isEmpty())
        return fail(QStringLiteral("indique al menos un archivo que importar."));
    return options;
}

// Any exception while reading the whole file is reported as a missing or irregular file. Otherwise
// readSource's own failure is copied up, so an empty failure means the source was read.
SourceReport readOne(const QByteArray &path, const KvtmlLanguages &languages)
{
    SourceReport report;
    report.source.fileName = platform::displayName(path);
    QByteArray bytes;
    try {
        bytes = platform::readWholeFile(path);
    } catch (const std::exception &) {
        report.failure = QStringLiteral("no existe o no es un archivo normal.");
        return report;
    }
    report.source.read = readSource(report.source.fileName, bytes, languages);
    report.failure = report.source.read.failure;
    return report;
}

// Builds the plan first and calls writeGroup only when the plan has files; an empty plan gets just
// a reason and leaves the folders untouched.
GroupReport writeOne(const Options &options, const QByteArray &programFolder, const QString &group,
                     const std::vector<ReadSource> &sources, FolderWriting &folders)
{
    GroupReport report{group, planGroup(sources), {}};
    if (report.plan.files.empty()) {
        report.outcome.why = QStringLiteral("no hay ninguna pregunta que escribir.");
        return report;
    }
    report.outcome = writeGroup(programFolder, group, report.plan, options.replace, folders);
    // The hint about --reemplazar is added only when writeGroup refused because the group already
    // exists.
    if (report.outcome.result == WriteOutcome::GroupExists)
        report.outcome.why += QStringLiteral(" Para cambiarlo por el importado, use --reemplazar.");
    return report;
}

// Exit 2 when no group was written, which includes having no groups at all. Otherwise exit 1 if
// any group was not written, any source failed, or any source left questions not taken; else exit
// 0. Example: two files, one unreadable and the other written as its own group, gives 1.
int statusOf(const std::vector<SourceReport> &sources, const std::vector<GroupReport> &groups)
{
    bool anyWritten = false;
    bool anyLeft = false;
    for (const GroupReport &group : groups) {
        anyWritten |= group.outcome.result == WriteOutcome::Written;
        anyLeft |= group.outcome.result != WriteOutcome::Written;
    }
    for (const SourceReport &source : sources)
        anyLeft |= !source.failure.isEmpty() || !source.source.read.notTaken.empty();
    if (!anyWritten)
        return NothingWritten;
    return anyLeft ? ImportedWithLeftovers : Imported;
}

} // namespace

QString importHelpText()
{
    return QStringLiteral(
        "Uso: tavelin-importar ARCHIVO... [--grupo NOMBRE] [--carpeta CARPETA] [--reemplazar] [--json]\n"
        "                      [--de IDIOMA] [--a IDIOMA]\n"
        "\n"
        "Convierte en un grupo de preguntas de Tavelin las preguntas que ya tiene en otro formato:\n"
        "  - una hoja de cálculo guardada como texto (CSV o TSV: separada por comas, por punto y coma\n"
        "    o por tabuladores; en UTF-8, UTF-16 o Windows-1252). Si la primera fila nombra las columnas\n"
        "    (pregunta, respuesta, pista o tema) se usan esas; si no, son pregunta, respuesta y rótulo;\n"
        "  - un archivo GIFT exportado del banco de preguntas de un aula virtual: preguntas de respuesta\n"
        "    corta, numéricas con respuesta exacta y de verdadero o falso. Las de opción múltiple, de\n"
        "    emparejar y de redacción no se toman, y se dice cuáles son;\n"
        "  - un vocabulario de los programas de idiomas de KDE (.kvtml).\n"
        "\n"
        "Escribe un archivo por pregunta, en el orden del original, en Preguntas/NOMBRE dentro de la\n"
        "carpeta del programa (la carpeta donde está tavelin-importar, si no se indica otra). El grupo\n"
        "aparece entero o no aparece: si algo falla, no queda nada a medias. Dice qué ha tomado y, con\n"
        "el número de línea del original, qué no ha podido tomar y por qué.\n"
        "\n"
        "  --grupo NOMBRE     el nombre del grupo. Sin él, cada archivo da un grupo con el nombre que\n"
        "                     trae ($CATEGORY de GIFT, el título del vocabulario) o el del archivo.\n"
        "  --carpeta CARPETA  la carpeta del programa en la que escribir.\n"
        "  --reemplazar       cambia un grupo que ya existe por el importado; sin esta opción, un grupo\n"
        "                     que ya existe no se toca.\n"
        "  --de IDIOMA        en un vocabulario, el idioma de las preguntas (su código o su nombre).\n"
        "  --a IDIOMA         en un vocabulario, el idioma de las respuestas. Sin ellos, el primero y\n"
        "                     el segundo del archivo; en un vocabulario de un solo idioma, el comentario\n"
        "                     de cada palabra es la pregunta y la palabra, la respuesta.\n"
        "  --json             escribe lo mismo en JSON, para otros programas.\n"
        "  --help             muestra esta ayuda.\n"
        "\n"
        "Las preguntas con varias respuestas buenas se escriben separadas por «|»; para que el\n"
        "programa acepte cualquiera de ellas, añada «varias respuestas: NOMBRE» a\n"
        "configuracion/correccion.txt.\n"
        "\n"
        "Sale con 0 si lo ha importado todo, 1 si ha escrito el grupo pero ha dejado algo sin tomar y\n"
        "2 si no ha escrito nada.\n");
}

ImportOutput runImport(const QList<QByteArray> &arguments, const QByteArray &besideProgram, FolderWriting &folders)
{
    auto parsed = parse(arguments);
    // Help and usage errors return here, before any file is touched.
    if (auto *early = std::get_if<ImportOutput>(&parsed))
        return *early;
    const Options &options = std::get<Options>(parsed);
    const QByteArray programFolder = options.folder.value_or(besideProgram);

    std::vector<SourceReport> sources;
    for (const QByteArray &file : options.files)
        sources.push_back(readOne(file, options.languages));

    std::vector<GroupReport> groups;
    // With one named group, sources that failed are still handed on, exactly as read, to
    // planGroup.
    if (options.group) {
        std::vector<ReadSource> all;
        all.reserve(sources.size());
        for (const SourceReport &source : sources)
            all.push_back(source.source);
        groups.push_back(writeOne(options, programFolder, *options.group, all, folders));
    } else {
        // Unreadable sources give no group here, so if every file fails, groups is empty and
        // statusOf gives 2.
        for (const SourceReport &source : sources)
            if (source.failure.isEmpty())
                groups.push_back(
                    writeOne(options, programFolder, suggestedGroupName(source.source), {source.source}, folders));
    }

    ImportOutput output;
    // On this path err stays empty; everything goes to the output stream.
    output.status = statusOf(sources, groups);
    if (options.json)
        output.out = QString::fromUtf8(jsonReport(sources, groups));
    else
        output.out = textReport(sources, groups);
    return output;
}

} // namespace importing

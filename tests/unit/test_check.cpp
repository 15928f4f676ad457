// The bank checker: one defect a bank and the finding it gives, all defects at once, the sample
// data, the command line and the mending of a copy.
#include "ProgramFolder.h"
#include "check/Command.h"
#include "check/Mending.h"
#include "check/ProgramCheck.h"
#include "check/RelativeName.h"
#include "check/TextFit.h"
#include "core/exam/QuestionEncoding.h"
#include "core/exam/QuestionFile.h"
#include "core/platform/Files.h"
#include "core/platform/TextReader.h"
#include "core/setup/ConfigList.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using testing::ProgramFolder;

// Registers the two enums with Qt's metatype system, so that severities_data can use them as QTest
// column types.
Q_DECLARE_METATYPE(check::FindingKind)
Q_DECLARE_METATYPE(check::Severity)

namespace {

// Build-time path of the sample data. writeCleanBank copies the cues and the picture from it, and
// sampleDataIsClean checks it whole.
const QString dataDir = QStringLiteral(TAVELIN_DATA_DIR);

// Writes text as UTF-8 on purpose, in contrast to testing::ansiBytes, so that a row can test how
// the checker treats UTF-8 question files and lists.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// Stops the whole test run when the file cannot be opened, so a missing sample file is never
// compared as empty bytes.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A question file in Windows-1252 with CR LF line ends.
QByteArray question(const QString &banner, const QString &text, const QString &key)
{
    return testing::ansiBytes(QStringLiteral("Nota\r\n%1\r\n%2\r\n%3\r\n").arg(banner, text, key));
}

// Builds a minimal mono RIFF WAVE at 8000 Hz with 800 sample bytes. format is the WAV format tag
// and bits the sample size. For wav(1, 16) the byte rate is 8000*1*16/8 = 16000 and the block
// align is 2. For wav(1, 8) they are 8000 and 1.
QByteArray wav(int format, int bits)
{
    QByteArray fmt;
    QDataStream out(&fmt, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint16 channels = 1;
    const quint32 rate = 8000;
    // The format chunk comes to 16 bytes: tag, channels, rate, byte rate, block align and bits, in
    // that order.
    out << quint16(format) << channels << rate << quint32(rate * channels * bits / 8) << quint16(channels * bits / 8)
        << quint16(bits);
    const QByteArray samples(800, '\x40');
    QByteArray file;
    QDataStream whole(&file, QIODevice::WriteOnly);
    whole.setByteOrder(QDataStream::LittleEndian);
    whole.writeRawData("RIFF", 4);
    // The RIFF size counts everything after it: "WAVE" (4) + fmt header (8) + 16 + data header (8)
    // + 800 = 836.
    whole << quint32(4 + 8 + fmt.size() + 8 + samples.size());
    // Writes the form type and the fmt chunk's identifier in one call, since they are adjacent.
    whole.writeRawData("WAVEfmt ", 8);
    whole << quint32(fmt.size());
    whole.writeRawData(fmt.constData(), int(fmt.size()));
    whole.writeRawData("data", 4);
    whole << quint32(samples.size());
    whole.writeRawData(samples.constData(), int(samples.size()));
    return file;
}

// A one-pixel GIF of a single frame.
const QByteArray stillGif
    = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90400000000002c00000000010001000002024401003b");

// A bank the checker finds nothing in: the standard lists and group, the sample cues and picture.
void writeCleanBank(const ProgramFolder &folder)
{
    // The minutes list is {"20","30"}. The rows below treat 12 as the size of the largest group:
    // "12 preguntas" gives no finding and "13 preguntas" gives count-above-groups.
    folder.writeStandardData(12, {QStringLiteral("20"), QStringLiteral("30")},
                             {QStringLiteral("10"), QStringLiteral("5")});
    // The top-mark file is written apart from the standard data. Rows that remove it or rewrite it
    // expect findings only from their own change.
    folder.writeLines(QStringLiteral("configuracion/notamasalta.txt"), {QStringLiteral("10")});
    // Copies every sample cue as it is, so that only a row that replaces or removes a cue gives a
    // cue finding.
    for (const QString &cue : QDir(dataDir + QStringLiteral("/sonidos")).entryList(QDir::Files))
        folder.writeBytes(QStringLiteral("sonidos/") + cue, fileBytes(dataDir + QStringLiteral("/sonidos/") + cue));
    folder.writeBytes(QStringLiteral("gifs/6.gif"), fileBytes(dataDir + QStringLiteral("/gifs/6.gif")));
}

// Builds a QString path from the folder's byte path by decoding it as a local file name, for the
// Qt file calls that take strings.
QString at(const ProgramFolder &folder, const QString &relative)
{
    return QFile::decodeName(folder.path()) + QLatin1Char('/') + relative;
}

// One row of the defect table. name becomes the QTest row tag, apply changes a clean bank, and
// expected is compared after sorting, so its order does not matter.
struct Defect
{
    const char *name;
    std::function<void(const ProgramFolder &)> apply;
    // "file:line:kind", one a finding.
    QStringList expected;
    // Whether it can go into the bank with every defect: it touches nothing another one touches.
    bool combinable;
};

// Relative prefix of the standard group. It ends in a slash, so a file name can be appended
// directly.
const QString group = QStringLiteral("Preguntas/Grupo/");

// Returns a closure that captures by value, so the table can be built once and each entry applied
// later to any folder.
std::function<void(const ProgramFolder &)> writes(const QString &relative, const QByteArray &bytes)
{
    return [=](const ProgramFolder &folder) { folder.writeBytes(relative, bytes); };
}

// Same as writes, but through writeLines, which takes the list's lines rather than raw bytes.
std::function<void(const ProgramFolder &)> lists(const QString &relative, const QStringList &lines)
{
    return [=](const ProgramFolder &folder) { folder.writeLines(relative, lines); };
}

std::function<void(const ProgramFolder &)> removes(const QString &relative)
{
    // Handles a folder as well as a file, because some rows remove all of Preguntas or a whole
    // group.
    return [=](const ProgramFolder &folder) {
        const QString path = at(folder, relative);
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    };
}

// Relative names of the three lists. They match the file part of the findings, as in
// "configuracion/tiempo.txt:2:rounded".
const QString tiempo = QStringLiteral("configuracion/tiempo.txt");
const QString preguntas = QStringLiteral("configuracion/preguntas.txt");
const QString notamasalta = QStringLiteral("configuracion/notamasalta.txt");

// Returns a function-local static table. It is built on the first call, and every later call, from
// the data function and from each test body, indexes the same rows.
const std::vector<Defect> &defects()
{
    const QString longQuestion = QStringLiteral("¿Qué río, que nace en los montes de la sierra y atraviesa varias "
                                                "provincias de norte a sur antes de llegar al mar por un delta muy "
                                                "ancho, da nombre a la comarca que lo rodea y a sus vinos?");
    // Rows marked combinable touch a file or folder that no other combinable row touches. Rows
    // that rewrite a shared list or correccion.txt, or that remove a folder, are false.
    static const std::vector<Defect> table = {
        // Question files, each a file of its own named after the questions that sort before it.
        {"UTF-8",
         writes(group + QStringLiteral("x-utf8.txt"), utf8(QStringLiteral("Nota\r\nRío\r\n¿Cuál es?\r\nSí\r\n"))),
         {group + QStringLiteral("x-utf8.txt:0:utf8")},
         true},
        // A question file in UTF-8 with the mark is read as UTF-8, whatever its script.
        {"UTF-8 with a byte-order mark",
         writes(group + QStringLiteral("x-bom.txt"),
                "\xEF\xBB\xBF" + utf8(QStringLiteral("Nota\r\nB\r\n¿Año?\r\nDos\r\n"))),
         {},
         true},
        {"Greek in UTF-8 with a byte-order mark",
         writes(group + QStringLiteral("x-greek.txt"),
                "\xEF\xBB\xBF" + utf8(QStringLiteral("Nota\r\nGriego\r\n¿Cómo se escribe Atenas?\r\nΑθήνα\r\n"))),
         {},
         true},
        {"UTF-8 beyond the code page",
         writes(group + QStringLiteral("x-arrow.txt"), utf8(QStringLiteral("Nota\r\nB\r\nFlecha → ¿qué?\r\nK3\r\n"))),
         {group + QStringLiteral("x-arrow.txt:0:utf8")},
         true},
        // Its lines are checked as meant, not as the mojibake the program would show.
        {"Greek in UTF-8 without the mark",
         writes(group + QStringLiteral("x-greek-nomark.txt"),
                utf8(QStringLiteral("Nota\r\nΓ\r\n¿Cómo se escribe «la ciudad»?\r\nΠόλις \r\n"))),
         {group + QStringLiteral("x-greek-nomark.txt:0:utf8"),
          group + QStringLiteral("x-greek-nomark.txt:4:key-blanks")},
         true},
        {"UTF-8 with the mark, broken",
         writes(group + QStringLiteral("x-broken.txt"), "\xEF\xBB\xBFNota\nB\r\nQ\xE9?\r\n\r\n"),
         {group + QStringLiteral("x-broken.txt:0:broken-utf8")},
         true},
        {"UTF-16",
         writes(group + QStringLiteral("x-utf16.txt"),
                QByteArray("\xFF\xFE", 2)
                    + QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("N\r\nB\r\nQ\r\nK\r\n"))),
         {group + QStringLiteral("x-utf16.txt:0:utf16")},
         true},
        {"UTF-16 beyond the code page",
         writes(group + QStringLiteral("x-utf16-greek.txt"),
                QByteArray("\xFE\xFF", 2)
                    + QStringEncoder(QStringConverter::Utf16BE)(QStringLiteral("N\r\nB\r\nQ?\r\nΘήβα\r\n"))),
         {group + QStringLiteral("x-utf16-greek.txt:0:utf16")},
         true},
        // One finding for a file that cannot be read: none about its lines or its line ends.
        {"UTF-16 with a byte missing",
         writes(group + QStringLiteral("x-utf16-odd.txt"),
                QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("N\nB\n\nK \n"))
                    + 'x'),
         {group + QStringLiteral("x-utf16-odd.txt:0:broken-utf16")},
         true},
        {"Unix line ends",
         writes(group + QStringLiteral("x-unix.txt"), "Nota\nB\nQ5?\nK5\n"),
         {group + QStringLiteral("x-unix.txt:0:unix-line-ends")},
         true},
        {"mixed line ends",
         writes(group + QStringLiteral("x-mixed.txt"), "Nota\r\nB\nQ6?\r\nK6\r\n"),
         {group + QStringLiteral("x-mixed.txt:0:mixed-line-ends")},
         true},
        {"three lines",
         writes(group + QStringLiteral("x-three.txt"), "Nota\r\nB\r\nQ7?\r\n"),
         {group + QStringLiteral("x-three.txt:0:too-few-lines")},
         true},
        {"empty file",
         writes(group + QStringLiteral("x-empty.txt"), ""),
         {group + QStringLiteral("x-empty.txt:0:too-few-lines")},
         true},
        {"empty question",
         writes(group + QStringLiteral("x-noquestion.txt"), "Nota\r\nB\r\n\r\nK9\r\n"),
         {group + QStringLiteral("x-noquestion.txt:3:empty-question")},
         true},
        {"empty key",
         writes(group + QStringLiteral("x-nokey.txt"), "Nota\r\nB\r\nQ10?\r\n\r\n"),
         {group + QStringLiteral("x-nokey.txt:4:empty-key")},
         true},
        {"blank after the key",
         writes(group + QStringLiteral("x-blank-after.txt"),
                question(QStringLiteral("B"), QStringLiteral("Q11?"), QStringLiteral("K11 "))),
         {group + QStringLiteral("x-blank-after.txt:4:key-blanks")},
         true},
        {"blank before the key",
         writes(group + QStringLiteral("x-blank-before.txt"),
                question(QStringLiteral("B"), QStringLiteral("Q12?"), QStringLiteral(" K12"))),
         {group + QStringLiteral("x-blank-before.txt:4:key-blanks")},
         true},
        {"banner too wide",
         writes(group + QStringLiteral("x-banner.txt"),
                question(QStringLiteral("Un rótulo demasiado largo para el pie"), QStringLiteral("Q13?"),
                         QStringLiteral("K13"))),
         {group + QStringLiteral("x-banner.txt:2:banner-too-wide")},
         true},
        {"question too long",
         writes(group + QStringLiteral("x-long.txt"),
                question(QStringLiteral("B"), longQuestion, QStringLiteral("K14"))),
         {group + QStringLiteral("x-long.txt:3:question-too-long")},
         true},
        {"tab in the key",
         writes(group + QStringLiteral("x-tab.txt"),
                question(QStringLiteral("B"), QStringLiteral("Q15?"), QStringLiteral("K\t15"))),
         {group + QStringLiteral("x-tab.txt:4:control-character")},
         true},
        {"NUL bytes",
         writes(group + QStringLiteral("x-nul.txt"), QByteArray("Nota\r\nB\r\nQ16?\r\nK16\0\r\n", 22)),
         {group + QStringLiteral("x-nul.txt:0:nul")},
         true},
        {"the same question twice",
         writes(group + QStringLiteral("x-same-question.txt"),
                question(QStringLiteral("B"), QStringLiteral("Question 01?"), QStringLiteral("K17"))),
         {group + QStringLiteral("x-same-question.txt:3:repeated-question")},
         true},
        {"the same key in another case",
         writes(group + QStringLiteral("x-same-key.txt"),
                question(QStringLiteral("B"), QStringLiteral("Q18?"), QStringLiteral("a01"))),
         {group + QStringLiteral("x-same-key.txt:4:repeated-key")},
         true},
        {"letters lost to question marks in the key",
         writes(group + QStringLiteral("x-lost-key.txt"),
                question(QStringLiteral("B"), QStringLiteral("¿Cómo se escribe Atenas en griego?"),
                         QStringLiteral("?????"))),
         {group + QStringLiteral("x-lost-key.txt:4:lost-letters")},
         true},
        {"letters lost to question marks in the question",
         writes(group + QStringLiteral("x-lost-question.txt"),
                question(QStringLiteral("B"), QStringLiteral("¿Cuál es la capital de Moldavia, Chi?in?u?"),
                         QStringLiteral("Sí, lo es"))),
         {group + QStringLiteral("x-lost-question.txt:3:lost-letters")},
         true},
        {"question marks as written",
         writes(
             group + QStringLiteral("x-marks.txt"),
             question(QStringLiteral("B"), QStringLiteral("¿¿Seguro?? ¿Qué signo cierra «¿»?"), QStringLiteral("?"))),
         {},
         true},
        {"an answer wider than its box",
         writes(
             group + QStringLiteral("x-wide.txt"),
             question(QStringLiteral("B"), QStringLiteral("Q23?"), QStringLiteral("Otorrinolaringología pediátrica"))),
         {group + QStringLiteral("x-wide.txt:4:answer-too-wide")},
         true},
        {"a bar in the key without several answers",
         writes(group + QStringLiteral("x-bar.txt"),
                question(QStringLiteral("B"), QStringLiteral("Q24?"), QStringLiteral("motora|lancha"))),
         {group + QStringLiteral("x-bar.txt:4:bar-without-several-answers")},
         true},

        // The teacher's switches.
        {"an unknown switch",
         lists(QStringLiteral("configuracion/correccion.txt"),
               {QStringLiteral("Sin tildes: Grupo"), QStringLiteral("sin tilde")}),
         {QStringLiteral("configuracion/correccion.txt:2:unknown-switch")},
         true},
        {"a switch for a group that is not there",
         lists(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("espacios: grupo, Historia")}),
         {QStringLiteral("configuracion/correccion.txt:1:unknown-group")},
         false},
        {"a switches file in UTF-8",
         writes(QStringLiteral("configuracion/correccion.txt"), utf8(QStringLiteral("Sín tíldes\r\nvarias\r\n"))),
         {QStringLiteral("configuracion/correccion.txt:0:utf8"),
          QStringLiteral("configuracion/correccion.txt:2:unknown-switch")},
         false},
        {"several answers make a bar right",
         [](const ProgramFolder &f) {
             // The switch allows several answers in one key, separated by a bar. These four rows
             // share correccion.txt and x-forms.txt, so none can be combined.
             f.writeLines(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("varias respuestas")});
             f.writeBytes(group + QStringLiteral("x-forms.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q25?"), QStringLiteral("motora|lancha")));
         },
         {},
         false},
        {"several answers, one of them another file's",
         [](const ProgramFolder &f) {
             // With several answers allowed, each answer is compared with other files' keys: "a01"
             // matches q01's key A01 in another case and gives repeated-key.
             f.writeLines(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("varias respuestas")});
             f.writeBytes(group + QStringLiteral("x-forms.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q25?"), QStringLiteral("K25|a01")));
         },
         {group + QStringLiteral("x-forms.txt:4:repeated-key")},
         false},
        {"several answers, blanks around one",
         [](const ProgramFolder &f) {
             f.writeLines(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("varias respuestas")});
             f.writeBytes(group + QStringLiteral("x-forms.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q25?"), QStringLiteral("motora | lancha")));
         },
         {group + QStringLiteral("x-forms.txt:4:key-blanks")},
         false},
        {"several answers, all wider than the box together",
         [](const ProgramFolder &f) {
             // The three answers together are wider than the box, so answer-too-wide is reported
             // even though each answer alone is short.
             f.writeLines(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("varias respuestas")});
             f.writeBytes(group + QStringLiteral("x-forms.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q25?"), QStringLiteral("Viena|Wien|Vienna")));
         },
         {group + QStringLiteral("x-forms.txt:4:answer-too-wide")},
         false},
        {"blanks forgiven",
         [](const ProgramFolder &f) {
             // "espacios: Grupo" forgives blanks in that group's keys, so " K26 " gives no
             // finding.
             f.writeLines(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("espacios: Grupo")});
             f.writeBytes(group + QStringLiteral("x-blank.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q26?"), QStringLiteral(" K26 ")));
         },
         {},
         false},
        {"accents forgiven make keys the same",
         [](const ProgramFolder &f) {
             // "sin tildes" compares keys without accents, so "Á01" meets q01's A01 and gives
             // repeated-key.
             f.writeLines(QStringLiteral("configuracion/correccion.txt"), {QStringLiteral("sin tildes")});
             f.writeBytes(group + QStringLiteral("x-accent.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q27?"), QStringLiteral("Á01")));
         },
         {group + QStringLiteral("x-accent.txt:4:repeated-key")},
         false},

        // Copies beside the questions, the same as a question or not: each is one more question to the program.
        {"an editor's backups",
         [](const ProgramFolder &f) {
             // One backup shares the name of a real question and the other does not. Each gives
             // only editor-backup, whatever its content.
             f.writeBytes(group + QStringLiteral("q01.txt~"),
                          question(QStringLiteral("B"), QStringLiteral("Q?"), QStringLiteral("K")));
             // The content "x" would fail as a question, yet only editor-backup is expected, so
             // the checker judges such files by name alone.
             f.writeBytes(group + QStringLiteral("x-notas.BAK"), "x");
         },
         {group + QStringLiteral("q01.txt~:0:editor-backup"), group + QStringLiteral("x-notas.BAK:0:editor-backup")},
         true},
        {"the package manager's copies",
         [](const ProgramFolder &f) {
             // Written like a standard question file, but only package-copy is expected, so the
             // checker does not read its lines as a question.
             f.writeBytes(group + QStringLiteral("q02.txt.dpkg-dist"),
                          question(QStringLiteral("Banner 02"), QStringLiteral("Question 02?"), QStringLiteral("A02")));
             f.writeBytes(group + QStringLiteral("q03.txt.ucf-old"), "x");
         },
         {group + QStringLiteral("q02.txt.dpkg-dist:0:package-copy"),
          group + QStringLiteral("q03.txt.ucf-old:0:package-copy")},
         true},
        // Group folders.
        {"a group without files",
         [](const ProgramFolder &f) { f.makeFolder(QStringLiteral("Preguntas/Vacío")); },
         {QStringLiteral("Preguntas/Vacío:0:empty-group")},
         true},
        {"a folder in a group",
         [](const ProgramFolder &f) { f.makeFolder(group + QStringLiteral("x-carpeta")); },
         {group + QStringLiteral("x-carpeta:0:not-a-file")},
         true},
        {"a named pipe in a group",
         [](const ProgramFolder &f) { ::mkfifo((f.path() + "/Preguntas/Grupo/x-pipe").constData(), 0644); },
         {group + QStringLiteral("x-pipe:0:not-a-file")},
         true},
        {"a broken link in a group",
         [](const ProgramFolder &f) {
             (void)::symlink("nowhere.txt", (f.path() + "/Preguntas/Grupo/x-link.txt").constData());
         },
         {group + QStringLiteral("x-link.txt:0:not-a-file")},
         true},
        {"group names that read the same",
         [](const ProgramFolder &f) {
             // "Geografía" with the accent composed, and with the accent as a mark after the i.
             f.writeBytes(QStringLiteral("Preguntas/Geograf\u00EDa/1.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q19?"), QStringLiteral("K19")));
             // The same name, spelled with a combining accent after the i. The pair gives one
             // finding, named by the composed spelling.
             f.writeBytes(QStringLiteral("Preguntas/Geografi\u0301a/1.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q20?"), QStringLiteral("K20")));
         },
         {QStringLiteral("Preguntas/Geograf\u00EDa:0:group-names-alike")},
         true},
        {"a group name that is not UTF-8",
         [](const ProgramFolder &f) {
             // The name is built as raw bytes and created with POSIX calls, because
             // ProgramFolder's helpers take QStrings. removeRawGroup deletes it afterwards.
             const QByteArray folder = f.path() + "/Preguntas/Hist\xF3ria";
             ::mkdir(folder.constData(), 0755);
             const QByteArray path = folder + "/1.txt";
             FILE *out = std::fopen(path.constData(), "wb");
             // The content is a well-formed question, so the name is the only finding.
             const QByteArray bytes = question(QStringLiteral("B"), QStringLiteral("Q21?"), QStringLiteral("K21"));
             std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
             std::fclose(out);
         },
         {QStringLiteral("Preguntas/História:0:group-name-not-utf8")},
         true},
        {"a question outside the groups",
         writes(QStringLiteral("Preguntas/suelta.txt"),
                question(QStringLiteral("B"), QStringLiteral("Q22?"), QStringLiteral("K22"))),
         {QStringLiteral("Preguntas/suelta.txt:0:outside-group")},
         true},
        {"no question folder", removes(QStringLiteral("Preguntas")), {QStringLiteral("Preguntas:0:missing")}, false},
        {"no group", removes(QStringLiteral("Preguntas/Grupo")), {QStringLiteral("Preguntas:0:no-groups")}, false},

        // The minutes.
        {"minutes missing", removes(tiempo), {tiempo + QStringLiteral(":0:missing")}, false},
        {"minutes empty", writes(tiempo, ""), {tiempo + QStringLiteral(":0:empty")}, false},
        {"first minutes with words",
         lists(tiempo, {QStringLiteral("30 minutos"), QStringLiteral("45")}),
         {tiempo + QStringLiteral(":1:first-minutes-not-a-number")},
         true},
        {"first minutes with a decimal comma",
         lists(tiempo, {QStringLiteral("7,5")}),
         {tiempo + QStringLiteral(":1:first-minutes-not-a-number")},
         false},
        {"minutes beyond the clock",
         lists(tiempo, {QStringLiteral("20"), QStringLiteral("547")}),
         {tiempo + QStringLiteral(":2:minutes-out-of-range")},
         false},
        {"no minutes",
         lists(tiempo, {QStringLiteral("20"), QStringLiteral("0 minutos")}),
         {tiempo + QStringLiteral(":2:minutes-out-of-range")},
         false},
        {"minutes that overflow",
         lists(tiempo, {QStringLiteral("20"), QStringLiteral("40000")}),
         {tiempo + QStringLiteral(":2:overflow")},
         false},
        {"a blank minutes line",
         lists(tiempo, {QStringLiteral("20"), QString(), QStringLiteral("30")}),
         {tiempo + QStringLiteral(":2:empty-entry")},
         false},
        {"minutes in words",
         lists(tiempo, {QStringLiteral("20"), QStringLiteral("media hora")}),
         {tiempo + QStringLiteral(":2:not-a-number")},
         false},
        {"minutes rounded",
         lists(tiempo, {QStringLiteral("20"), QStringLiteral("7.5")}),
         {tiempo + QStringLiteral(":2:rounded")},
         false},
        {"minutes with Unix line ends",
         writes(tiempo, "20\n30\n"),
         {tiempo + QStringLiteral(":0:unix-line-ends")},
         false},
        // A list is read in Windows-1252 whatever its mark: what that code page lacks is lost,
        // and its lines are not looked at until it is saved again.
        {"minutes beyond the code page",
         writes(tiempo, utf8(QStringLiteral("20\nmedia hora →\n"))),
         {tiempo + QStringLiteral(":0:utf8-unencodable"), tiempo + QStringLiteral(":0:unix-line-ends")},
         false},
        {"minutes in UTF-16",
         writes(tiempo,
                QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("20\r\n30\r\n"))),
         {tiempo + QStringLiteral(":0:utf16")},
         false},
        {"minutes in UTF-8 with the mark",
         writes(tiempo,
                "\xEF\xBB\xBF"
                "20\r\n30\r\n"),
         {tiempo + QStringLiteral(":0:utf8-bom")},
         false},
        {"the largest minutes", lists(tiempo, {QStringLiteral("546")}), {}, false},

        // The numbers of questions.
        {"questions missing", removes(preguntas), {preguntas + QStringLiteral(":0:missing")}, false},
        {"more questions than rows",
         lists(preguntas, {QStringLiteral("1001")}),
         {preguntas + QStringLiteral(":1:count-out-of-range")},
         true},
        {"no questions",
         lists(preguntas, {QStringLiteral("10"), QStringLiteral("0")}),
         {preguntas + QStringLiteral(":2:count-out-of-range")},
         false},
        {"more questions than any group",
         lists(preguntas, {QStringLiteral("13 preguntas")}),
         {preguntas + QStringLiteral(":1:count-above-groups")},
         false},
        {"as many questions as the largest group", lists(preguntas, {QStringLiteral("12 preguntas")}), {}, false},
        {"questions that overflow",
         lists(preguntas, {QStringLiteral("10"), QStringLiteral("3000000000")}),
         {preguntas + QStringLiteral(":2:overflow")},
         false},

        // The top mark.
        {"top mark 0",
         lists(notamasalta, {QStringLiteral("0")}),
         {notamasalta + QStringLiteral(":1:top-mark-out-of-range")},
         true},
        {"top mark empty", writes(notamasalta, ""), {notamasalta + QStringLiteral(":0:empty")}, false},
        {"top mark in words",
         lists(notamasalta, {QStringLiteral("sobre diez")}),
         {notamasalta + QStringLiteral(":1:top-mark-missing")},
         false},
        {"top mark that overflows",
         lists(notamasalta, {QStringLiteral("40000")}),
         {notamasalta + QStringLiteral(":1:top-mark-out-of-range")},
         false},
        {"top mark rounded",
         lists(notamasalta, {QStringLiteral("7.5")}),
         {notamasalta + QStringLiteral(":1:rounded")},
         false},
        {"top mark file missing", removes(notamasalta), {}, false},

        // The cues and the picture.
        {"a cue missing",
         removes(QStringLiteral("sonidos/ACIERTO.WAV")),
         {QStringLiteral("sonidos/ACIERTO.WAV:0:missing")},
         true},
        {"a cue that is no WAV",
         writes(QStringLiteral("sonidos/ERROR.WAV"), "hola"),
         {QStringLiteral("sonidos/ERROR.WAV:0:not-pcm16")},
         true},
        {"an 8-bit cue",
         writes(QStringLiteral("sonidos/FINAL.WAV"), wav(1, 8)),
         {QStringLiteral("sonidos/FINAL.WAV:0:not-pcm16")},
         true},
        {"a 16-bit cue", writes(QStringLiteral("sonidos/LIST.WAV"), wav(1, 16)), {}, false},
        {"the picture missing", removes(QStringLiteral("gifs/6.gif")), {QStringLiteral("gifs/6.gif:0:missing")}, false},
        {"a picture that is no image",
         writes(QStringLiteral("gifs/6.gif"), "GIF89a roto"),
         {QStringLiteral("gifs/6.gif:0:unreadable-picture")},
         true},
        {"a still picture",
         writes(QStringLiteral("gifs/6.gif"), stillGif),
         {QStringLiteral("gifs/6.gif:0:not-animated")},
         false},
    };
    // Returned by reference to the static table, so indexes stay valid for the whole run.
    return table;
}

// The temporary folder's removal goes by decoded names and misses a folder whose name is not UTF-8.
void removeRawGroup(const ProgramFolder &folder)
{
    // unlink and rmdir simply fail when the folder was never made. That is why every test that
    // applies defects can call this, whichever rows it applied.
    const QByteArray raw = folder.path() + "/Preguntas/Hist\xF3ria";
    ::unlink((raw + "/1.txt").constData());
    ::rmdir(raw.constData());
}

// Runs the checker in process with the font-based text fit and flattens each finding to
// "file:line:kind". The list is sorted, so the order of findings never matters.
QStringList found(const ProgramFolder &folder)
{
    const check::FontTextFit fit;
    const check::ProgramReport report = check::checkProgramFolder(folder.path(), &fit);
    QStringList lines;
    for (const check::Finding &finding : report.findings) {
        lines.append(QStringLiteral("%1:%2:%3").arg(finding.file).arg(finding.line).arg(finding.name()));
        // Adds a "(no message)" line that no expected list contains, so any kind that lacks a
        // message fails the comparison.
        if (finding.message().isEmpty())
            lines.append(QStringLiteral("(no message)"));
    }
    lines.sort();
    return lines;
}

QByteArray checkerPath()
{
    // Build-time path of the checker executable. commandLine runs it as a separate process.
    return QByteArrayLiteral(TAVELIN_CHECK_EXE);
}

} // namespace

class TestCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds only an index into the static table and is tagged with the defect's name, so
    // a failure names the defect.
    void oneDefectABank_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < defects().size(); ++i)
            QTest::newRow(defects()[i].name) << int(i);
    }

    void oneDefectABank()
    {
        QFETCH(int, index);
        const Defect &defect = defects()[std::size_t(index)];
        ProgramFolder folder;
        // A fresh clean bank for each row, so the findings are those of this defect alone.
        writeCleanBank(folder);
        defect.apply(folder);
        QStringList expected = defect.expected;
        expected.sort();
        const QStringList got = found(folder);
        // Cleans up before QCOMPARE, because a failing QCOMPARE returns from the function and
        // would skip the removal.
        removeRawGroup(folder);
        QCOMPARE(got, expected);
    }

    // Applies every combinable defect to one bank and expects the union of their findings. This
    // passes only while no such defect adds, hides or changes another's finding.
    void everyDefectAtOnce()
    {
        ProgramFolder folder;
        writeCleanBank(folder);
        QStringList expected;
        for (const Defect &defect : defects()) {
            if (!defect.combinable)
                continue;
            defect.apply(folder);
            expected += defect.expected;
        }
        expected.sort();
        const QStringList got = found(folder);
        removeRawGroup(folder);
        QCOMPARE(got, expected);
    }

    void sampleDataIsClean()
    {
        const check::FontTextFit fit;
        // checkProgramFolder takes a byte path, so the sample path is encoded as a local file
        // name.
        const check::ProgramReport report = check::checkProgramFolder(QFile::encodeName(dataDir), &fit);
        QVERIFY(report.readable);
        // Prints each finding before the check fails, so a failing run shows which sample file
        // went wrong.
        for (const check::Finding &finding : report.findings)
            qWarning("%s:%d: %s", qPrintable(finding.file), finding.line, qPrintable(finding.message()));
        QVERIFY(report.findings.empty());
        // Every text file the program reads was looked at: 90 questions and three lists.
        QCOMPARE(report.textFiles.size(), std::size_t(93));
    }

    // The executable itself: its status, its lines and its JSON.
    void commandLine()
    {
        ProgramFolder folder;
        writeCleanBank(folder);

        // One process object is reused: each start follows a finished run, so its output is read
        // before the next start.
        QProcess run;
        run.start(QString::fromUtf8(checkerPath()), {QFile::decodeName(folder.path())});
        QVERIFY(run.waitForFinished(30000));
        // A clean bank exits 0, prints only the all-clear line and writes nothing to standard
        // error.
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
                 QStringLiteral("Todo en orden: no hay nada que corregir.\n"));
        QCOMPARE(run.readAllStandardError(), QByteArray());

        folder.writeBytes(group + QStringLiteral("x-unix.txt"), "Nota\nB\nQ5?\nK5 \n");
        run.start(QString::fromUtf8(checkerPath()), {QFile::decodeName(folder.path())});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        const QStringList lines
            = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Two findings plus the summary line. SkipEmptyParts drops the empty piece after the final
        // newline.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(
            lines[0].startsWith(QStringLiteral("Preguntas/Grupo/x-unix.txt: error: tiene finales de línea de Unix")),
            qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(
                     QStringLiteral("Preguntas/Grupo/x-unix.txt:4: error: la respuesta «K5 » termina con un espacio")),
                 qPrintable(lines[1]));
        // The summary counts errors, warnings and affected files: both findings are in the one
        // file.
        QCOMPARE(lines[2], QStringLiteral("2 error(es) y 0 aviso(s) en 1 archivo(s) o carpeta(s)."));

        run.start(QString::fromUtf8(checkerPath()), {QStringLiteral("--json"), QFile::decodeName(folder.path())});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        const QJsonArray findings
            = QJsonDocument::fromJson(run.readAllStandardOutput()).object().value(QStringLiteral("findings")).toArray();
        QCOMPARE(findings.size(), 2);
        QCOMPARE(findings[1].toObject().value(QStringLiteral("file")).toString(),
                 QStringLiteral("Preguntas/Grupo/x-unix.txt"));
        QCOMPARE(findings[1].toObject().value(QStringLiteral("line")).toInt(), 4);
        QCOMPARE(findings[1].toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("key-blanks"));
        QCOMPARE(findings[1].toObject().value(QStringLiteral("severity")).toString(), QStringLiteral("error"));

        // Warnings alone leave the bank usable, unless the school asks for none.
        QFile::remove(at(folder, group + QStringLiteral("x-unix.txt")));
        // Key A01 is the same as q01's, which gives only a repeated-key warning. The exit code
        // stays 0, and the summary line counts 0 errors and 1 warning.
        folder.writeBytes(group + QStringLiteral("x-same.txt"),
                          question(QStringLiteral("B"), QStringLiteral("Q?"), QStringLiteral("A01")));
        run.start(QString::fromUtf8(checkerPath()), {QFile::decodeName(folder.path())});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
                 QStringLiteral("Preguntas/Grupo/x-same.txt:4: aviso: la misma respuesta que Preguntas/Grupo/q01.txt: "
                                "compruebe que no sea la misma pregunta escrita de otra forma.\n"
                                "0 error(es) y 1 aviso(s) en 1 archivo(s) o carpeta(s).\n"));
        // --estricto makes warnings alone give exit code 1.
        run.start(QString::fromUtf8(checkerPath()), {QStringLiteral("--estricto"), QFile::decodeName(folder.path())});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 1);
        // Without --estricto the JSON run also exits 0, and its single finding has severity
        // "warning".
        run.start(QString::fromUtf8(checkerPath()), {QStringLiteral("--json"), QFile::decodeName(folder.path())});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        const QJsonArray warnings
            = QJsonDocument::fromJson(run.readAllStandardOutput()).object().value(QStringLiteral("findings")).toArray();
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].toObject().value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));

        // A folder that cannot be read gives exit code 2 and a message on standard error.
        run.start(QString::fromUtf8(checkerPath()),
                  {QFile::decodeName(folder.path()) + QStringLiteral("/no-such-folder")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 2);
        QVERIFY(run.readAllStandardError().startsWith("tavelin-check: no se puede leer la carpeta"));

        // --help prints the usage to standard output and exits 0.
        run.start(QString::fromUtf8(checkerPath()), {QStringLiteral("--help")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        const QString help = QString::fromUtf8(run.readAllStandardOutput());
        QVERIFY(help.startsWith(QStringLiteral("Uso: tavelin-check [--arreglar] [--estricto] [--json] [CARPETA]")));
        QVERIFY(help.contains(QStringLiteral("--arreglar")) && help.contains(QStringLiteral("Sale con 0")));

        // An unknown option also exits 2, the same as a folder that cannot be read.
        run.start(QString::fromUtf8(checkerPath()), {QStringLiteral("--corregir")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 2);
    }

    // A teacher's text is quoted as written, even where it looks like a placeholder of the message.
    void quotesTextAsWritten()
    {
        ProgramFolder folder;
        writeCleanBank(folder);
        // The banner, the key and the group name hold %1, %2 and %3. Chained QString::arg calls
        // would replace such markers inside inserted text, so the expected output quotes them
        // unchanged.
        const QString banner = QStringLiteral("Rebajas del 100%2 en la tienda %1 del barrio de al lado");
        folder.writeBytes(group + QStringLiteral("x-percent.txt"),
                          question(banner, QStringLiteral("Q?"), QStringLiteral("%3 ")));
        // Fourteen questions in a group named "%1 %2" make it larger than the standard group of
        // 12, so the count warning names it with 14.
        for (int i = 1; i <= 14; ++i)
            folder.writeBytes(
                QStringLiteral("Preguntas/%1 %2/") + QString::number(i) + QStringLiteral(".txt"),
                question(QStringLiteral("B"), QStringLiteral("P%1?").arg(i), QStringLiteral("R%1").arg(i)));
        folder.writeLines(preguntas, {QStringLiteral("20")});

        // The second argument is the folder taken as the checker's own location. It is empty here
        // because the bank folder is named.
        const QString out = check::runCommand({folder.path()}, QByteArray()).out;
        // The widths in pixels depend on the font, so they are matched as digits. Everything else
        // is escaped and must match literally.
        const QRegularExpression tooWide(
            QRegularExpression::escape(group + QStringLiteral("x-percent.txt:2: aviso: el rótulo «") + banner
                                       + QStringLiteral("» no cabe en el pie de la hoja (mide "))
            + QStringLiteral("[0-9]+ píxeles y caben [0-9]+ en una línea\\): acórtelo\\.\n"));
        QVERIFY2(tooWide.match(out).hasMatch(), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("x-percent.txt:4: error: la respuesta «%3 » termina con un espacio")),
                 qPrintable(out));
        QVERIFY2(
            out.contains(QStringLiteral("configuracion/preguntas.txt:1: aviso: 20 preguntas son más de las que tiene "
                                        "cualquier grupo (el mayor, «%1 %2», tiene 14): el examen traería menos "
                                        "sin avisar.\n")),
            qPrintable(out));
    }

    // With no folder named, the folder beside the checker, where the build lays the sample data.
    void checksTheFolderBesideIt()
    {
        // With no folder named, the folder passed as the checker's location is checked. The sample
        // data there is clean.
        const check::CommandOutput besides = check::runCommand({}, QFile::encodeName(dataDir));
        QCOMPARE(besides.status, int(check::Clean));
        // The build must put the checker in the same folder as the program for this default to
        // reach the program's data.
        QVERIFY(QFileInfo(QFile::decodeName(checkerPath())).dir()
                == QFileInfo(QStringLiteral(TAVELIN_PROGRAM_EXE)).dir());
    }

    // A bank folder named alone, as an installed system keeps it apart from the program: its lists
    // and groups are checked and named from it, the sounds and picture are those beside the checker.
    void checksABankFolderApart()
    {
        ProgramFolder program;
        writeCleanBank(program);
        ProgramFolder banks;
        writeCleanBank(banks);
        // The bank folder lacks sounds and pictures, yet the run is clean, because those are taken
        // from the program folder given as the checker's location.
        QDir(at(banks, QStringLiteral("sonidos"))).removeRecursively();
        QDir(at(banks, QStringLiteral("gifs"))).removeRecursively();
        const check::CommandOutput clean = check::runCommand({banks.path()}, program.path());
        QCOMPARE(clean.out, QStringLiteral("Todo en orden: no hay nada que corregir.\n"));

        banks.writeBytes(group + QStringLiteral("x-unix.txt"), "Nota\nB\nQ5?\nK5\n");
        // A cue removed beside the program gives a finding named sonidos/LIST.WAV, relative like
        // the bank's files.
        QFile::remove(at(program, QStringLiteral("sonidos/LIST.WAV")));
        const QStringList lines = check::runCommand({banks.path()}, program.path()).out.split(QLatin1Char('\n'));
        // Only finding lines contain ": ". The summary line and the empty piece after the last
        // newline do not, so this counts exactly the two findings.
        QCOMPARE(lines.filter(QStringLiteral(": ")).size(), 2);
        QVERIFY2(
            lines[0].startsWith(QStringLiteral("Preguntas/Grupo/x-unix.txt: error: tiene finales de línea de Unix")),
            qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("sonidos/LIST.WAV: ")), qPrintable(lines[1]));
    }

    void mendsACopy()
    {
        ProgramFolder folder;
        writeCleanBank(folder);
        // UTF-8 byte-order mark.
        const QByteArray mark("\xEF\xBB\xBF");
        // UTF-8 without a mark, every character in Windows-1252, CR LF: only the encoding needs
        // changing.
        const QByteArray utf8File = utf8(QStringLiteral("Nota\r\nRío\r\n¿Cuál es la capital de España?\r\nMadrid\r\n"));
        // Windows-1252 with LF: only the line ends need changing.
        const QByteArray unixFile
            = testing::ansiBytes(QStringLiteral("Nota\nMar\n¿Qué mar baña Málaga?\nMediterráneo\n"));
        // UTF-8 with LF: both the encoding and the line ends need changing.
        const QByteArray bothFile = utf8(QStringLiteral("Nota\nAño\n¿Cuántos días tiene un año bisiesto?\n366 días\n"));
        // Already in the form the program reads right, so mending must leave it alone.
        const QByteArray bomFile
            = mark + utf8(QStringLiteral("Nota\r\nPeñón\r\n¿Dónde está el peñón?\r\nGibraltar\r\n"));
        // UTF-8 holding an arrow that Windows-1252 lacks, with LF: it can only become marked UTF-8
        // with CR LF.
        const QByteArray arrowFile = utf8(QStringLiteral("Nota\nB\nFlecha → ¿qué?\nK3\n"));
        // UTF-16 LE, ASCII only, CR LF: it can become Windows-1252 with no loss.
        const QByteArray utf16File = QByteArray("\xFF\xFE", 2)
            + QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("N\r\nB\r\nQ\r\nK\r\n"));
        // UTF-16 BE with Greek and LF: it becomes marked UTF-8 with CR LF, as the expected message
        // below shows.
        const QByteArray greekFile = QByteArray("\xFE\xFF", 2)
            + QStringEncoder(QStringConverter::Utf16BE)(QStringLiteral("N\nGriego\n¿Atenas?\nΑθήνα\n"));
        folder.writeBytes(group + QStringLiteral("x-utf8.txt"), utf8File);
        folder.writeBytes(group + QStringLiteral("x-unix.txt"), unixFile);
        folder.writeBytes(group + QStringLiteral("x-both.txt"), bothFile);
        folder.writeBytes(group + QStringLiteral("x-bom.txt"), bomFile);
        folder.writeBytes(group + QStringLiteral("x-arrow.txt"), arrowFile);
        folder.writeBytes(group + QStringLiteral("x-utf16.txt"), utf16File);
        folder.writeBytes(group + QStringLiteral("x-greek.txt"), greekFile);
        folder.writeBytes(tiempo, "20\n30\n45\n");
        // Counts the plain question files before mending, so that afterwards the hidden .orig
        // copies can be shown not to add questions.
        const std::size_t questionsBefore = platform::Files::plainFiles(folder.path() + "/Preguntas/Grupo").size();

        const check::CommandOutput first = check::runCommand({"--arreglar", folder.path()}, QByteArray());
        const QStringList said = first.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList mended = said.filter(QStringLiteral("Arreglado "));
        // Seven mends: every question file but x-bom.txt, plus tiempo.txt.
        QCOMPARE(mended.size(), 7);
        // x-both.txt needs both changes in one message, and its four LF ends become CR LF.
        QVERIFY2(said.contains(QStringLiteral("Arreglado Preguntas/Grupo/x-both.txt: pasado de UTF-8 a Windows-1252; 4 "
                                              "final(es) de línea de Unix cambiados a CR LF (el original queda en "
                                              "Preguntas/Grupo/.x-both.txt.orig).")),
                 qPrintable(first.out));
        QVERIFY2(said.contains(QStringLiteral("Arreglado Preguntas/Grupo/x-greek.txt: pasado de UTF-16 a UTF-8 con "
                                              "BOM; 4 final(es) de línea de Unix cambiados a CR LF (el original queda "
                                              "en Preguntas/Grupo/.x-greek.txt.orig).")),
                 qPrintable(first.out));
        // Nothing is left that mending could not put right.
        QCOMPARE(first.status, int(check::Clean));
        // The mend report is followed by a fresh check of the mended bank, which ends with the
        // all-clear line.
        QVERIFY2(first.out.endsWith(QStringLiteral("Todo en orden: no hay nada que corregir.\n")),
                 qPrintable(first.out));

        // The program's readers now read what the teacher wrote, every character and four lines:
        // in Windows-1252 where it holds them all, in UTF-8 after the mark otherwise.
        struct Expected
        {
            // One mended file: its name in the group, the four lines the reader must return, and
            // the exact bytes expected on disk.
            QString file;
            QStringList lines;
            QByteArray bytes;
        };
        // Windows-1252 with CR LF after every line, the last one included.
        const auto ansi = [](const QStringList &lines) {
            return testing::ansiBytes(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        };
        // UTF-8 after the mark, with CR LF after every line, the last one included.
        const auto marked = [&](const QStringList &lines) {
            return mark + utf8(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        };
        const QStringList utf8Lines{"Nota", "Río", "¿Cuál es la capital de España?", "Madrid"};
        const QStringList unixLines{"Nota", "Mar", "¿Qué mar baña Málaga?", "Mediterráneo"};
        const QStringList bothLines{"Nota", "Año", "¿Cuántos días tiene un año bisiesto?", "366 días"};
        const QStringList bomLines{"Nota", "Peñón", "¿Dónde está el peñón?", "Gibraltar"};
        const QStringList arrowLines{"Nota", "B", "Flecha → ¿qué?", "K3"};
        const QStringList utf16Lines{"N", "B", "Q", "K"};
        const QStringList greekLines{"N", "Griego", "¿Atenas?", "Αθήνα"};
        // Files whose text fits Windows-1252 become ansi bytes. x-arrow.txt and x-greek.txt become
        // marked UTF-8, and x-bom.txt keeps its original bytes.
        const Expected expected[] = {
            {QStringLiteral("x-utf8.txt"), utf8Lines, ansi(utf8Lines)},
            {QStringLiteral("x-unix.txt"), unixLines, ansi(unixLines)},
            {QStringLiteral("x-both.txt"), bothLines, ansi(bothLines)},
            {QStringLiteral("x-bom.txt"), bomLines, bomFile},
            {QStringLiteral("x-arrow.txt"), arrowLines, marked(arrowLines)},
            {QStringLiteral("x-utf16.txt"), utf16Lines, ansi(utf16Lines)},
            {QStringLiteral("x-greek.txt"), greekLines, marked(greekLines)},
        };
        for (const Expected &e : expected) {
            const QByteArray path = folder.path() + "/Preguntas/Grupo/" + e.file.toUtf8();
            // Reads each mended file through the program's own question reader, not through the
            // checker.
            std::optional<platform::TextReader> reader(exam::openQuestionFile(path));
            QString holder = QStringLiteral("(nothing read)");
            const exam::QuestionLines lines = exam::readQuestionFile(reader, holder);
            // mid(1) drops the "Nota" line, since the reader returns only the banner, the question
            // and the key.
            QCOMPARE((QStringList{lines.banner, lines.question, lines.key}), e.lines.mid(1));
            // The reader is at the end, so the file holds exactly those four lines and nothing
            // more.
            QVERIFY(reader->atEnd());
            QCOMPARE(fileBytes(at(folder, group + e.file)), e.bytes);
        }
        // The mended minutes list reads as three entries through the program's list reader.
        QCOMPARE(setup::readConfigList(folder.path() + "/configuracion/tiempo.txt"),
                 QStringList({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("45")}));

        // Each original is kept byte for byte, hidden from the program's list of questions.
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral(".x-utf8.txt.orig"))), utf8File);
        // The original is kept byte for byte under a dot-prefixed name beside the mended file.
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral(".x-unix.txt.orig"))), unixFile);
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral(".x-both.txt.orig"))), bothFile);
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral(".x-arrow.txt.orig"))), arrowFile);
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral(".x-utf16.txt.orig"))), utf16File);
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral(".x-greek.txt.orig"))), greekFile);
        QCOMPARE(fileBytes(at(folder, QStringLiteral("configuracion/.tiempo.txt.orig"))), QByteArray("20\n30\n45\n"));
        // The plain-file count is unchanged, so the dot-prefixed originals are not listed as
        // questions.
        QCOMPARE(platform::Files::plainFiles(folder.path() + "/Preguntas/Grupo").size(), questionsBefore);
        // A file the program reads right is left alone.
        QVERIFY(!QFile::exists(at(folder, group + QStringLiteral(".x-bom.txt.orig"))));
        // Nothing else was touched, and no temporary file is left.
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral("q01.txt"))),
                 QByteArray("Pregunta 01\r\nBanner 01\r\nQuestion 01?\r\nA01\r\n"));
        // Six originals in the group, one for each mended question file. The seventh, for
        // tiempo.txt, is in configuracion.
        QCOMPARE(QDir(at(folder, group)).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".orig")).size(),
                 6);
        // Hidden and plain files together come to the questions plus six originals, so no
        // temporary file is left.
        QCOMPARE(QDir(at(folder, group)).entryList(QDir::Hidden | QDir::Files).size(), int(questionsBefore) + 6);

        // A second run changes nothing.
        const check::CommandOutput second = check::runCommand({"--arreglar", folder.path()}, QByteArray());
        // The second run finds nothing to mend and reports the bank clean.
        QCOMPARE(second.status, int(check::Clean));
        QVERIFY(second.out.startsWith(QStringLiteral("No había nada que se pudiera arreglar sin perder texto.\n")));
        // It creates no further originals.
        QCOMPARE(QDir(at(folder, group)).entryList(QDir::Hidden | QDir::Files).size(), int(questionsBefore) + 6);
        // It leaves an already mended file as it was.
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral("x-utf8.txt"))), ansi(utf8Lines));
    }

    // What cannot be mended without loss is only reported, and left as it was.
    void leavesWhatWouldLoseACharacter()
    {
        ProgramFolder folder;
        writeCleanBank(folder);
        // A list is read as Windows-1252, so its Greek would be lost. The file is left whole, so
        // its LF ends are not mended either.
        const QByteArray greekList = utf8(QStringLiteral("20\nΕίκοσι λεπτά\n"));
        // UTF-16 with an odd trailing byte cannot be decoded whole, so there is nothing to mend
        // without loss.
        const QByteArray brokenQuestion = QByteArray("\xFF\xFE", 2)
            + QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("N\nB\nQ?\nK\n")) + 'x';
        folder.writeBytes(tiempo, greekList);
        folder.writeBytes(group + QStringLiteral("x-odd.txt"), brokenQuestion);

        const check::CommandOutput run = check::runCommand({"--arreglar", folder.path()}, QByteArray());
        // Errors remain after the attempt, so the status is Problems rather than Clean.
        QCOMPARE(run.status, int(check::Problems));
        QVERIFY2(run.out.startsWith(QStringLiteral("No había nada que se pudiera arreglar sin perder texto.\n")),
                 qPrintable(run.out));
        // Both files keep their exact bytes.
        QCOMPARE(fileBytes(at(folder, tiempo)), greekList);
        QCOMPARE(fileBytes(at(folder, group + QStringLiteral("x-odd.txt"))), brokenQuestion);
        // Neither is told to run the mending that would not help it.
        QVERIFY2(!run.out.contains(QStringLiteral("--arreglar")), qPrintable(run.out));
        // The encoding error on tiempo.txt is still reported, with no mending hint.
        QVERIFY2(run.out.contains(QStringLiteral("configuracion/tiempo.txt: error: está guardado en UTF-8 y tiene "
                                                 "caracteres que Windows-1252 no tiene")),
                 qPrintable(run.out));
        // The line-ends error is reported in full and ends without pointing to --arreglar, since
        // mending would not touch this file.
        QVERIFY2(
            run.out.contains(QStringLiteral("configuracion/tiempo.txt: error: tiene finales de línea de Unix (solo "
                                            "LF): el programa lo leería como una sola línea. Guárdelo con finales "
                                            "de línea de Windows (CR LF).\n")),
            qPrintable(run.out));
    }

    // The hint to run --arreglar stands where mending changes the file, and nowhere else.
    void mendingHintOnlyWhereItMends()
    {
        ProgramFolder folder;
        writeCleanBank(folder);
        // The same bank as everyDefectAtOnce: only combinable defects are applied.
        for (const Defect &defect : defects()) {
            if (defect.combinable)
                defect.apply(folder);
        }
        const check::FontTextFit fit;
        const check::ProgramReport report = check::checkProgramFolder(folder.path(), &fit);
        QSet<QString> hinted;
        for (const check::Finding &finding : report.findings) {
            // A finding's file counts as hinted when its message mentions --arreglar.
            if (finding.message().contains(QStringLiteral("--arreglar")))
                hinted.insert(finding.file);
        }
        QSet<QString> mendable;
        for (const check::TextFile &file : report.textFiles) {
            // A file counts as mendable when planMend, given its raw bytes and role, returns a
            // plan. relativeName makes its path comparable with a finding's file.
            if (check::planMend(platform::readWholeFile(file.path), file.role))
                mendable.insert(check::relativeName(folder.path(), file.path));
        }
        // Cleans up before asserting, so a failed check does not skip the removal.
        removeRawGroup(folder);
        // Non-empty, so two empty sets cannot pass the comparison with nothing tested.
        QVERIFY(!hinted.isEmpty());
        QCOMPARE(hinted, mendable);
    }

    // Errors are what stops the program or leaves a student unable to answer.
    void severities_data()
    {
        // Each row pairs a finding kind with the severity that kindSeverity must give it. Errors
        // stop the program or block an answer, and the rest are warnings.
        QTest::addColumn<check::FindingKind>("kind");
        QTest::addColumn<check::Severity>("severity");
        using enum check::FindingKind;
        using enum check::Severity;
        QTest::addRow("unreadable") << Unreadable << Error;
        QTest::addRow("broken UTF-16") << Utf16Broken << Error;
        QTest::addRow("fewer than four lines") << TooFewLines << Error;
        QTest::addRow("empty key") << EmptyKey << Error;
        QTest::addRow("lost letters") << LostLetters << Error;
        QTest::addRow("the same answer twice") << RepeatedKey << Warning;
        QTest::addRow("the same form twice") << RepeatedForm << Warning;
        QTest::addRow("a long banner") << BannerTooWide << Warning;
        QTest::addRow("a long question") << QuestionTooLong << Warning;
        QTest::addRow("a long answer") << AnswerTooWide << Warning;
        QTest::addRow("a bar without several answers") << BarWithoutSeveralAnswers << Warning;
        QTest::addRow("an unknown switch") << UnknownSwitch << Warning;
    }
    void severities()
    {
        QFETCH(check::FindingKind, kind);
        QFETCH(check::Severity, severity);
        // kindSeverity alone decides a kind's severity, and commandLine relies on it for the exit
        // code: warnings alone exit 0 unless --estricto is given.
        QCOMPARE(check::kindSeverity(kind), severity);
    }
};

QTEST_MAIN(TestCheck)
#include "test_check.moc"

// Writing an imported group: the bytes of its files, the all-or-nothing write, the command
// line, and the checker's word on what it wrote.
#include "ProgramFolder.h"
#include "core/exam/QuestionFile.h"
#include "core/importing/GiftReader.h"
#include "core/importing/GroupWriter.h"
#include "core/importing/SpreadsheetReader.h"
#include "core/platform/Files.h"
#include "core/platform/FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>

using testing::ProgramFolder;

namespace {

// Every step of the real file system, with one chosen step made to fail.
class FailingFolderWriting : public importing::SystemFolderWriting
{
public:
    // None leaves every step to the real file system. Each other value names the one step that
    // fails. A failing step returns a message where the real step would return its own text.
    enum Step { None, TemporaryFolder, ThirdFile, Flush, Move, Exchange };
    explicit FailingFolderWriting(Step failing) : m_failing(failing) {}

    QString makeTemporaryFolder(QByteArray &pathTemplate) override
    {
        return m_failing == TemporaryFolder ? QStringLiteral("disco lleno")
                                            : SystemFolderWriting::makeTemporaryFolder(pathTemplate);
    }
    QString writeNewFile(const QByteArray &path, const QByteArray &bytes) override
    {
        // m_files is counted only when ThirdFile is chosen. Two files are written before the third
        // fails, so the writer has something to clear away.
        if (m_failing == ThirdFile && ++m_files == 3)
            return QStringLiteral("disco lleno");
        return SystemFolderWriting::writeNewFile(path, bytes);
    }
    QString flush(const QByteArray &folder) override
    {
        return m_failing == Flush ? QStringLiteral("error de E/S") : SystemFolderWriting::flush(folder);
    }
    QString moveToFreeName(const QByteArray &from, const QByteArray &to) override
    {
        return m_failing == Move ? QStringLiteral("error de E/S") : SystemFolderWriting::moveToFreeName(from, to);
    }
    QString exchange(const QByteArray &a, const QByteArray &b) override
    {
        return m_failing == Exchange ? QStringLiteral("error de E/S") : SystemFolderWriting::exchange(a, b);
    }

private:
    // The step chosen at construction; it never changes.
    Step m_failing;
    // The number of writeNewFile calls seen so far, used only to find the third.
    int m_files = 0;
};

// The table is read as a spreadsheet named tabla.csv. That name appears in the notes that the
// tests check.
importing::GroupPlan planOf(const QString &table)
{
    return importing::planGroup({{QStringLiteral("tabla.csv"), importing::readSpreadsheet(table)}});
}

// Every entry below a folder, hidden ones too, with the bytes of each file.
QMap<QString, QByteArray> tree(const QByteArray &folder)
{
    // Keys are paths relative to the folder, with a trailing slash for folders, which map to empty
    // bytes. QMap keeps the keys sorted, so two trees compare equal only if every path and every
    // byte match.
    QMap<QString, QByteArray> entries;
    QDir dir(QFile::decodeName(folder));
    // Hidden and system entries are listed too, so a hidden leftover of a write still shows up in
    // a comparison.
    const auto list = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : list) {
        if (info.isDir()) {
            entries.insert(info.fileName() + QLatin1Char('/'), {});
            // Folders are walked with their encoded path, and the inner keys are prefixed with the
            // folder's name.
            const auto inner = tree(QFile::encodeName(info.filePath()));
            for (auto it = inner.begin(); it != inner.end(); ++it)
                entries.insert(info.fileName() + QLatin1Char('/') + it.key(), it.value());
        } else {
            QFile file(info.filePath());
            // A file that cannot be opened is left out of the map.
            if (file.open(QIODevice::ReadOnly))
                entries.insert(info.fileName(), file.readAll());
        }
    }
    return entries;
}

// A question file as the program reads it.
exam::QuestionLines programReads(const QByteArray &path)
{
    // The file is read through the same text reader and question parser that the program uses.
    // Only the returned lines matter here.
    std::optional<platform::TextReader> reader(platform::TextReader::open(path));
    QString holder;
    return exam::readQuestionFile(reader, holder);
}

QByteArray importerPath()
{
    // The path is a macro, so it is fixed when the test is built.
    return QByteArrayLiteral(TAVELIN_IMPORTER_EXE);
}

struct Run
{
    // A status of -1 stands until a run fills it in.
    int status = -1;
    QString out;
    QString err;
};

Run run(const QByteArray &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    // A process that has not finished after 60000 ms aborts the whole test run through qFatal.
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", program.constData());
    // The exit code and both streams are taken, with the output decoded as UTF-8.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The checker's findings, "file:line kind", for the files below one folder of the program folder.
QStringList checkerFindings(const QByteArray &programFolder, const QString &below)
{
    // The checker is run with --json on the whole program folder; the filtering by folder happens
    // afterwards.
    const Run checked
        = run(QByteArrayLiteral(TAVELIN_CHECK_EXE), {QStringLiteral("--json"), QFile::decodeName(programFolder)});
    QStringList found;
    // Output that is not JSON, or has no findings array, gives an empty list, which reads as no
    // findings.
    const QJsonArray findings
        = QJsonDocument::fromJson(checked.out.toUtf8()).object().value(QStringLiteral("findings")).toArray();
    for (const QJsonValue &value : findings) {
        const QJsonObject finding = value.toObject();
        const QString file = finding.value(QStringLiteral("file")).toString();
        // Only findings whose file path starts with the given prefix are kept.
        if (file.startsWith(below))
            found.append(QStringLiteral("%1:%2 %3")
                             .arg(file)
                             .arg(finding.value(QStringLiteral("line")).toInt())
                             .arg(finding.value(QStringLiteral("kind")).toString()));
    }
    return found;
}

} // namespace

// Cases with a _data twin run once for each data row. GUI-less ones need no widgets.
class TestImportGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionBytes_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QByteArray>("bytes");
        // The row name says which encoding the question file is expected to use. The bytes are
        // compared exactly.
        QTest::newRow("Windows-1252 where it can")
            << QStringList{QStringLiteral("París")} << QStringLiteral("¿Capital de Francia? €")
            << QByteArray("n\r\nb\r\n\xBF"
                          "Capital de Francia? \x80\r\nPar\xEDs\r\n");
        QTest::newRow("UTF-8 with its mark where it cannot")
            << QStringList{QStringLiteral("Chişinău")} << QStringLiteral("¿Capital de Moldavia?")
            << QByteArray("\xEF\xBB\xBFn\r\nb\r\n\xC2\xBF"
                          "Capital de Moldavia?\r\nChi\xC5\x9Fin\xC4\x83u\r\n");
        // Several answers are joined with bars, and a bar inside an answer is escaped with a
        // backslash.
        QTest::newRow("several answers, a bar inside one escaped")
            << QStringList{QStringLiteral("Viena"), QStringLiteral("Wien"), QStringLiteral("a|b")}
            << QStringLiteral("q") << QByteArray("n\r\nb\r\nq\r\nViena|Wien|a\\|b\r\n");
        // With a single answer there is nothing to separate, so its bar stays unescaped.
        QTest::newRow("one answer with a bar is written as it is")
            << QStringList{QStringLiteral("a|b")} << QStringLiteral("q") << QByteArray("n\r\nb\r\nq\r\na|b\r\n");
    }

    void questionBytes()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, question);
        QFETCH(QByteArray, bytes);
        // The four lines are the note, the banner, the question and the key. Each is written with
        // a CRLF ending, the last one included.
        const importing::QuestionLines lines{QStringLiteral("n"), QStringLiteral("b"), question,
                                             importing::answerLine(answers)};
        QCOMPARE(importing::questionFileBytes(lines), bytes);
    }

    void planKeepsOrderAndJoinsRepeatedQuestions()
    {
        QString table;
        // 120 rows each have a distinct question, and the 121st repeats question 7 with another
        // answer.
        for (int i = 1; i <= 120; ++i)
            table += QStringLiteral("¿%1 x 1?,%1\n").arg(i);
        table += QStringLiteral("¿7 x 1?,siete\n");
        const importing::GroupPlan plan = planOf(table);
        // The repeat joins row 7 instead of making a 121st file.
        QCOMPARE(plan.files.size(), std::size_t(120));
        // Names are padded to three digits for 120 files. Elsewhere two files get "01" and "02".
        QCOMPARE(plan.files.front().name, QStringLiteral("001.txt"));
        QCOMPARE(plan.files.back().name, QStringLiteral("120.txt"));
        // Index 6 is row 7, whose key gains the second answer after a bar.
        QCOMPARE(plan.files[6].lines.key, QStringLiteral("7|siete"));
        // The note names only the first line the question came from.
        QCOMPARE(plan.files[6].lines.note, QStringLiteral("tabla.csv, línea 7"));
        // A joined key makes the plan need several answers.
        QVERIFY(plan.needsSeveralAnswers);
        // The joined line is reported in the file's notes.
        QVERIFY(plan.files[6].notes.join(u' ').contains(QStringLiteral("línea(s) 121")));
    }

    // A backslash before the bar would make it part of the answer: such an answer goes last,
    // and a second one is left out and told.
    void anAnswerEndingInABackslash()
    {
        // After C++ unescaping, the GIFT answers read a\, b and c\. Only one answer ending in a
        // backslash can stand last.
        const importing::GroupPlan plan = importing::planGroup(
            {{QStringLiteral("b.gift"), importing::readGift(QStringLiteral("¿Barra?{=a\\\\ =b =c\\\\}\n"))}});
        QCOMPARE(plan.files.size(), std::size_t(1));
        QCOMPARE(plan.files[0].lines.key, QStringLiteral("b|a\\"));
        // The second answer ending in a backslash is dropped, and a note tells which.
        QVERIFY(plan.files[0].notes.join(u' ').contains(QStringLiteral("se deja fuera la respuesta «c\\»")));
    }

    void groupNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << QStringLiteral("Capitales de Europa") << true;
        QTest::newRow("accents and ñ") << QStringLiteral("Años y países") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("hidden") << QStringLiteral(".oculto") << false;
        QTest::newRow("a slash") << QStringLiteral("a/b") << false;
        QTest::newRow("a backslash, the program's separator") << QStringLiteral("a\\b") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("blank at the end") << QStringLiteral("Grupo ") << false;
    }

    void groupNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        // An empty problem text means the name can be used.
        QCOMPARE(importing::groupNameProblem(name).isEmpty(), usable);
    }

    void writtenFilesReadBackAsTaken()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        const importing::GroupPlan plan = planOf(
            QStringLiteral("Pregunta;Respuesta;Tema\n¿Capital de Moldavia?;Chişinău;Europa\n¿Año?;1492;Historia\n"));
        importing::SystemFolderWriting system;
        const importing::WriteOutcome outcome
            = importing::writeGroup(folder.path(), QStringLiteral("Importado"), plan, false, system);
        // The outcome's result is compared as an int.
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Written));
        // The group is written under Preguntas in the program folder.
        QCOMPARE(outcome.folder, folder.path() + "/Preguntas/Importado");
        const std::vector<platform::DirEntry> files = platform::Files::plainFiles(outcome.folder);
        QCOMPARE(files.size(), std::size_t(2));
        // The Windows-1252 file reads back through the program's own reader as it was taken.
        const exam::QuestionLines second = programReads(files[1].path);
        QCOMPARE(second.banner, QStringLiteral("Historia"));
        QCOMPARE(second.question, QStringLiteral("¿Año?"));
        QCOMPARE(second.key, QStringLiteral("1492"));
        // The UTF-8 one holds every character after its mark.
        QFile first(QFile::decodeName(files[0].path));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(),
                 QStringLiteral("\uFEFFtabla.csv, línea 2\r\nEuropa\r\n¿Capital de Moldavia?\r\n"
                                "Chişinău\r\n")
                     .toUtf8());
        // The written folder must be readable by other users.
        QCOMPARE(QFileInfo(QFile::decodeName(outcome.folder)).permissions() & QFile::ReadOther, QFile::ReadOther);
    }

    void anExistingGroupIsKeptUnlessReplaced()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        const auto before = tree(folder.path());
        const importing::GroupPlan plan = planOf(QStringLiteral("a,1\nb,2\n"));
        importing::SystemFolderWriting system;
        // Named in another letter case, it is still the group the program lists.
        importing::WriteOutcome outcome
            = importing::writeGroup(folder.path(), QStringLiteral("grupo"), plan, false, system);
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::GroupExists));
        QCOMPARE(tree(folder.path()), before);

        // The same plan with the replace flag set takes the existing group's place.
        outcome = importing::writeGroup(folder.path(), QStringLiteral("grupo"), plan, true, system);
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Written));
        QVERIFY(outcome.replaced);
        // The folder keeps the existing group's spelling, not the name as typed.
        QCOMPARE(outcome.folder, folder.path() + "/Preguntas/Grupo");
        const auto after = tree(folder.path() + "/Preguntas");
        // Only the two new files remain. The old group's files are gone.
        QCOMPARE(
            after.keys(),
            (QStringList{QStringLiteral("Grupo/"), QStringLiteral("Grupo/01.txt"), QStringLiteral("Grupo/02.txt")}));
    }

    void aFailureOnTheWayLeavesNothing_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("existing");
        QTest::newRow("temporary folder") << int(FailingFolderWriting::TemporaryFolder) << false;
        QTest::newRow("third file") << int(FailingFolderWriting::ThirdFile) << false;
        QTest::newRow("flush") << int(FailingFolderWriting::Flush) << false;
        QTest::newRow("moving into place") << int(FailingFolderWriting::Move) << false;
        // The last two rows replace the existing Grupo, so the old group must survive the failure.
        QTest::newRow("third file of a replacement") << int(FailingFolderWriting::ThirdFile) << true;
        QTest::newRow("trading for the old group") << int(FailingFolderWriting::Exchange) << true;
    }

    void aFailureOnTheWayLeavesNothing()
    {
        QFETCH(int, step);
        QFETCH(bool, existing);
        ProgramFolder folder;
        folder.writeStandardData();
        // The whole tree is taken before the write, so any leftover or loss shows up afterwards.
        const auto before = tree(folder.path());
        FailingFolderWriting failing{FailingFolderWriting::Step(step)};
        const importing::WriteOutcome outcome
            = importing::writeGroup(folder.path(), existing ? QStringLiteral("Grupo") : QStringLiteral("Nuevo"),
                                    planOf(QStringLiteral("a,1\nb,2\nc,3\nd,4\n")), true, failing);
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Failed));
        QVERIFY(!outcome.why.isEmpty());
        // After any failing step, the tree is byte for byte what it was.
        QCOMPARE(tree(folder.path()), before);
    }

    // On a file system without the one-step renames (a memory stick), plain renames give the same group.
    void plainRenamesWhereOneStepOnesAreRefused()
    {
        // Only the two one-step renames are swapped for their plain-rename counterparts. Every
        // other step stays real.
        class PlainRenames : public importing::SystemFolderWriting
        {
        public:
            QString moveToFreeName(const QByteArray &from, const QByteArray &to) override
            {
                return moveInPlainRename(from, to);
            }
            QString exchange(const QByteArray &a, const QByteArray &b) override { return exchangeInPlainRenames(a, b); }
        };
        ProgramFolder folder;
        folder.writeStandardData();
        PlainRenames plain;
        importing::WriteOutcome outcome = importing::writeGroup(folder.path(), QStringLiteral("Nuevo"),
                                                                planOf(QStringLiteral("a,1\n")), false, plain);
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Written));
        // The existing Grupo is replaced, which needs the exchange through plain renames.
        outcome = importing::writeGroup(folder.path(), QStringLiteral("Grupo"), planOf(QStringLiteral("b,2\nc,3\n")),
                                        true, plain);
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Written));
        QCOMPARE(tree(folder.path() + "/Preguntas").keys(),
                 (QStringList{QStringLiteral("Grupo/"), QStringLiteral("Grupo/01.txt"), QStringLiteral("Grupo/02.txt"),
                              QStringLiteral("Nuevo/"), QStringLiteral("Nuevo/01.txt")}));
        // A plain move onto a name that already exists fails with a message, so it never
        // overwrites a group.
        QCOMPARE(importing::SystemFolderWriting::moveInPlainRename(folder.path() + "/Preguntas/Nuevo",
                                                                   folder.path() + "/Preguntas/Grupo")
                     .isEmpty(),
                 false);
    }

    void aMissingQuestionsFolderIsMade()
    {
        // No standard data is written, so the Preguntas folder does not exist yet.
        ProgramFolder folder;
        importing::SystemFolderWriting system;
        const importing::WriteOutcome outcome
            = importing::writeGroup(folder.path(), QStringLiteral("G"), planOf(QStringLiteral("a,1\n")), false, system);
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Written));
        QVERIFY(platform::Files::isFile(folder.path() + "/Preguntas/G/01.txt"));
    }

    void commandLineHelpAndMistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("start");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("Uso: tavelin-importar ARCHIVO... [--grupo NOMBRE]");
        // Mistakes exit with status 2 and print to standard error.
        QTest::newRow("no file") << QStringList{} << 2
                                 << QStringLiteral("tavelin-importar: indique al menos un archivo");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--todo"), QStringLiteral("a.csv")} << 2
                                        << QStringLiteral("tavelin-importar: no conozco la opción --todo.");
        QTest::newRow("option without its value") << QStringList{QStringLiteral("a.csv"), QStringLiteral("--grupo")}
                                                  << 2 << QStringLiteral("tavelin-importar: a la opción --grupo");
    }

    void commandLineHelpAndMistakes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, start);
        const Run done = run(importerPath(), arguments);
        QCOMPARE(done.status, status);
        // Only the start of the stream matching the status is checked. Both streams are shown if
        // the check fails.
        QVERIFY2((status == 0 ? done.out : done.err).startsWith(start), qPrintable(done.out + done.err));
    }

    // A teacher's spreadsheet and GIFT file, imported and checked as the teacher would.
    void commandLineEndToEnd()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        // The spreadsheet has a byte order mark, semicolons and CRLF endings.
        folder.writeBytes(QStringLiteral("fuentes/capitales.csv"),
                          QStringLiteral("\uFEFFPregunta;Respuesta;Tema\r\n¿Capital de Francia?;París;Europa\r\n"
                                         "¿Capital de Perú?;Lima;América\r\n")
                              .toUtf8());
        // The GIFT bank has a category, a short answer, a multiple choice and a true-or-false
        // question.
        folder.writeBytes(
            QStringLiteral("fuentes/banco.txt"),
            QStringLiteral("$CATEGORY: $course$/top/Ciencias\n\n::Agua::¿Fórmula del agua?{=H2O}\n\n"
                           "::Color::¿Color del cielo?{=azul ~verde}\n\n::Sol::El Sol es una estrella.{T}\n")
                .toUtf8());
        const QString sources = QFile::decodeName(folder.path()) + QStringLiteral("/fuentes/");
        const QString programFolder = QFile::decodeName(folder.path());

        Run done = run(importerPath(),
                       {sources + QStringLiteral("capitales.csv"), sources + QStringLiteral("banco.txt"),
                        QStringLiteral("--carpeta"), programFolder});
        QCOMPARE(done.status, 1);
        QVERIFY2(done.out.contains(QStringLiteral("banco.txt:5: no tomada: es de opción múltiple")),
                 qPrintable(done.out));
        // The spreadsheet's group takes its file name, and the GIFT group takes the name of its
        // category.
        QVERIFY2(done.out.contains(QStringLiteral("Escrito el grupo «capitales»")), qPrintable(done.out));
        QVERIFY2(done.out.contains(QStringLiteral("Escrito el grupo «Ciencias»")), qPrintable(done.out));
        // The multiple choice was skipped, so the true-or-false question becomes the second file,
        // with the key Verdadero.
        QCOMPARE(programReads(folder.path() + "/Preguntas/Ciencias/02.txt").key, QStringLiteral("Verdadero"));
        // The checker finds nothing in any group written.
        QCOMPARE(checkerFindings(folder.path(), QStringLiteral("Preguntas/")), QStringList{});

        // Again: the groups are there, so nothing is written.
        done = run(importerPath(),
                   {sources + QStringLiteral("capitales.csv"), QStringLiteral("--carpeta"), programFolder});
        // With the group already there and no replace option, status 2 is returned and nothing is
        // written.
        QCOMPARE(done.status, 2);
        QVERIFY2(done.out.contains(QStringLiteral("use --reemplazar")), qPrintable(done.out));

        // A new name given with --grupo writes the same file as another group, and --json makes
        // the output machine-readable.
        done = run(importerPath(),
                   {sources + QStringLiteral("capitales.csv"), QStringLiteral("--carpeta"), programFolder,
                    QStringLiteral("--grupo"), QStringLiteral("Capitales del mundo"), QStringLiteral("--json")});
        QCOMPARE(done.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(done.out.toUtf8()).object();
        // The first group's entry reports that it was written, its two files and the first file's
        // answer.
        const QJsonObject group = json.value(QStringLiteral("groups")).toArray().at(0).toObject();
        QCOMPARE(group.value(QStringLiteral("written")).toBool(), true);
        QCOMPARE(group.value(QStringLiteral("files")).toArray().size(), 2);
        QCOMPARE(
            group.value(QStringLiteral("files")).toArray().at(0).toObject().value(QStringLiteral("answer")).toString(),
            QStringLiteral("París"));
        // The source's entry reports the encoding detected for the spreadsheet.
        QCOMPARE(json.value(QStringLiteral("sources"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("encoding"))
                     .toString(),
                 QStringLiteral("UTF-8 con marca (BOM)"));
    }

    // Keys with several answers are written in the form the "varias respuestas" switch reads;
    // the checker of today has no rule about the bar, so it finds nothing either.
    void severalAnswersAreWrittenForTheSwitch()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        // One GIFT question has two right answers.
        folder.writeBytes(QStringLiteral("v.gift"), "::Austria::Capital de Austria{=Viena =Wien}\n");
        const Run done
            = run(importerPath(),
                  {QFile::decodeName(folder.path() + "/v.gift"), QStringLiteral("--carpeta"),
                   QFile::decodeName(folder.path()), QStringLiteral("--grupo"), QStringLiteral("Capitales")});
        QCOMPARE(done.status, 0);
        // The output names the line that turns on several answers for this group.
        QVERIFY2(done.out.contains(QStringLiteral("la línea «varias respuestas: Capitales»")), qPrintable(done.out));
        // Both answers come back from the program's reader joined by a bar.
        QCOMPARE(programReads(folder.path() + "/Preguntas/Capitales/01.txt").key, QStringLiteral("Viena|Wien"));
        QCOMPARE(checkerFindings(folder.path(), QStringLiteral("Preguntas/Capitales/")), QStringList{});
    }

    // A thousand rows come out as a thousand files, in order; their speed is the benchmark's.
    void aThousandRows()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        // The header here is in lower case and is still recognized as a header, since exactly 1000
        // files come out.
        QByteArray table = "pregunta;respuesta;tema\r\n";
        for (int i = 1; i <= 1000; ++i)
            table += QStringLiteral("¿Cuánto es %1 + %1?;%2;Sumas\r\n").arg(i).arg(2 * i).toUtf8();
        folder.writeBytes(QStringLiteral("sumas.csv"), table);
        const Run done = run(importerPath(),
                             {QFile::decodeName(folder.path() + "/sumas.csv"), QStringLiteral("--carpeta"),
                              QFile::decodeName(folder.path())});
        QCOMPARE(done.status, 0);
        // The group takes its name from the file name.
        const auto files = platform::Files::plainFiles(folder.path() + "/Preguntas/sumas");
        QCOMPARE(files.size(), std::size_t(1000));
        // The last entry holds the last row, so the files list in row order.
        QCOMPARE(programReads(files[999].path).question, QStringLiteral("¿Cuánto es 1000 + 1000?"));
        QCOMPARE(programReads(files[999].path).key, QStringLiteral("2000"));
        QCOMPARE(checkerFindings(folder.path(), QStringLiteral("Preguntas/sumas/")), QStringList{});
    }
};

// QTEST_GUILESS_MAIN runs without widgets, which suits these file and process tests.
QTEST_GUILESS_MAIN(TestImportGroup)
#include "test_import_group.moc"

// Judging as the teacher's switches say: each switch alone and together, the forms of a
// key, accents taken off vowels, the switches file that turns them on per group, the exam
// that judges, puts back and reveals by them, and a Greek bank taken as an exam.
#include "Drawing.h"
#include "ExamOnModel.h"
#include "ExamSheet.h"
#include "Probe.h"
#include "RegionalSettings.h"
#include "check/Mending.h"
#include "core/exam/AnswerJudge.h"
#include "core/exam/JudgingSwitchFile.h"
#include "core/platform/Files.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Widgets.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

using exam::AnswerJudge;
using exam::JudgingSwitches;
using exam::JudgingSwitchFile;
using exam::Verdict;
using testing::ExamModelAccess;
using testing::ExamOnModel;
using testing::RegionalSettings;

namespace {

// "varias", "tildes" and "espacios" as a short list of the switches on.
JudgingSwitches switchesOf(const QString &names)
{
    // Matching is by substring, so order and separator do not matter, and an empty string leaves
    // every switch off.
    JudgingSwitches on;
    on.severalAnswers = names.contains(QStringLiteral("varias"));
    on.withoutAccents = names.contains(QStringLiteral("tildes"));
    on.looseBlanks = names.contains(QStringLiteral("espacios"));
    return on;
}

// The names always come out in the order varias, tildes, espacios, joined by commas. So the
// expected "on" columns must use that order, and all switches off gives "".
QString namesOf(const JudgingSwitches &on)
{
    QStringList names;
    if (on.severalAnswers)
        names.append(QStringLiteral("varias"));
    if (on.withoutAccents)
        names.append(QStringLiteral("tildes"));
    if (on.looseBlanks)
        names.append(QStringLiteral("espacios"));
    return names.join(u',');
}

// Every switch on, in the order namesOf produces.
const QString all = QStringLiteral("varias,tildes,espacios");

// Typed as a Greek keyboard types: each letter a key whose text is the letter.
void typeLetters(QWidget *box, const QString &text)
{
    // Each QChar is sent as an unknown key carrying that character as its text, so the box
    // receives letters that have no key code. Every Greek letter used here is a single QChar.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

} // namespace

// Needed so that Verdict can be a QTest data column, as in switchesForTheChosenGroup_data.
Q_DECLARE_METATYPE(exam::Verdict)

class TestJudging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judging_data()
    {
        // clang-format off
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // "shown" is the judgement's text. When right, it is the form that matched, as the key
        // writes it. When wrong, it is the key as written, or with "varias" on, the forms joined
        // by " / ".
        QTest::addColumn<QString>("shown");
        // No switch: letter case alone gives way.
        QTest::addRow("none: same text") << "" << "París" << "parís" << true << "París";
        QTest::addRow("none: trailing blank") << "" << "dinamita" << "dinamita " << false << "dinamita";
        QTest::addRow("none: missing accent") << "" << "Sofía" << "Sofia" << false << "Sofía";
        QTest::addRow("none: one of two forms") << "" << "motora|lancha motora" << "lancha motora" << false
                                                << "motora|lancha motora";
        // With "varias" off the bar is ordinary text, so typing the whole key in any case is
        // right, while one form alone (the row above) is not.
        QTest::addRow("none: the bar typed") << "" << "motora|lancha motora" << "MOTORA|lancha motora" << true
                                             << "motora|lancha motora";
        QTest::addRow("none: greek case") << "" << "Αθήνα" << "αθήνα" << true << "Αθήνα";
        QTest::addRow("none: greek accent") << "" << "Αθήνα" << "αθηνα" << false << "Αθήνα";
        // «espacios» alone.
        QTest::addRow("espacios: trailing blank") << "espacios" << "dinamita" << "dinamita " << true << "dinamita";
        // Blanks are trimmed and runs are collapsed in the key as well as in the typed answer, but
        // "shown" keeps the key as written.
        QTest::addRow("espacios: blanks in the key") << "espacios" << " Nueva  York " << "nueva york" << true
                                                     << " Nueva  York ";
        QTest::addRow("espacios: runs and tabs") << "espacios" << "Nueva York" << "  nueva \t  york" << true
                                                 << "Nueva York";
        // A blank collapses to one but never to none, so "NuevaYork" stays wrong.
        QTest::addRow("espacios: a blank is not nothing") << "espacios" << "Nueva York" << "NuevaYork" << false
                                                          << "Nueva York";
        // Three blanks collapse to nothing and do not match "b".
        QTest::addRow("espacios: blanks alone") << "espacios" << "b" << "   " << false << "b";
        QTest::addRow("espacios: accents still count") << "espacios" << "Sofía" << "Sofia " << false << "Sofía";
        // «sin tildes» alone.
        QTest::addRow("tildes: acute missing") << "tildes" << "Sofía" << "Sofia" << true << "Sofía";
        QTest::addRow("tildes: acute added") << "tildes" << "Sofia" << "Sofía" << true << "Sofia";
        QTest::addRow("tildes: capitals") << "tildes" << "Moscú" << "MOSCU" << true << "Moscú";
        QTest::addRow("tildes: grave for acute") << "tildes" << "Perú" << "Perù" << true << "Perú";
        QTest::addRow("tildes: diaeresis") << "tildes" << "pingüino" << "pinguino" << true << "pingüino";
        QTest::addRow("tildes: circumflex") << "tildes" << "Bâle" << "bale" << true << "Bâle";
        // Only marks on vowels are dropped: ñ, ç and the consonant marks in Łódź stay. In "Łodz"
        // the ó has been removed, but the key's ź does not fold to z, so the row is wrong.
        QTest::addRow("tildes: ñ is its own letter") << "tildes" << "España" << "Espana" << false << "España";
        QTest::addRow("tildes: ç is its own letter") << "tildes" << "Curaçao" << "Curacao" << false << "Curaçao";
        QTest::addRow("tildes: consonant accent stays") << "tildes" << "Łódź" << "Łodz" << false << "Łódź";
        // A combining acute after the i in the key is also dropped, so "sofia" matches.
        QTest::addRow("tildes: combining marks in the key") << "tildes" << "Sofi\u0301a" << "sofia" << true
                                                            << "Sofi\u0301a";
        QTest::addRow("tildes: greek tonos") << "tildes" << "Αθήνα" << "αθηνα" << true << "Αθήνα";
        // Both tonos and dialytika fold away, together with the case difference, so "ΝΑΙΑΣ"
        // matches.
        QTest::addRow("tildes: greek dialytika") << "tildes" << "Ναϊάς" << "ΝΑΙΑΣ" << true << "Ναϊάς";
        QTest::addRow("tildes: blanks still count") << "tildes" << "Sofía" << "Sofia " << false << "Sofía";
        // «varias respuestas» alone.
        QTest::addRow("varias: second form") << "varias" << "motora|lancha motora" << "Lancha Motora" << true
                                             << "lancha motora";
        QTest::addRow("varias: first form") << "varias" << "Viena|Wien" << "VIENA" << true << "Viena";
        QTest::addRow("varias: no form matches") << "varias" << "motora|lancha motora" << "barca" << false
                                                 << "motora / lancha motora";
        // With "varias" on, the key splits at the bar. The whole key typed is then no single form,
        // which is the reverse of the "none: the bar typed" row.
        QTest::addRow("varias: the whole key is no form") << "varias" << "motora|lancha motora"
                                                          << "motora|lancha motora" << false
                                                          << "motora / lancha motora";
        // The escaped bar belongs to the form, so the forms are "a|b" and "c". "A|B" matches the
        // first, and it is shown without the backslash.
        QTest::addRow("varias: escaped bar") << "varias" << "a\\|b|c" << "A|B" << true << "a|b";
        QTest::addRow("varias: escaped bar, half typed") << "varias" << "a\\|b|c" << "a" << false << "a|b / c";
        // Empty forms between bars are skipped, leaving "Lunes" and "Martes".
        QTest::addRow("varias: empty forms skipped") << "varias" << "|Lunes||Martes|" << "martes" << true << "Martes";
        QTest::addRow("varias: one form") << "varias" << "Roma" << "roma" << true << "Roma";
        QTest::addRow("varias: blanks still count") << "varias" << "motora|lancha motora" << "lancha motora "
                                                    << false << "motora / lancha motora";
        QTest::addRow("varias: accents still count") << "varias" << "Moscú|Moscou" << "Moscu" << false
                                                     << "Moscú / Moscou";
        // Two switches, then all three.
        QTest::addRow("tildes and espacios") << "tildes,espacios" << "Sofía" << " sofia " << true << "Sofía";
        QTest::addRow("varias and tildes") << "varias,tildes" << "Moscú|Moscou" << "MOSCU" << true << "Moscú";
        QTest::addRow("varias and espacios") << "varias,espacios" << "Nueva York|NY" << " ny " << true << "NY";
        QTest::addRow("all: dinamita") << all << "dinamita" << "dinamita " << true << "dinamita";
        QTest::addRow("all: Sofia") << all << "Sofía" << "Sofia" << true << "Sofía";
        QTest::addRow("all: lancha motora") << all << "motora|lancha motora" << "lancha motora" << true
                                            << "lancha motora";
        QTest::addRow("all: together") << all << "Moscú|Moscou" << "  moscu  " << true << "Moscú";
        QTest::addRow("all: ñ still its own") << all << "año|curso" << "ano" << false << "año / curso";
        // The trailing blank goes, the accents fold, and "αθηναι" matches the second form, so the
        // judgement shows "Αθήναι".
        QTest::addRow("all: greek forms") << all << "Αθήνα|Αθήναι" << "αθηναι " << true << "Αθήναι";
        // clang-format on
    }
    void judging()
    {
        QFETCH(QString, switches);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, shown);
        // Constructed first so that the judgement runs under the es_ES regional setting for the
        // whole row.
        const RegionalSettings spanish(QStringLiteral("es_ES"));

        // judge takes the typed text first and the key second.
        const exam::Judgement judgement = AnswerJudge(switchesOf(switches)).judge(typed, key);

        QCOMPARE(judgement.right, right);
        QCOMPARE(judgement.shown, shown);
    }

    // With no switch the judge answers exactly as the comparison it replaces.
    void noSwitchIsTheRegionalComparison_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addRow("spanish") << QStringLiteral("es_ES");
        QTest::addRow("turkish") << QStringLiteral("tr_TR");
        QTest::addRow("greek") << QStringLiteral("el_GR");
    }
    void noSwitchIsTheRegionalComparison()
    {
        QFETCH(QString, locale);
        const RegionalSettings regional(locale);
        // Every pair of these 15 texts is judged, 225 in all. The pairs include the Turkish i
        // forms, ß against SS, Greek accents, blanks, and empty against blank.
        const QStringList texts{"i", "I", "İ", "ı", "ß", "SS", "ά", "Ά", "Α", "ñ", "Ñ", "a b", "a  b", "", " "};
        // A default judge has no switch on.
        const AnswerJudge judge;
        for (const QString &key : texts) {
            for (const QString &typed : texts) {
                // The reference is equality after the current locale's toUpper. The judge has to
                // agree with it on every pair, whatever each locale makes equal.
                const bool compared = QLocale().toUpper(typed) == QLocale().toUpper(key);
                QVERIFY2(judge.judge(typed, key).right == compared, qPrintable(typed + u'/' + key));
            }
        }
    }

    void revealing_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("revealed");
        QTest::addRow("none") << QString() << "motora|lancha motora"
                              << "motora|lancha motora";
        // Without "varias", the key is revealed exactly as written, with its bar or its backslash.
        QTest::addRow("tildes and espacios") << "tildes,espacios"
                                             << "a\\|b"
                                             << "a\\|b";
        QTest::addRow("varias") << "varias"
                                << "motora|lancha motora"
                                << "motora / lancha motora";
        QTest::addRow("varias, escaped bar") << "varias"
                                             << "1\\|2|medio"
                                             << "1|2 / medio";
        QTest::addRow("varias, one form") << "varias"
                                          << "Roma"
                                          << "Roma";
        QTest::addRow("varias, empty key") << "varias"
                                           << ""
                                           << "";
    }
    void revealing()
    {
        QFETCH(QString, switches);
        QFETCH(QString, key);
        QFETCH(QString, revealed);
        QCOMPARE(AnswerJudge(switchesOf(switches)).revealed(key), revealed);
    }

    void answerForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("forms");
        QTest::addRow("one") << "Roma" << QStringList{"Roma"};
        QTest::addRow("two") << "Viena|Wien" << QStringList{"Viena", "Wien"};
        // Splitting does not trim, so the blanks next to the bar stay in each form.
        QTest::addRow("blanks kept") << "a | b" << QStringList{"a ", " b"};
        QTest::addRow("escaped bar") << "x\\|y|z" << QStringList{"x|y", "z"};
        // A backslash counts only before a bar. Before any other character it is kept, and so is
        // one at the very end.
        QTest::addRow("backslash alone") << "C:\\temp|D" << QStringList{"C:\\temp", "D"};
        QTest::addRow("trailing backslash") << "a\\" << QStringList{"a\\"};
        // Empty forms are dropped, so an empty key gives an empty list.
        QTest::addRow("empty forms") << "||a||" << QStringList{"a"};
        QTest::addRow("nothing") << "" << QStringList{};
    }
    void answerForms()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, forms);
        QCOMPARE(exam::splitAnswerForms(key), forms);
    }

    void switchFile_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("unknown");
        // A switch line with no colon applies to every group.
        QTest::addRow("every switch, every group") << QByteArray("varias respuestas\r\nsin tildes\r\nespacios\r\n")
                                                   << "Capitales" << all << QStringList{};
        // Switch words are matched without regard to case.
        QTest::addRow("capitals") << QByteArray("VARIAS RESPUESTAS\r\n") << "Capitales" << "varias" << QStringList{};
        QTest::addRow("accents forgiven") << QByteArray("S\xEDn t\xEDldes\r\n") << "x" << "tildes" << QStringList{};
        QTest::addRow("accents written in capitals") << QByteArray("SIN T\xCDLDES\r\n") << "x" << "tildes"
                                                     << QStringList{};
        // Blanks around a switch name are trimmed, and runs of blanks and tabs between its words
        // collapse.
        QTest::addRow("blanks around and between") << QByteArray("  varias    respuestas \t\r\n") << "x" << "varias"
                                                   << QStringList{};
        QTest::addRow("no line end") << QByteArray("espacios") << "x" << "espacios" << QStringList{};
        QTest::addRow("blank lines skipped") << QByteArray("\r\n   \r\nespacios\r\n\r\n") << "x" << "espacios"
                                             << QStringList{};
        // Groups follow a colon, separated by commas. The group asked for is looked up without
        // regard to case, as the next row shows.
        QTest::addRow("named group") << QByteArray("sin tildes: Capitales, R\xEDos\r\n") << "Capitales" << "tildes"
                                     << QStringList{};
        QTest::addRow("named group, other case") << QByteArray("sin tildes: Capitales, R\xEDos\r\n") << "R\u00CDOS"
                                                 << "tildes" << QStringList{};
        QTest::addRow("group not named") << QByteArray("sin tildes: Capitales, R\xEDos\r\n") << "Ciencias" << ""
                                         << QStringList{};
        // Group names are compared with their accents, so "Rios" does not turn the switch on for
        // "Ríos".
        QTest::addRow("group names are not folded") << QByteArray("sin tildes: Rios\r\n") << "Ríos" << ""
                                                    << QStringList{};
        // A colon with nothing after it counts the same as no colon: every group.
        QTest::addRow("colon without groups") << QByteArray("espacios:\r\n") << "Ciencias" << "espacios"
                                              << QStringList{};
        // A line for other groups is ignored for "Capitales", but the line for every group still
        // applies.
        QTest::addRow("per group and for all") << QByteArray("espacios: Ciencias\r\nvarias respuestas\r\n")
                                               << "Capitales" << "varias" << QStringList{};
        // Both lines for the same switch count, so the switch is on for either group.
        QTest::addRow("same switch twice") << QByteArray("espacios: Ciencias\r\nespacios: Capitales\r\n")
                                           << "capitales" << "espacios" << QStringList{};
        // Unrecognised lines are reported with their 1-based line number and their text as
        // written. A line starting with "#" is unknown too, because there is no comment syntax.
        QTest::addRow("unknown words") << QByteArray("sin tilde\r\nespacios\r\n# mis notas\r\n") << "x" << "espacios"
                                       << QStringList{"1:sin tilde", "3:# mis notas"};
        // A switch the parser does not know stays unknown even with groups, and the whole line is
        // kept.
        QTest::addRow("unknown switch with groups") << QByteArray("mayusculas: Capitales\r\n") << "Capitales" << ""
                                                    << QStringList{"1:mayusculas: Capitales"};
        QTest::addRow("unix line ends make one line") << QByteArray("varias respuestas\nsin tildes\n") << "x" << ""
                                                      << QStringList{"1:varias respuestas\nsin tildes\n"};
        QTest::addRow("empty file") << QByteArray() << "x" << "" << QStringList{};
        // clang-format on
    }
    void switchFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, group);
        QFETCH(QString, on);
        QFETCH(QStringList, unknown);
        // The switch file parses raw bytes, so line ends and encoding are both handled by the
        // parser.
        const JudgingSwitchFile file = JudgingSwitchFile::fromBytes(bytes);

        QCOMPARE(namesOf(file.forGroup(group)), on);
        QStringList found;
        for (const exam::UnknownSwitchLine &line : file.unknownLines())
            found.append(QString::number(line.line) + u':' + line.text);
        QCOMPARE(found, unknown);
    }

    void switchLinesKeepTheirGroups()
    {
        const JudgingSwitchFile file
            = JudgingSwitchFile::fromBytes("nota\r\nsin tildes: Capitales , , Griego \r\nespacios\r\n");
        // switches() holds only recognised lines, so there are 2, and their line numbers still
        // count the unknown line: 2 and 3.
        QCOMPARE(file.switches().size(), std::size_t(2));
        QCOMPARE(file.switches()[0].line, 2);
        QCOMPARE(file.switches()[0].which, exam::JudgingSwitch::WithoutAccents);
        QCOMPARE(file.switches()[0].groups, (QStringList{"Capitales", "Griego"}));
        QCOMPARE(file.switches()[1].line, 3);
        QVERIFY(file.switches()[1].groups.isEmpty());
    }

    void missingFileIsNoSwitch()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("correccion.txt")));
        // A path where no file exists reads as every switch off, the same as a default
        // JudgingSwitches.
        QCOMPARE(JudgingSwitchFile::read(path).forGroup(QStringLiteral("x")), JudgingSwitches{});

        QFile written(folder.filePath(QStringLiteral("correccion.txt")));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("varias respuestas\r\nsin tildes\r\nespacios\r\n");
        written.close();
        // The same path, read again after writing three switch lines, gives all three switches.
        QCOMPARE(namesOf(JudgingSwitchFile::read(path).forGroup(QStringLiteral("x"))), all);
    }

    // What a school asked for: all three switches from the file make these right, and
    // without the file they stay wrong.
    void theTeachersThreeCases_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addRow("a trailing blank") << "dinamita"
                                          << "dinamita ";
        QTest::addRow("a missing accent") << "Sofía"
                                          << "Sofia";
        QTest::addRow("another form") << "motora|lancha motora"
                                      << "lancha motora";
    }
    void theTeachersThreeCases()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        // The switch words are capitalised here and still recognised.
        const JudgingSwitchFile file = JudgingSwitchFile::fromBytes("Varias respuestas\r\nSin tildes\r\nEspacios\r\n");
        QVERIFY(AnswerJudge(file.forGroup(QStringLiteral("Vocabulario"))).judge(typed, key).right);
        // A default-constructed switch file turns nothing on, so each case stays wrong.
        QVERIFY(!AnswerJudge(JudgingSwitchFile().forGroup(QStringLiteral("Vocabulario"))).judge(typed, key).right);
    }

    // The exam judges by the switches it is given, puts back the form a right answer
    // matched, and reveals every form where nothing matched.
    void examBySwitches_data()
    {
        // clang-format off
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // What the box shows after an edit of the right answer, or after the marking.
        QTest::addColumn<QString>("shown");
        QTest::addRow("none: right") << "" << "París" << "parís" << true << "París";
        QTest::addRow("none: revealed as written") << "" << "motora|lancha motora" << "lancha motora" << false
                                                   << "motora|lancha motora";
        QTest::addRow("varias: the form matched") << "varias" << "motora|lancha motora" << "LANCHA MOTORA" << true
                                                  << "lancha motora";
        QTest::addRow("varias: every form revealed") << "varias" << "motora|lancha motora" << "barca" << false
                                                     << "motora / lancha motora";
        QTest::addRow("tildes: the key put back") << "tildes" << "Sofía" << "sofia" << true << "Sofía";
        QTest::addRow("espacios: the key put back") << "espacios" << "dinamita" << "dinamita " << true << "dinamita";
        QTest::addRow("all: revealed") << all << "a\\|b|c" << "d" << false << "a|b / c";
        // clang-format on
    }
    void examBySwitches()
    {
        QFETCH(QString, switches);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, shown);
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(2);
        exam.model.setJudging(switchesOf(switches));
        // The key goes on row 1, and check and every assertion below use that same row.
        ExamModelAccess::setKey(exam.model, 1, key);

        exam.check(1, typed);

        QCOMPARE(exam.row(1).verdict, right ? Verdict::Right : Verdict::Wrong);
        // Exactly one cue is raised per check.
        QCOMPARE(exam.cues(), QStringList{right ? QStringLiteral("ACIERTO") : QStringLiteral("ERROR")});
        if (right) {
            // The locked box takes no edit: it shows the answer as the key has it.
            exam.model.editAnswer(1, typed + QStringLiteral("x"));
            QCOMPARE(exam.row(1).typed, shown);
        }
        // Marking reveals only the wrong rows. For example, "barca" with "varias" on leaves typed
        // as "motora / lancha motora", and the question gains " ... (¡¡¡barca!!!)".
        exam.model.mark();
        QCOMPARE(exam.row(1).revealed, !right);
        if (!right) {
            QCOMPARE(exam.row(1).typed, shown);
            QCOMPARE(exam.row(1).question,
                     ExamOnModel::question(1) + QStringLiteral(" ... (¡¡¡") + typed + QStringLiteral("!!!)"));
        }
    }

    // Only the group the switches name is judged by them, whatever the letter case of its name.
    void switchesForTheChosenGroup_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Verdict>("verdict");
        QTest::addRow("another group") << QStringLiteral("espacios: Otro") << Verdict::Wrong;
        QTest::addRow("this group") << QStringLiteral("espacios: GRUPO") << Verdict::Right;
        QTest::addRow("every group") << QStringLiteral("espacios") << Verdict::Right;
    }
    void switchesForTheChosenGroup()
    {
        QFETCH(QString, line);
        QFETCH(Verdict, verdict);
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        folder.writeLines(QStringLiteral("configuracion/correccion.txt"), {line});
        // The exam runs on the group named "Grupo", so the switch line's group decides the
        // verdict. "GRUPO" counts because group names ignore case.
        testing::ExamSheet exam(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing(testing::inOrder(2), 2));
        exam.start();
        exam::ExamModel &model = ExamModelAccess::model(*exam.form);
        // checkAnswer takes no row, so row 1 is made the current row first.
        ExamModelAccess::setCurrentRow(model, 1);
        // The trailing blank makes this answer right only where "espacios" applies to this group.
        model.editAnswer(1, QStringLiteral("A01 "));
        ExamModelAccess::checkAnswer(model);
        QCOMPARE(model.row(1).verdict, verdict);
    }

    // A Greek bank as a teacher makes it: two files in UTF-8 with the mark, one saved
    // without it and mended by the checker; taken as an exam on the sheet.
    void greekBankEndToEnd()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        testing::ProgramFolder folder;
        folder.writeStandardData(1);
        // The UTF-8 byte order mark.
        const QByteArray mark("\xEF\xBB\xBF");
        folder.writeBytes(QStringLiteral("Preguntas/Griego/1.txt"),
                          mark
                              + QStringLiteral("Pregunta 1\r\nΓεωγραφία\r\n¿Cómo se escribe Atenas en griego?\r\n"
                                               "Αθήνα|Αθήναι\r\n")
                                    .toUtf8());
        folder.writeBytes(
            QStringLiteral("Preguntas/Griego/2.txt"),
            mark + QStringLiteral("Pregunta 2\r\nΙστορία\r\n¿Qué ciudad es «Θήβα»?\r\nTebas\r\n").toUtf8());
        // This file has no mark and uses bare \n line ends.
        const QByteArray unmarked = QStringLiteral("Pregunta 3\nΓεωγραφία\n¿Cómo se escribe Esparta?\n"
                                                   "Σπάρτη|Λακεδαίμων\n")
                                        .toUtf8();
        folder.writeBytes(QStringLiteral("Preguntas/Griego/3.txt"), unmarked);
        // "varias respuestas" is on for every group, and "sin tildes" only for Griego.
        folder.writeLines(QStringLiteral("configuracion/correccion.txt"),
                          {QStringLiteral("varias respuestas"), QStringLiteral("sin tildes: Griego")});

        const QByteArray third = folder.path() + "/Preguntas/Griego/3.txt";
        // The mend must add the mark to the third file without a failure, which the startsWith
        // check below confirms.
        const std::vector<check::Mend> mends = check::mendFiles({{third, check::TextRole::Question}});
        QCOMPARE(mends.size(), std::size_t(1));
        QVERIFY(mends[0].failure.isEmpty());
        QVERIFY(platform::readWholeFile(third).startsWith(mark));

        // Three questions are drawn in order from group Griego, so box n holds file n.txt.
        testing::ExamSheet exam(folder, 20, QStringLiteral("Griego"), 3, testing::drawing(testing::inOrder(3), 3));
        exam.start();
        exam::ExamSheet &sheet = *exam.form;
        sheet.show();
        // The sheet must be the active window before the clicks and keys are sent to it.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));

        // Shown in the sheet's fonts, which hold the letters.
        QCOMPARE(platform::questionText(testing::questionBox(sheet, 2)), QStringLiteral("¿Qué ciudad es «Θήβα»?"));
        const QFontMetrics answerFont(testing::answerBox(sheet, 1)->font());
        // Each Greek letter of the keys must be in the answer box's font.
        for (const QChar letter : QStringLiteral("ΑθήναΣπάρτηΛακεδαίμων"))
            QVERIFY2(answerFont.inFont(letter), qPrintable(QString(letter)));

        // Judged with the group's switches: no accent and small letters are right.
        QTest::mouseClick(testing::answerBox(sheet, 1), Qt::LeftButton);
        QCOMPARE(testing::control<QLabel>(sheet, "bannerLabel")->text(), QStringLiteral("Γεωγραφία"));
        // "αθηναι" has no tonos and is in small letters. It matches the second form, Αθήναι,
        // because "sin tildes" applies to Griego and "varias" applies everywhere.
        typeLetters(testing::answerBox(sheet, 1), QStringLiteral("αθηναι"));
        QTest::keyClick(testing::answerBox(sheet, 1), Qt::Key_Return);
        QCOMPARE(platform::boxColour(testing::answerBox(sheet, 1)), testing::green);
        // The locked box puts back the form that was matched.
        QTest::mouseClick(testing::answerBox(sheet, 1), Qt::LeftButton);
        // A key sent to the locked box leaves its text as the matched form.
        typeLetters(testing::answerBox(sheet, 1), QStringLiteral("ς"));
        QCOMPARE(testing::answerBox(sheet, 1)->text(), QStringLiteral("Αθήναι"));

        QTest::mouseClick(testing::answerBox(sheet, 2), Qt::LeftButton);
        typeLetters(testing::answerBox(sheet, 2), QStringLiteral("Θήβα"));
        QTest::keyClick(testing::answerBox(sheet, 2), Qt::Key_Return);
        QCOMPARE(platform::boxColour(testing::answerBox(sheet, 2)), testing::red);

        // Revealed: the key as written, and every form of a key with several.
        exam.fake.dialogs.answers.push_front(true);
        testing::control<QPushButton>(sheet, "markButton")->click();
        // The wrong box shows the key "Tebas", and the question gets the wrong answer appended.
        QCOMPARE(testing::answerBox(sheet, 2)->text(), QStringLiteral("Tebas"));
        QCOMPARE(platform::questionText(testing::questionBox(sheet, 2)),
                 QStringLiteral("¿Qué ciudad es «Θήβα»? ... (¡¡¡Θήβα!!!)"));
        // Box 3 was never answered, so both of its forms are revealed, joined by " / ".
        QCOMPARE(testing::answerBox(sheet, 3)->text(), QStringLiteral("Σπάρτη / Λακεδαίμων"));
        // The right box is not revealed; it keeps the form it matched.
        QCOMPARE(testing::answerBox(sheet, 1)->text(), QStringLiteral("Αθήναι"));
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(TestJudging)
#include "test_judging.moc"

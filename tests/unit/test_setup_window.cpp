// The set-up window: the group list, the two configuration lists, the settings and the failures.
#include "FakeServices.h"
#include "Probe.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "app/WindowFlow.h"
#include "core/platform/Files.h"
#include "core/shell/ExamSettings.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shell/SplashWindow.h"

#include "ui/exam/ExamSheet.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Cue;
using platform::RuntimeError;

namespace {

// The program is built from the folder first; the references below bind to its members because
// program is declared before them, so their order must not change.
struct Opened
{
    explicit Opened(const testing::ProgramFolder &folder) : program(folder)
    {
        // Opened as the student opens it: "CONTINUAR" on the splash window.
        testing::control<QPushButton>(*flow.splash(), "continueButton")->click();
        // The earliest cue played is dropped, so each test's cue list starts with what the set-up
        // window played, Cue::List first.
        fake.cues.played.erase(fake.cues.played.begin());
    }

    // Null when opening failed, as the failures test checks.
    setup::SetupWindow *form() const { return flow.setup(); }
    // The items' shown text, which can differ from the folders' own bytes.
    QStringList groups() const
    {
        QStringList list;
        for (int i = 0; i < testing::control<QListWidget>(*form(), "groupList")->count(); ++i)
            list.append(testing::control<QListWidget>(*form(), "groupList")->item(i)->text());
        return list;
    }
    static QStringList entries(const QComboBox *combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list.append(combo->itemText(i));
        return list;
    }

    testing::Program program;
    testing::FakeServices &fake = program.fake;
    shell::ExamSettings &settings = program.settings;
    app::WindowFlow &flow = program.flow;
};

} // namespace

class TestSetupWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test; tests that set another default locale are reset here before the next
    // one.
    void init() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void loadsGroupsListsAndSettings()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3, {"10", "20", "30"}, {"25 preguntas", "5"});
        // Made out of order and in mixed case, to check the order the list shows.
        for (const char *name : {"b", "A", "c"})
            folder.makeFolder(QStringLiteral("Preguntas/") + QLatin1String(name));
        // A plain file in Preguntas shows no entry: only folders become groups.
        folder.writeBytes("Preguntas/suelto.txt", "x");
        Opened opened(folder);

        QVERIFY(opened.form());
        // Sorted ignoring case: a case-sensitive order would put "Grupo" before "b".
        QCOMPARE(opened.groups(), (QStringList{"A", "b", "c", "Grupo"}));
        QCOMPARE(testing::control<QListWidget>(*opened.form(), "groupList")->currentRow(), 0);
        QCOMPARE(opened.settings.questionGroup, QByteArray("A"));
        QCOMPARE(opened.fake.cues.played, std::vector<Cue>{Cue::List});
        QCOMPARE(Opened::entries(testing::control<QComboBox>(*opened.form(), "minutesCombo")),
                 (QStringList{"10", "20", "30"}));
        QCOMPARE(testing::control<QComboBox>(*opened.form(), "minutesCombo")->currentText(), "10");
        // The combo keeps the whole line "25 preguntas" while the setting takes its leading
        // number, 25.
        QCOMPARE(testing::control<QComboBox>(*opened.form(), "countCombo")->currentText(), "25 preguntas");
        QCOMPARE(opened.settings.examMinutes, 10);
        QCOMPARE(opened.settings.questionCount, 25);
        QVERIFY(opened.fake.dialogs.errors.empty());
        // hasFocus is false while the window is not active, so being the window's focus widget is
        // accepted too.
        QVERIFY(testing::control<QPushButton>(*opened.form(), "acceptButton")->hasFocus()
                || opened.form()->focusWidget() == testing::control<QPushButton>(*opened.form(), "acceptButton"));
    }

    void choicesUpdateSettings()
    {
        testing::ProgramFolder folder;
        // An empty line gives 0 minutes, "7,5 minutos" gives 7, and "&H20" gives 2 * 16 = 32
        // questions.
        folder.writeStandardData(3, {"10", "", "7,5 minutos"}, {"10", "&H20", "40000"});
        folder.makeFolder("Preguntas/Otro");
        Opened opened(folder);
        setup::SetupWindow *form = opened.form();

        // The arrow keys in a combo box's text field choose the next entry.
        testing::control<QComboBox>(*form, "minutesCombo")->setFocus();
        // Down moves from "10" to the empty entry at index 1.
        QTest::keyClick(testing::control<QComboBox>(*form, "minutesCombo"), Qt::Key_Down);
        QCOMPARE(testing::control<QComboBox>(*form, "minutesCombo")->currentText(), "");
        QCOMPARE(opened.settings.examMinutes, 0);
        QTest::keyClick(testing::control<QComboBox>(*form, "minutesCombo"), Qt::Key_Down);
        QCOMPARE(opened.settings.examMinutes, 7); // the leading number stops at the comma

        // A choice from the list, as the mouse makes it.
        QComboBox *counts = testing::control<QComboBox>(*form, "countCombo");
        counts->setCurrentIndex(1);
        // setCurrentIndex alone emits no activated signal, so it is emitted by hand as a mouse
        // choice would; the setting follows only then.
        Q_EMIT counts->activated(1);
        QCOMPARE(opened.settings.questionCount, 32);
        counts->setCurrentIndex(2);
        Q_EMIT counts->activated(2);
        // 40000 is beyond 16 bits yet kept as a count; the 3000000000 of the huge-count failure,
        // beyond 2147483647, is not.
        QCOMPARE(opened.settings.questionCount, 40000);

        // Moving through the groups plays the cue at every step.
        testing::control<QListWidget>(*form, "groupList")->setFocus();
        // The groups are Grupo then Otro, so one step down selects Otro and plays Cue::List again.
        QTest::keyClick(testing::control<QListWidget>(*form, "groupList"), Qt::Key_Down);
        QCOMPARE(opened.settings.questionGroup, QByteArray("Otro"));
        QCOMPARE(opened.fake.cues.played, (std::vector<Cue>{Cue::List, Cue::List}));
    }

    void typedTextReachesNoSetting()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3, {"10", "20"}, {"5", "15"});
        Opened opened(folder);
        QLineEdit *edit = testing::control<QComboBox>(*opened.form(), "minutesCombo")->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, "20");
        // Neither the typed text nor Return reaches the setting, which stays 10, and no entry is
        // added.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(opened.settings.examMinutes, 10);
        QCOMPARE(testing::control<QComboBox>(*opened.form(), "minutesCombo")->count(), 2);
    }

    void firstMinutesLineReadWhole_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("error");
        // Only the first minutes line is read whole in the default locale and then rounded: "7,5"
        // is 7.5, which ties to the even 8; "6.5" in en_US ties to 6.
        QTest::addRow("spanish half rounds to even") << "es_ES" << "7,5" << 8 << 0;
        QTest::addRow("english point") << "en_US" << "6.5" << 6 << 0;
        QTest::addRow("words after the number") << "es_ES" << "30 minutos" << 0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("empty first line") << "es_ES" << "" << 0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("too large") << "es_ES" << "40000" << 0 << int(RuntimeError::Overflow);
        // clang-format on
    }
    void firstMinutesLineReadWhole()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        QFETCH(int, minutes);
        QFETCH(int, error);
        // The program reads with this default locale; init restores Spanish before the next row.
        QLocale::setDefault(QLocale(locale));
        testing::ProgramFolder folder;
        folder.writeStandardData(1, {first, "10"});
        Opened opened(folder);
        if (error == 0) {
            QVERIFY(opened.fake.dialogs.errors.empty());
            QCOMPARE(opened.settings.examMinutes, minutes);
        } else {
            QCOMPARE(opened.fake.dialogs.errors.size(), std::size_t(1));
            QCOMPARE(int(opened.fake.dialogs.errors[0].number()), error);
            // endings records each exit status asked for; a single 1 means the program ended on
            // the failure.
            QCOMPARE(opened.fake.process.endings, std::vector<int>{1});
        }
    }

    // Each failure shows the error box, ends the program with a non-zero status and
    // leaves no set-up window behind.
    void failures_data()
    {
        // Each layout breaks, in one way, the folder built by writeStandardData(2).
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("listCuePlayed");
        // The first two break the group folders, and those rows expect no List cue played before
        // the error box.
        QTest::addRow("no Preguntas folder") << "no-preguntas" << int(RuntimeError::PathNotFound) << false;
        QTest::addRow("no group") << "no-groups" << int(RuntimeError::InvalidIndex) << false;
        QTest::addRow("no minutes list") << "no-tiempo" << int(RuntimeError::FileNotFound) << true;
        // An empty question list has no first line to read, hence InputPastEndOfFile.
        QTest::addRow("empty question list") << "empty-preguntas" << int(RuntimeError::InputPastEndOfFile) << true;
        // 3000000000 is beyond the 32-bit maximum of 2147483647.
        QTest::addRow("question count too large") << "huge-count" << int(RuntimeError::Overflow) << true;
        // With no carriage returns the minutes file is one line holding line feeds, which whole
        // conversion rejects.
        QTest::addRow("lf-only minutes list") << "lf-tiempo" << int(RuntimeError::TypeMismatch) << true;
        // 10 MiB of '7' followed by " x": the words after the number decide the error, not the
        // length of the line.
        QTest::addRow("10 MB single line") << "big-line" << int(RuntimeError::TypeMismatch) << true;
    }
    void failures()
    {
        QFETCH(QString, layout);
        QFETCH(int, error);
        QFETCH(bool, listCuePlayed);
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        if (layout == "no-preguntas")
            QDir(QFile::decodeName(folder.path() + "/Preguntas")).removeRecursively();
        if (layout == "no-groups")
            QDir(QFile::decodeName(folder.path() + "/Preguntas/Grupo")).removeRecursively();
        if (layout == "no-tiempo")
            QFile::remove(QFile::decodeName(folder.path() + "/configuracion/tiempo.txt"));
        if (layout == "empty-preguntas")
            folder.writeBytes("configuracion/preguntas.txt", QByteArray());
        if (layout == "huge-count")
            folder.writeLines("configuracion/preguntas.txt", {"3000000000"});
        if (layout == "lf-tiempo")
            folder.writeBytes("configuracion/tiempo.txt", "10\n20\n30\n");
        if (layout == "big-line")
            folder.writeBytes("configuracion/tiempo.txt", QByteArray(10 * 1024 * 1024, '7') + " x\r\n");

        Opened opened(folder);
        // On any failure no set-up window exists afterwards.
        QCOMPARE(opened.form(), nullptr);
        QCOMPARE(opened.fake.dialogs.errors.size(), std::size_t(1));
        QCOMPARE(int(opened.fake.dialogs.errors[0].number()), error);
        QCOMPARE(opened.fake.process.endings, std::vector<int>{1});
        QCOMPARE(opened.fake.cues.played.size(), std::size_t(listCuePlayed ? 1 : 0));
    }

    void groupFolderNameThatIsNotUtf8()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        // A folder copied from an older system, its name in Windows-1252 bytes.
        const QByteArray raw = folder.path()
            + "/Preguntas/Geograf\xED"
              "a";
        // mkdir takes the raw bytes, bypassing Qt's file name encoding, so the name on disk is
        // exactly these bytes.
        QCOMPARE(::mkdir(raw.constData(), 0700), 0);
        Opened opened(folder);
        QVERIFY(opened.fake.dialogs.errors.empty());
        // The list shows the decoded name, sorted with the other group.
        QCOMPARE(opened.groups(), (QStringList{"Geografía", "Grupo"}));
        // The folder's own bytes are handed on, not the name shown.
        QCOMPARE(opened.settings.questionGroup,
                 QByteArray("Geograf\xED"
                            "a"));
    }

    // A folder named by the single byte C0 and one named "À" in UTF-8 both show as "À":
    // each entry must open its own folder, whose questions are otherwise never reached.
    void groupsThatShowTheSameNameOpenTheirOwnFolders()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(0);
        const QByteArray windows1252 = "\xC0";
        const QByteArray utf8 = "\xC3\x80";
        for (const QByteArray &name : {windows1252, utf8}) {
            const QByteArray group = folder.path() + "/Preguntas/" + name;
            QCOMPARE(::mkdir(group.constData(), 0700), 0);
            // Written by the bytes of its path, which no file name encoding may change.
            const QByteArray question = "P\r\nB\r\nde " + name.toHex() + "\r\nR\r\n";
            // POSIX calls on the raw path keep any file name encoding from changing its bytes.
            const int fd = ::open((group + "/q.txt").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, question.constData(), std::size_t(question.size())), ssize_t(question.size()));
            ::close(fd);
        }
        // The two different byte names show alike; identical names, and names differing only in
        // case, do not count.
        QVERIFY(platform::namesShowAlike(windows1252, utf8));
        QVERIFY(!platform::namesShowAlike(utf8, utf8));
        QVERIFY(!platform::namesShowAlike("a", "A"));

        QStringList questionsOpened;
        // Entries 1 and 2 are the two folders that show alike, after Grupo at 0; each run opens
        // the program afresh.
        for (int entry : {1, 2}) {
            Opened opened(folder);
            QCOMPARE(opened.groups(), (QStringList{"Grupo", "À", "À"}));
            testing::control<QListWidget>(*opened.form(), "groupList")->setCurrentRow(entry);
            // Accept opens the exam sheet for the selected entry, and Start below draws its
            // questions: one row, as each folder holds one question file.
            testing::control<QPushButton>(*opened.form(), "acceptButton")->click();
            exam::ExamSheet *sheet = opened.flow.examSheet();
            QVERIFY(sheet);
            testing::control<QPushButton>(*sheet, "startButton")->click();
            QCOMPARE(sheet->model().rowCount(), 1);
            questionsOpened.append(testing::questionBox(*sheet, 1)->toPlainText());
        }
        // The test does not fix which entry maps to which folder, so the texts are sorted: two
        // different texts prove each entry opened its own folder.
        questionsOpened.sort();
        QCOMPARE(questionsOpened, (QStringList{"de c0", "de c380"}));
    }

    void lfOnlyQuestionListRunsNumbersTogether()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        // Without carriage returns the three numbers form one line, which becomes the only entry
        // and reads, skipping the line feeds, as 123.
        folder.writeBytes("configuracion/preguntas.txt", "1\n2\n3\n");
        Opened opened(folder);
        QCOMPARE(testing::control<QComboBox>(*opened.form(), "countCombo")->count(), 1);
        QCOMPARE(opened.settings.questionCount, 123);
    }

    void shownOnceAndClosingEndsTheProgram()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        Opened opened(folder);
        setup::SetupWindow *first = opened.form();
        // A second CONTINUAR shows the same window again without reloading it: the group list
        // still holds one entry, and only Cue::Continuar is added.
        testing::control<QPushButton>(*opened.flow.splash(), "continueButton")->click();
        QCOMPARE(opened.form(), first);
        QCOMPARE(testing::control<QListWidget>(*first, "groupList")->count(), 1);
        QCOMPARE(opened.fake.cues.played, (std::vector<Cue>{Cue::List, Cue::Continuar}));

        first->close();
        // Closing the set-up window ends the program with status 0.
        QCOMPARE(opened.fake.process.endings, std::vector<int>{0});
    }

    void acceptPlaysItsCueAndOpensTheSheetOnce()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        Opened opened(folder);
        QTest::mouseClick(testing::control<QPushButton>(*opened.form(), "acceptButton"), Qt::LeftButton);
        QCOMPARE(opened.fake.cues.played, (std::vector<Cue>{Cue::List, Cue::Continuar}));
        QVERIFY(opened.flow.examSheet());
        QVERIFY(opened.flow.examSheet()->isVisible());
        // The drawn sheet fixes the number of questions for the rest of the program.
        QVERIFY(!testing::control<QComboBox>(*opened.form(), "countCombo")->isEnabled());
        QVERIFY(testing::control<QComboBox>(*opened.form(), "minutesCombo")->isEnabled());
        QWidget *sheet = reinterpret_cast<QWidget *>(opened.flow.examSheet());
        // A second Accept plays its cue again, making three cues, but opens no new sheet.
        QTest::mouseClick(testing::control<QPushButton>(*opened.form(), "acceptButton"), Qt::LeftButton);
        QCOMPARE(reinterpret_cast<QWidget *>(opened.flow.examSheet()), sheet);
        QCOMPARE(opened.fake.cues.played.size(), std::size_t(3));
    }
};

// Widgets need a full QApplication, hence QTEST_MAIN rather than the guiless form.
QTEST_MAIN(TestSetupWindow)
#include "test_setup_window.moc"

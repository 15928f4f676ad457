// Loading the exam sheet: its place, the clock figures, the top mark, the question folder and the reset state.
#include "ExamModelAccess.h"
#include "ExamSheet.h"
#include "Probe.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using testing::ExamSheet;

namespace {

// The working folder for one test, put back afterwards.
class WorkingFolder
{
public:
    // The current folder is saved before the switch and restored by the destructor; copies are
    // deleted so the restore happens just once.
    explicit WorkingFolder(const QString &path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString m_previous;
};

// Names come in list order, so a comparison also checks the order the list keeps.
QStringList fileNames(const platform::FileList &list)
{
    QStringList names;
    for (const platform::DirEntry &entry : list.entries)
        names.append(entry.name);
    return names;
}

// The names of a row family's members on the sheet.
QStringList membersOf(const exam::ExamSheet &form, const QString &family)
{
    // findChildren searches every depth below the sheet, and matching is by prefix, so
    // 'rowNumber_' picks up each row's number label.
    QStringList names;
    for (const QWidget *child : testing::control<QWidget>(form, "sheet")->findChildren<QWidget *>())
        if (child->objectName().startsWith(family))
            names.append(child->objectName());
    return names;
}

} // namespace

class TestExamLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAsLaidOut()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        exam::ExamSheet &form = *sheet.form;
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        // The window's size in twips over 15 twips a pixel: 11385/15 = 759 by 8460/15 = 564
        // pixels.
        QCOMPARE(form.size(), QSize(11385 / 15, 8460 / 15));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(testing::control<QTimer>(form, "clockTimer")->interval(), 1000);
        QCOMPARE(testing::control<QTimer>(form, "pictureTimer")->interval(), 250);
        // The sheet lies inside the viewport's border, which it never covers.
        QCOMPARE(testing::control<QWidget>(form, "sheet")->parentWidget()->parentWidget(),
                 testing::control<QFrame>(form, "viewport"));
        // 120 and 720 twips are 8 and 48 pixels, and the one extra pixel each way is the
        // viewport's border, giving (9, 49).
        QCOMPARE(testing::control<QWidget>(form, "sheet")->mapTo(&form, QPoint(0, 0)),
                 QPoint(120 / 15 + 1, 720 / 15 + 1));
        // The sheet's parent fills the viewport's contents rectangle exactly, the area inside its
        // frame.
        QCOMPARE(testing::control<QWidget>(form, "sheet")->parentWidget()->geometry(),
                 testing::control<QFrame>(form, "viewport")->contentsRect());
        QCOMPARE(testing::control<QWidget>(form, "sheet")->palette().color(QPalette::Window), QColor(Qt::white));
        // Row 0 is a template: its number, question and answer boxes are hidden, though they
        // already carry the texts '1-' and '?'.
        for (QWidget *member : {static_cast<QWidget *>(testing::rowNumber(form, 0)),
                                static_cast<QWidget *>(testing::questionBox(form, 0)),
                                static_cast<QWidget *>(testing::answerBox(form, 0))})
            QVERIFY2(member->isHidden(), qPrintable(member->objectName()));
        QCOMPARE(testing::answerBox(form, 0)->text(), QStringLiteral("?"));
        QCOMPARE(testing::rowNumber(form, 0)->text(), QStringLiteral("1-"));
        QCOMPARE(testing::control<QLabel>(form, "questionHeading")->text(), QStringLiteral("PREGUNTA"));
        QCOMPARE(testing::control<QLabel>(form, "answerHeading")->text(), QStringLiteral("RESPUESTA"));
        QCOMPARE(testing::control<QPushButton>(form, "startButton")->text(), QStringLiteral("Inicio"));
        // The picture buttons carry pictures of their designed sizes.
        QCOMPARE(testing::control<QPushButton>(form, "markButton")->iconSize(), QSize(36, 36));
        QCOMPARE(testing::control<QPushButton>(form, "leaveButton")->iconSize(), QSize(28, 29));
        QCOMPARE(testing::control<QPushButton>(form, "scrollUpButton")->iconSize(), QSize(69, 144));
        QCOMPARE(testing::control<QPushButton>(form, "scrollDownButton")->iconSize(), QSize(69, 139));
        QVERIFY(!testing::control<QPushButton>(form, "scrollDownButton")->icon().isNull());
    }

    // Pixels are rounded to the nearest: in the second row the height difference 0 halves to 0,
    // and less 200 gives -200 twips, -13.3 pixels, -13; in the third, -1000 halves to -500, less
    // 200 gives -700 twips, -46.7 pixels, -47.
    void placement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("pixels");
        // Twips 500 and 300 lie at pixels 33.3 and 20.
        QTest::addRow("1000 twips larger each way") << QSize(11385 + 1000, 8460 + 1000) << QPoint(33, 20);
        // (501 \ 2) = 250 twips, pixel 16.7; the top is raised above the centre.
        QTest::addRow("501 twips wider, same height") << QSize(11385 + 501, 8460) << QPoint(17, -13);
        // Differences of -1000 halve to -500, then the top goes 200 higher.
        QTest::addRow("smaller than the window") << QSize(11385 - 1000, 8460 - 1000) << QPoint(-33, -47);
    }
    void placement()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, pixels);
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        // The fake screen's size is set before load so that load sees it.
        sheet.fake.screen.size = screen;
        sheet.form->load();
        QCOMPARE(sheet.form->pos(), pixels);
    }

    // Seconds are minutes times 60. Every row with nonzero seconds fits step = 2580 / seconds
    // rounded down: 2580/600 = 4.3 gives 4, 2580/1320 = 1.95 gives 1, 2580/2640 gives 0, and
    // 2580/-600 = -4.3 gives -5.
    void clockFigures_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("step");
        QTest::addRow("1") << 1 << "1 min" << 60 << 43;
        QTest::addRow("10") << 10 << "10 min" << 600 << 4;
        QTest::addRow("15") << 15 << "15 min" << 900 << 2;
        QTest::addRow("21") << 21 << "21 min" << 1260 << 2;
        QTest::addRow("22") << 22 << "22 min" << 1320 << 1;
        QTest::addRow("43") << 43 << "43 min" << 2580 << 1;
        QTest::addRow("44") << 44 << "44 min" << 2640 << 0;
        QTest::addRow("45") << 45 << "45 min" << 2700 << 0;
        QTest::addRow("546, the last that fits") << 546 << "546 min" << 32760 << 0;
        // 546 × 60 = 32760 fits within 32767, while 547 × 60 = 32820 passes it, and both seconds
        // and step are then 0, as they are for -547.
        QTest::addRow("547 overflows") << 547 << "547 min" << 0 << 0;
        QTest::addRow("zero") << 0 << "0 min" << 0 << 0;
        // A negative length runs the picture leftwards, rounded down.
        QTest::addRow("-1") << -1 << "-1 min" << -60 << -43;
        QTest::addRow("-10") << -10 << "-10 min" << -600 << -5;
        QTest::addRow("-547 overflows") << -547 << "-547 min" << 0 << 0;
    }
    void clockFigures()
    {
        QFETCH(int, minutes);
        QFETCH(QString, caption);
        QFETCH(int, seconds);
        QFETCH(int, step);
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        // Minutes are narrowed to std::int16_t, the type passed to the sheet.
        ExamSheet sheet(folder, std::int16_t(minutes), QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        sheet.form->load();
        QCOMPARE(testing::control<QLabel>(*sheet.form, "lengthLabel")->text(), caption);
        QCOMPARE(int(testing::ExamModelAccess::secondsLeft(sheet.form->model())), seconds);
        QCOMPARE(int(testing::ExamModelAccess::pictureStep(sheet.form->model())), step);
        // Later steps still ran: the questions are drawn.
        QCOMPARE(sheet.settings.questionCount, 3);
        QCOMPARE(testing::ExamModelAccess::questionFiles(*sheet.form).count(), 3);
    }

    // No file keeps the default 10, while a file that yields no number gives 0. The first line is
    // read as a number after leading blanks, stopping at the first non-digit ('   12 puntos' gives
    // 12); halves round to even (7.5 to 8, 6.5 to 6); a value past 32767 leaves 0; and the name is
    // matched whatever its case.
    void topMark_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("topMark");
        QTest::addRow("no file") << QString() << QByteArray() << 10;
        QTest::addRow("8") << "configuracion/notamasalta.txt" << QByteArray("8\r\n") << 8;
        QTest::addRow("10") << "configuracion/notamasalta.txt" << QByteArray("10\r\n") << 10;
        QTest::addRow("7.5 rounds to even 8") << "configuracion/notamasalta.txt" << QByteArray("7.5\r\n") << 8;
        QTest::addRow("6.5 rounds to even 6") << "configuracion/notamasalta.txt" << QByteArray("6.5\r\n") << 6;
        QTest::addRow("blanks, number, word")
            << "configuracion/notamasalta.txt" << QByteArray("   12 puntos\r\n") << 12;
        QTest::addRow("letters first") << "configuracion/notamasalta.txt" << QByteArray("diez\r\n") << 0;
        QTest::addRow("empty file") << "configuracion/notamasalta.txt" << QByteArray() << 0;
        // Only the first line is read, so 'nota' there gives 0 even though a 9 follows.
        QTest::addRow("second line never read") << "configuracion/notamasalta.txt" << QByteArray("nota\r\n9\r\n") << 0;
        QTest::addRow("no line end") << "configuracion/notamasalta.txt" << QByteArray("5") << 5;
        QTest::addRow("largest 16-bit") << "configuracion/notamasalta.txt" << QByteArray("32767\r\n") << 32767;
        QTest::addRow("out of range leaves 0") << "configuracion/notamasalta.txt" << QByteArray("40000\r\n") << 0;
        // A negative number is kept as it is.
        QTest::addRow("negative") << "configuracion/notamasalta.txt" << QByteArray("-3\r\n") << -3;
        QTest::addRow("name in capitals") << "configuracion/NOTAMASALTA.TXT" << QByteArray("8\r\n") << 8;
        QTest::addRow("folder and name in mixed case") << "Configuracion/NotaMasAlta.Txt" << QByteArray("7\r\n") << 7;
        // A folder named notamasalta.txt counts as no file, so the default 10 stays.
        QTest::addRow("a folder of that name is no file")
            << "configuracion/notamasalta.txt/x" << QByteArray("8\r\n") << 10;
    }
    void topMark()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, topMark);
        testing::ProgramFolder folder;
        // Only the questions: the top-mark file's folder may be spelt in any case.
        for (const char *name : {"q1.txt", "q2.txt", "q3.txt"})
            folder.writeLines(QStringLiteral("Preguntas/Grupo/") + QLatin1String(name), {QStringLiteral("x")});
        // Without a file name no top-mark file is written, which is the 'no file' row.
        if (!file.isEmpty())
            folder.writeBytes(file, bytes);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        sheet.form->load();
        QCOMPARE(int(testing::ExamModelAccess::topMark(sheet.form->model())), topMark);
        // No row, however malformed its file, opens an error box.
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    void loadResetsTheStateAndLeavesOnlyTheHeadings()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(5);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({4, 0, 2}, 5));
        exam::ExamSheet &form = *sheet.form;
        // Stale model values and running timers are set up before load, so the checks below show
        // load clearing each of them.
        testing::ExamModelAccess::setLeftovers(testing::ExamModelAccess::model(form), 7, 6, 5, true, 400);
        testing::control<QTimer>(form, "clockTimer")->start();
        testing::control<QTimer>(form, "pictureTimer")->start();
        form.load();

        QCOMPARE(form.model().currentRow(), 0);
        QCOMPARE(int(testing::ExamModelAccess::highlightedRow(form.model())), 0);
        QCOMPARE(testing::ExamModelAccess::correctCount(form.model()), 0);
        QVERIFY(!testing::ExamModelAccess::answerEntered(form.model()));
        QCOMPARE(form.model().pictureLeft(), 0);
        QVERIFY(!testing::control<QTimer>(form, "clockTimer")->isActive());
        QVERIFY(!testing::control<QTimer>(form, "pictureTimer")->isActive());
        // Load seeds the random source exactly once.
        QCOMPARE(sheet.fake.random.seeds, 1);

        QCOMPARE(testing::control<QLabel>(form, "lengthLabel")->text(), QStringLiteral("20 min"));
        QVERIFY(testing::control<QLabel>(form, "clockLabel")->text().isEmpty());
        QVERIFY(testing::control<QLabel>(form, "countLabel")->text().isEmpty());
        QVERIFY(testing::control<QLabel>(form, "markLabel")->text().isEmpty());
        QVERIFY(testing::control<QLabel>(form, "bannerLabel")->text().isEmpty());
        QVERIFY(!testing::control<QPushButton>(form, "startButton")->isHidden());
        QVERIFY(testing::control<platform::AnimatedPicture>(form, "progressPicture")->isHidden());
        // The progress picture is hidden and holds no movie after load.
        QVERIFY(!testing::control<platform::AnimatedPicture>(form, "progressPicture")->movie());
        // Only the template row exists, and the questions are already drawn.
        for (const QString &family : {QStringLiteral("rowNumber_"), QStringLiteral("questionBox_"),
                                      QStringLiteral("answerBox_"), QStringLiteral("rowRule_")})
            QCOMPARE(membersOf(form, family), QStringList{family + QStringLiteral("0")});
        // The slots follow the scripted positions 4, 0, 2, drawn from the five files.
        QCOMPARE(testing::ExamModelAccess::drawn(form.model()).at(0), 4);
        QCOMPARE(testing::ExamModelAccess::drawn(form.model()).at(1), 0);
        QCOMPARE(testing::ExamModelAccess::drawn(form.model()).at(2), 2);
        // The template row's rule already reaches 10170 after load.
        QCOMPARE(testing::rowRule(form, 0)->x2(), 10170.0f);
        // Loading plays no cue and shows no error.
        QVERIFY(sheet.fake.cues.played.empty());
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    // Started from some other folder, the sheet still draws from the groups the
    // set-up window lists, under the program folder.
    void questionsComeFromTheProgramFolder()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        testing::ProgramFolder elsewhere;
        // The working folder holds seven standard files plus zz.txt under a lower-case group path;
        // none of them may appear in the list.
        elsewhere.writeStandardData(7);
        elsewhere.writeLines(QStringLiteral("preguntas/Grupo/zz.txt"), {QStringLiteral("x")});
        // For the rest of the test, the current folder is the other one.
        WorkingFolder working(QString::fromLocal8Bit(elsewhere.path()));

        // Ten are asked from three files, so the count is lowered to 3.
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 10, testing::drawing({2, 0, 1}, 3));
        sheet.form->load();
        QCOMPARE(fileNames(testing::ExamModelAccess::questionFiles(*sheet.form)),
                 QStringList({QStringLiteral("q01.txt"), QStringLiteral("q02.txt"), QStringLiteral("q03.txt")}));
        // The entries carry paths under the program folder, not the working one.
        QVERIFY(testing::ExamModelAccess::questionFiles(*sheet.form).entries.front().path.startsWith(folder.path()));
        QCOMPARE(sheet.settings.questionCount, 3);
    }

    void groupFolderMatchedWhateverItsCase()
    {
        testing::ProgramFolder folder;
        folder.writeLines(QStringLiteral("preguntas/Historia/b.txt"), {QStringLiteral("1")});
        folder.writeLines(QStringLiteral("preguntas/Historia/A.txt"), {QStringLiteral("1")});
        // Group 'HISTORIA' finds the folder 'Historia', and the list keeps A.txt before b.txt;
        // five asked from two files lowers the count to 2.
        ExamSheet sheet(folder, 20, QStringLiteral("HISTORIA"), 5, testing::drawing({1, 0}, 2));
        sheet.form->load();
        QCOMPARE(fileNames(testing::ExamModelAccess::questionFiles(*sheet.form)),
                 QStringList({QStringLiteral("A.txt"), QStringLiteral("b.txt")}));
        QCOMPARE(sheet.settings.questionCount, 2);
    }

    // A group folder that cannot be opened gives no questions, never some other folder's files.
    void missingGroupFolderGivesNoQuestions_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addRow("no such group") << "Nada";
        QTest::addRow("no group named") << "";
    }
    void missingGroupFolderGivesNoQuestions()
    {
        QFETCH(QString, group);
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        // Plain files beside the groups, and a same-named group in the working folder.
        folder.writeLines(QStringLiteral("Preguntas/suelta.txt"), {QStringLiteral("x")});
        testing::ProgramFolder elsewhere;
        elsewhere.writeLines(QStringLiteral("preguntas/Nada/q.txt"), {QStringLiteral("x")});
        elsewhere.writeLines(QStringLiteral("suelta.txt"), {QStringLiteral("x")});
        WorkingFolder working(QString::fromLocal8Bit(elsewhere.path()));

        // Neither 'Nada', which exists only in the working folder, nor an empty group name, which
        // must not fall back to Preguntas itself with its loose suelta.txt, yields any file.
        ExamSheet sheet(folder, 20, group, 10, testing::drawing({0}, 1));
        sheet.form->load();
        QCOMPARE(testing::ExamModelAccess::questionFiles(*sheet.form).count(), 0);
        QCOMPARE(sheet.settings.questionCount, 0);
        // No random number is used when there is nothing to draw.
        QCOMPARE(sheet.fake.random.position, std::size_t(0));
        // The steps after the failed one still ran.
        QCOMPARE(int(testing::ExamModelAccess::topMark(sheet.form->model())), 10);
        QCOMPARE(testing::rowRule(*sheet.form, 0)->x2(), 10170.0f);
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    // Loading draws from the group's files once the list points at them.
    void loadDrawsFromTheGroup()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(6);
        // The scripted 2 repeats and is drawn again, so the slots are 5, 2, 0, 4, 1, 3; ten asked
        // from six files lowers the count to 6.
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 10, testing::drawing({5, 2, 2, 0, 4, 1, 3}, 6));
        sheet.form->load();
        QCOMPARE(sheet.settings.questionCount, 6);
        QCOMPARE(testing::ExamModelAccess::drawn(sheet.form->model()).at(0), 5);
        QCOMPARE(testing::ExamModelAccess::drawn(sheet.form->model()).at(1), 2);
        QCOMPARE(testing::ExamModelAccess::drawn(sheet.form->model()).at(2), 0);
        QCOMPARE(testing::ExamModelAccess::drawn(sheet.form->model()).at(5), 3);
        QCOMPARE(sheet.fake.random.seeds, 1);
    }
};

// QTEST_MAIN, because the sheet is a widget.
QTEST_MAIN(TestExamLoad)
#include "test_exam_load.moc"

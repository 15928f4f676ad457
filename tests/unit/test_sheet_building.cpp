// "Inicio": the question files read into the rows, the rows' places and looks, the sheet's height, the start.
#include "ExamSheet.h"
#include "Probe.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using testing::ExamSheet;

namespace {

// The smallest animated-picture file: one white pixel.
const QByteArray tinyGif
    = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90400000000002c0000000001000100"
                          "0002024401003b");

// Builds the path of the n-th question file, padding n to two digits with zeros. For example, n =
// 2 gives "Preguntas/Grupo/q02.txt". The expected texts "Question 02?" and "A02" used in these
// tests match that numbering.
QString questionFile(int n)
{
    return QStringLiteral("Preguntas/Grupo/q%1.txt").arg(n, 2, 10, QLatin1Char('0'));
}

// Remembers how many rows stood when the cue started.
class CueWatch : public platform::Cues
{
public:
    // Records each cue together with the model's row count at that moment, or -1 while no form is
    // attached. This lets a test tell whether the cue started before or after the rows were built.
    void play(platform::Cue cue) override
    {
        played.push_back(cue);
        rowsAtCue.push_back(form ? form->model().rowCount() : -1);
    }
    // Set only after the form exists, because the form is built with services that already hold
    // this watch.
    const exam::ExamSheet *form = nullptr;
    std::vector<platform::Cue> played;
    std::vector<int> rowsAtCue;
};

// The three texts of one model row, copied out so a test can compare them after the sheet has
// moved on.
struct RowText
{
    QString banner;
    QString question;
    QString key;
};

// Reads row r straight from the model rather than from the controls. Row 0 is the template row,
// whose texts are empty (rowsFollowTheDraw checks this).
RowText rowText(const exam::ExamSheet &form, int r)
{
    const exam::ExamRow &row = form.model().row(r);
    return {row.banner, row.question, row.key};
}

} // namespace

class TestSheetBuilding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three files and three rows drawn in order 0, 1, 2. The test checks each row's four controls:
    // names, places, texts and visibility. It then checks the sheet's height, the hidden template,
    // the start state and the progress picture.
    void threeRowsLaidOut()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        folder.writeBytes(QStringLiteral("gifs/6.gif"), tinyGif);
        // The draw {0, 1, 2} over three files gives row r the file numbered r.
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        exam::ExamSheet &form = *sheet.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sheet.start();

        // Rows are numbered from 1; index 0 is the template and is checked apart below.
        for (int r = 1; r <= 3; ++r) {
            const auto i = std::size_t(r);
            const QString n = QString::number(r);
            // The control found by its object name and the probe's accessor must be the same
            // widget. This makes the names "rowNumber_n", "questionBox_n", "answerBox_n" and
            // "rowRule_n" part of what is tested.
            QCOMPARE(testing::control<QWidget>(form, "sheet")->findChild<QLabel *>(QStringLiteral("rowNumber_") + n),
                     testing::rowNumber(form, i));
            QCOMPARE(testing::control<QWidget>(form, "sheet")
                         ->findChild<QPlainTextEdit *>(QStringLiteral("questionBox_") + n),
                     testing::questionBox(form, i));
            QCOMPARE(testing::control<QWidget>(form, "sheet")->findChild<QLineEdit *>(QStringLiteral("answerBox_") + n),
                     testing::answerBox(form, i));
            QCOMPARE(testing::control<QWidget>(form, "sheet")
                         ->findChild<platform::LineControl *>(QStringLiteral("rowRule_") + n),
                     testing::rowRule(form, i));

            // Each row is 1000 twips below the one before it. Row 1's question box sits at 1600,
            // row 2's at 2600 and row 3's at 3600. The number and answer box sit 240 lower, and
            // the rule 960 lower, so row 1's rule lies at 2560.
            const float questionTop = 600 + 1000 * r;
            QCOMPARE(platform::twipRect(testing::questionBox(form, i)).top, questionTop);
            QCOMPARE(platform::twipRect(testing::rowNumber(form, i)).top, questionTop + 240);
            QCOMPARE(platform::twipRect(testing::answerBox(form, i)).top, questionTop + 240);
            QCOMPARE(testing::rowRule(form, i)->y1(), questionTop + 960);
            QCOMPARE(testing::rowRule(form, i)->y2(), questionTop + 960);
            // The rule is horizontal, since y1 equals y2, and it spans from 120 to 10170 twips in
            // every row.
            QCOMPARE(testing::rowRule(form, i)->x1(), 120.0f);
            QCOMPARE(testing::rowRule(form, i)->x2(), 10170.0f);
            // The number label reads "r-", for example "2-". Each answer box starts at "?".
            QCOMPARE(testing::rowNumber(form, i)->text(), n + QStringLiteral("-"));
            QCOMPARE(testing::answerBox(form, i)->text(), QStringLiteral("?"));
            // All four members of each row must be visible, and a failure names the member that is
            // not.
            for (QWidget *member : {static_cast<QWidget *>(testing::rowNumber(form, i)),
                                    static_cast<QWidget *>(testing::questionBox(form, i)),
                                    static_cast<QWidget *>(testing::answerBox(form, i)),
                                    static_cast<QWidget *>(testing::rowRule(form, i))})
                QVERIFY2(member->isVisible(), qPrintable(member->objectName()));
        }
        // Across, every member stands where its template does.
        QCOMPARE(platform::twipRect(testing::rowNumber(form, 2)).left, 120.0f);
        // Across, the question box runs from 840 to 6735 twips (840 + 5895), and the answer box
        // starts at 6840.
        QCOMPARE(platform::twipRect(testing::questionBox(form, 2)).left, 840.0f);
        QCOMPARE(platform::twipRect(testing::answerBox(form, 2)).left, 6840.0f);
        QCOMPARE(platform::twipRect(testing::questionBox(form, 2)).width, 5895.0f);
        QCOMPARE(platform::twipRect(testing::questionBox(form, 2)).height, 855.0f);
        QCOMPARE(platform::twipRect(testing::answerBox(form, 2)).width, 3255.0f);
        QCOMPARE(platform::twipRect(testing::rowNumber(form, 2)).height, 615.0f);
        // Twips 3600 are pixel 240 on the sheet.
        QCOMPARE(testing::questionBox(form, 3)->geometry().topLeft(), QPoint(56, 240));

        // The height grows by 1000 twips per row from a base of 2455 (the height with no rows, see
        // noQuestionsStillStarts): 2455 + 3 × 1000 = 5455.
        QCOMPARE(platform::twipRect(testing::control<QWidget>(form, "sheet")).height, 5455.0f);
        QVERIFY(testing::control<QWidget>(form, "sheet")->isVisible());
        // The template's number, question and answer boxes are hidden, but its rule stays visible.
        QVERIFY(testing::rowNumber(form, 0)->isHidden());
        QVERIFY(testing::questionBox(form, 0)->isHidden());
        QVERIFY(testing::answerBox(form, 0)->isHidden());
        QVERIFY(testing::rowRule(form, 0)->isVisible());
        // Starting hides the start button and sets both the clock timer and the picture timer
        // running.
        QVERIFY(testing::control<QPushButton>(form, "startButton")->isHidden());
        QVERIFY(testing::control<QTimer>(form, "clockTimer")->isActive());
        QVERIFY(testing::control<QTimer>(form, "pictureTimer")->isActive());
        QCOMPARE(form.model().rowCount(), 3);
        // Exactly one cue plays on start, and no error dialog appears.
        QCOMPARE(sheet.fake.cues.played, std::vector<platform::Cue>{platform::Cue::Adelante});
        QVERIFY(sheet.fake.dialogs.errors.empty());

        // Because tinyGif was written to gifs/6.gif, the picture holds a valid movie. It stands at
        // the left edge, 7200 twips down.
        QVERIFY(testing::control<platform::AnimatedPicture>(form, "progressPicture")->isVisible());
        QVERIFY(testing::control<platform::AnimatedPicture>(form, "progressPicture")->movie());
        QVERIFY(testing::control<platform::AnimatedPicture>(form, "progressPicture")->movie()->isValid());
        QCOMPARE(platform::twipRect(testing::control<platform::AnimatedPicture>(form, "progressPicture")).top, 7200.0f);
        QCOMPARE(platform::twipRect(testing::control<platform::AnimatedPicture>(form, "progressPicture")).left, 0.0f);
    }

    // What reaches the screen, not what the controls would draw if asked: the rows
    // appear in the window with their pink answer boxes and the sheet's white around them.
    void rowsReachTheScreen()
    {
        // Unlike threeRowsLaidOut, this test loads and shows the form first and then clicks the
        // start button itself.
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        exam::ExamSheet &form = *sheet.form;
        form.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Processes pending events so painting happens, maps the offset into form coordinates, and
        // reads that pixel from a grab of the real window.
        const auto onScreen = [&form](QWidget *control, QPoint offset) {
            QCoreApplication::processEvents();
            const QPoint at = control->mapTo(&form, offset);
            return form.screen()->grabWindow(form.winId()).toImage().pixelColor(at);
        };
        // With integer division the point is (456 + 20, 2680 / 15 + 10) = (476, 188) in the sheet,
        // in the answer column. It is white before start because no row has been painted yet.
        const QColor before
            = onScreen(testing::control<QWidget>(form, "sheet"), QPoint(6840 / 15 + 20, (1840 + 840) / 15 + 10));
        QCOMPARE(before, QColor(Qt::white));
        QTest::mouseClick(testing::control<QPushButton>(form, "startButton"), Qt::LeftButton);
        // After the click, the answer boxes of rows 1 and 2 show their pink base colour on screen.
        QCOMPARE(onScreen(testing::answerBox(form, 2), QPoint(20, 10)), QColor(0xFF, 0xC0, 0xFF));
        QCOMPARE(onScreen(testing::answerBox(form, 1), QPoint(20, 10)), QColor(0xFF, 0xC0, 0xFF));
        // No answer box has the keys until the student enters a row.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(testing::answerBox(form, 1)->text(), QStringLiteral("?"));
    }

    // Each member is a copy of its template: font, colours, alignment, how it takes input.
    void rowsCopyTheirTemplates()
    {
        // Two rows are built, so row 2 can be compared with template row 0 attribute by attribute.
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({0, 1}, 2));
        sheet.start();
        const exam::ExamSheet &form = *sheet.form;

        const QLabel *number = testing::rowNumber(form, 2);
        // The number label takes the template's font, which is Arial 18 pt bold. It also takes a
        // dark blue text colour and a see-through background.
        QCOMPARE(number->font(), testing::rowNumber(form, 0)->font());
        QCOMPARE(number->font().family(), QStringLiteral("Arial"));
        QCOMPARE(number->font().pointSizeF(), 18.0);
        QVERIFY(number->font().bold());
        QCOMPARE(number->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x40));
        QVERIFY(number->testAttribute(Qt::WA_TranslucentBackground));

        const QPlainTextEdit *question = testing::questionBox(form, 2);
        // The question box uses 12 pt non-bold text and wraps at the widget's width. Its vertical
        // scroll bar is always shown. It stays editable, takes focus only by click, and Tab moves
        // focus on instead of inserting a tab.
        QCOMPARE(question->font().pointSizeF(), 12.0);
        QVERIFY(!question->font().bold());
        QCOMPARE(question->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(question->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!question->isReadOnly());
        QCOMPARE(question->focusPolicy(), Qt::ClickFocus);
        QVERIFY(question->tabChangesFocus());

        const QLineEdit *answer = testing::answerBox(form, 2);
        // The answer box is 18 pt bold and centred, and its base colour is the same pink that
        // rowsReachTheScreen reads off the screen. Its maximum length and focus policy must equal
        // the template's.
        QCOMPARE(answer->font().pointSizeF(), 18.0);
        QVERIFY(answer->font().bold());
        QCOMPARE(answer->alignment(), testing::answerBox(form, 0)->alignment());
        QVERIFY(answer->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(answer->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xFF));
        QCOMPARE(answer->maxLength(), testing::answerBox(form, 0)->maxLength());
        QVERIFY(!answer->isReadOnly());
        QCOMPARE(answer->focusPolicy(), testing::answerBox(form, 0)->focusPolicy());
    }

    // The draw {2, 0, 3} over four files takes zero-based positions to the files numbered from 1.
    // Row 1 gets q03, row 2 gets q01 and row 3 gets q04, while q02 is never read.
    void rowsFollowTheDraw()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(4);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({2, 0, 3}, 4));
        sheet.start();
        const exam::ExamSheet &form = *sheet.form;
        QCOMPARE(testing::questionBox(form, 1)->toPlainText(), QStringLiteral("Question 03?"));
        QCOMPARE(form.model().row(1).banner, QStringLiteral("Banner 03"));
        QCOMPARE(form.model().row(1).key, QStringLiteral("A03"));
        QCOMPARE(testing::questionBox(form, 2)->toPlainText(), QStringLiteral("Question 01?"));
        QCOMPARE(form.model().row(3).key, QStringLiteral("A04"));
        QVERIFY(form.model().row(0).banner.isEmpty());
        QVERIFY(form.model().row(0).key.isEmpty());
        // No fourth row was read.
        QCOMPARE(form.model().rowCount(), 3);
    }

    // The file format as these rows pin it down: lines end at CR or CRLF, and the first line is
    // read but not used. The next three lines give the banner, the question and the key. A read
    // past the end keeps the last line read, and bytes are decoded as Windows-1252 with blanks
    // kept.
    void readingRules_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        QTest::addRow("four lines") << QByteArray("1\r\nBanner\r\nQuestion?\r\nKey\r\n") << "Banner" << "Question?" << "Key";
        QTest::addRow("lines after the fourth ignored") << QByteArray("1\r\nB\r\nQ\r\nK\r\nfive\r\nsix\r\n") << "B" << "Q" << "K";
        QTest::addRow("no end after the last line") << QByteArray("1\r\nB\r\nQ\r\nK") << "B" << "Q" << "K";
        QTest::addRow("lone carriage returns end lines") << QByteArray("1\rB\rQ\rK") << "B" << "Q" << "K";
        // The key read finds the end of the file and keeps the previous line, "Q".
        QTest::addRow("three lines: the question is the key") << QByteArray("1\r\nB\r\nQ\r\n") << "B" << "Q" << "Q";
        // Both the question and the key reads find the end, so each keeps "B".
        QTest::addRow("two lines") << QByteArray("1\r\nB\r\n") << "B" << "B" << "B";
        QTest::addRow("empty banner and key") << QByteArray("1\r\n\r\nQ\r\n\r\n") << "" << "Q" << "";
        QTest::addRow("taken whole, blanks kept") << QByteArray("1\r\n  B \r\n\tQ  \r\n K\r\n") << "  B " << "\tQ  " << " K";
        // A line feed alone ends no line, so the whole file is one line and the first read takes
        // all of it. Every later read finds the end and keeps that same text.
        QTest::addRow("line feeds alone end nothing") << QByteArray("1\nB\nQ\nK\n") << "1\nB\nQ\nK\n" << "1\nB\nQ\nK\n" << "1\nB\nQ\nK\n";
        QTest::addRow("Windows-1252 text")
            << QByteArray("1\r\n\xbf\xf1?\r\n\xbf"
                          "Capital de Espa\xf1"
                          "a?\r\nMadrid\r\n")
            << QStringLiteral("¿ñ?") << QStringLiteral("¿Capital de España?") << "Madrid";
        // No line is ever read, so there is nothing to carry over and all three texts stay empty.
        QTest::addRow("empty file: nothing read yet") << QByteArray() << "" << "" << "";
        // clang-format on
    }
    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, banner);
        QFETCH(QString, question);
        QFETCH(QString, key);
        testing::ProgramFolder folder;
        folder.writeStandardData(0);
        // With no standard question files written, x.txt is the only file in the group, so draw
        // position 0 picks it.
        folder.writeBytes(QStringLiteral("Preguntas/Grupo/x.txt"), bytes);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 1, testing::drawing({0}, 1));
        sheet.start();
        const RowText row = rowText(*sheet.form, 1);
        QCOMPARE(row.banner, banner);
        QCOMPARE(row.question, question);
        QCOMPARE(row.key, key);
        // None of these shapes of file raises an error dialog.
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    // One holder carries the last line read from row to row.
    void lastLineCarriesOver_data()
    {
        // The first case writes q02 empty. The second writes it whole and deletes it after load()
        // but before the start click.
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("removed");
        QTest::addRow("empty second file") << QByteArray() << false;
        QTest::addRow("second file gone before Inicio") << QByteArray("1\r\nB\r\nQ\r\nK\r\n") << true;
    }
    // Row 2's file yields no line in either case. All three of its texts are therefore the last
    // line read before it: q01's key, "A01".
    void lastLineCarriesOver()
    {
        QFETCH(QByteArray, second);
        QFETCH(bool, removed);
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        folder.writeBytes(questionFile(2), second);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        // The form is loaded first, so the deletion below happens after the load and before the
        // start click, when the row is read.
        sheet.form->load();
        if (removed)
            QVERIFY(QFile::remove(QString::fromLocal8Bit(folder.path()) + QStringLiteral("/") + questionFile(2)));
        testing::control<QPushButton>(*sheet.form, "startButton")->click();
        const RowText row = rowText(*sheet.form, 2);
        QCOMPARE(row.banner, QStringLiteral("A01"));
        QCOMPARE(row.question, QStringLiteral("A01"));
        QCOMPARE(row.key, QStringLiteral("A01"));
        QCOMPARE(testing::answerBox(*sheet.form, 2)->text(), QStringLiteral("?"));
        // The row after it reads its own file again.
        QCOMPARE(rowText(*sheet.form, 3).key, QStringLiteral("A03"));
        QCOMPARE(sheet.form->model().rowCount(), 3);
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    // The first file is deleted after load(). No line has been read before row 1, so its texts are
    // empty rather than carried, yet its number label still reads "1-".
    void missingFirstFileGivesEmptyTexts()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({0, 1}, 2));
        sheet.form->load();
        QVERIFY(QFile::remove(QString::fromLocal8Bit(folder.path()) + QStringLiteral("/") + questionFile(1)));
        testing::control<QPushButton>(*sheet.form, "startButton")->click();
        const RowText first = rowText(*sheet.form, 1);
        QVERIFY(first.banner.isEmpty());
        QVERIFY(first.question.isEmpty());
        QVERIFY(first.key.isEmpty());
        QCOMPARE(rowText(*sheet.form, 2).question, QStringLiteral("Question 02?"));
        QCOMPARE(testing::rowNumber(*sheet.form, 1)->text(), QStringLiteral("1-"));
    }

    // With no question files and no draw, the start still runs: no rows are built and the sheet
    // stays at its base height of 2455. The timers start and the cue plays all the same.
    void noQuestionsStillStarts()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(0);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 10);
        sheet.start();
        const exam::ExamSheet &form = *sheet.form;
        QCOMPARE(form.model().rowCount(), 0);
        // The one line edit left on the sheet is the template's answer box.
        QCOMPARE(testing::control<QWidget>(form, "sheet")->findChildren<QLineEdit *>().size(), 1);
        QCOMPARE(platform::twipRect(testing::control<QWidget>(form, "sheet")).height, 2455.0f);
        QVERIFY(testing::control<QPushButton>(form, "startButton")->isHidden());
        QVERIFY(testing::control<QTimer>(form, "clockTimer")->isActive());
        QVERIFY(testing::control<QTimer>(form, "pictureTimer")->isActive());
        QCOMPARE(sheet.fake.cues.played, std::vector<platform::Cue>{platform::Cue::Adelante});
    }

    // Builds its own form with services that differ only in the cue sink, so the CueWatch can
    // count the model's rows at the moment the cue plays.
    void cueStartsBeforeTheRows()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        CueWatch cues;
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        // The services are listed in order: files, cues, dialogs, screen, random, process. Only
        // cues is swapped for the watch.
        platform::Services services{sheet.fake.files,  cues, sheet.fake.dialogs, sheet.fake.screen, sheet.fake.random,
                                    sheet.fake.process};
        exam::ExamSheet form(sheet.settings, services);
        cues.form = &form;
        form.load();
        testing::control<QPushButton>(form, "startButton")->click();
        QCOMPARE(cues.played, std::vector<platform::Cue>{platform::Cue::Adelante});
        // The row count of 0 at the cue shows that the cue starts before any row is added; the
        // three rows follow it.
        QCOMPARE(cues.rowsAtCue, std::vector<int>{0});
        QCOMPARE(form.model().rowCount(), 3);
    }

    // A picture that cannot be loaded is shown empty, and the exam runs.
    void unloadablePicture_data()
    {
        // The first case writes no gifs/6.gif at all. The second writes bytes that do not form a
        // valid picture.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addRow("missing") << QByteArray() << false;
        QTest::addRow("not a picture") << QByteArray("GIF? no") << true;
    }
    // In both cases the picture control is shown without a movie. The picture timer still runs,
    // and no error dialog or process ending follows.
    void unloadablePicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        testing::ProgramFolder folder;
        folder.writeStandardData(1);
        if (present)
            folder.writeBytes(QStringLiteral("gifs/6.gif"), bytes);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 1, testing::drawing({0}, 1));
        sheet.form->show();
        sheet.start();
        QVERIFY(testing::control<platform::AnimatedPicture>(*sheet.form, "progressPicture")->isVisible());
        QVERIFY(!testing::control<platform::AnimatedPicture>(*sheet.form, "progressPicture")->movie());
        QVERIFY(testing::control<QTimer>(*sheet.form, "pictureTimer")->isActive());
        QVERIFY(sheet.fake.dialogs.errors.empty());
        QVERIFY(sheet.fake.process.endings.empty());
    }

    // The animated picture's own operations: only its left edge moves.
    void pictureMovesByItsLeftEdge()
    {
        // Tests the picture control alone in a plain window, with the file path resolved through
        // the fake file service.
        testing::ProgramFolder folder;
        folder.writeBytes(QStringLiteral("gifs/6.gif"), tinyGif);
        testing::FakeServices fake(folder.path());
        QWidget window;
        platform::AnimatedPicture picture(&window);
        // At 15 twips per pixel, the box of 0, 7200, 1215, 1215 twips is 0, 480, 81, 81 pixels.
        platform::setTwipRect(&picture, {0, 7200, 1215, 1215});
        picture.hide();
        window.show();
        // Setting the picture file does not show a control that was hidden; only showPicture does
        // that.
        picture.setPictureFile(fake.files.resolve(u"\\gifs\\6.gif"));
        QVERIFY(picture.isHidden());
        picture.showPicture();
        QVERIFY(picture.isVisible());
        // 430 twips is 28.67 pixels, and the geometry below shows it rounded to 29 rather than cut
        // to 28. The top and the size stay as set.
        picture.moveLeft(430);
        const platform::TwipRect moved = platform::twipRect(&picture);
        QCOMPARE(moved.left, 430.0f);
        QCOMPARE(moved.top, 7200.0f);
        QCOMPARE(moved.width, 1215.0f);
        QCOMPARE(moved.height, 1215.0f);
        QCOMPARE(picture.geometry(), QRect(29, 480, 81, 81));
        picture.hidePicture();
        QVERIFY(picture.isHidden());
    }

    // Whatever questionCount says by then, no row past the thousandth is made.
    void noRowPastTheThousandth()
    {
        // The question count is raised to 1500 after load() and before the start click. This shows
        // the limit is applied when the rows are built.
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({1, 0}, 2));
        sheet.form->load();
        sheet.settings.questionCount = 1500;
        testing::control<QPushButton>(*sheet.form, "startButton")->click();
        const exam::ExamSheet &form = *sheet.form;
        // The model stops at 1000 rows even though the count asks for 1500.
        QCOMPARE(form.model().rowCount(), 1000);
        QCOMPARE(form.model().rowCount(), 1000);
        // Only the rows in sight have controls.
        QVERIFY(testing::control<QWidget>(form, "sheet")->findChildren<QLineEdit *>().size() <= 10);
        QVERIFY(!testing::answerBox(form, 1000));
        // The height still counts every row: 2455 + 1000 × 1000 = 1002455 twips.
        QCOMPARE(platform::twipRect(testing::control<QWidget>(form, "sheet")).height, 2455.0f + 1000 * 1000);
        // Rows past the drawn slots find position 0 there, the first listed file.
        QCOMPARE(form.model().row(1).key, QStringLiteral("A02"));
        QCOMPARE(form.model().row(2).key, QStringLiteral("A01"));
        QCOMPARE(form.model().row(1000).key, QStringLiteral("A01"));
    }
};

QTEST_MAIN(TestSheetBuilding)
#include "test_sheet_building.moc"

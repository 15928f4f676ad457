// The exam sheet on screen follows its model: colours, placeholders, focus, revealed rows, places in twips,
// and controls only for the rows in sight.
#include "Probe.h"
#include "Revealed.h"
#include "RunningExam.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/LineControl.h"

#include <QLabel>
#include <QPushButton>

using testing::RegionalSettings;
using testing::revealed;
using testing::RunningExam;

namespace {

const QString markQuestion = QStringLiteral("¿Quieres que corrija este control?");
const QString acierto = QStringLiteral("ACIERTO");
const QString error = QStringLiteral("ERROR");
const QString final = QStringLiteral("FINAL");

// Row 1 right, row 2 wrong, row 3 entered (the current row, empty), row 4 never entered.
void answerSome(RunningExam &exam)
{
    // Row 1 is answered in small letters and still counts as right, which solvedAnswerIsLocked
    // relies on; answer() commits the row, so the sheet moves on from it.
    exam.answer(1, QStringLiteral("a01"));
    // Text is typed into row 2 without leaving it, so the row is not checked yet.
    exam.type(2, QStringLiteral("zz"));
    // Clicking row 3 leaves row 2, which checks its "zz" and turns it wrong. Row 3 becomes the
    // current row with an empty box.
    exam.click(3);
    // The cues from the three rows above are dropped, so a test that calls this helper sees only
    // the cues of its own steps.
    exam.forgetCues();
}

// Ticks the clock until it has nothing left and marks the exam.
void runClockOut(RunningExam &exam)
{
    // The timer is looked up again on every tick and every check. The helper fires it until it
    // stops itself, which is when the time is up and the exam is marked.
    testing::runClockOut([&] { testing::fire(testing::control<QTimer>(exam.form, "clockTimer")); },
                         [&] { return testing::control<QTimer>(exam.form, "clockTimer")->isActive(); });
}

// The answer boxes that exist on the sheet, the template's left out.
int answerBoxesMade(const exam::ExamSheet &form)
{
    // Every QLineEdit under the sheet is counted. The one subtracted is the template answerBox_0,
    // which is never a row.
    return int(testing::control<QWidget>(form, "sheet")->findChildren<QLineEdit *>().size()) - 1;
}

// Rows whose answer box is shown, by the number in its name.
QList<int> rowsShown(const exam::ExamSheet &form)
{
    QList<int> rows;
    // isVisibleTo(sheet) judges visibility relative to the sheet, so the answer holds even when
    // the form itself is not on screen. The template box is skipped by its name.
    for (const QLineEdit *box : testing::control<QWidget>(form, "sheet")->findChildren<QLineEdit *>()) {
        if (box->isVisibleTo(testing::control<QWidget>(form, "sheet"))
            && box->objectName() != QStringLiteral("answerBox_0"))
            rows.append(box->objectName().section(QLatin1Char('_'), 1).toInt());
    }
    // findChildren returns creation order, and reused controls break row order, so the rows are
    // sorted. The number is the text after the first underscore, so "answerBox_503" gives 503.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

// Each private slot is one Qt Test case. A slot with a _data twin runs once for each row that its
// twin adds.
class TestExamSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markButton()
    {
        // Spanish regional settings make the mark use a decimal comma, as in "2,5".
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(4);
        answerSome(exam);
        // One tick before marking changes the clock label, so the later check proves that marking
        // freezes the clock at what it showed.
        testing::fire(testing::control<QTimer>(exam.form, "clockTimer"));
        const QString timeShown = testing::control<QLabel>(exam.form, "clockLabel")->text();
        // The fake dialog answers Yes to the next question it is asked.
        exam.sheet.fake.dialogs.answers = {true};

        QTest::mouseClick(testing::control<QPushButton>(exam.form, "markButton"), Qt::LeftButton);

        // Exactly one question is asked, and it is the marking question.
        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{markQuestion});
        QVERIFY(exam.marked());
        QVERIFY(testing::control<platform::AnimatedPicture>(exam.form, "progressPicture")->isHidden());
        QCOMPARE(testing::control<QLabel>(exam.form, "clockLabel")->text(), timeShown);
        // Marking itself plays no cue. The cues of answerSome were already forgotten.
        QVERIFY(exam.cues().isEmpty());

        // The right row is left as it was.
        QCOMPARE(exam.questionText(1), RunningExam::question(1));
        QCOMPARE(platform::textColour(testing::questionBox(exam.form, 1)), QColor(Qt::black));
        QCOMPARE(exam.box(1)->text(), QStringLiteral("a01"));
        QCOMPARE(exam.boxColour(1), testing::green);
        // The others show what the student left and the expected answer, on their own background.
        const QStringList shown{QStringLiteral("zz"), QString(), QStringLiteral("?")};
        // A wrong answer is red. An empty or never-entered row is pink.
        const QList<QColor> backgrounds{testing::red, testing::pink, testing::pink};
        for (int r = 2; r <= 4; ++r) {
            // Index r - 2 maps rows 2 to 4 onto entries 0 to 2 of the two lists.
            QCOMPARE(exam.questionText(r), revealed(RunningExam::question(r), shown[r - 2]));
            QCOMPARE(platform::textColour(testing::questionBox(exam.form, r)), testing::red);
            // After marking, each box shows the row's key, whatever was typed there.
            QCOMPARE(exam.box(r)->text(), RunningExam::key(r));
            QCOMPARE(platform::textColour(exam.box(r)), QColor(Qt::white));
            QCOMPARE(exam.boxColour(r), backgrounds[r - 2]);
        }
        // One right row out of four gives 10 / 4 = 2.5, written "2,5" under the Spanish settings.
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), QStringLiteral("NOTA : 2,5 ( sobre 10 )"));
        // The disabled sheet keeps its colours readable.
        QCOMPARE(testing::questionBox(exam.form, 2)->palette().color(QPalette::Disabled, QPalette::Text), testing::red);
        QCOMPARE(exam.box(2)->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
        QCOMPARE(exam.box(2)->palette().color(QPalette::Disabled, QPalette::Base), testing::red);
        // ... and the question boxes stay white, as painted on screen.
        const QImage painted = testing::questionBox(exam.form, 2)->viewport()->grab().toImage();
        // A pixel three in from the bottom-right corner of the grabbed viewport is sampled to
        // check the painted background.
        QCOMPARE(QColor(painted.pixel(painted.width() - 3, painted.height() - 3)), QColor(Qt::white));
    }

    void markButtonNo()
    {
        RunningExam exam(4);
        answerSome(exam);
        // The fake dialog answers No, so nothing may change.
        exam.sheet.fake.dialogs.answers = {false};
        testing::control<QPushButton>(exam.form, "markButton")->click();
        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{markQuestion});
        // The template box is still editable, so the sheet was not locked.
        QVERIFY(!testing::control<QLineEdit>(exam.form, "answerBox_0")->isReadOnly());
        // Both timers keep running after a No: the clock and the progress picture.
        QVERIFY(testing::control<QTimer>(exam.form, "clockTimer")->isActive());
        QVERIFY(testing::control<QTimer>(exam.form, "pictureTimer")->isActive());
        QCOMPARE(exam.questionText(2), RunningExam::question(2));
        QCOMPARE(exam.box(2)->text(), QStringLiteral("zz"));
        // The banner still belongs to row 3, the current row left by answerSome.
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), RunningExam::banner(3));
    }

    // Before "Inicio" the question is asked, and a Yes has no exam to mark.
    void markButtonBeforeStart()
    {
        // The third argument false builds the exam without starting it. The 20 is passed as it
        // stands.
        RunningExam exam(3, 20, false);
        exam.sheet.fake.dialogs.answers = {true};
        testing::control<QPushButton>(exam.form, "markButton")->click();
        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{markQuestion});
        // A Yes before the start locks nothing and writes no mark in the banner.
        QVERIFY(!testing::control<QLineEdit>(exam.form, "answerBox_0")->isReadOnly());
        QVERIFY(testing::control<QLabel>(exam.form, "bannerLabel")->text().isEmpty());
        // The start button stays on offer.
        QVERIFY(!testing::control<QPushButton>(exam.form, "startButton")->isHidden());

        // The exam can still be started and taken.
        testing::control<QPushButton>(exam.form, "startButton")->click();
        QVERIFY(testing::control<QTimer>(exam.form, "clockTimer")->isActive());
        QVERIFY(testing::control<platform::AnimatedPicture>(exam.form, "progressPicture")->isVisible());
        exam.answer(1, QStringLiteral("zz"));
        // After the start, answering works normally: a wrong answer turns the row red.
        QCOMPARE(exam.boxColour(1), testing::red);
    }

    void completeSheetByKeys()
    {
        RunningExam exam(3);
        for (int r = 1; r <= 3; ++r)
            exam.answer(r, RunningExam::key(r));
        // Each right answer plays ACIERTO, once per row.
        QCOMPARE(exam.cues(), (QStringList{acierto, acierto, acierto}));
        // Answering the last row marks the sheet without the mark button or any question.
        QVERIFY(exam.marked());
        QVERIFY(testing::control<platform::AnimatedPicture>(exam.form, "progressPicture")->isHidden());
        // All three right gives 10, which has no decimals, so no regional settings are needed.
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        // countLabel shows the number of rows answered right.
        QCOMPARE(testing::control<QLabel>(exam.form, "countLabel")->text(), QStringLiteral("3"));
        QCOMPARE(testing::control<QLabel>(exam.form, "markLabel")->text(), QStringLiteral("10 ( sobre 10 )"));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(exam.questionText(r), RunningExam::question(r));
            QCOMPARE(exam.box(r)->text(), RunningExam::key(r));
            QCOMPARE(exam.boxColour(r), testing::green);
        }
    }

    // Here the time runs out with a wrong answer still unchecked in the current row.
    void timeUp()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        // The second argument 1 sets a short time, so runClockOut ends after a few ticks.
        RunningExam exam(4, 1);
        answerSome(exam);
        // "zz" is typed into row 3 without leaving it, so only the marking will check it.
        exam.type(3, QStringLiteral("zz"));
        runClockOut(exam);
        // The order matters: FINAL for the time, then ERROR for the current row checked as the
        // sheet is marked.
        QCOMPARE(exam.cues(), (QStringList{final, error}));
        QVERIFY(exam.marked());
        QVERIFY(testing::control<platform::AnimatedPicture>(exam.form, "progressPicture")->isHidden());
        QCOMPARE(testing::control<QLabel>(exam.form, "clockLabel")->text(), QStringLiteral("0 : 0"));
        // Row 3's "zz" is wrong, so the mark stays at one right out of four.
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), QStringLiteral("NOTA : 2,5 ( sobre 10 )"));
        // The question shows what was typed in row 3, not the "?" placeholder.
        QCOMPARE(exam.questionText(3), revealed(RunningExam::question(3), QStringLiteral("zz")));
        QCOMPARE(exam.boxColour(3), testing::red);
    }

    // The question box does not stop the clock: the time runs out while it is open.
    void timeRunsOutWhileAsked_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("then Yes") << true;
        QTest::addRow("then No") << false;
    }
    void timeRunsOutWhileAsked()
    {
        QFETCH(bool, yes);
        RunningExam exam(4, 1);
        answerSome(exam);
        exam.sheet.fake.dialogs.answers = {yes};
        // runClockOut runs while the modal question is open, so the time runs out and the sheet is
        // marked before the answer is read.
        exam.sheet.fake.dialogs.whileOpen = [&] { runClockOut(exam); };

        testing::control<QPushButton>(exam.form, "markButton")->click();

        // Only FINAL is played. Row 2's ERROR was forgotten in answerSome, and the current row 3
        // is empty.
        QCOMPARE(exam.cues(), QStringList{final});
        QVERIFY(exam.marked());
        const QString once = revealed(RunningExam::question(2), QStringLiteral("zz"));
        // With Yes, marking runs again over the sheet already marked by the clock. Row 2's box
        // then holds the key, so the question is revealed a second time with that key.
        QCOMPARE(exam.questionText(2), yes ? revealed(once, RunningExam::key(2)) : once);
        // No Spanish settings are set here, so the mark is written with a point.
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), QStringLiteral("NOTA : 2.5 ( sobre 10 )"));
    }

    void clockAndPicture()
    {
        RunningExam exam(2, 1);
        // Two ticks with the short time bring the label to "0 : 59".
        testing::fire(testing::control<QTimer>(exam.form, "clockTimer"));
        testing::fire(testing::control<QTimer>(exam.form, "clockTimer"));
        QCOMPARE(testing::control<QLabel>(exam.form, "clockLabel")->text(), QStringLiteral("0 : 59"));
        // Three ticks of the picture timer move the progress picture. Its place is then read in
        // twips through twipRect, not in pixels.
        for (int tick = 0; tick < 3; ++tick)
            testing::fire(testing::control<QTimer>(exam.form, "pictureTimer"));
        const platform::TwipRect rect
            = platform::twipRect(testing::control<platform::AnimatedPicture>(exam.form, "progressPicture"));
        QCOMPARE(rect.left, 129.0f);
        QCOMPARE(rect.top, 7200.0f);
        QCOMPARE(rect.width, 1215.0f);
        QVERIFY(testing::control<platform::AnimatedPicture>(exam.form, "progressPicture")->isVisible());
    }

    void firstClick()
    {
        RunningExam exam(5);
        // Row 3 is clicked first, skipping rows 1 and 2. Nothing was typed before, so no row is
        // checked and no cue plays.
        exam.click(3);
        QVERIFY(exam.cues().isEmpty());
        // The entered row drops its "?" placeholder, and the row below keeps its own.
        QCOMPARE(exam.box(3)->text(), QString());
        QCOMPARE(exam.box(4)->text(), QStringLiteral("?"));
        QCOMPARE(exam.blueRows(), QList<int>{3});
        // A row that was never answered keeps its row number in dark blue.
        QCOMPARE(platform::textColour(testing::rowNumber(exam.form, 1)), QColor(0x00, 0x00, 0x40));
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), RunningExam::banner(3));
        QCOMPARE(QApplication::focusWidget(), exam.box(3));
        // A click moves no scroll, so the sheet stays at the top.
        QCOMPARE(exam.sheetTop(), 0.0f);
    }

    // The keys as the desktop delivers them: which move, and the focus that follows.
    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        QTest::addColumn<float>("top");
        const int none = Qt::NoModifier;
        // Each row is 1000 twips high. A move down one row shifts the sheet top from 0 to -1000.
        QTest::addRow("Enter") << 2 << int(Qt::Key_Return) << none << 3 << -1000.0f;
        QTest::addRow("keypad Enter") << 2 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3 << -1000.0f;
        QTest::addRow("Shift+Enter") << 2 << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 3 << -1000.0f;
        QTest::addRow("Ctrl+Down") << 2 << int(Qt::Key_Down) << int(Qt::ControlModifier) << 3 << -1000.0f;
        // A move up from row 2 shifts the sheet top by +1000, so it stands at 1000.
        QTest::addRow("Alt+Up") << 2 << int(Qt::Key_Up) << int(Qt::AltModifier) << 1 << 1000.0f;
        // In the last row, Enter has nowhere to go. It still checks the row, as the expected cues
        // show, but does not scroll.
        QTest::addRow("Enter in the last row") << 5 << int(Qt::Key_Return) << none << 5 << 0.0f;
        QTest::addRow("Tab is no move of the sheet") << 2 << int(Qt::Key_Tab) << none << 2 << 0.0f;
        // Characters whose codes coincide with those of the arrows are not arrows.
        QTest::addRow("ampersand") << 2 << int(Qt::Key_Ampersand) << none << 2 << 0.0f;
        QTest::addRow("opening bracket") << 2 << int(Qt::Key_ParenLeft) << none << 2 << 0.0f;
    }
    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        QFETCH(float, top);
        RunningExam exam(5);
        // Entering the row and typing "zz" gives every move a wrong answer to check.
        exam.click(from);
        exam.type(from, QStringLiteral("zz"));

        exam.press(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // Tab and the typed characters check nothing. Every move checks the row and plays ERROR
        // for "zz", and so does Enter even where it cannot move.
        QCOMPARE(exam.cues(),
                 key == Qt::Key_Tab || (to == from && key != Qt::Key_Return) ? QStringList{} : QStringList{error});
        QCOMPARE(exam.form.model().currentRow(), to);
        // Exactly one row is highlighted: the new current row.
        QCOMPARE(exam.blueRows(), QList<int>{to});
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), RunningExam::banner(to));
        QCOMPARE(exam.sheetTop(), top);
        // The focus and colour checks apply only when the current row changed.
        if (to != from) {
            QCOMPARE(QApplication::focusWidget(), exam.box(to));
            QCOMPARE(exam.box(to)->text(), QString());
            // The row that was left shows its wrong answer in red.
            QCOMPARE(exam.boxColour(from), testing::red);
        }
    }

    void doubleClickIsOneClick()
    {
        RunningExam exam(3);
        exam.click(2);
        exam.type(2, QStringLiteral("zz"));
        // Through the window, as the desktop delivers it: press, release, press, double click, release.
        const QPoint centre = exam.box(2)->mapTo(&exam.form, exam.box(2)->rect().center());
        QTest::mouseDClick(exam.form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        // A click on the current row checks it. The two presses of a double click must check it
        // only once, which gives a single ERROR.
        QCOMPARE(exam.cues(), QStringList{error});
    }

    // Controls reused for other rows still take the focus in row order.
    void tabOrderAfterScrolling()
    {
        // Forty rows are more than the visible controls, so scrolling reuses controls for other
        // rows.
        RunningExam exam(40);
        // Twelve clicks down and twelve up bring the sheet back to the top through reused
        // controls.
        for (int click = 0; click < 12; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        for (int click = 0; click < 12; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollUpButton"), Qt::LeftButton);
        for (int r = 1; r <= 4; ++r) {
            exam.box(r)->setFocus();
            exam.press(r, Qt::Key_Tab);
            // Tab from row r must reach row r + 1, whichever control now shows each row.
            QCOMPARE(QApplication::focusWidget(), exam.box(r + 1));
        }
    }

    // A box reached with Tab is not entered: a key there checks the current row and moves from the box.
    void boxReachedWithTab()
    {
        RunningExam exam(5);
        exam.click(2);
        exam.type(2, QStringLiteral("zz"));
        // Tab moves only the focus. The current row stays 2 and nothing is checked.
        exam.press(2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exam.box(3));
        QCOMPARE(exam.form.model().currentRow(), 2);
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), RunningExam::banner(2));
        QVERIFY(exam.cues().isEmpty());

        // A move key in the box reached by Tab checks the current row 2 and moves one row on from
        // the focused box, to row 4.
        exam.press(3, Qt::Key_Down);
        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(exam.boxColour(2), testing::red);
        QCOMPARE(exam.form.model().currentRow(), 4);
        QCOMPARE(QApplication::focusWidget(), exam.box(4));
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), RunningExam::banner(4));
    }

    void solvedAnswerIsLocked_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addRow("typing") << 0;
        QTest::addRow("deleting") << 1;
        QTest::addRow("pasting") << 2;
        QTest::addRow("clearing") << 3;
    }
    void solvedAnswerIsLocked()
    {
        QFETCH(int, edit);
        RunningExam exam(3);
        exam.answer(1, QStringLiteral("a01"));
        // Right in small letters: it stays as typed until the box is edited.
        QCOMPARE(exam.box(1)->text(), QStringLiteral("a01"));
        exam.box(1)->setFocus();
        // The cursor goes to the end of the text without selecting, so each edit acts at the end.
        exam.box(1)->end(false);
        switch (edit) {
        case 0: exam.type(1, QStringLiteral("x")); break;
        case 1: exam.press(1, Qt::Key_Backspace); break;
        case 2: exam.box(1)->insert(QStringLiteral("pegado")); break;
        default: exam.box(1)->clear(); break;
        }
        // Any edit of a solved box puts the key back exactly as stored. The small-letter text is
        // replaced.
        QCOMPARE(exam.box(1)->text(), RunningExam::key(1));
        // The model's typed text becomes the key as well, not only what the box shows.
        QCOMPARE(exam.form.model().row(1).typed, RunningExam::key(1));
        QCOMPARE(exam.boxColour(1), testing::green);
        // Only the original ACIERTO is played. The edit adds no cue.
        QCOMPARE(exam.cues(), QStringList{acierto});
    }

    void boxThatCannotTakeTheFocus()
    {
        RunningExam exam(3);
        exam.click(1);
        // Box 2 is disabled, so it cannot take the focus.
        exam.box(2)->setEnabled(false);
        exam.press(1, Qt::Key_Return);
        // The focus stays in box 1, but the model still moves to row 2, highlights it and scrolls.
        QCOMPARE(QApplication::focusWidget(), exam.box(1));
        QCOMPARE(exam.form.model().currentRow(), 2);
        QCOMPARE(exam.blueRows(), QList<int>{2});
        QCOMPARE(exam.sheetTop(), -1000.0f);
    }

    // A move to a row that does not exist goes as far as it can, and no error is shown.
    void moveToMissingRow()
    {
        RunningExam exam(3);
        exam.click(3);
        exam.type(3, QStringLiteral("zz"));
        // The settings now claim four questions while the sheet holds three.
        exam.sheet.settings.questionCount = 4;
        exam.press(3, Qt::Key_Return);

        // Row 3 is still checked before the move.
        QCOMPARE(exam.cues(), QStringList{error});
        // The current row becomes 4 anyway, and the sheet scrolls one row.
        QCOMPARE(exam.form.model().currentRow(), 4);
        QCOMPARE(exam.sheetTop(), -1000.0f);
        // No error dialog is shown and the process is not ended.
        QVERIFY(exam.sheet.fake.dialogs.errors.empty());
        QVERIFY(exam.sheet.fake.process.endings.empty());
    }

    // Nothing is checked, entered or highlighted any more; Enter only goes on to the next row to read.
    void markedSheetTakesNoInput()
    {
        RunningExam exam(3);
        exam.click(1);
        // markNow marks the sheet at once, with no question asked.
        exam.markNow();
        const QString banner = testing::control<QLabel>(exam.form, "bannerLabel")->text();
        // Clicking row 2 moves the focus there, but the current row stays 1.
        exam.click(2);
        exam.press(1, Qt::Key_Return);
        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.form.model().currentRow(), 1);
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), banner);
        // The marked box shows the key.
        QCOMPARE(exam.box(1)->text(), exam.key(1));
        QCOMPARE(QApplication::focusWidget(), exam.box(2));
        // Enter only scrolls: the sheet top moves one row, while the current row and the banner
        // stay.
        QCOMPARE(exam.sheetTop(), -1000.0f);
    }

    // A thousand rows: controls only for the handful in sight, at their places in twips,
    // named as their rows; those that scroll away are reused for the rows that come.
    void onlyRowsInSightHaveControls()
    {
        RunningExam exam(1000);
        QCOMPARE(exam.form.model().rowCount(), 1000);
        // The sheet's height is 2455 twips plus 1000 twips for each of the 1000 rows.
        QCOMPARE(platform::twipRect(testing::control<QWidget>(exam.form, "sheet")).height, 2455.0f + 1000 * 1000);
        const int made = answerBoxesMade(exam.form);
        // Between five and nine answer boxes exist for a thousand rows.
        QVERIFY2(made >= 5 && made <= 9, qPrintable(QString::number(made)));
        QVERIFY(rowsShown(exam.form).contains(1));
        QVERIFY(rowsShown(exam.form).contains(5));
        QVERIFY(!rowsShown(exam.form).contains(10));
        // Row 500 is far out of sight, so it has no control at all.
        QVERIFY(!testing::answerBox(exam.form, 500));

        // Each scroll click moves one row of 1000 twips, so 500 clicks give a top of -500000.
        for (int click = 0; click < 500; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        QCOMPARE(exam.sheetTop(), -500000.0f);
        // The controls of the rows that left are those of the rows that came.
        QVERIFY2(answerBoxesMade(exam.form) <= 9, qPrintable(QString::number(answerBoxesMade(exam.form))));
        const QList<int> shown = rowsShown(exam.form);
        QVERIFY2(shown.contains(500) && shown.contains(504) && !shown.contains(1),
                 qPrintable(QString::number(shown.front())));
        // The testing lookups are called here with a std::size_t row index.
        const auto i = std::size_t(503);
        // The control found by the row's name must be the one the testing helper finds for row
        // 503.
        QCOMPARE(testing::control<QWidget>(exam.form, "sheet")->findChild<QLineEdit *>(QStringLiteral("answerBox_503")),
                 testing::answerBox(exam.form, i));
        QCOMPARE(testing::control<QWidget>(exam.form, "sheet")
                     ->findChild<QPlainTextEdit *>(QStringLiteral("questionBox_503")),
                 testing::questionBox(exam.form, i));
        QCOMPARE(testing::control<QWidget>(exam.form, "sheet")->findChild<QLabel *>(QStringLiteral("rowNumber_503")),
                 testing::rowNumber(exam.form, i));
        QCOMPARE(testing::control<QWidget>(exam.form, "sheet")
                     ->findChild<platform::LineControl *>(QStringLiteral("rowRule_503")),
                 testing::rowRule(exam.form, i));
        // Row r's band starts at 1000 * r twips. Within it the question box sits 600 below, the
        // answer box and row number 840 below, and the rule 1560 below.
        QCOMPARE(platform::twipRect(testing::questionBox(exam.form, i)).top, 600.0f + 1000 * 503);
        QCOMPARE(platform::twipRect(testing::answerBox(exam.form, i)).top, 840.0f + 1000 * 503);
        QCOMPARE(platform::twipRect(testing::rowNumber(exam.form, i)).top, 840.0f + 1000 * 503);
        QCOMPARE(testing::rowRule(exam.form, i)->y1(), 1560.0f + 1000 * 503);
        // The rule ends at x = 10170 twips.
        QCOMPARE(testing::rowRule(exam.form, i)->x2(), 10170.0f);
        // The row number label shows the number followed by a dash.
        QCOMPARE(testing::rowNumber(exam.form, i)->text(), QStringLiteral("503-"));
        // A reused box shows row 503 as the model has it: never entered, so "?" on pink.
        QCOMPARE(exam.box(503)->text(), QStringLiteral("?"));
        QCOMPARE(exam.boxColour(503), testing::pink);
        QCOMPARE(exam.questionText(503), exam.form.model().row(503).question);
        // Row 1 scrolled away and its controls went to other rows, so row 1 has no answer box.
        QVERIFY(!testing::answerBox(exam.form, 1));
    }

    // A reused control shows its new row as the model has it, not what its old row showed.
    void reusedControlsShowTheirNewRow()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(40);
        // Row 1 is right. Row 2 is wrong, checked by Enter, which moves to row 3. The click on row
        // 3 has nothing to check.
        exam.answer(1, QStringLiteral("a01"));
        exam.type(2, QStringLiteral("zz"));
        exam.press(2, Qt::Key_Return);
        exam.click(3);
        // Rows 1 to 3 scroll away, and back.
        for (int click = 0; click < 20; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        for (int r = 21; r <= 24; ++r) {
            // The reused controls show their new rows fresh: pink, "?", the dark blue number and
            // the black question, with no green or red carried over.
            QCOMPARE(exam.boxColour(r), testing::pink);
            QCOMPARE(exam.box(r)->text(), QStringLiteral("?"));
            QCOMPARE(platform::textColour(testing::rowNumber(exam.form, r)), QColor(0x00, 0x00, 0x40));
            QCOMPARE(platform::textColour(testing::questionBox(exam.form, r)), QColor(Qt::black));
        }
        // The row that holds the focus keeps its controls while out of sight: typing reaches it.
        QCOMPARE(QApplication::focusWidget(), exam.box(3));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a0"));
        // Nineteen clicks up bring rows 1 to 3 back into sight.
        for (int click = 0; click < 19; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollUpButton"), Qt::LeftButton);
        QCOMPARE(exam.boxColour(1), testing::green);
        QCOMPARE(exam.box(1)->text(), QStringLiteral("a01"));
        QCOMPARE(exam.boxColour(2), testing::red);
        QCOMPARE(exam.box(2)->text(), QStringLiteral("zz"));
        QCOMPARE(exam.box(3)->text(), QStringLiteral("a0"));
        QCOMPARE(exam.blueRows(), QList<int>{3});
        // An answered row's number turns black, unlike the dark blue of a row never answered.
        QCOMPARE(platform::textColour(testing::rowNumber(exam.form, 2)), QColor(Qt::black));
        // One right row out of 40 gives 10 / 40 = 0.25, written "0,25" under the Spanish settings.
        QCOMPARE(testing::control<QLabel>(exam.form, "markLabel")->text(), QStringLiteral("0,25 ( sobre 10 )"));
    }

    // Marking a long sheet reveals the rows in sight, and every other row as it comes into sight.
    void markedRowsComingIntoSight()
    {
        RunningExam exam(300);
        exam.sheet.fake.dialogs.answers = {true};
        testing::control<QPushButton>(exam.form, "markButton")->click();
        // Row 2 is in sight at marking, so it is revealed at once with the "?" it was left with.
        QCOMPARE(exam.questionText(2), revealed(RunningExam::question(2), QStringLiteral("?")));
        // 250 clicks down bring row 252 into sight; it was never shown before the marking.
        for (int click = 0; click < 250; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        // The revealed text is the model's own question, so the reveal is kept by row, not by
        // control.
        QCOMPARE(exam.questionText(252), exam.form.model().row(252).question);
        QVERIFY(exam.questionText(252).endsWith(QStringLiteral(" ... (¡¡¡?!!!)")));
        QCOMPARE(platform::textColour(testing::questionBox(exam.form, 252)), testing::red);
        QCOMPARE(exam.box(252)->text(), exam.form.model().row(252).key);
        QCOMPARE(platform::textColour(exam.box(252)), QColor(Qt::white));
        // A row revealed as it comes into sight is also read-only.
        QVERIFY(exam.box(252)->isReadOnly());
    }

    // What the student types in a question box stays with its row, and the marking adds to it.
    void editedQuestionStaysWithItsRow()
    {
        RunningExam exam(30);
        // The cursor goes to the end of question 2 so that the "!" is appended.
        testing::questionBox(exam.form, 2)->setFocus();
        testing::questionBox(exam.form, 2)->moveCursor(QTextCursor::End);
        QTest::keyClicks(testing::questionBox(exam.form, 2), QStringLiteral("!"));
        // The click on row 1 takes the focus out of question box 2, so that control is free to be
        // reused.
        exam.click(1);
        for (int click = 0; click < 15; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        // After fifteen clicks down, row 2 has no question box.
        QVERIFY(!testing::questionBox(exam.form, 2));
        for (int click = 0; click < 15; ++click)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollUpButton"), Qt::LeftButton);
        // Back in sight, the question shows the appended "!", kept with row 2 while its control
        // served other rows.
        QCOMPARE(exam.questionText(2), RunningExam::question(2) + QStringLiteral("!"));
        exam.markNow();
        // Marking reveals the edited question text, not the original.
        QCOMPARE(exam.questionText(2), revealed(RunningExam::question(2) + QStringLiteral("!"), QStringLiteral("?")));
    }
};

// QTEST_MAIN builds a full application, which the widgets and focus checks here need.
QTEST_MAIN(TestExamSheet)
#include "test_exam_sheet.moc"

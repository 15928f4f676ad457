// The scroll buttons and the leave button of the exam sheet, and closing the sheet by other means.
#include "Probe.h"
#include "RunningExam.h"

#include <QLabel>
#include <QPushButton>

using testing::RunningExam;

namespace {

// The one question that both the leave button and closing the window must ask, compared against
// what the fake dialogs record.
const QString leaveQuestion = QStringLiteral("¿Quieres salir de este programa?");

enum class State { NotStarted, Running, Marked };

// An exam in the given state; while running, row 1 holds a wrong answer not yet checked.
std::unique_ptr<RunningExam> examIn(State state)
{
    // The third argument is false only for NotStarted.
    auto exam = std::make_unique<RunningExam>(3, 20, state != State::NotStarted);
    if (state != State::NotStarted) {
        exam->click(1);
        exam->type(1, QStringLiteral("zz"));
        testing::fire(testing::control<QTimer>(exam->form, "clockTimer"));
    }
    if (state == State::Marked)
        exam->markNow();
    // Cues played while setting up are cleared, so each test's cue list holds only what its own
    // clicks play.
    exam->forgetCues();
    return exam;
}

} // namespace

// Lets State be a column type of the data-driven tests.
Q_DECLARE_METATYPE(State)

class TestExamButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each character is one click: 0 the upper button, 1 the lower one.
    void scrolling_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<float>("top");
        // Each click moves the sheet's top by 1000, down negative and up positive, with no limit
        // at either end: one up click at the start gives +1000 and ten down clicks give -10000.
        QTest::addRow("five down") << State::Running << "11111" << -5000.0f;
        QTest::addRow("five down, one up") << State::Running << "111110" << -4000.0f;
        QTest::addRow("up at the start, not held") << State::Running << "0" << 1000.0f;
        QTest::addRow("far past the last row") << State::Running << "1111111111" << -10000.0f;
        // Before Inicio the clicks still count: '10' is down then up, back to 0, and '11' gives
        // -2000.
        QTest::addRow("before Inicio") << State::NotStarted << "10" << 0.0f;
        QTest::addRow("before Inicio, headings move") << State::NotStarted << "11" << -2000.0f;
        QTest::addRow("marked sheet") << State::Marked << "111" << -3000.0f;
    }
    void scrolling()
    {
        QFETCH(State, state);
        QFETCH(QString, clicks);
        QFETCH(float, top);
        const auto exam = examIn(state);
        for (QChar c : clicks)
            QTest::mouseClick(testing::control<QPushButton>(exam->form,
                                                            c == u'1' ? QStringLiteral("scrollDownButton")
                                                                      : QStringLiteral("scrollUpButton")),
                              Qt::LeftButton);
        QCOMPARE(exam->sheetTop(), top);
        // Every click plays ARRIBAABAJO once, in every state, even when it moves the sheet past
        // its ends.
        QCOMPARE(exam->cues(), QStringList(clicks.size(), QStringLiteral("ARRIBAABAJO")));
    }

    void scrollButtonsAndKeysAddUp()
    {
        RunningExam exam(5);
        exam.click(1);
        exam.press(1, Qt::Key_Return);
        QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        exam.press(2, Qt::Key_Down);
        // A Return on row 1, one down click and a Down key on row 2 each add one 1000 step: three
        // steps give -3000.
        QCOMPARE(exam.sheetTop(), -3000.0f);
    }

    void leaving_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("yes");
        QTest::addRow("before Inicio, Yes") << State::NotStarted << true;
        QTest::addRow("before Inicio, No") << State::NotStarted << false;
        QTest::addRow("during the exam, Yes") << State::Running << true;
        QTest::addRow("during the exam, No") << State::Running << false;
        QTest::addRow("marked, Yes") << State::Marked << true;
        QTest::addRow("marked, No") << State::Marked << false;
    }
    void leaving()
    {
        QFETCH(State, state);
        QFETCH(bool, yes);
        const auto exam = examIn(state);
        const QString banner = testing::control<QLabel>(exam->form, "bannerLabel")->text();
        // The fake dialog's scripted answer to the leave question.
        exam->sheet.fake.dialogs.answers = {yes};

        QTest::mouseClick(testing::control<QPushButton>(exam->form, "leaveButton"), Qt::LeftButton);

        QCOMPARE(exam->sheet.fake.dialogs.questions, QStringList{leaveQuestion});
        // Yes ends the process once, with code 0; No ends nothing.
        QCOMPARE(exam->sheet.fake.process.endings, yes ? std::vector<int>{0} : std::vector<int>{});
        // Leaving neither marks nor checks, and plays nothing.
        QVERIFY(exam->cues().isEmpty());
        QCOMPARE(testing::control<QLabel>(exam->form, "bannerLabel")->text(), banner);
        // The clock keeps whatever state it had: it is running only in the Running exam.
        QCOMPARE(testing::control<QTimer>(exam->form, "clockTimer")->isActive(), state == State::Running);
    }

    void timeRunsOutWhileAskedToLeave()
    {
        RunningExam exam(3, 1);
        exam.sheet.fake.dialogs.answers = {true};
        // While the question is open, the clock is fired until it stops on its own, so the time
        // runs out before the answer Yes comes back; the sheet is then marked with a bare NOTA
        // banner and the process still ends once.
        exam.sheet.fake.dialogs.whileOpen = [&] {
            while (testing::control<QTimer>(exam.form, "clockTimer")->isActive())
                testing::fire(testing::control<QTimer>(exam.form, "clockTimer"));
        };
        testing::control<QPushButton>(exam.form, "leaveButton")->click();
        QVERIFY(exam.marked());
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), QStringLiteral("NOTA : "));
        QCOMPARE(exam.sheet.fake.process.endings, std::vector<int>{0});
    }

    // Closed by the desktop rather than by its own button: the same question.
    void closedByOtherMeans_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("Yes") << true;
        QTest::addRow("No") << false;
    }
    void closedByOtherMeans()
    {
        QFETCH(bool, yes);
        const auto exam = examIn(State::Running);
        exam->sheet.fake.dialogs.answers = {yes};

        // close() reports whether the window accepted the close, and that must follow the answer.
        const bool closed = exam->form.close();

        QCOMPARE(exam->sheet.fake.dialogs.questions, QStringList{leaveQuestion});
        QCOMPARE(exam->sheet.fake.process.endings, yes ? std::vector<int>{0} : std::vector<int>{});
        QCOMPARE(closed, yes);
        // On No, nothing of the running exam is lost: the window is still shown, the clock still
        // runs, the typed answer is kept and row 1 is still current.
        if (!yes) {
            QVERIFY(exam->form.isVisible());
            QVERIFY(testing::control<QTimer>(exam->form, "clockTimer")->isActive());
            QCOMPARE(exam->box(1)->text(), QStringLiteral("zz"));
            QCOMPARE(exam->form.model().currentRow(), 1);
        }
    }
};

// QTEST_MAIN, as these tests drive widgets.
QTEST_MAIN(TestExamButtons)
#include "test_exam_buttons.moc"

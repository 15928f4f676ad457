// Marking the exam: by the mark button, by a complete sheet and by the clock; what the marked sheet shows.
#include "RunningExam.h"
#include "ui/platform/AnimatedPicture.h"

#include <QLabel>
#include <QPushButton>

using testing::RegionalSettings;
using testing::RunningExam;

namespace {

const QString markQuestion = QStringLiteral("¿Quieres que corrija este control?");
const QString acierto = QStringLiteral("ACIERTO");
const QString error = QStringLiteral("ERROR");
const QString final = QStringLiteral("FINAL");

QString revealed(const QString &question, const QString &shown)
{
    return question + QStringLiteral(" ... (¡¡¡") + shown + QStringLiteral("!!!)");
}

// Row 1 right, row 2 wrong, row 3 entered (the current row, empty), row 4 never entered.
void answerSome(RunningExam &exam)
{
    exam.answer(1, QStringLiteral("a01"));
    exam.type(2, QStringLiteral("zz"));
    exam.click(3);
    exam.forgetCues();
}

// Ticks the clock until it has nothing left and marks the exam.
void runClockOut(RunningExam &exam)
{
    for (int tick = 0; tick < 100000 && exam.form.Timer1->isActive(); ++tick)
        exam.form.Timer1_Timer();
}

} // namespace

class TestMarking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markButton()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(4);
        answerSome(exam);
        exam.form.Timer1_Timer();
        const QString timeShown = exam.form.Label8[1]->text();
        exam.sheet.fake.dialogs.answers = {true};

        QTest::mouseClick(exam.form.Command4, Qt::LeftButton);

        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{markQuestion});
        QVERIFY(exam.marked());
        QVERIFY(exam.form.Gif89a1->isHidden());
        QCOMPARE(exam.form.Label8[1]->text(), timeShown);
        // Marking has no cue of its own.
        QVERIFY(exam.cues().isEmpty());

        // The right row is left as it was.
        QCOMPARE(exam.questionText(1), RunningExam::question(1));
        QCOMPARE(platform::textColour(exam.form.Text2[1]), QColor(Qt::black));
        QCOMPARE(exam.box(1)->text(), QStringLiteral("a01"));
        QCOMPARE(exam.boxColour(1), testing::green);
        // The others show what the student left and the expected answer, on their own background.
        const QStringList shown{QStringLiteral("zz"), QString(), QStringLiteral("?")};
        const QList<QColor> backgrounds{testing::red, testing::pink, testing::pink};
        for (int r = 2; r <= 4; ++r) {
            QCOMPARE(exam.questionText(r), revealed(RunningExam::question(r), shown[r - 2]));
            QCOMPARE(platform::textColour(exam.form.Text2[std::size_t(r)]), testing::red);
            QCOMPARE(exam.box(r)->text(), RunningExam::key(r));
            QCOMPARE(platform::textColour(exam.box(r)), QColor(Qt::white));
            QCOMPARE(exam.boxColour(r), backgrounds[r - 2]);
        }
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 2,5 ( sobre 10 )"));
        // The disabled sheet keeps its colours readable.
        QCOMPARE(exam.form.Text2[2]->palette().color(QPalette::Disabled, QPalette::Text), testing::red);
        QCOMPARE(exam.box(2)->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
        QCOMPARE(exam.box(2)->palette().color(QPalette::Disabled, QPalette::Base), testing::red);
        // ... and the question boxes stay white, as painted on screen.
        const QImage painted = exam.form.Text2[2]->viewport()->grab().toImage();
        QCOMPARE(QColor(painted.pixel(painted.width() - 3, painted.height() - 3)), QColor(Qt::white));
    }

    void markButtonNo()
    {
        RunningExam exam(4);
        answerSome(exam);
        exam.sheet.fake.dialogs.answers = {false};
        exam.form.Command4_Click();
        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{markQuestion});
        QVERIFY(exam.form.Picture2->isEnabled());
        QVERIFY(exam.form.Timer1->isActive());
        QVERIFY(exam.form.Timer2->isActive());
        QCOMPARE(exam.questionText(2), RunningExam::question(2));
        QCOMPARE(exam.box(2)->text(), QStringLiteral("zz"));
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(3));
    }

    void noRightAnswer()
    {
        RunningExam exam(2);
        exam.sheet.fake.dialogs.answers = {true};
        exam.form.Command4_Click();
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : "));
        QCOMPARE(exam.questionText(1), revealed(RunningExam::question(1), QStringLiteral("?")));
        QCOMPARE(exam.questionText(2), revealed(RunningExam::question(2), QStringLiteral("?")));
    }

    void completeSheet()
    {
        RunningExam exam(3);
        for (int r = 1; r <= 3; ++r)
            exam.answer(r, RunningExam::key(r));
        QCOMPARE(exam.cues(), (QStringList{acierto, acierto, acierto}));
        QVERIFY(exam.marked());
        QVERIFY(exam.form.Gif89a1->isHidden());
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(exam.questionText(r), RunningExam::question(r));
            QCOMPARE(exam.box(r)->text(), RunningExam::key(r));
        }
    }

    // The answer that completes the sheet, left with Enter, Up or a click in another
    // row: the grade line stays in the banner and nothing moves.
    void completeSheetFromAnEarlierRow_data()
    {
        QTest::addColumn<int>("leaveBy");
        QTest::addRow("enter") << int(Qt::Key_Return);
        QTest::addRow("up") << int(Qt::Key_Up);
        QTest::addRow("click") << 0;
    }
    void completeSheetFromAnEarlierRow()
    {
        QFETCH(int, leaveBy);
        RunningExam exam(3);
        exam.answer(1, RunningExam::key(1));
        exam.answer(3, RunningExam::key(3));
        exam.click(2);
        exam.type(2, RunningExam::key(2));
        const float top = exam.sheetTop();
        if (leaveBy == 0)
            exam.click(3);
        else
            exam.press(2, Qt::Key(leaveBy));
        QVERIFY(exam.marked());
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        QCOMPARE(exam.sheetTop(), top);
        QCOMPARE(exam.blueRows(), QList<int>{2});
    }

    // What the last check of the current row does when the time runs out.
    void timeUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("cues");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("question3");
        QTest::addColumn<QColor>("background3");
        const QString question = RunningExam::question(3);
        QTest::addRow("right, not yet checked") << "a03" << QStringList{final, acierto} << "NOTA : 5 ( sobre 10 )"
                                                << question << testing::green;
        QTest::addRow("wrong, not yet checked") << "zz" << QStringList{final, error} << "NOTA : 2,5 ( sobre 10 )"
                                                << revealed(question, QStringLiteral("zz")) << testing::red;
        QTest::addRow("empty") << "" << QStringList{final} << "NOTA : 2,5 ( sobre 10 )" << revealed(question, QString())
                               << testing::pink;
    }
    void timeUp()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, cues);
        QFETCH(QString, banner);
        QFETCH(QString, question3);
        QFETCH(QColor, background3);
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(4, 1);
        answerSome(exam);
        exam.type(3, typed);

        runClockOut(exam);

        QCOMPARE(exam.cues(), cues);
        QVERIFY(exam.marked());
        QVERIFY(exam.form.Gif89a1->isHidden());
        QCOMPARE(exam.form.Label8[1]->text(), QStringLiteral("0 : 0"));
        QCOMPARE(exam.form.Label3->text(), banner);
        QCOMPARE(exam.questionText(3), question3);
        QCOMPARE(exam.boxColour(3), background3);
        QCOMPARE(exam.questionText(4), revealed(RunningExam::question(4), QStringLiteral("?")));
    }

    void timeUpCompletesTheSheet()
    {
        RunningExam exam(2, 1);
        exam.answer(1, QStringLiteral("a01"));
        exam.type(2, QStringLiteral("a02"));
        exam.forgetCues();
        runClockOut(exam);
        QCOMPARE(exam.cues(), (QStringList{final, acierto}));
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        QCOMPARE(exam.questionText(2), RunningExam::question(2));
    }

    // Nothing was entered: the last check concerns the hidden template row, whose "?" is judged wrong.
    void timeUpBeforeAnyRow()
    {
        RunningExam exam(2, 1);
        runClockOut(exam);
        QCOMPARE(exam.cues(), (QStringList{final, error}));
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : "));
        QCOMPARE(exam.questionText(1), revealed(RunningExam::question(1), QStringLiteral("?")));
    }

    void secondMarking()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(4);
        answerSome(exam);
        exam.sheet.fake.dialogs.answers = {true, true};
        exam.form.Command4_Click();
        exam.form.Command4_Click();

        QCOMPARE(exam.sheet.fake.dialogs.questions, (QStringList{markQuestion, markQuestion}));
        QCOMPARE(exam.questionText(1), RunningExam::question(1));
        QCOMPARE(exam.questionText(2),
                 revealed(revealed(RunningExam::question(2), QStringLiteral("zz")), RunningExam::key(2)));
        QCOMPARE(exam.questionText(4),
                 revealed(revealed(RunningExam::question(4), QStringLiteral("?")), RunningExam::key(4)));
        QCOMPARE(exam.box(2)->text(), RunningExam::key(2));
        QCOMPARE(exam.boxColour(2), testing::red);
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 2,5 ( sobre 10 )"));
    }

    // Before "Inicio" the question is asked, and a Yes has no exam to mark.
    void markButtonBeforeStart()
    {
        RunningExam exam(3, 20, false);
        exam.sheet.fake.dialogs.answers = {true};
        exam.form.Command4_Click();
        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{markQuestion});
        QVERIFY(exam.form.Picture2->isEnabled());
        QVERIFY(exam.form.Label3->text().isEmpty());
        QVERIFY(!exam.form.Command1->isHidden());

        // The exam can still be started and taken.
        exam.form.Command1_Click();
        QVERIFY(exam.form.Timer1->isActive());
        QVERIFY(exam.form.Gif89a1->isVisible());
        exam.answer(1, QStringLiteral("zz"));
        QCOMPARE(exam.boxColour(1), testing::red);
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
        exam.sheet.fake.dialogs.whileOpen = [&] { runClockOut(exam); };

        exam.form.Command4_Click();

        QCOMPARE(exam.cues(), QStringList{final});
        QVERIFY(exam.marked());
        const QString once = revealed(RunningExam::question(2), QStringLiteral("zz"));
        QCOMPARE(exam.questionText(2), yes ? revealed(once, RunningExam::key(2)) : once);
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 2.5 ( sobre 10 )"));
    }

    void markedSheetStillScrolls()
    {
        RunningExam exam(3);
        exam.form.MarkExam();
        QTest::mouseClick(exam.form.Command2[1], Qt::LeftButton);
        QCOMPARE(exam.sheetTop(), -1000.0f);
        QTest::mouseClick(exam.form.Command2[0], Qt::LeftButton);
        QTest::mouseClick(exam.form.Command2[0], Qt::LeftButton);
        QCOMPARE(exam.sheetTop(), 1000.0f);
    }
};

QTEST_MAIN(TestMarking)
#include "test_marking.moc"

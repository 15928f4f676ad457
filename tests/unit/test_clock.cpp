// The countdown clock and the progress animation, tick by tick.
#include "ExamOnModel.h"

#include <QTest>

using testing::ExamOnModel;

namespace {

// The cue expected when time runs out.
const QString final = QStringLiteral("FINAL");

} // namespace

class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows give the start minutes, the number of clock ticks, the expected clock text and the
    // seconds left. The text shows the time before that tick's decrement. For example, tick 900 of
    // 20 minutes shows 1200 - 899 = 301 seconds as "5 : 1", and leaves 300.
    void countdown_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("secondsAfter");
        QTest::addRow("1 min, first tick") << 1 << 1 << "1 : 0" << 59;
        QTest::addRow("1 min, second tick") << 1 << 2 << "0 : 59" << 58;
        QTest::addRow("1 min, tick 51") << 1 << 51 << "0 : 10" << 9;
        QTest::addRow("1 min, last second") << 1 << 60 << "0 : 1" << 0;
        QTest::addRow("20 min, first tick") << 20 << 1 << "20 : 0" << 1199;
        QTest::addRow("20 min, second tick") << 20 << 2 << "19 : 59" << 1198;
        QTest::addRow("20 min, tick 900") << 20 << 900 << "5 : 1" << 300;
        QTest::addRow("20 min, tick 901") << 20 << 901 << "5 : 0" << 299;
        QTest::addRow("20 min, tick 1196") << 20 << 1196 << "0 : 5" << 4;
        QTest::addRow("20 min, tick 1200") << 20 << 1200 << "0 : 1" << 0;
    }
    void countdown()
    {
        QFETCH(int, minutes);
        QFETCH(int, ticks);
        QFETCH(QString, display);
        QFETCH(int, secondsAfter);
        ExamOnModel exam(2, std::int16_t(minutes));
        // The clock text stays empty until the first tick.
        QVERIFY(exam.model.clockText().isEmpty());
        for (int tick = 0; tick < ticks; ++tick)
            exam.model.tickClock();
        QCOMPARE(exam.model.clockText(), display);
        QCOMPARE(testing::ExamModelAccess::secondsLeft(exam.model), secondsAfter);
        // A countdown that has not reached zero raises no cue and does not mark the exam.
        QVERIFY(exam.cues().isEmpty());
        QVERIFY(!exam.model.marked());
    }

    // The tick that finds no time left: the start of the clock, and how many ticks reach it.
    void timeUp_data()
    {
        // The 1-minute row needs 60 ticks to reach zero, and the 61st finds no time. The other
        // rows end on the first tick: 547 minutes is 32820 seconds, above the 16-bit limit of
        // 32767. -546 minutes is -32760 seconds, and -547 would fall below -32768.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::addRow("1 minute") << 1 << 61;
        QTest::addRow("20 minutes") << 20 << 1201;
        QTest::addRow("0 minutes") << 0 << 1;
        QTest::addRow("seconds beyond 16 bits") << 547 << 1;
        QTest::addRow("negative minutes") << -1 << 1;
        QTest::addRow("most negative minutes") << -546 << 1;
    }
    void timeUp()
    {
        QFETCH(int, minutes);
        QFETCH(int, ticks);
        ExamOnModel exam(2, std::int16_t(minutes));
        exam.click(1);
        // Stops one tick short, so the exam must still be unmarked before the final tick.
        for (int tick = 1; tick < ticks; ++tick)
            exam.model.tickClock();
        QVERIFY(!exam.model.marked());

        // The tick that finds no time left reports both clock and state changes. It shows "0 : 0",
        // raises the final cue alone, marks the exam and leaves a bare "NOTA : " banner.
        const exam::ExamChanges changes = exam.model.tickClock();

        QVERIFY(changes.clock);
        QVERIFY(changes.state);
        QCOMPARE(exam.model.clockText(), QStringLiteral("0 : 0"));
        QCOMPARE(exam.cues(), QStringList{final});
        QVERIFY(exam.model.marked());
        QCOMPARE(testing::ExamModelAccess::secondsLeft(exam.model), 0);
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : "));
    }

    void markingStopsTheClock()
    {
        ExamOnModel exam(3, 20);
        // After 474 ticks from 1200 seconds, the display shows 1200 - 473 = 727 seconds, that is
        // "12 : 7".
        for (int tick = 0; tick < 474; ++tick)
            exam.model.tickClock();
        for (int tick = 0; tick < 5; ++tick)
            exam.model.tickPicture();
        QCOMPARE(exam.model.clockText(), QStringLiteral("12 : 7"));
        // Marking reports a state change but no clock change. The clock text stays frozen where it
        // was.
        const exam::ExamChanges changes = exam.model.mark();
        QVERIFY(changes.state);
        QVERIFY(!changes.clock);
        QVERIFY(exam.model.marked());
        QCOMPARE(exam.model.clockText(), QStringLiteral("12 : 7"));
        // At 20 minutes the animation moves 2 per tick, so 5 ticks give 10.
        QCOMPARE(exam.model.pictureLeft(), 10);
    }

    // The rows give a per-tick step that shrinks as the minutes grow: 43 at 1 minute, 4 at 10, 2
    // at 20, 1 at 43 and 0 at 44. The 1-minute rows show it keeps counting past 240 ticks, since
    // 300 ticks give 43 × 300 = 12900.
    void animation_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<float>("left");
        QTest::addRow("1 minute, one tick") << 1 << 1 << 43.0f;
        QTest::addRow("1 minute, to the end") << 1 << 240 << 10320.0f;
        QTest::addRow("1 minute, no end test") << 1 << 300 << 12900.0f;
        QTest::addRow("10 minutes") << 10 << 3 << 12.0f;
        QTest::addRow("20 minutes") << 20 << 7 << 14.0f;
        QTest::addRow("43 minutes") << 43 << 4 << 4.0f;
        QTest::addRow("44 minutes stays put") << 44 << 100 << 0.0f;
    }
    void animation()
    {
        QFETCH(int, minutes);
        QFETCH(int, ticks);
        QFETCH(float, left);
        ExamOnModel exam(2, std::int16_t(minutes));
        for (int tick = 0; tick < ticks; ++tick)
            QVERIFY(exam.model.tickPicture().picture);
        QCOMPARE(exam.model.pictureLeft(), int(left));
        // The animation has nothing to do with the clock.
        QVERIFY(exam.model.clockText().isEmpty());
        // Picture ticks leave the seconds left at the full minutes × 60.
        QCOMPARE(testing::ExamModelAccess::secondsLeft(exam.model), minutes * 60);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"

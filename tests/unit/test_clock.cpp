// The countdown clock and the progress animation, tick by tick.
#include "RunningExam.h"
#include "ui/platform/AnimatedPicture.h"

#include <QLabel>

using testing::RunningExam;

namespace {

const QString final = QStringLiteral("FINAL");

} // namespace

class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        RunningExam exam(2, std::int16_t(minutes));
        QVERIFY(exam.form.Label8[1]->text().isEmpty());
        for (int tick = 0; tick < ticks; ++tick)
            exam.form.Timer1_Timer();
        QCOMPARE(exam.form.Label8[1]->text(), display);
        QCOMPARE(exam.form.secondsLeft, secondsAfter);
        QVERIFY(exam.cues().isEmpty());
        QVERIFY(!exam.marked());
    }

    // The tick that finds no time left: the start of the clock, and how many ticks reach it.
    void timeUp_data()
    {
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
        RunningExam exam(2, std::int16_t(minutes));
        exam.click(1);
        for (int tick = 1; tick < ticks; ++tick)
            exam.form.Timer1_Timer();
        QVERIFY(!exam.marked());

        exam.form.Timer1_Timer();

        QCOMPARE(exam.form.Label8[1]->text(), QStringLiteral("0 : 0"));
        QCOMPARE(exam.cues(), QStringList{final});
        QVERIFY(exam.marked());
        QVERIFY(exam.form.Gif89a1->isHidden());
        QCOMPARE(exam.form.secondsLeft, 0);
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : "));
    }

    void markingStopsTheClock()
    {
        RunningExam exam(3, 20);
        for (int tick = 0; tick < 474; ++tick)
            exam.form.Timer1_Timer();
        for (int tick = 0; tick < 5; ++tick)
            exam.form.Timer2_Timer();
        QCOMPARE(exam.form.Label8[1]->text(), QStringLiteral("12 : 7"));
        exam.sheet.fake.dialogs.answers = {true};
        exam.form.Command4_Click();
        QVERIFY(!exam.form.Timer1->isActive());
        QVERIFY(!exam.form.Timer2->isActive());
        QCOMPARE(exam.form.Label8[1]->text(), QStringLiteral("12 : 7"));
        QCOMPARE(platform::twipRect(exam.form.Gif89a1).left, 10.0f);
        QVERIFY(exam.form.Gif89a1->isHidden());
    }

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
        RunningExam exam(2, std::int16_t(minutes));
        for (int tick = 0; tick < ticks; ++tick)
            exam.form.Timer2_Timer();
        const platform::TwipRect rect = platform::twipRect(exam.form.Gif89a1);
        QCOMPARE(rect.left, left);
        QCOMPARE(rect.top, 7200.0f);
        QCOMPARE(rect.width, 1215.0f);
        QCOMPARE(rect.height, 1215.0f);
        QCOMPARE(exam.form.gifLeft, int(left));
        QVERIFY(exam.form.Gif89a1->isVisible());
        // The animation has nothing to do with the clock.
        QVERIFY(exam.form.Label8[1]->text().isEmpty());
    }
};

QTEST_MAIN(TestClock)
#include "test_clock.moc"

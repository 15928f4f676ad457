// The random draw: distinct list positions, repeats drawn again, the count lowered, the rule's end.
#include "Drawing.h"
#include "ExamModelAccess.h"
#include "FakeServices.h"
#include "ProgramFolder.h"
#include "core/exam/ExamModel.h"
#include "core/platform/FileList.h"
#include "core/shell/ExamSettings.h"
#include "ui/platform/DesktopServices.h"

#include <QTest>

#include <set>

namespace {

using Slots = QList<int>;

constexpr int untouched = -7;

// A file list of `files` entries; a slot the draw leaves alone reads as untouched.
struct DrawnSheet
{
    DrawnSheet(int files, std::int32_t count, std::vector<float> script)
    {
        settings.questionCount = count;
        fake.random.script = std::move(script);
        list.entries.resize(std::size_t(files));
    }
    void draw() { model.drawQuestions(list, fake.random); }
    int slot(int i) const
    {
        const std::vector<std::int32_t> &drawn = testing::ExamModelAccess::drawn(model);
        return std::size_t(i) < drawn.size() ? drawn[std::size_t(i)] : untouched;
    }
    Slots slotsUpTo(int end) const
    {
        Slots values;
        for (int i = 0; i < end; ++i)
            values.append(slot(i));
        return values;
    }

    testing::ProgramFolder folder;
    testing::FakeServices fake{folder.path()};
    shell::ExamSettings settings;
    platform::FileList list;
    exam::ExamModel model{settings, fake.cues};
};

} // namespace

class TestDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draw_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QList<float>>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<Slots>("drawn");
        QTest::addColumn<int>("randomsUsed");
        const auto script = [](const std::vector<int> &positions, int files) {
            const std::vector<float> values = testing::drawing(positions, files);
            return QList<float>(values.begin(), values.end());
        };
        QTest::addRow("fewer files than asked")
            << 5 << 10 << script({3, 1, 4, 0, 2}, 5) << 5 << Slots{3, 1, 4, 0, 2} << 5;
        QTest::addRow("more files than asked") << 20 << 10 << script({19, 0, 7, 3, 12, 5, 18, 1, 9, 11}, 20) << 10
                                               << Slots{19, 0, 7, 3, 12, 5, 18, 1, 9, 11} << 10;
        QTest::addRow("as many as asked") << 4 << 4 << script({2, 3, 0, 1}, 4) << 4 << Slots{2, 3, 0, 1} << 4;
        // The same number twice: slot 1 is drawn again rather than left with the repeat.
        QTest::addRow("repeat drawn again") << 4 << 2 << script({1, 1, 3}, 4) << 2 << Slots{1, 3} << 3;
        // A repeat is drawn afresh, never moved to a neighbouring position.
        QTest::addRow("repeats until a new one") << 4 << 3 << script({2, 2, 0, 2, 0, 3}, 4) << 3 << Slots{2, 0, 3} << 6;
        QTest::addRow("edges of the range") << 3 << 2 << QList<float>{0.0f, 0.99999994f} << 2 << Slots{0, 2} << 2;
        QTest::addRow("empty folder") << 0 << 10 << QList<float>{0.5f} << 0 << Slots{} << 0;
        QTest::addRow("none asked") << 5 << 0 << QList<float>{0.5f} << 0 << Slots{} << 0;
        QTest::addRow("negative asked") << 5 << -3 << QList<float>{0.5f} << -3 << Slots{} << 0;
    }
    void draw()
    {
        QFETCH(int, files);
        QFETCH(int, asked);
        QFETCH(QList<float>, script);
        QFETCH(int, count);
        QFETCH(Slots, drawn);
        QFETCH(int, randomsUsed);
        DrawnSheet drawnSheet(files, asked, std::vector<float>(script.begin(), script.end()));
        drawnSheet.draw();
        QCOMPARE(drawnSheet.settings.questionCount, count);
        // The slots after the drawn ones are not touched.
        QCOMPARE(drawnSheet.slotsUpTo(int(drawn.size()) + 1), drawn + Slots{untouched});
        QCOMPARE(drawnSheet.fake.random.position, std::size_t(randomsUsed));
    }

    // Row 0 is the template, so a sheet holds at most 1000 questions.
    void atMostAThousandRows()
    {
        std::vector<int> positions;
        for (int i = 0; i < 1000; ++i)
            positions.push_back(1499 - i);
        DrawnSheet drawnSheet(1500, 1200, testing::drawing(positions, 1500));
        drawnSheet.draw();
        QCOMPARE(drawnSheet.settings.questionCount, 1000);
        QCOMPARE(drawnSheet.slot(0), 1499);
        QCOMPARE(drawnSheet.slot(999), 500);
        QCOMPARE(drawnSheet.slot(1000), untouched);
        QCOMPARE(drawnSheet.fake.random.position, std::size_t(1000));
    }

    // Positions past 16 bits stay distinct: 65536 is not taken for 0, nor 32768 for a negative.
    void largeGroupsKeepTheirPositions()
    {
        DrawnSheet drawnSheet(70000, 4, testing::drawing({0, 65536, 32768, 69999}, 70000));
        drawnSheet.draw();
        QCOMPARE(drawnSheet.slotsUpTo(4), (Slots{0, 65536, 32768, 69999}));
        QCOMPARE(drawnSheet.fake.random.position, std::size_t(4));
    }

    // With the program's own generator, asking for every file gives each exactly once.
    void clockSeededDrawIsAnOrdering()
    {
        DrawnSheet drawnSheet(30, 30, {});
        platform::ClockRandom random;
        random.seedFromClock();
        drawnSheet.model.drawQuestions(drawnSheet.list, random);
        const std::vector<std::int32_t> &drawn = testing::ExamModelAccess::drawn(drawnSheet.model);
        std::set<int> seen(drawn.begin(), drawn.begin() + 30);
        QCOMPARE(seen.size(), std::size_t(30));
        QCOMPARE(*seen.begin(), 0);
        QCOMPARE(*seen.rbegin(), 29);
    }
};

QTEST_GUILESS_MAIN(TestDraw)
#include "test_draw.moc"

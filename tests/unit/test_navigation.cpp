// Entering rows with the mouse, moving between them with the keys, the highlight and the sheet's place.
#include "ExamOnModel.h"

#include <QTest>

using exam::ExamModel;
using exam::Verdict;
using testing::ExamOnModel;

namespace {

const QString acierto = QStringLiteral("ACIERTO");
const QString error = QStringLiteral("ERROR");

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstClick()
    {
        ExamOnModel exam(5);
        const exam::ExamChanges changes = exam.click(3);
        // Nothing was entered before, so nothing is checked.
        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.row(3).typed, QString());
        QCOMPARE(exam.row(4).typed, QStringLiteral("?"));
        QCOMPARE(exam.blueRows(), QList<int>{3});
        // Row 0, the template, was the row highlighted before: it is painted black, unseen.
        QCOMPARE(exam.numberColour(0), testing::black);
        QCOMPARE(exam.numberColour(1), testing::navy);
        QCOMPARE(exam.model.banner(), ExamOnModel::banner(3));
        QCOMPARE(exam.model.currentRow(), 3);
        QVERIFY(testing::ExamModelAccess::answerEntered(exam.model));
        QCOMPARE(exam.model.sheetTop(), 0.0f);
        QVERIFY(changes.banner);
        QVERIFY(std::find(changes.rows.begin(), changes.rows.end(), 3) != changes.rows.end());
        // A click moves neither the focus (the box has it already) nor the sheet.
        QCOMPARE(changes.focusRow, 0);
        QVERIFY(!changes.sheetTop);
    }

    // Each case: click into `from`, type `typed`, press the key there.
    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<float>("top");
        QTest::addColumn<QStringList>("cues");
        const int enter = int(exam::SheetKey::Enter);
        const int down = int(exam::SheetKey::Down);
        const int up = int(exam::SheetKey::Up);
        const QStringList wrong{error};
        const QStringList silent;
        QTest::addRow("Enter, wrong") << 2 << "zz" << enter << 3 << -1000.0f << wrong;
        QTest::addRow("Enter, right") << 2 << "a02" << enter << 3 << -1000.0f << QStringList{acierto};
        QTest::addRow("Enter, empty box") << 2 << "" << enter << 3 << -1000.0f << silent;
        QTest::addRow("Down") << 2 << "zz" << down << 3 << -1000.0f << wrong;
        QTest::addRow("Up") << 2 << "zz" << up << 1 << 1000.0f << wrong;
        QTest::addRow("Up from row 5, not held at the top") << 5 << "zz" << up << 4 << 1000.0f << wrong;
        QTest::addRow("Enter in the last row") << 5 << "zz" << enter << 5 << 0.0f << wrong;
        QTest::addRow("Down in the last row") << 5 << "zz" << down << 5 << 0.0f << wrong;
        QTest::addRow("Up in row 1") << 1 << "zz" << up << 1 << 0.0f << wrong;
        QTest::addRow("other key") << 2 << "zz" << int(exam::SheetKey::Other) << 2 << 0.0f << silent;
    }
    void keys()
    {
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(float, top);
        QFETCH(QStringList, cues);
        ExamOnModel exam(5);
        exam.click(from);
        exam.type(from, typed);

        const exam::ExamChanges changes = exam.press(from, exam::SheetKey(key));

        QCOMPARE(exam.cues(), cues);
        QCOMPARE(exam.model.currentRow(), to);
        QCOMPARE(testing::ExamModelAccess::highlightedRow(exam.model), to);
        QCOMPARE(exam.blueRows(), QList<int>{to});
        QCOMPARE(exam.model.banner(), ExamOnModel::banner(to));
        QCOMPARE(exam.model.sheetTop(), top);
        QCOMPARE(changes.sheetTop, to != from);
        QCOMPARE(changes.focusRow, to != from ? to : 0);
        if (to != from) {
            QCOMPARE(exam.row(to).typed, QString());
            QCOMPARE(exam.numberColour(from), testing::black);
            QCOMPARE(exam.questionColour(from), testing::black);
        }
    }

    void enterMovesDownStepByStep()
    {
        ExamOnModel exam(5);
        exam.answer(1, QStringLiteral("a01"));
        exam.type(2, QStringLiteral("zz"));
        exam.press(2, exam::SheetKey::Enter);
        exam.press(3, exam::SheetKey::Enter);

        QCOMPARE(exam.cues(), (QStringList{acierto, error}));
        QCOMPARE(exam.row(1).verdict, Verdict::Right);
        QCOMPARE(exam.row(2).verdict, Verdict::Wrong);
        // Row 3 was left empty: not judged.
        QCOMPARE(exam.row(3).verdict, Verdict::NotJudged);
        QCOMPARE(exam.blueRows(), QList<int>{4});
        QCOMPARE(exam.model.banner(), ExamOnModel::banner(4));
        QCOMPARE(exam.model.sheetTop(), -3000.0f);
        for (int r = 1; r <= 4; ++r)
            QVERIFY(exam.row(r).typed != QStringLiteral("?"));
        QCOMPARE(exam.row(5).typed, QStringLiteral("?"));
        // Keyboard moves are no clicks.
        exam.press(4, exam::SheetKey::Up);
        QCOMPARE(exam.model.currentRow(), 3);
        QCOMPARE(exam.model.sheetTop(), -2000.0f);
    }

    void clickChecksTheRowLeft()
    {
        ExamOnModel exam(8);
        exam.click(2);
        exam.press(2, exam::SheetKey::Enter);
        exam.type(3, QStringLiteral("A03"));
        exam.click(6);

        QCOMPARE(exam.cues(), QStringList{acierto});
        QCOMPARE(exam.row(3).verdict, Verdict::Right);
        QCOMPARE(exam.blueRows(), QList<int>{6});
        QCOMPARE(exam.model.currentRow(), 6);
        QCOMPARE(exam.model.banner(), ExamOnModel::banner(6));
        QCOMPARE(exam.row(6).typed, QString());
        // A click does not scroll.
        QCOMPARE(exam.model.sheetTop(), -1000.0f);
    }

    void clickAgainChecksAtOnce()
    {
        ExamOnModel exam(3);
        exam.click(2);
        exam.type(2, QStringLiteral("a02"));
        exam.click(2);
        QCOMPARE(exam.cues(), QStringList{acierto});
        QCOMPARE(exam.row(2).verdict, Verdict::Right);
        QCOMPARE(exam.blueRows(), QList<int>{2});
    }

    void typedQuestionMark()
    {
        ExamOnModel exam(4);
        exam.click(1);
        exam.type(1, QStringLiteral("?"));
        exam.click(3);
        exam.type(3, QStringLiteral("?"));
        // The "?" of row 1 was judged as an answer when row 1 was left.
        QCOMPARE(exam.cues(), QStringList{error});
        // Entering a box by a click clears a "?" typed into it.
        exam.click(1);
        QCOMPARE(exam.row(1).typed, QString());
        // Any key clears the "?" of the current row's box, even one that goes down elsewhere.
        exam.model.editAnswer(1, QStringLiteral("?"));
        exam.model.editAnswer(4, QStringLiteral("?x"));
        const exam::ExamChanges changes = exam.press(4, exam::SheetKey::Other);
        QCOMPARE(exam.row(1).typed, QString());
        QCOMPARE(changes.rows, std::vector<int>{1});
        QCOMPARE(exam.row(4).typed, QStringLiteral("?x"));
        QCOMPARE(exam.model.currentRow(), 1);
    }

    // A key in a box the row was not entered by (reached with Tab, say) checks the
    // current row but moves from the box where it went down; both rows can end up blue.
    void keyInABoxNotEntered()
    {
        ExamOnModel exam(5);
        exam.click(2);
        exam.type(2, QStringLiteral("zz"));
        exam.press(3, exam::SheetKey::Down);
        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(exam.row(2).verdict, Verdict::Wrong);
        QCOMPARE(exam.model.currentRow(), 4);
        QCOMPARE(exam.model.banner(), ExamOnModel::banner(4));
        QCOMPARE(exam.numberColour(3), testing::black);
        QCOMPARE(exam.blueRows(), (QList<int>{2, 4}));
    }

    // A move to a row that does not exist is carried out as far as it goes, silently.
    void moveToMissingRow()
    {
        ExamOnModel exam(3);
        exam.click(3);
        exam.type(3, QStringLiteral("zz"));
        exam.settings.questionCount = 4;
        const exam::ExamChanges changes = exam.press(3, exam::SheetKey::Enter);

        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(exam.model.currentRow(), 4);
        QCOMPARE(testing::ExamModelAccess::highlightedRow(exam.model), 4);
        QCOMPARE(exam.model.sheetTop(), -1000.0f);
        QCOMPARE(changes.focusRow, 4);
        // The highlight stopped at the missing row: row 3 stays blue, the banner as it was.
        QCOMPARE(exam.blueRows(), QList<int>{3});
        QCOMPARE(exam.model.banner(), ExamOnModel::banner(3));
        // Leaving the missing row by a click is the failure it always was.
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, exam.click(1));
    }

    // The marked sheet is read, row by row: the keys move the focus and the sheet with it, and nothing else.
    void markedSheetTakesNoMoves_data()
    {
        // clang-format off
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focusRow");
        QTest::addColumn<float>("sheetTop");
        QTest::addRow("Enter") << 1 << int(exam::SheetKey::Enter) << 2 << -1000.0f;
        QTest::addRow("Down") << 2 << int(exam::SheetKey::Down) << 3 << -1000.0f;
        QTest::addRow("Up") << 2 << int(exam::SheetKey::Up) << 1 << 1000.0f;
        QTest::addRow("Down from the last row") << 3 << int(exam::SheetKey::Down) << 0 << 0.0f;
        QTest::addRow("Up from the first row") << 1 << int(exam::SheetKey::Up) << 0 << 0.0f;
        QTest::addRow("another key") << 2 << int(exam::SheetKey::Other) << 0 << 0.0f;
        // clang-format on
    }
    void markedSheetTakesNoMoves()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, focusRow);
        QFETCH(float, sheetTop);
        ExamOnModel exam(3);
        exam.click(1);
        exam.model.mark();
        const QString banner = exam.model.banner();
        exam.click(2);
        const exam::ExamChanges changes = exam.model.pressKey(row, exam::SheetKey(key));
        QCOMPARE(changes.focusRow, focusRow);
        QVERIFY(changes.rows.empty() && !changes.allRows && changes.judgedRow == 0 && !changes.banner);
        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.model.currentRow(), 1);
        QCOMPARE(exam.model.banner(), banner);
        QCOMPARE(exam.model.sheetTop(), sheetTop);
    }

    // The scroll buttons and the keys move the same sheet top, and nothing holds it.
    void scrolling_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<float>("top");
        QTest::addRow("five down") << "11111" << -5000.0f;
        QTest::addRow("five down, one up") << "111110" << -4000.0f;
        QTest::addRow("up at the start, not held") << "0" << 1000.0f;
        QTest::addRow("far past the last row") << "1111111111" << -10000.0f;
        QTest::addRow("keys and buttons add up") << "1k" << -2000.0f;
    }
    void scrolling()
    {
        QFETCH(QString, clicks);
        QFETCH(float, top);
        ExamOnModel exam(5);
        exam.click(1);
        for (QChar c : clicks) {
            if (c == u'k')
                exam.press(exam.model.currentRow(), exam::SheetKey::Down);
            else
                QVERIFY(
                    exam.model.scroll(c == u'1' ? exam::ScrollDirection::Down : exam::ScrollDirection::Up).sheetTop);
        }
        QCOMPARE(exam.model.sheetTop(), top);
        QCOMPARE(exam.cues().count(QStringLiteral("ARRIBAABAJO")), clicks.count(u'0') + clicks.count(u'1'));
    }
};

QTEST_GUILESS_MAIN(TestNavigation)
#include "test_navigation.moc"

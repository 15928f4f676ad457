// Marking the exam: by a complete sheet, by the clock and by asking; what each row shows once marked.
#include "ExamOnModel.h"
#include "Revealed.h"

#include <QTest>

using exam::Verdict;
using testing::ExamOnModel;
using testing::RegionalSettings;
using testing::revealed;

namespace {

// Cue strings compared against exam.cues(): each right check of a row adds ACIERTO, each wrong
// check adds ERROR, and running the clock out adds FINAL before the check of the current row.
const QString acierto = QStringLiteral("ACIERTO");
const QString error = QStringLiteral("ERROR");
const QString final = QStringLiteral("FINAL");

// Row 1 right, row 2 wrong, row 3 entered (the current row, empty), row 4 never entered.
void answerSome(ExamOnModel &exam)
{
    // Under marking this row gets Verdict::Right and is left untouched, so the shared setup yields
    // exactly one right row out of four.
    exam.answer(1, QStringLiteral("a01"));
    // Typed without leaving the row; clicking row 3 next is what leaves it, and marking later
    // judges "zz" Wrong.
    exam.type(2, QStringLiteral("zz"));
    exam.click(3);
    // Clears the cues produced by the setup, so a test sees only the cues of the action it checks;
    // tests that compare cues rely on this.
    exam.forgetCues();
}

} // namespace

// Needed so Verdict can serve as a QTest data column in timeUp_data and be read back with QFETCH.
Q_DECLARE_METATYPE(exam::Verdict)

class TestMarking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marking()
    {
        // The Spanish locale makes the banner write the grade with a decimal comma, as in "2,5".
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(4);
        answerSome(exam);
        // A tick before marking gives the clock a shown value that the check below expects marking
        // to leave as it is.
        exam.model.tickClock();
        const QString timeShown = exam.model.clockText();

        // The returned flags tell which parts changed; marking by a call reports state, every row
        // and the banner.
        const exam::ExamChanges changes = exam.model.mark();

        QVERIFY(exam.model.marked());
        QVERIFY(changes.state);
        QVERIFY(changes.allRows);
        QVERIFY(changes.banner);
        QCOMPARE(exam.model.clockText(), timeShown);
        // Marking has no cue of its own.
        QVERIFY(exam.cues().isEmpty());

        // The right row is left as it was.
        QCOMPARE(exam.row(1).question, ExamOnModel::question(1));
        QCOMPARE(exam.questionColour(1), testing::black);
        QCOMPARE(exam.row(1).typed, QStringLiteral("a01"));
        QCOMPARE(exam.answerTextColour(1), testing::black);
        QCOMPARE(exam.row(1).verdict, Verdict::Right);
        // The others show what the student left and the expected answer, with their verdict.
        const QStringList shown{QStringLiteral("zz"), QString(), QStringLiteral("?")};
        // Row 3 was entered but left empty and row 4 never entered, so both stay NotJudged; only
        // row 2, with "zz", counts as Wrong. Row 4 reveals "?" while row 3 reveals an empty
        // string.
        const QList<Verdict> verdicts{Verdict::Wrong, Verdict::NotJudged, Verdict::NotJudged};
        for (int r = 2; r <= 4; ++r) {
            QCOMPARE(exam.row(r).question, revealed(ExamOnModel::question(r), shown[r - 2]));
            QCOMPARE(exam.questionColour(r), testing::red);
            QCOMPARE(exam.row(r).typed, ExamOnModel::key(r));
            QCOMPARE(exam.answerTextColour(r), testing::white);
            QCOMPARE(exam.row(r).verdict, verdicts[r - 2]);
        }
        // The highlighted row keeps its number in blue.
        QCOMPARE(exam.numberColour(3), testing::blue);
        // One right row of four gives 10 × 1 / 4 = 2.5, shown out of 10.
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : 2,5 ( sobre 10 )"));
    }

    void noRightAnswer()
    {
        ExamOnModel exam(2);
        exam.model.mark();
        // With no right row the banner shows the label alone, with no grade and no "sobre 10".
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : "));
        QCOMPARE(exam.row(1).question, revealed(ExamOnModel::question(1), QStringLiteral("?")));
        QCOMPARE(exam.row(2).question, revealed(ExamOnModel::question(2), QStringLiteral("?")));
    }

    void completeSheet()
    {
        ExamOnModel exam(3);
        for (int r = 1; r <= 3; ++r)
            exam.answer(r, ExamOnModel::key(r));
        // Each answer that leaves its row gives one ACIERTO, and the third completes the sheet,
        // which marks it without calling mark().
        QCOMPARE(exam.cues(), (QStringList{acierto, acierto, acierto}));
        QVERIFY(exam.model.marked());
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(exam.row(r).question, ExamOnModel::question(r));
            QCOMPARE(exam.row(r).typed, ExamOnModel::key(r));
        }
    }

    // The answer that completes the sheet, left with Enter, Up or a click in another
    // row: the grade line stays in the banner and nothing moves.
    void completeSheetFromAnEarlierRow_data()
    {
        QTest::addColumn<int>("leaveBy");
        QTest::addRow("enter") << int(exam::SheetKey::Enter);
        QTest::addRow("up") << int(exam::SheetKey::Up);
        // -1 is not a SheetKey; it selects leaving by a click on row 3 instead of a key press.
        QTest::addRow("click") << -1;
    }
    void completeSheetFromAnEarlierRow()
    {
        QFETCH(int, leaveBy);
        ExamOnModel exam(3);
        exam.answer(1, ExamOnModel::key(1));
        exam.answer(3, ExamOnModel::key(3));
        exam.click(2);
        exam.type(2, ExamOnModel::key(2));
        // Taken before leaving the row, so the check below proves completing the sheet does not
        // scroll it.
        const float top = exam.model.sheetTop();
        const exam::ExamChanges changes = leaveBy < 0 ? exam.click(3) : exam.press(2, exam::SheetKey(leaveBy));
        QVERIFY(exam.model.marked());
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        QCOMPARE(exam.model.sheetTop(), top);
        QVERIFY(!changes.sheetTop);
        // Rows are numbered from 1, so 0 here names no row: completing the sheet moves focus
        // nowhere.
        QCOMPARE(changes.focusRow, 0);
        QCOMPARE(exam.blueRows(), QList<int>{2});
        QCOMPARE(exam.model.currentRow(), 2);
    }

    // What the last check of the current row does when the time runs out.
    void timeUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("cues");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("question3");
        QTest::addColumn<Verdict>("verdict3");
        const QString question = ExamOnModel::question(3);
        // Rows 1 and 3 right of four give 10 × 2 / 4 = 5; FINAL comes first, then the check of the
        // current row.
        QTest::addRow("right, not yet checked")
            << "a03" << QStringList{final, acierto} << "NOTA : 5 ( sobre 10 )" << question << Verdict::Right;
        // Only row 1 is right, so 10 × 1 / 4 = 2,5, and row 3 reveals the "zz" left in it.
        QTest::addRow("wrong, not yet checked") << "zz" << QStringList{final, error} << "NOTA : 2,5 ( sobre 10 )"
                                                << revealed(question, QStringLiteral("zz")) << Verdict::Wrong;
        // An empty current row gets no check cue, so FINAL is the only cue and the row stays
        // NotJudged.
        QTest::addRow("empty") << "" << QStringList{final} << "NOTA : 2,5 ( sobre 10 )" << revealed(question, QString())
                               << Verdict::NotJudged;
    }
    void timeUp()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, cues);
        QFETCH(QString, banner);
        QFETCH(QString, question3);
        QFETCH(Verdict, verdict3);
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(4, 1);
        answerSome(exam);
        // Typed but not left, so row 3 is still unchecked when the clock runs out and the final
        // check judges it.
        exam.type(3, typed);

        exam.runClockOut();

        QCOMPARE(exam.cues(), cues);
        QVERIFY(exam.model.marked());
        // After running out the clock shows zero rather than keeping its last value.
        QCOMPARE(exam.model.clockText(), QStringLiteral("0 : 0"));
        QCOMPARE(exam.model.banner(), banner);
        QCOMPARE(exam.row(3).question, question3);
        QCOMPARE(exam.row(3).verdict, verdict3);
        QCOMPARE(exam.row(4).question, revealed(ExamOnModel::question(4), QStringLiteral("?")));
    }

    void timeUpCompletesTheSheet()
    {
        ExamOnModel exam(2, 1);
        exam.answer(1, QStringLiteral("a01"));
        exam.type(2, QStringLiteral("a02"));
        exam.forgetCues();
        exam.runClockOut();
        // Both rows right: the last check completes the sheet, 10 × 2 / 2 = 10.
        QCOMPARE(exam.cues(), (QStringList{final, acierto}));
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        QCOMPARE(exam.row(2).question, ExamOnModel::question(2));
    }

    // Nothing was entered: the last check concerns the hidden template row, whose "?" is judged wrong.
    void timeUpBeforeAnyRow()
    {
        ExamOnModel exam(2, 1);
        exam.runClockOut();
        QCOMPARE(exam.cues(), (QStringList{final, error}));
        // The template row's "?" counts as no right answer, so no grade is shown.
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : "));
        QCOMPARE(exam.row(1).question, revealed(ExamOnModel::question(1), QStringLiteral("?")));
    }

    void secondMarking()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(4);
        answerSome(exam);
        exam.model.mark();
        // A second marking reveals again on top of the first: wrong and unanswered rows get the
        // key appended once more, while the right row and the grade stay as they were.
        exam.model.mark();

        QCOMPARE(exam.row(1).question, ExamOnModel::question(1));
        QCOMPARE(exam.row(2).question,
                 revealed(revealed(ExamOnModel::question(2), QStringLiteral("zz")), ExamOnModel::key(2)));
        QCOMPARE(exam.row(4).question,
                 revealed(revealed(ExamOnModel::question(4), QStringLiteral("?")), ExamOnModel::key(4)));
        QCOMPARE(exam.row(2).typed, ExamOnModel::key(2));
        QCOMPARE(exam.row(2).verdict, Verdict::Wrong);
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : 2,5 ( sobre 10 )"));
    }

    // The marking visits the rows questionCount names when it runs, but only rows that exist.
    void questionCountChangedMeanwhile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("revealedRows");
        // A count of 2 set after the exam was built limits marking to rows 1 and 2; 9 is cut down
        // to the 4 rows that exist.
        QTest::addRow("lowered") << 2 << 2;
        QTest::addRow("raised past the rows") << 9 << 4;
    }
    void questionCountChangedMeanwhile()
    {
        QFETCH(int, count);
        QFETCH(int, revealedRows);
        ExamOnModel exam(4);
        exam.settings.questionCount = count;
        exam.model.mark();
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(exam.questionColour(r) == testing::red, r <= revealedRows);
    }

    void markedSheetStillScrolls()
    {
        ExamOnModel exam(3);
        exam.model.mark();
        exam.model.scroll(exam::ScrollDirection::Down);
        // Each scroll step moves the sheet top by 1000: one Down from 0 gives -1000, then two Up
        // give +1000.
        QCOMPARE(exam.model.sheetTop(), -1000.0f);
        exam.model.scroll(exam::ScrollDirection::Up);
        exam.model.scroll(exam::ScrollDirection::Up);
        QCOMPARE(exam.model.sheetTop(), 1000.0f);
        // Each of the three scrolls gives one cue, marked or not.
        QCOMPARE(exam.cues(), QStringList(3, QStringLiteral("ARRIBAABAJO")));
    }
};

// The model runs without widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(TestMarking)
#include "test_marking.moc"

// Checking an answer against its key: what is judged, the verdict, the count and the running mark.
#include "ExamOnModel.h"

#include <QTest>

using exam::Verdict;
using testing::ExamOnModel;
using testing::RegionalSettings;

namespace {

// The two cue strings that exam.cues() collects, one for each check that gives a verdict: ACIERTO
// for a right answer, ERROR for a wrong one.
const QString acierto = QStringLiteral("ACIERTO");
const QString error = QStringLiteral("ERROR");

// Checks the typed text against the given row's key through ExamOnModel; visible rows start at 1,
// because row 0 is the hidden template row that templateRow examines.
void checkRow(ExamOnModel &exam, int row, const QString &typed)
{
    exam.check(row, typed);
}

} // namespace

// Registers Verdict with Qt's metatype system so that addColumn<Verdict> and QFETCH can carry it
// in the notJudged data table.
Q_DECLARE_METATYPE(exam::Verdict)

class TestAnswering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Letter case is ignored, accented capitals included, but accents, spacing and length must
    // match the key exactly: "á" against "a" and "b " against "b" are both wrong.
    void matching_data()
    {
        // clang-format off
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addRow("same text") << "Madrid" << "Madrid" << true;
        QTest::addRow("capital key, small answer") << "B" << "b" << true;
        QTest::addRow("small key, capital answer") << "madrid" << "MADRID" << true;
        QTest::addRow("mixed case") << "Río Ebro" << "rÍO eBRO" << true;
        QTest::addRow("small accented matches capital accented") << "Á" << "á" << true;
        QTest::addRow("ñ matches Ñ") << "ESPAÑA" << "españa" << true;
        QTest::addRow("ü matches Ü") << "PINGÜINO" << "pingüino" << true;
        QTest::addRow("plain letter is not the accented one") << "á" << "a" << false;
        QTest::addRow("accent is not dropped from the key") << "Sí" << "SI" << false;
        QTest::addRow("trailing space") << "b" << "b " << false;
        QTest::addRow("leading space") << "b" << " b" << false;
        QTest::addRow("inner space") << "AB" << "A B" << false;
        QTest::addRow("double space") << "Nueva York" << "Nueva  York" << false;
        QTest::addRow("longer answer") << "7" << "77" << false;
        QTest::addRow("other word") << "París" << "Roma" << false;
        // clang-format on
    }
    // Row 1's key is replaced with the data row's key, so each case needs only one check of row 1
    // on a two-question sheet.
    void matching()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // Kept alive for the whole test so the comparison of accented capitals runs under Spanish
        // regional settings.
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(2);
        testing::ExamModelAccess::setKey(exam.model, 1, key);

        checkRow(exam, 1, typed);

        // Exactly one cue is expected, since one check gives exactly one verdict.
        QCOMPARE(exam.cues(), QStringList{right ? acierto : error});
        QCOMPARE(exam.row(1).verdict, right ? Verdict::Right : Verdict::Wrong);
        // A right answer is locked.
        QCOMPARE(exam.row(1).verdict == Verdict::Right, right);
        QCOMPARE(testing::ExamModelAccess::correctCount(exam.model), right ? 1 : 0);
        // The count text is empty while nothing is right, not "0", and reads "1" after one right
        // answer.
        QCOMPARE(exam.model.countText(), right ? QStringLiteral("1") : QString());
        // A check never touches the other row.
        QCOMPARE(exam.row(2).verdict, Verdict::NotJudged);
    }

    // Each case is a check that must give no cue and leave the count alone: an empty box that was
    // never judged, an emptied box that keeps its earlier Wrong, and a Right row that is checked
    // again.
    void notJudged_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("now");
        QTest::addColumn<Verdict>("verdict");
        QTest::addRow("never answered, box emptied") << QString() << QString() << Verdict::NotJudged;
        QTest::addRow("wrong answer, then emptied") << QStringLiteral("zz") << QString() << Verdict::Wrong;
        QTest::addRow("right answer, left again") << QStringLiteral("A01") << QStringLiteral("A01") << Verdict::Right;
    }
    void notJudged()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, now);
        QFETCH(Verdict, verdict);
        ExamOnModel exam(2);
        // An empty earlier answer is not checked, so the row stays never judged.
        if (!earlier.isEmpty())
            checkRow(exam, 1, earlier);
        // Clears the cues of the first check so that only the cues of the second check are
        // inspected.
        exam.forgetCues();
        // Taken after the first check, so it is 1 in the right-answer case and 0 otherwise; the
        // second check must not change it.
        const int count = testing::ExamModelAccess::correctCount(exam.model);

        checkRow(exam, 1, now);

        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.row(1).verdict, verdict);
        QCOMPARE(testing::ExamModelAccess::correctCount(exam.model), count);
    }

    // A wrong answer is judged again each time it is checked, so it gives a second ERROR, yet the
    // count and the mark stay empty.
    void wrongTwiceCountsNothing()
    {
        ExamOnModel exam(3);
        checkRow(exam, 2, QStringLiteral("zz"));
        // With no row given, the model judges its current row, which is row 2 after the check
        // above.
        testing::ExamModelAccess::checkAnswer(exam.model);
        QCOMPARE(exam.cues(), (QStringList{error, error}));
        QCOMPARE(testing::ExamModelAccess::correctCount(exam.model), 0);
        QVERIFY(exam.model.countText().isEmpty());
        QVERIFY(exam.model.markText().isEmpty());
    }

    void wrongThenRight()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(4);
        // An earlier wrong verdict does not stop a later right one; "a03" differs from the key
        // only in case.
        checkRow(exam, 3, QStringLiteral("zz"));
        checkRow(exam, 3, QStringLiteral("a03"));
        QCOMPARE(exam.cues(), (QStringList{error, acierto}));
        QCOMPARE(exam.row(3).verdict, Verdict::Right);
        QCOMPARE(exam.model.countText(), QStringLiteral("1"));
        // One right answer out of four, times the top mark of 10, gives 2.5, written with a comma
        // under es_ES and followed by the top mark.
        QCOMPARE(exam.model.markText(), QStringLiteral("2,5 ( sobre 10 )"));
    }

    // Before any row is entered the check concerns the hidden template row.
    void templateRow()
    {
        ExamOnModel exam(2);
        // No row has been entered yet, so the template row is judged, and its "?" is wrong.
        testing::ExamModelAccess::checkAnswer(exam.model);
        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(exam.row(0).verdict, Verdict::Wrong);
        QCOMPARE(testing::ExamModelAccess::correctCount(exam.model), 0);
        // Nothing the student sees changes.
        QCOMPARE(exam.row(1).verdict, Verdict::NotJudged);

        // A key in a box reached without a click clears the template's "?": then it is empty.
        exam.forgetCues();
        // Pressing a key in row 1 without clicking it first empties the template's text, so the
        // next check finds an empty box and gives no cue.
        exam.press(1, exam::SheetKey::Other);
        QCOMPARE(exam.row(0).typed, QString());
        testing::ExamModelAccess::checkAnswer(exam.model);
        QVERIFY(exam.cues().isEmpty());
    }

    // Each list holds the expected mark after 1, 2, … right answers, computed as right × top mark
    // ÷ questions: 2 of 8 times 10 gives 2.5. The figures carry fifteen significant digits with no
    // group separator, so 32767 ÷ 3 gives 10922,3333333333.
    void runningMark_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("topMark");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("marks");
        QTest::addRow("quarters, Spanish")
            << "es_ES" << 10 << 4 << QStringList{"2,5 ( sobre 10 )", "5 ( sobre 10 )", "7,5 ( sobre 10 )"};
        QTest::addRow("quarters, English")
            << "en_US" << 10 << 4 << QStringList{"2.5 ( sobre 10 )", "5 ( sobre 10 )", "7.5 ( sobre 10 )"};
        QTest::addRow("thirds, Spanish") << "es_ES" << 10 << 3
                                         << QStringList{"3,33333333333333 ( sobre 10 )",
                                                        "6,66666666666667 ( sobre 10 )"};
        QTest::addRow("thirds, English") << "en_US" << 10 << 3
                                         << QStringList{"3.33333333333333 ( sobre 10 )",
                                                        "6.66666666666667 ( sobre 10 )"};
        QTest::addRow("eighths") << "es_ES" << 10 << 8
                                 << QStringList{"1,25 ( sobre 10 )", "2,5 ( sobre 10 )",  "3,75 ( sobre 10 )",
                                                "5 ( sobre 10 )",    "6,25 ( sobre 10 )", "7,5 ( sobre 10 )"};
        // With a top mark of 0, every step marks 0.
        QTest::addRow("top mark 0") << "es_ES" << 0 << 4
                                    << QStringList{"0 ( sobre 0 )", "0 ( sobre 0 )", "0 ( sobre 0 )"};
        QTest::addRow("large top mark, no grouping")
            << "es_ES" << 32767 << 3
            << QStringList{"10922,3333333333 ( sobre 32767 )", "21844,6666666667 ( sobre 32767 )"};
        // A negative top mark gives negative marks; only the first step is listed.
        QTest::addRow("negative top mark") << "es_ES" << -10 << 4 << QStringList{"-2,5 ( sobre -10 )"};
    }
    void runningMark()
    {
        QFETCH(QString, locale);
        QFETCH(int, topMark);
        QFETCH(int, questions);
        QFETCH(QStringList, marks);
        const RegionalSettings regional(locale);
        ExamOnModel exam(questions);
        // The top mark is narrowed to std::int16_t, and 32767 is the largest value that fits.
        exam.model.setTopMark(std::int16_t(topMark));

        // Every list is shorter than the question count, so the loop never answers every row and
        // never reaches the last row.
        for (int r = 1; r <= marks.size(); ++r) {
            checkRow(exam, r, ExamOnModel::key(r));
            QCOMPARE(exam.model.countText(), QString::number(r));
            QCOMPARE(exam.model.markText(), marks[r - 1]);
            // A wrong answer leaves both figures as they were.
            checkRow(exam, questions, QStringLiteral("zz"));
            QCOMPARE(exam.model.countText(), QString::number(r));
            QCOMPARE(exam.model.markText(), marks[r - 1]);
        }
        // The sheet is never complete here, so it is never marked.
        QVERIFY(!exam.model.marked());
    }

    // The right answer that completes the sheet marks it at once, and no row is revealed.
    void completingTheSheet()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        ExamOnModel exam(3);
        // Rows are answered out of order and in mixed case; only the third right answer completes
        // the sheet.
        checkRow(exam, 2, QStringLiteral("a02"));
        checkRow(exam, 3, QStringLiteral("A03"));
        QVERIFY(!exam.model.marked());
        checkRow(exam, 1, QStringLiteral("a01"));

        QCOMPARE(exam.cues(), (QStringList{acierto, acierto, acierto}));
        QVERIFY(exam.model.marked());
        QCOMPARE(exam.model.countText(), QStringLiteral("3"));
        // Three right out of three, times the default top mark of 10, gives 10 in the banner.
        QCOMPARE(exam.model.banner(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(exam.row(r).verdict, Verdict::Right);
            // The question text and its black colour are unchanged, which shows that no row was
            // revealed.
            QCOMPARE(exam.row(r).question, ExamOnModel::question(r));
            QCOMPARE(exam.questionColour(r), testing::black);
        }
        // The student's own spelling stays: the key is written only into boxes that are edited.
        QCOMPARE(exam.row(1).typed, QStringLiteral("a01"));
    }

    // Any edit of a solved answer puts the key back, in the key's own letters.
    void solvedAnswerIsLocked_data()
    {
        // Every kind of edit, even clearing the box or typing the key itself, must leave the
        // solved row unchanged.
        QTest::addColumn<QString>("edited");
        QTest::addRow("typing") << "a01x";
        QTest::addRow("deleting") << "a0";
        QTest::addRow("pasting") << "a01pegado";
        QTest::addRow("clearing") << "";
        QTest::addRow("the key itself") << "A01";
    }
    void solvedAnswerIsLocked()
    {
        QFETCH(QString, edited);
        ExamOnModel exam(3);
        checkRow(exam, 1, QStringLiteral("a01"));
        // The returned changes list the rows whose box must be redrawn.
        const exam::ExamChanges changes = exam.model.editAnswer(1, edited);
        // The box now holds the key's own letters, "A01", in place of the student's "a01".
        QCOMPARE(exam.row(1).typed, ExamOnModel::key(1));
        QCOMPARE(exam.row(1).verdict, Verdict::Right);
        // The box is told to show the key only when it shows something else.
        QCOMPARE(changes.rows, edited == ExamOnModel::key(1) ? std::vector<int>{} : std::vector<int>{1});
        // The edit gives no new cue; the only cue is the one from the original check.
        QCOMPARE(exam.cues(), QStringList{acierto});
    }

    void unsolvedAnswersStayAsTyped()
    {
        ExamOnModel exam(3);
        checkRow(exam, 1, QStringLiteral("zz"));
        // A row that is not solved takes the edit as typed and needs no redraw.
        const exam::ExamChanges changes = exam.model.editAnswer(1, QStringLiteral("zzy"));
        QCOMPARE(exam.row(1).typed, QStringLiteral("zzy"));
        QVERIFY(changes.rows.empty());
    }
};

// Runs the tests without a GUI application object, which is enough because this model-level test
// builds no widgets.
QTEST_GUILESS_MAIN(TestAnswering)
#include "test_answering.moc"

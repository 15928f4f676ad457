// Checking an answer against its key: what is judged, the verdict, the count and the running mark.
#include "RunningExam.h"

#include <QLabel>
#include <QTimer>

using testing::RegionalSettings;
using testing::RunningExam;

namespace {

const QString acierto = QStringLiteral("ACIERTO");
const QString error = QStringLiteral("ERROR");

// Puts the student's text into the current row's box and checks it, as leaving the row does.
void checkRow(RunningExam &exam, int row, const QString &typed)
{
    exam.form.currentRow = std::int16_t(row);
    exam.box(row)->setText(typed);
    exam.form.CheckAnswer();
}

} // namespace

class TestAnswering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matching_data()
    {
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
    }
    void matching()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(2);
        exam.form.answerKey[1] = key;

        checkRow(exam, 1, typed);

        QCOMPARE(exam.cues(), QStringList{right ? acierto : error});
        QCOMPARE(exam.boxColour(1), right ? testing::green : testing::red);
        QCOMPARE(exam.form.solved[1], right);
        QCOMPARE(exam.form.correctCount, right ? 1 : 0);
        QCOMPARE(exam.form.Label9[0]->text(), right ? QStringLiteral("1") : QString());
        // A check never touches the other row.
        QCOMPARE(exam.boxColour(2), testing::pink);
    }

    void notJudged_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("never answered, box emptied") << QString() << QString() << testing::pink;
        QTest::addRow("wrong answer, then emptied") << QStringLiteral("zz") << QString() << testing::red;
        QTest::addRow("right answer, left again") << QStringLiteral("A01") << QStringLiteral("A01") << testing::green;
    }
    void notJudged()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, now);
        QFETCH(QColor, colour);
        RunningExam exam(2);
        if (!earlier.isEmpty())
            checkRow(exam, 1, earlier);
        exam.forgetCues();
        const int count = exam.form.correctCount;

        checkRow(exam, 1, now);

        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.boxColour(1), colour);
        QCOMPARE(exam.form.correctCount, count);
    }

    void wrongTwiceCountsNothing()
    {
        RunningExam exam(3);
        checkRow(exam, 2, QStringLiteral("zz"));
        exam.form.CheckAnswer();
        QCOMPARE(exam.cues(), (QStringList{error, error}));
        QCOMPARE(exam.form.correctCount, 0);
        QVERIFY(exam.form.Label9[0]->text().isEmpty());
        QVERIFY(exam.form.Label9[1]->text().isEmpty());
    }

    void wrongThenRight()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(4);
        checkRow(exam, 3, QStringLiteral("zz"));
        checkRow(exam, 3, QStringLiteral("a03"));
        QCOMPARE(exam.cues(), (QStringList{error, acierto}));
        QCOMPARE(exam.boxColour(3), testing::green);
        QCOMPARE(exam.form.Label9[0]->text(), QStringLiteral("1"));
        QCOMPARE(exam.form.Label9[1]->text(), QStringLiteral("2,5 ( sobre 10 )"));
    }

    // Before any row is entered the check concerns the hidden template row.
    void templateRow()
    {
        RunningExam exam(2);
        exam.form.CheckAnswer();
        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(platform::boxColour(exam.form.Text1[0]), testing::red);
        QVERIFY(exam.form.Text1[0]->isHidden());
        QCOMPARE(exam.form.correctCount, 0);

        exam.forgetCues();
        exam.form.Text1[0]->clear();
        exam.form.CheckAnswer();
        QVERIFY(exam.cues().isEmpty());
    }

    void runningMark_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("topMark");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("marks");
        QTest::addRow("quarters, Spanish") << "es_ES" << 10 << 4
                                           << QStringList{"2,5 ( sobre 10 )", "5 ( sobre 10 )", "7,5 ( sobre 10 )"};
        QTest::addRow("quarters, English") << "en_US" << 10 << 4
                                           << QStringList{"2.5 ( sobre 10 )", "5 ( sobre 10 )", "7.5 ( sobre 10 )"};
        QTest::addRow("thirds, Spanish") << "es_ES" << 10 << 3
                                         << QStringList{"3,33333333333333 ( sobre 10 )", "6,66666666666667 ( sobre 10 )"};
        QTest::addRow("thirds, English") << "en_US" << 10 << 3
                                         << QStringList{"3.33333333333333 ( sobre 10 )", "6.66666666666667 ( sobre 10 )"};
        QTest::addRow("eighths") << "es_ES" << 10 << 8
                                 << QStringList{"1,25 ( sobre 10 )", "2,5 ( sobre 10 )", "3,75 ( sobre 10 )",
                                                "5 ( sobre 10 )", "6,25 ( sobre 10 )", "7,5 ( sobre 10 )"};
        QTest::addRow("top mark 0") << "es_ES" << 0 << 4
                                    << QStringList{"0 ( sobre 0 )", "0 ( sobre 0 )", "0 ( sobre 0 )"};
        QTest::addRow("large top mark, no grouping") << "es_ES" << 32767 << 3
                                                     << QStringList{"10922,3333333333 ( sobre 32767 )",
                                                                    "21844,6666666667 ( sobre 32767 )"};
        QTest::addRow("negative top mark") << "es_ES" << -10 << 4 << QStringList{"-2,5 ( sobre -10 )"};
    }
    void runningMark()
    {
        QFETCH(QString, locale);
        QFETCH(int, topMark);
        QFETCH(int, questions);
        QFETCH(QStringList, marks);
        const RegionalSettings regional(locale);
        RunningExam exam(questions);
        exam.form.topMark = std::int16_t(topMark);

        for (int r = 1; r <= marks.size(); ++r) {
            checkRow(exam, r, RunningExam::key(r));
            QCOMPARE(exam.form.Label9[0]->text(), QString::number(r));
            QCOMPARE(exam.form.Label9[1]->text(), marks[r - 1]);
            // A wrong answer leaves both figures as they were.
            checkRow(exam, questions, QStringLiteral("zz"));
            QCOMPARE(exam.form.Label9[0]->text(), QString::number(r));
            QCOMPARE(exam.form.Label9[1]->text(), marks[r - 1]);
        }
        QVERIFY(!exam.marked());
    }

    // The right answer that completes the sheet marks it at once, and no row is revealed.
    void completingTheSheet()
    {
        const RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(3);
        checkRow(exam, 2, QStringLiteral("a02"));
        checkRow(exam, 3, QStringLiteral("A03"));
        QVERIFY(!exam.marked());
        checkRow(exam, 1, QStringLiteral("a01"));

        QCOMPARE(exam.cues(), (QStringList{acierto, acierto, acierto}));
        QVERIFY(exam.marked());
        QCOMPARE(exam.form.Label9[0]->text(), QStringLiteral("3"));
        QCOMPARE(exam.form.Label3->text(), QStringLiteral("NOTA : 10 ( sobre 10 )"));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(exam.boxColour(r), testing::green);
            QCOMPARE(exam.questionText(r), RunningExam::question(r));
        }
        // The student's own spelling stays: the key is written only into boxes that are edited.
        QCOMPARE(exam.box(1)->text(), QStringLiteral("a01"));
    }
};

QTEST_MAIN(TestAnswering)
#include "test_answering.moc"

// Entering rows with the mouse, moving between them with the keys, and the lock on solved answers.
#include "RunningExam.h"

#include <QLabel>

using testing::RunningExam;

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
        RunningExam exam(5);
        exam.click(3);
        // Nothing was entered before, so nothing is checked.
        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.box(3)->text(), QString());
        QCOMPARE(exam.box(4)->text(), QStringLiteral("?"));
        QCOMPARE(exam.blueRows(), QList<int>{3});
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(3));
        QCOMPARE(exam.form.currentRow, 3);
        QVERIFY(exam.form.answerEntered);
        QCOMPARE(QApplication::focusWidget(), exam.box(3));
        QCOMPARE(exam.sheetTop(), 0.0f);
    }

    // Each case: click into `from`, type `typed`, press the key there.
    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        QTest::addColumn<float>("top");
        QTest::addColumn<QStringList>("cues");
        const int none = Qt::NoModifier;
        const QStringList wrong{error};
        const QStringList silent;
        QTest::addRow("Enter, wrong") << 2 << "zz" << int(Qt::Key_Return) << none << 3 << -1000.0f << wrong;
        QTest::addRow("Enter, right") << 2 << "a02" << int(Qt::Key_Return) << none << 3 << -1000.0f << QStringList{acierto};
        QTest::addRow("Enter, empty box") << 2 << "" << int(Qt::Key_Return) << none << 3 << -1000.0f << silent;
        QTest::addRow("keypad Enter") << 2 << "zz" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3 << -1000.0f
                                      << wrong;
        QTest::addRow("Shift+Enter") << 2 << "zz" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 3 << -1000.0f
                                     << wrong;
        QTest::addRow("Down") << 2 << "zz" << int(Qt::Key_Down) << none << 3 << -1000.0f << wrong;
        QTest::addRow("Ctrl+Down") << 2 << "zz" << int(Qt::Key_Down) << int(Qt::ControlModifier) << 3 << -1000.0f
                                   << wrong;
        QTest::addRow("Up") << 2 << "zz" << int(Qt::Key_Up) << none << 1 << 1000.0f << wrong;
        QTest::addRow("Alt+Up") << 2 << "zz" << int(Qt::Key_Up) << int(Qt::AltModifier) << 1 << 1000.0f << wrong;
        QTest::addRow("Up from row 5, not held at the top") << 5 << "zz" << int(Qt::Key_Up) << none << 4 << 1000.0f
                                                           << wrong;
        QTest::addRow("Enter in the last row") << 5 << "zz" << int(Qt::Key_Return) << none << 5 << 0.0f << wrong;
        QTest::addRow("Down in the last row") << 5 << "zz" << int(Qt::Key_Down) << none << 5 << 0.0f << wrong;
        QTest::addRow("Up in row 1") << 1 << "zz" << int(Qt::Key_Up) << none << 1 << 0.0f << wrong;
        QTest::addRow("other key") << 2 << "zz" << int(Qt::Key_F2) << none << 2 << 0.0f << silent;
        QTest::addRow("Tab is no move of the sheet") << 2 << "zz" << int(Qt::Key_Tab) << none << 2 << 0.0f << silent;
        // Characters whose codes coincide with those of the arrows are not arrows.
        QTest::addRow("ampersand") << 2 << "zz" << int(Qt::Key_Ampersand) << none << 2 << 0.0f << silent;
        QTest::addRow("opening bracket") << 2 << "zz" << int(Qt::Key_ParenLeft) << none << 2 << 0.0f << silent;
    }
    void keys()
    {
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        QFETCH(float, top);
        QFETCH(QStringList, cues);
        RunningExam exam(5);
        exam.click(from);
        exam.type(from, typed);

        exam.press(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(exam.cues(), cues);
        QCOMPARE(exam.form.currentRow, to);
        QCOMPARE(exam.form.highlightedRow, to);
        QCOMPARE(exam.blueRows(), QList<int>{to});
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(to));
        QCOMPARE(exam.sheetTop(), top);
        if (to != from) {
            QCOMPARE(QApplication::focusWidget(), exam.box(to));
            QCOMPARE(exam.box(to)->text(), QString());
        }
    }

    void enterMovesDownStepByStep()
    {
        RunningExam exam(5);
        exam.answer(1, QStringLiteral("a01"));
        exam.type(2, QStringLiteral("zz"));
        exam.press(2, Qt::Key_Return);
        exam.press(3, Qt::Key_Return);

        QCOMPARE(exam.cues(), (QStringList{acierto, error}));
        QCOMPARE(exam.boxColour(1), testing::green);
        QCOMPARE(exam.boxColour(2), testing::red);
        // Row 3 was left empty: not judged.
        QCOMPARE(exam.boxColour(3), testing::pink);
        QCOMPARE(QApplication::focusWidget(), exam.box(4));
        QCOMPARE(exam.blueRows(), QList<int>{4});
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(4));
        QCOMPARE(exam.sheetTop(), -3000.0f);
        for (int r = 1; r <= 4; ++r)
            QVERIFY(exam.box(r)->text() != QStringLiteral("?"));
        QCOMPARE(exam.box(5)->text(), QStringLiteral("?"));
        // Keyboard moves are no clicks.
        exam.press(4, Qt::Key_Up);
        QCOMPARE(exam.form.currentRow, 3);
        QCOMPARE(exam.sheetTop(), -2000.0f);
    }

    void clickChecksTheRowLeft()
    {
        RunningExam exam(8);
        exam.click(2);
        exam.press(2, Qt::Key_Return);
        exam.type(3, QStringLiteral("A03"));
        exam.click(6);

        QCOMPARE(exam.cues(), QStringList{acierto});
        QCOMPARE(exam.boxColour(3), testing::green);
        QCOMPARE(exam.blueRows(), QList<int>{6});
        QCOMPARE(exam.form.currentRow, 6);
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(6));
        QCOMPARE(exam.box(6)->text(), QString());
        // A click does not scroll.
        QCOMPARE(exam.sheetTop(), -1000.0f);
    }

    void clickAgainChecksAtOnce()
    {
        RunningExam exam(3);
        exam.click(2);
        exam.type(2, QStringLiteral("a02"));
        exam.click(2);
        QCOMPARE(exam.cues(), QStringList{acierto});
        QCOMPARE(exam.boxColour(2), testing::green);
        QCOMPARE(exam.blueRows(), QList<int>{2});
    }

    void doubleClickIsOneClick()
    {
        RunningExam exam(3);
        exam.click(2);
        exam.type(2, QStringLiteral("zz"));
        // Through the window, as the desktop delivers it: press, release, press, double click, release.
        const QPoint centre = exam.box(2)->mapTo(&exam.form, exam.box(2)->rect().center());
        QTest::mouseDClick(exam.form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(exam.cues(), QStringList{error});
    }

    void typedQuestionMark()
    {
        RunningExam exam(4);
        exam.click(1);
        exam.type(1, QStringLiteral("?"));
        exam.click(3);
        exam.type(3, QStringLiteral("?"));
        // The "?" of row 1 was judged as an answer when row 1 was left.
        QCOMPARE(exam.cues(), QStringList{error});
        // Entering a box by a click clears a "?" typed into it.
        exam.click(1);
        QCOMPARE(exam.box(1)->text(), QString());
        // Any key clears the "?" of the current row's box, even one that goes down elsewhere.
        exam.box(1)->setText(QStringLiteral("?"));
        exam.box(4)->setFocus();
        exam.press(4, Qt::Key_X);
        QCOMPARE(exam.box(1)->text(), QString());
        QCOMPARE(exam.box(4)->text(), QStringLiteral("?x"));
        QCOMPARE(exam.form.currentRow, 1);
    }

    // A box reached with Tab is not entered: a key there checks the current row and moves from the box.
    void boxReachedWithTab()
    {
        RunningExam exam(5);
        exam.click(2);
        exam.type(2, QStringLiteral("zz"));
        exam.press(2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exam.box(3));
        QCOMPARE(exam.form.currentRow, 2);
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(2));
        QVERIFY(exam.cues().isEmpty());

        exam.press(3, Qt::Key_Down);
        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(exam.boxColour(2), testing::red);
        QCOMPARE(exam.form.currentRow, 4);
        QCOMPARE(QApplication::focusWidget(), exam.box(4));
        QCOMPARE(exam.form.Label3->text(), RunningExam::banner(4));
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
        exam.box(1)->end(false);
        switch (edit) {
        case 0: exam.type(1, QStringLiteral("x")); break;
        case 1: exam.press(1, Qt::Key_Backspace); break;
        case 2: exam.box(1)->insert(QStringLiteral("pegado")); break;
        default: exam.box(1)->clear(); break;
        }
        QCOMPARE(exam.box(1)->text(), RunningExam::key(1));
        QCOMPARE(exam.boxColour(1), testing::green);
        QCOMPARE(exam.cues(), QStringList{acierto});
    }

    void unsolvedAnswersStayAsTyped()
    {
        RunningExam exam(3);
        exam.answer(1, QStringLiteral("zz"));
        exam.box(1)->setFocus();
        exam.box(1)->end(false);
        exam.type(1, QStringLiteral("y"));
        QCOMPARE(exam.box(1)->text(), QStringLiteral("zzy"));
    }

    // A move to a row that cannot be reached is carried out as far as it goes, silently.
    void moveToMissingRow()
    {
        RunningExam exam(3);
        exam.click(3);
        exam.type(3, QStringLiteral("zz"));
        exam.sheet.module1.questionCount = 4;
        exam.press(3, Qt::Key_Return);

        QCOMPARE(exam.cues(), QStringList{error});
        QCOMPARE(exam.form.currentRow, 4);
        QCOMPARE(exam.sheetTop(), -1000.0f);
        QVERIFY(exam.sheet.fake.dialogs.errors.empty());
        QVERIFY(exam.sheet.fake.process.endings.empty());
    }

    void boxThatCannotTakeTheFocus()
    {
        RunningExam exam(3);
        exam.click(1);
        exam.box(2)->setEnabled(false);
        exam.press(1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), exam.box(1));
        QCOMPARE(exam.form.currentRow, 2);
        QCOMPARE(exam.blueRows(), QList<int>{2});
        QCOMPARE(exam.sheetTop(), -1000.0f);
    }

    void markedSheetTakesNoInput()
    {
        RunningExam exam(3);
        exam.click(1);
        exam.form.MarkExam();
        const QString banner = exam.form.Label3->text();
        exam.click(2);
        exam.press(1, Qt::Key_Return);
        QVERIFY(exam.cues().isEmpty());
        QCOMPARE(exam.form.currentRow, 1);
        QCOMPARE(exam.form.Label3->text(), banner);
        QCOMPARE(exam.sheetTop(), 0.0f);
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"

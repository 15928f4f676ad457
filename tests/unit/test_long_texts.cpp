// Question files of one long unbroken line and answers of any length: shown, kept whole, laid out in part.
#include "Probe.h"
#include "Revealed.h"
#include "RunningExam.h"
#include "ui/platform/BoundedText.h"

#include <QLabel>
#include <QPushButton>

using testing::revealed;
using testing::RunningExam;

namespace {

constexpr qsizetype longRun = 100 * 1000;

} // namespace

class TestLongTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutText_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString limit(platform::questionBoxLayoutLimit, u'a');
        QTest::addRow("short") << "¿Cuál es la capital de Francia?" << "¿Cuál es la capital de Francia?";
        QTest::addRow("at the limit") << limit << limit;
        const QString longer = QString(3000, u'h') + QString(5000, u'm') + QString(1000, u't');
        QTest::addRow("start and end") << longer << QString(2999, u'h') + QChar(0x2026) + QString(1000, u't');
        // A character outside the basic plane straddles the cut: it is never halved.
        const QString clef = QStringLiteral("\U0001D11E");
        const QString straddling = QString(2998, u'h') + clef + QString(6000, u'm');
        QTest::addRow("no half characters") << straddling << QString(2998, u'h') + QChar(0x2026) + QString(1000, u'm');
        // clang-format on
    }
    void layoutText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(platform::questionBoxLayoutText(text), shown);
    }

    // The file's third line, or its whole content, is one run of 100 000 characters without a
    // blank: the row shows its start, keeps all of it, and the box lays out only a part.
    void inicioWithOneLongRun_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        const QByteArray run(longRun, 'x');
        QTest::addRow("third line") << "P\r\nPista\r\n" + run + "\r\nR\r\n" << "Pista" << QString(longRun, u'x') << "R";
        const QByteArray unix = "P\nPista\n" + run + "\nR\n";
        QTest::addRow("unix line ends") << unix << QString::fromLatin1(unix) << QString::fromLatin1(unix)
                                        << QString::fromLatin1(unix);
        const QByteArray zeros(longRun, '\0');
        const QString zeroText(longRun, QChar(0));
        QTest::addRow("zero bytes") << zeros << zeroText << zeroText << zeroText;
        // clang-format on
    }
    void inicioWithOneLongRun()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, banner);
        QFETCH(QString, question);
        QFETCH(QString, key);
        RunningExam exam(1, 20, false);
        exam.folder.writeBytes(QStringLiteral("Preguntas/Grupo/q01.txt"), file);
        testing::control<QPushButton>(exam.form, "startButton")->click();
        QVERIFY(QTest::qWaitForWindowExposed(&exam.form));

        QCOMPARE(exam.form.model().rowCount(), 1);
        QCOMPARE(exam.questionText(1), question);
        QCOMPARE(exam.form.model().row(1).banner, banner);
        QCOMPARE(exam.form.model().row(1).key, key);
        const QString laidOut = testing::questionBox(exam.form, 1)->toPlainText();
        QVERIFY2(laidOut.size() <= platform::questionBoxLayoutLimit, "the whole run was laid out");
        QVERIFY(laidOut.startsWith(question.first(40)));

        // Entering the row shows the start of the banner at the foot.
        exam.click(1);
        QVERIFY(testing::control<QLabel>(exam.form, "bannerLabel")->text().size() <= platform::bannerLayoutLimit);
        QVERIFY(banner.startsWith(testing::control<QLabel>(exam.form, "bannerLabel")->text()));
        QVERIFY(testing::control<QLabel>(exam.form, "bannerLabel")
                    ->text()
                    .startsWith(banner.first(std::min<qsizetype>(banner.size(), 5))));
    }

    // A pasted answer of any length is appended whole to the question at the marking; the
    // box lays out the question's start and the answer's end with its closing marks.
    void markingALongAnswer()
    {
        RunningExam exam(2);
        const QString pasted = QStringLiteral("inicio ") + QString(longRun, u'y') + QStringLiteral(" fin");
        exam.click(1);
        exam.box(1)->insert(pasted);
        exam.sheet.fake.dialogs.answers = {true};
        QTest::mouseClick(testing::control<QPushButton>(exam.form, "markButton"), Qt::LeftButton);

        QVERIFY(exam.marked());
        QCOMPARE(exam.questionText(1), revealed(RunningExam::question(1), pasted));
        QCOMPARE(exam.box(1)->text(), RunningExam::key(1));
        const QString laidOut = testing::questionBox(exam.form, 1)->toPlainText();
        QVERIFY2(laidOut.size() <= platform::questionBoxLayoutLimit, "the whole answer was laid out");
        QVERIFY(laidOut.startsWith(RunningExam::question(1) + QStringLiteral(" ... (¡¡¡inicio y")));
        QVERIFY(laidOut.endsWith(QStringLiteral("yyy fin!!!)")));
        // A short one is laid out whole.
        QCOMPARE(testing::questionBox(exam.form, 2)->toPlainText(),
                 revealed(RunningExam::question(2), QStringLiteral("?")));

        // Marked a second time, the whole text is what the suffix is appended to.
        exam.sheet.fake.dialogs.answers = {true};
        QTest::mouseClick(testing::control<QPushButton>(exam.form, "markButton"), Qt::LeftButton);
        QCOMPARE(exam.questionText(1), revealed(revealed(RunningExam::question(1), pasted), RunningExam::key(1)));
    }
};

QTEST_MAIN(TestLongTexts)
#include "test_long_texts.moc"

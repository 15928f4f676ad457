// "Inicio": the question files read into the rows, the rows' places and looks, the sheet's height, the start.
#include "ExamSheet.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using testing::ExamSheet;

namespace {

// The smallest animated-picture file: one white pixel.
const QByteArray tinyGif
    = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90400000000002c0000000001000100"
                          "0002024401003b");

QString questionFile(int n)
{
    return QStringLiteral("Preguntas/Grupo/q%1.txt").arg(n, 2, 10, QLatin1Char('0'));
}

// Remembers how many rows stood when the cue started.
class CueWatch : public platform::Cues
{
public:
    void play(platform::Cue cue) override
    {
        played.push_back(cue);
        rowsAtCue.push_back(form ? form->rowsBuilt : -1);
    }
    const Form2 *form = nullptr;
    std::vector<platform::Cue> played;
    std::vector<int> rowsAtCue;
};

struct RowText
{
    QString banner;
    QString question;
    QString key;
};

RowText rowText(const Form2 &form, int r)
{
    const exam::ExamRow &row = form.model.row(r);
    return {row.banner, row.question, row.key};
}

} // namespace

class TestSheetBuilding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeRowsLaidOut()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        folder.writeBytes(QStringLiteral("gifs/6.gif"), tinyGif);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        Form2 &form = *sheet.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sheet.start();

        for (int r = 1; r <= 3; ++r) {
            const auto i = std::size_t(r);
            const QString n = QString::number(r);
            QCOMPARE(form.Picture2->findChild<QLabel *>(QStringLiteral("Label1_") + n), form.Label1[i]);
            QCOMPARE(form.Picture2->findChild<QPlainTextEdit *>(QStringLiteral("Text2_") + n), form.Text2[i]);
            QCOMPARE(form.Picture2->findChild<QLineEdit *>(QStringLiteral("Text1_") + n), form.Text1[i]);
            QCOMPARE(form.Picture2->findChild<platform::LineControl *>(QStringLiteral("Line1_") + n), form.Line1[i]);

            const float questionTop = 600 + 1000 * r;
            QCOMPARE(platform::twipRect(form.Text2[i]).top, questionTop);
            QCOMPARE(platform::twipRect(form.Label1[i]).top, questionTop + 240);
            QCOMPARE(platform::twipRect(form.Text1[i]).top, questionTop + 240);
            QCOMPARE(form.Line1[i]->y1(), questionTop + 960);
            QCOMPARE(form.Line1[i]->y2(), questionTop + 960);
            QCOMPARE(form.Line1[i]->x1(), 120.0f);
            QCOMPARE(form.Line1[i]->x2(), 10170.0f);
            QCOMPARE(form.Label1[i]->text(), n + QStringLiteral("-"));
            QCOMPARE(form.Text1[i]->text(), QStringLiteral("?"));
            for (QWidget *member : {static_cast<QWidget *>(form.Label1[i]), static_cast<QWidget *>(form.Text2[i]),
                                    static_cast<QWidget *>(form.Text1[i]), static_cast<QWidget *>(form.Line1[i])})
                QVERIFY2(member->isVisible(), qPrintable(member->objectName()));
        }
        // Across, every member stands where its template does.
        QCOMPARE(platform::twipRect(form.Label1[2]).left, 120.0f);
        QCOMPARE(platform::twipRect(form.Text2[2]).left, 840.0f);
        QCOMPARE(platform::twipRect(form.Text1[2]).left, 6840.0f);
        QCOMPARE(platform::twipRect(form.Text2[2]).width, 5895.0f);
        QCOMPARE(platform::twipRect(form.Text2[2]).height, 855.0f);
        QCOMPARE(platform::twipRect(form.Text1[2]).width, 3255.0f);
        QCOMPARE(platform::twipRect(form.Label1[2]).height, 615.0f);
        // Twips 3600 are pixel 240 on the sheet.
        QCOMPARE(form.Text2[3]->geometry().topLeft(), QPoint(56, 240));

        QCOMPARE(platform::twipRect(form.Picture2).height, 5455.0f);
        QVERIFY(form.Picture2->isVisible());
        QVERIFY(form.Label1[0]->isHidden());
        QVERIFY(form.Text2[0]->isHidden());
        QVERIFY(form.Text1[0]->isHidden());
        QVERIFY(form.Line1[0]->isVisible());
        QVERIFY(form.Command1->isHidden());
        QVERIFY(form.Timer1->isActive());
        QVERIFY(form.Timer2->isActive());
        QCOMPARE(form.rowsBuilt, 3);
        QCOMPARE(sheet.fake.cues.played, std::vector<platform::Cue>{platform::Cue::Adelante});
        QVERIFY(sheet.fake.dialogs.errors.empty());

        QVERIFY(form.Gif89a1->isVisible());
        QVERIFY(form.Gif89a1->movie());
        QVERIFY(form.Gif89a1->movie()->isValid());
        QCOMPARE(platform::twipRect(form.Gif89a1).top, 7200.0f);
        QCOMPARE(platform::twipRect(form.Gif89a1).left, 0.0f);
    }

    // What reaches the screen, not what the controls would draw if asked: the rows
    // appear in the window with their pink answer boxes and the sheet's white around them.
    void rowsReachTheScreen()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        Form2 &form = *sheet.form;
        form.Form_Load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto onScreen = [&form](QWidget *control, QPoint offset) {
            QCoreApplication::processEvents();
            const QPoint at = control->mapTo(&form, offset);
            return form.screen()->grabWindow(form.winId()).toImage().pixelColor(at);
        };
        const QColor before = onScreen(form.Picture2, QPoint(6840 / 15 + 20, (1840 + 840) / 15 + 10));
        QCOMPARE(before, QColor(Qt::white));
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        QCOMPARE(onScreen(form.Text1[2], QPoint(20, 10)), QColor(0xFF, 0xC0, 0xFF));
        QCOMPARE(onScreen(form.Text1[1], QPoint(20, 10)), QColor(0xFF, 0xC0, 0xFF));
        // No answer box has the keys until the student enters a row.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(form.Text1[1]->text(), QStringLiteral("?"));
    }

    // Each member is a copy of its template: font, colours, alignment, how it takes input.
    void rowsCopyTheirTemplates()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({0, 1}, 2));
        sheet.start();
        const Form2 &form = *sheet.form;

        const QLabel *number = form.Label1[2];
        QCOMPARE(number->font(), form.Label1[0]->font());
        QCOMPARE(number->font().family(), QStringLiteral("Arial"));
        QCOMPARE(number->font().pointSizeF(), 18.0);
        QVERIFY(number->font().bold());
        QCOMPARE(number->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x40));
        QVERIFY(number->testAttribute(Qt::WA_TranslucentBackground));

        const QPlainTextEdit *question = form.Text2[2];
        QCOMPARE(question->font().pointSizeF(), 12.0);
        QVERIFY(!question->font().bold());
        QCOMPARE(question->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(question->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!question->isReadOnly());
        QCOMPARE(question->focusPolicy(), Qt::ClickFocus);
        QVERIFY(question->tabChangesFocus());

        const QLineEdit *answer = form.Text1[2];
        QCOMPARE(answer->font().pointSizeF(), 18.0);
        QVERIFY(answer->font().bold());
        QCOMPARE(answer->alignment(), form.Text1[0]->alignment());
        QVERIFY(answer->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(answer->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xFF));
        QCOMPARE(answer->maxLength(), form.Text1[0]->maxLength());
        QVERIFY(!answer->isReadOnly());
        QCOMPARE(answer->focusPolicy(), form.Text1[0]->focusPolicy());
    }

    void rowsFollowTheDraw()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(4);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({2, 0, 3}, 4));
        sheet.start();
        const Form2 &form = *sheet.form;
        QCOMPARE(form.Text2[1]->toPlainText(), QStringLiteral("Question 03?"));
        QCOMPARE(form.model.row(1).banner, QStringLiteral("Banner 03"));
        QCOMPARE(form.model.row(1).key, QStringLiteral("A03"));
        QCOMPARE(form.Text2[2]->toPlainText(), QStringLiteral("Question 01?"));
        QCOMPARE(form.model.row(3).key, QStringLiteral("A04"));
        QVERIFY(form.model.row(0).banner.isEmpty());
        QVERIFY(form.model.row(0).key.isEmpty());
        // No fourth row was read.
        QCOMPARE(form.model.rowCount(), 3);
    }

    void readingRules_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("key");
        QTest::addRow("four lines") << QByteArray("1\r\nBanner\r\nQuestion?\r\nKey\r\n") << "Banner" << "Question?" << "Key";
        QTest::addRow("lines after the fourth ignored") << QByteArray("1\r\nB\r\nQ\r\nK\r\nfive\r\nsix\r\n") << "B" << "Q" << "K";
        QTest::addRow("no end after the last line") << QByteArray("1\r\nB\r\nQ\r\nK") << "B" << "Q" << "K";
        QTest::addRow("lone carriage returns end lines") << QByteArray("1\rB\rQ\rK") << "B" << "Q" << "K";
        QTest::addRow("three lines: the question is the key") << QByteArray("1\r\nB\r\nQ\r\n") << "B" << "Q" << "Q";
        QTest::addRow("two lines") << QByteArray("1\r\nB\r\n") << "B" << "B" << "B";
        QTest::addRow("empty banner and key") << QByteArray("1\r\n\r\nQ\r\n\r\n") << "" << "Q" << "";
        QTest::addRow("taken whole, blanks kept") << QByteArray("1\r\n  B \r\n\tQ  \r\n K\r\n") << "  B " << "\tQ  " << " K";
        QTest::addRow("line feeds alone end nothing") << QByteArray("1\nB\nQ\nK\n") << "1\nB\nQ\nK\n" << "1\nB\nQ\nK\n" << "1\nB\nQ\nK\n";
        QTest::addRow("Windows-1252 text")
            << QByteArray("1\r\n\xbf\xf1?\r\n\xbf"
                          "Capital de Espa\xf1"
                          "a?\r\nMadrid\r\n")
            << QStringLiteral("¿ñ?") << QStringLiteral("¿Capital de España?") << "Madrid";
        QTest::addRow("empty file: nothing read yet") << QByteArray() << "" << "" << "";
        // clang-format on
    }
    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, banner);
        QFETCH(QString, question);
        QFETCH(QString, key);
        testing::ProgramFolder folder;
        folder.writeStandardData(0);
        folder.writeBytes(QStringLiteral("Preguntas/Grupo/x.txt"), bytes);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 1, testing::drawing({0}, 1));
        sheet.start();
        const RowText row = rowText(*sheet.form, 1);
        QCOMPARE(row.banner, banner);
        QCOMPARE(row.question, question);
        QCOMPARE(row.key, key);
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    // One holder carries the last line read from row to row.
    void lastLineCarriesOver_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("removed");
        QTest::addRow("empty second file") << QByteArray() << false;
        QTest::addRow("second file gone before Inicio") << QByteArray("1\r\nB\r\nQ\r\nK\r\n") << true;
    }
    void lastLineCarriesOver()
    {
        QFETCH(QByteArray, second);
        QFETCH(bool, removed);
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        folder.writeBytes(questionFile(2), second);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        sheet.form->Form_Load();
        if (removed)
            QVERIFY(QFile::remove(QString::fromLocal8Bit(folder.path()) + QStringLiteral("/") + questionFile(2)));
        sheet.form->Command1_Click();
        const RowText row = rowText(*sheet.form, 2);
        QCOMPARE(row.banner, QStringLiteral("A01"));
        QCOMPARE(row.question, QStringLiteral("A01"));
        QCOMPARE(row.key, QStringLiteral("A01"));
        QCOMPARE(sheet.form->Text1[2]->text(), QStringLiteral("?"));
        // The row after it reads its own file again.
        QCOMPARE(rowText(*sheet.form, 3).key, QStringLiteral("A03"));
        QCOMPARE(sheet.form->rowsBuilt, 3);
        QVERIFY(sheet.fake.dialogs.errors.empty());
    }

    void missingFirstFileGivesEmptyTexts()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({0, 1}, 2));
        sheet.form->Form_Load();
        QVERIFY(QFile::remove(QString::fromLocal8Bit(folder.path()) + QStringLiteral("/") + questionFile(1)));
        sheet.form->Command1_Click();
        const RowText first = rowText(*sheet.form, 1);
        QVERIFY(first.banner.isEmpty());
        QVERIFY(first.question.isEmpty());
        QVERIFY(first.key.isEmpty());
        QCOMPARE(rowText(*sheet.form, 2).question, QStringLiteral("Question 02?"));
        QCOMPARE(sheet.form->Label1[1]->text(), QStringLiteral("1-"));
    }

    void noQuestionsStillStarts()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(0);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 10);
        sheet.start();
        const Form2 &form = *sheet.form;
        QCOMPARE(form.rowsBuilt, 0);
        QCOMPARE(form.Picture2->findChildren<QLineEdit *>().size(), 1);
        QCOMPARE(platform::twipRect(form.Picture2).height, 2455.0f);
        QVERIFY(form.Command1->isHidden());
        QVERIFY(form.Timer1->isActive());
        QVERIFY(form.Timer2->isActive());
        QCOMPARE(sheet.fake.cues.played, std::vector<platform::Cue>{platform::Cue::Adelante});
    }

    void cueStartsBeforeTheRows()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        CueWatch cues;
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 3, testing::drawing({0, 1, 2}, 3));
        platform::Services services{sheet.fake.files,  cues, sheet.fake.dialogs, sheet.fake.screen, sheet.fake.random,
                                    sheet.fake.process};
        Form2 form(sheet.settings, services);
        cues.form = &form;
        form.Form_Load();
        form.Command1_Click();
        QCOMPARE(cues.played, std::vector<platform::Cue>{platform::Cue::Adelante});
        QCOMPARE(cues.rowsAtCue, std::vector<int>{0});
        QCOMPARE(form.rowsBuilt, 3);
    }

    // A picture that cannot be loaded is shown empty, and the exam runs.
    void unloadablePicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addRow("missing") << QByteArray() << false;
        QTest::addRow("not a picture") << QByteArray("GIF? no") << true;
    }
    void unloadablePicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        testing::ProgramFolder folder;
        folder.writeStandardData(1);
        if (present)
            folder.writeBytes(QStringLiteral("gifs/6.gif"), bytes);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 1, testing::drawing({0}, 1));
        sheet.form->show();
        sheet.start();
        QVERIFY(sheet.form->Gif89a1->isVisible());
        QVERIFY(!sheet.form->Gif89a1->movie());
        QVERIFY(sheet.form->Timer2->isActive());
        QVERIFY(sheet.fake.dialogs.errors.empty());
        QVERIFY(sheet.fake.process.endings.empty());
    }

    // The animated picture's own operations: only its left edge moves.
    void pictureMovesByItsLeftEdge()
    {
        testing::ProgramFolder folder;
        folder.writeBytes(QStringLiteral("gifs/6.gif"), tinyGif);
        testing::FakeServices fake(folder.path());
        QWidget window;
        platform::AnimatedPicture picture(&window);
        platform::setTwipRect(&picture, {0, 7200, 1215, 1215});
        picture.hide();
        window.show();
        picture.setPictureFile(fake.files.resolve(u"\\gifs\\6.gif"));
        QVERIFY(picture.isHidden());
        picture.showPicture();
        QVERIFY(picture.isVisible());
        picture.moveLeft(430);
        const platform::TwipRect moved = platform::twipRect(&picture);
        QCOMPARE(moved.left, 430.0f);
        QCOMPARE(moved.top, 7200.0f);
        QCOMPARE(moved.width, 1215.0f);
        QCOMPARE(moved.height, 1215.0f);
        QCOMPARE(picture.geometry(), QRect(29, 480, 81, 81));
        picture.hidePicture();
        QVERIFY(picture.isHidden());
    }

    // Whatever questionCount says by then, no row past the thousandth is made.
    void noRowPastTheThousandth()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({1, 0}, 2));
        sheet.form->Form_Load();
        sheet.settings.questionCount = 1500;
        sheet.form->Command1_Click();
        const Form2 &form = *sheet.form;
        QCOMPARE(form.rowsBuilt, 1000);
        QCOMPARE(form.model.rowCount(), 1000);
        // Only the rows in sight have controls.
        QVERIFY(form.Picture2->findChildren<QLineEdit *>().size() <= 10);
        QVERIFY(!form.Text1[1000]);
        QCOMPARE(platform::twipRect(form.Picture2).height, 2455.0f + 1000 * 1000);
        // Rows past the drawn slots find position 0 there, the first listed file.
        QCOMPARE(form.model.row(1).key, QStringLiteral("A02"));
        QCOMPARE(form.model.row(2).key, QStringLiteral("A01"));
        QCOMPARE(form.model.row(1000).key, QStringLiteral("A01"));
    }
};

QTEST_MAIN(TestSheetBuilding)
#include "test_sheet_building.moc"

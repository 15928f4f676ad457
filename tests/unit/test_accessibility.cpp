// What a screen reader hears and what the keyboard reaches: names, roles, verdicts told and spoken, the clock in words.
#include "Probe.h"
#include "RunningExam.h"

#include "FakeServices.h"
#include "ProgramFolder.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/RowAccessibility.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Announcer.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shell/SplashWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using testing::RunningExam;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What the screen reader was told, since the test last forgot it.
std::vector<std::pair<QObject *, QAccessible::Event>> &news()
{
    static std::vector<std::pair<QObject *, QAccessible::Event>> heard;
    return heard;
}

bool told(QObject *object, QAccessible::Event type)
{
    return std::find(news().begin(), news().end(), std::make_pair(object, type)) != news().end();
}

// The notification the sheet speaks through, and what it said last.
platform::Announcer *announcer(exam::ExamSheet &form)
{
    return form.findChild<platform::Announcer *>(QString(), Qt::FindDirectChildrenOnly);
}

QString spokenLast(exam::ExamSheet &form)
{
    platform::Announcer *a = announcer(form);
    return a && told(a, QAccessible::ObjectShow) ? accessible(a)->text(QAccessible::Name) : QString();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        platform::listenToScreenReaderNews(
            [](QObject *object, QAccessible::Event change) { news().emplace_back(object, change); });
    }
    void init() { news().clear(); }
    void cleanupTestCase() { platform::listenToScreenReaderNews(nullptr); }

    void windowsReadAsWindows()
    {
        testing::ProgramFolder folder;
        testing::FakeServices fake(folder.path());
        shell::ExamSettings settings;
        shell::SplashWindow splash(fake.services);
        setup::SetupWindow setup(settings, fake.services);
        RunningExam exam(3, 20, false);
        for (QWidget *window : std::initializer_list<QWidget *>{&splash, &setup, &exam.form})
            QCOMPARE(accessible(window)->role(), QAccessible::Window);
        QCOMPARE(accessible(&splash)->text(QAccessible::Name), splash.windowTitle());
        QCOMPARE(accessible(&setup)->text(QAccessible::Name), setup.windowTitle());
        // The sheet has no title bar, but a name.
        QVERIFY(exam.form.windowTitle().isEmpty());
        QCOMPARE(accessible(&exam.form)->text(QAccessible::Name), QStringLiteral("Hoja de examen"));
        QCOMPARE(accessible(testing::control<QListWidget>(setup, "groupList"))->text(QAccessible::Name),
                 QStringLiteral("Grupo de preguntas"));
        // The field of an editable list is what has the focus, and what is read out.
        QCOMPARE(accessible(testing::control<QComboBox>(setup, "minutesCombo")->lineEdit())->text(QAccessible::Name),
                 QStringLiteral("Tiempo en minutos"));
        QCOMPARE(accessible(testing::control<QComboBox>(setup, "countCombo")->lineEdit())->text(QAccessible::Name),
                 QStringLiteral("Número de preguntas"));
    }

    void pictureButtonsSayWhatTheyDo_data()
    {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addRow("mark") << "markButton" << "Corregir el examen";
        QTest::addRow("leave") << "leaveButton" << "Salir";
        QTest::addRow("up") << "scrollUpButton" << "Subir";
        QTest::addRow("down") << "scrollDownButton" << "Bajar";
        // clang-format on
    }
    void pictureButtonsSayWhatTheyDo()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        RunningExam exam(3);
        auto *button = exam.form.findChild<QPushButton *>(control);
        QVERIFY(button);
        QAccessibleInterface *read = accessible(button);
        QCOMPARE(read->role(), QAccessible::Button);
        QCOMPARE(read->text(QAccessible::Name), name);
        QVERIFY(read->state().focusable);
    }

    // Tab reaches every button of the sheet, and Space presses it; a click leaves the focus in the answer box.
    void keyboardReachesTheButtons()
    {
        RunningExam exam(3);
        exam.click(2);
        QTRY_COMPARE(QApplication::focusWidget(), exam.box(2));
        QList<QWidget *> reached;
        for (int i = 0; i < 12 && reached.size() < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (qobject_cast<QPushButton *>(QApplication::focusWidget()))
                reached.append(QApplication::focusWidget());
        }
        QCOMPARE(reached,
                 (QList<QWidget *>{testing::control<QPushButton>(exam.form, "markButton"),
                                   testing::control<QPushButton>(exam.form, "leaveButton"),
                                   testing::control<QPushButton>(exam.form, "scrollUpButton"),
                                   testing::control<QPushButton>(exam.form, "scrollDownButton")}));
        // Tab moved the focus only: the row entered by the click is still the current one.
        QCOMPARE(exam.form.model().currentRow(), 2);

        QTest::keyClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::Key_Space);
        QCOMPARE(exam.sheetTop(), -1000.0f);
        exam.sheet.fake.dialogs.answers = {true};
        QTest::keyClick(testing::control<QPushButton>(exam.form, "markButton"), Qt::Key_Space);
        QCOMPARE(exam.sheet.fake.dialogs.questions, QStringList{QStringLiteral("¿Quieres que corrija este control?")});
        QVERIFY(exam.marked());

        exam.click(1);
        QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollUpButton"), Qt::LeftButton);
        QCOMPARE(exam.sheetTop(), 0.0f);
        QVERIFY(QApplication::focusWidget() != testing::control<QPushButton>(exam.form, "scrollUpButton"));
    }

    void inicioHasTheFocusWhenTheSheetOpens()
    {
        RunningExam exam(3, 20, false);
        QTRY_COMPARE(QApplication::focusWidget(), testing::control<QPushButton>(exam.form, "startButton"));
    }

    void rowsAreNamedAndDescribedByTheirQuestion()
    {
        RunningExam exam(3);
        for (int r = 1; r <= 3; ++r) {
            QAccessibleInterface *question = accessible(testing::questionBox(exam.form, r));
            QAccessibleInterface *answer = accessible(exam.box(r));
            QCOMPARE(question->text(QAccessible::Name), QStringLiteral("Pregunta %1").arg(r));
            QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("Respuesta %1").arg(r));
            QCOMPARE(question->text(QAccessible::Description), RunningExam::question(r));
            QCOMPARE(answer->text(QAccessible::Description), RunningExam::question(r));
        }
    }

    // The verdict is in the box's description and spoken as the row is left, whatever colour the box shows.
    void verdictsAreToldAndSpoken_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("right") << "a01" << "correcta. Question 01?" << "Respuesta 1: correcta";
        QTest::addRow("wrong") << "zz" << "incorrecta. Question 01?" << "Respuesta 1: incorrecta";
        QTest::addRow("empty: not judged") << "" << "Question 01?" << "";
        // clang-format on
    }
    void verdictsAreToldAndSpoken()
    {
        QFETCH(QString, typed);
        QFETCH(QString, description);
        QFETCH(QString, spoken);
        RunningExam exam(3);
        exam.click(1);
        news().clear();
        exam.type(1, typed);
        exam.press(1, Qt::Key_Return);
        QCOMPARE(accessible(exam.box(1))->text(QAccessible::Description), description);
        QCOMPARE(told(exam.box(1), QAccessible::DescriptionChanged), !spoken.isEmpty());
        QCOMPARE(spokenLast(exam.form), spoken);
    }

    void aWrongRowTurnedRightSaysSo()
    {
        RunningExam exam(3);
        exam.answer(1, QStringLiteral("zz"));
        exam.click(1);
        exam.box(1)->clear();
        exam.type(1, QStringLiteral("A01"));
        exam.press(1, Qt::Key_Return);
        QCOMPARE(accessible(exam.box(1))->text(QAccessible::Description), QStringLiteral("correcta. Question 01?"));
        QCOMPARE(exam.form.model().row(1).verdict, exam::Verdict::Right);
    }

    // Checking the hidden template row, before any row was entered, says nothing.
    void theTemplateRowIsNeverSpoken()
    {
        RunningExam exam(3);
        exam.press(1, Qt::Key_Return);
        QCOMPARE(spokenLast(exam.form), QString());
    }

    void theMarkingIsToldAndSpoken()
    {
        testing::RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(3);
        exam.answer(1, QStringLiteral("A01"));
        exam.answer(2, QStringLiteral("zz"));
        news().clear();
        exam.markNow();
        QCOMPARE(spokenLast(exam.form), QStringLiteral("NOTA : 3,33333333333333 ( sobre 10 )"));
        QCOMPARE(accessible(exam.box(1))->text(QAccessible::Description), QStringLiteral("correcta. Question 01?"));
        QCOMPARE(accessible(exam.box(2))->text(QAccessible::Description),
                 QStringLiteral("incorrecta, con la respuesta esperada. Question 02?"));
        QCOMPARE(accessible(exam.box(3))->text(QAccessible::Description),
                 QStringLiteral("sin responder, con la respuesta esperada. Question 03?"));
        // The question box reads the question with what the student wrote; its description keeps the question.
        QCOMPARE(accessible(testing::questionBox(exam.form, 2))->text(QAccessible::Description),
                 QStringLiteral("Question 02?"));
    }

    void theTopBarInWords()
    {
        testing::RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(3, 10);
        QCOMPARE(accessible(testing::control<QLabel>(exam.form, "lengthLabel"))->text(QAccessible::Name),
                 QStringLiteral("Duración del examen: 10 minutos"));
        testing::fire(testing::control<QTimer>(exam.form, "clockTimer"));
        testing::fire(testing::control<QTimer>(exam.form, "clockTimer"));
        QCOMPARE(testing::control<QLabel>(exam.form, "clockLabel")->text(), QStringLiteral("9 : 59"));
        QCOMPARE(accessible(testing::control<QLabel>(exam.form, "clockLabel"))->text(QAccessible::Name),
                 QStringLiteral("Tiempo restante: 9 minutos 59 segundos"));
        exam.answer(1, QStringLiteral("A01"));
        QCOMPARE(accessible(testing::control<QLabel>(exam.form, "countLabel"))->text(QAccessible::Name),
                 QStringLiteral("Aciertos: 1"));
        QCOMPARE(accessible(testing::control<QLabel>(exam.form, "markLabel"))->text(QAccessible::Name),
                 QStringLiteral("Nota: 3,33333333333333 ( sobre 10 )"));
    }

    void spokenTimeLeft_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("9 : 58") << 598 << "Tiempo restante: 9 minutos 58 segundos";
        QTest::addRow("1 : 1, singular") << 61 << "Tiempo restante: 1 minuto 1 segundo";
        QTest::addRow("0 : 0") << 0 << "Tiempo restante: 0 minutos 0 segundos";
        QTest::addRow("546 minutes") << 32760 << "Tiempo restante: 546 minutos 0 segundos";
    }
    void spokenTimeLeft()
    {
        QFETCH(int, seconds);
        QFETCH(QString, spoken);
        QCOMPARE(exam::spokenTimeLeft(seconds), spoken);
    }

    // A mark too long for its label wraps out of sight: the name and the tooltip keep it whole. One that fits has no
    // tooltip, and the labels keep their sizes either way.
    void longMarksStayWhole_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("cutOff");
        QTest::addRow("fits") << 2 << "5 ( sobre 10 )" << false;
        QTest::addRow("wraps out of sight") << 3 << "3,33333333333333 ( sobre 10 )" << true;
    }
    void longMarksStayWhole()
    {
        QFETCH(int, questions);
        QFETCH(QString, mark);
        QFETCH(bool, cutOff);
        testing::RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(questions);
        const QSize markSize = testing::control<QLabel>(exam.form, "markLabel")->size();
        const QSize bannerSize = testing::control<QLabel>(exam.form, "bannerLabel")->size();
        exam.answer(1, QStringLiteral("A01"));
        QCOMPARE(testing::control<QLabel>(exam.form, "markLabel")->text(), mark);
        QCOMPARE(testing::control<QLabel>(exam.form, "markLabel")->toolTip(), cutOff ? mark : QString());
        QCOMPARE(accessible(testing::control<QLabel>(exam.form, "markLabel"))->text(QAccessible::Name),
                 QStringLiteral("Nota: ") + mark);
        exam.markNow();
        const QString line = QStringLiteral("NOTA : ") + mark;
        QCOMPARE(accessible(testing::control<QLabel>(exam.form, "bannerLabel"))->text(QAccessible::Name), line);
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->toolTip(), cutOff ? line : QString());
        QCOMPARE(testing::control<QLabel>(exam.form, "markLabel")->size(), markSize);
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->size(), bannerSize);
    }

    // Past the last row the viewport shows its own face colour, not the sheet's white.
    void theViewportShowsItsOwnBackground()
    {
        RunningExam exam(3);
        const QColor face = QApplication::palette().color(QPalette::Button);
        QVERIFY(face != QColor(Qt::white));
        for (int i = 0; i < 8; ++i)
            QTest::mouseClick(testing::control<QPushButton>(exam.form, "scrollDownButton"), Qt::LeftButton);
        const QImage shown = testing::control<QFrame>(exam.form, "viewport")->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), face);
        // The sheet itself stays white.
        const QImage sheet = testing::control<QWidget>(exam.form, "sheet")->grab().toImage();
        QCOMPARE(sheet.pixelColor(5, 5), QColor(Qt::white));
    }

    // The question box's scroll bar looks the same whatever colour its text takes.
    void scrollBarsKeepTheirColours()
    {
        RunningExam exam(3);
        QScrollBar *bar = testing::questionBox(exam.form, 2)->verticalScrollBar();
        const QImage plain = bar->grab().toImage();
        exam.click(2);
        QCOMPARE(platform::textColour(testing::questionBox(exam.form, 2)), QColor(0, 0, 255));
        QCOMPARE(bar->grab().toImage(), plain);
        // The red of a revealed row, as the marking paints it.
        platform::setTextColour(testing::questionBox(exam.form, 2), QColor(255, 0, 0));
        QCOMPARE(bar->grab().toImage(), plain);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

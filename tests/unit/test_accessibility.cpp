// What a screen reader hears and what the keyboard reaches: names, roles, verdicts told and spoken, the clock in words.
#include "Probe.h"
#include "RunningExam.h"

#include "FakeServices.h"
#include "ProgramFolder.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/RowAccessibility.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/ScreenReaderGate.h"
#include "ui/platform/WholeLineAccessible.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shell/SplashWindow.h"

#include <QAccessible>
#include <QApplication>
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

// Lets what is pending be said, then forgets everything told so far.
void forget()
{
    QCoreApplication::processEvents();
    news().clear();
}

bool told(QObject *object, QAccessible::Event type)
{
    return std::find(news().begin(), news().end(), std::make_pair(object, type)) != news().end();
}

// What the sheet's notifications said, oldest first, since the test last forgot it. The news
// of a moment go out once the window has told that moment's changes.
QStringList spoken()
{
    QCoreApplication::processEvents();
    QStringList said;
    for (const auto &[object, change] : news()) {
        if (change == QAccessible::ObjectShow && qobject_cast<platform::Announcer *>(object))
            said.append(accessible(object)->text(QAccessible::Name));
    }
    return said;
}

QString spokenLast()
{
    const QStringList said = spoken();
    return said.isEmpty() ? QString() : said.last();
}

// What a box showed as the focus came to it, which a screen reader is told of first.
struct TextAtFocus
{
    explicit TextAtFocus(QLineEdit *box)
    {
        QObject::connect(qApp, &QApplication::focusChanged, &context, [this, box](QWidget *, QWidget *now) {
            if (now == box)
                shown.append(box->text());
        });
    }
    QObject context;
    QStringList shown;
};

QTimer *clock(const exam::ExamSheet &sheet)
{
    return testing::control<QTimer>(sheet, "clockTimer");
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
        platform::WholeLineAccessible::readEveryLineWhole();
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
        // The splash and the set-up window share a title; the screen reader tells them apart.
        QCOMPARE(splash.windowTitle(), setup.windowTitle());
        QCOMPARE(accessible(&splash)->text(QAccessible::Name), QStringLiteral("Tavelin 1.3: presentación"));
        QCOMPARE(accessible(&setup)->text(QAccessible::Name), QStringLiteral("Tavelin 1.3: elección del examen"));
        // The sheet has no title bar, but a name; its viewport is a part of it, not a window.
        QVERIFY(exam.form.windowTitle().isEmpty());
        QCOMPARE(accessible(&exam.form)->text(QAccessible::Name), QStringLiteral("Hoja de examen"));
        QAccessibleInterface *viewport = accessible(testing::control<QFrame>(exam.form, "viewport"));
        QCOMPARE(viewport->role(), QAccessible::Grouping);
        QCOMPARE(viewport->text(QAccessible::Name), QStringLiteral("Preguntas"));
        QCOMPARE(accessible(testing::control<QListWidget>(setup, "groupList"))->text(QAccessible::Name),
                 QStringLiteral("Grupo de preguntas"));
        // The editable lists are labelled by the headings above them, which say the whole of it.
        const std::initializer_list<std::tuple<const char *, const char *, QString>> labelled{
            {"minutesCombo", "minutesHeading", QStringLiteral("Tiempo en minutos")},
            {"countCombo", "countHeading", QStringLiteral("Número de preguntas")},
        };
        for (const auto &[field, heading, name] : labelled) {
            const auto labels = accessible(testing::control<QComboBox>(setup, field))->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), testing::control<QLabel>(setup, heading));
            QCOMPARE(labels.first().first->text(QAccessible::Name), name);
        }
        // The field of an editable list, which has the focus, says it too.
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
            QCOMPARE(answer->text(QAccessible::Description),
                     RunningExam::question(r) + QStringLiteral(" Tema: ") + RunningExam::banner(r) + u'.');
        }
    }

    // The verdict is in the box's description and spoken as the row is left, whatever colour the box shows.
    void verdictsAreToldAndSpoken_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("right") << "a01" << "correcta. Question 01? Tema: Banner 01." << "Respuesta 1: correcta";
        QTest::addRow("wrong") << "zz" << "incorrecta. Question 01? Tema: Banner 01." << "Respuesta 1: incorrecta";
        QTest::addRow("empty: not judged") << "" << "Question 01? Tema: Banner 01." << "";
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
        QCOMPARE(spokenLast(), spoken);
    }

    void aWrongRowTurnedRightSaysSo()
    {
        RunningExam exam(3);
        exam.answer(1, QStringLiteral("zz"));
        exam.click(1);
        exam.box(1)->clear();
        exam.type(1, QStringLiteral("A01"));
        exam.press(1, Qt::Key_Return);
        QCOMPARE(accessible(exam.box(1))->text(QAccessible::Description),
                 QStringLiteral("correcta. Question 01? Tema: Banner 01."));
        QCOMPARE(exam.form.model().row(1).verdict, exam::Verdict::Right);
    }

    // Checking the hidden template row, before any row was entered, says nothing.
    void theTemplateRowIsNeverSpoken()
    {
        RunningExam exam(3);
        forget();
        exam.press(1, Qt::Key_Return);
        QCOMPARE(spokenLast(), QString());
    }

    void theMarkingIsToldAndSpoken()
    {
        testing::RegionalSettings spanish(QStringLiteral("es_ES"));
        RunningExam exam(4);
        exam.answer(1, QStringLiteral("A01"));
        exam.answer(2, QStringLiteral("zz"));
        exam.click(3);
        exam.type(3, QStringLiteral("yy"));
        forget();
        exam.markNow();
        QCOMPARE(spoken(), QStringList{QStringLiteral("Examen corregido. Aciertos: 1 de 4. NOTA : 2,5 ( sobre 10 )")});
        // Each row says its verdict, what was written and, where that was not right, the answer expected.
        QCOMPARE(accessible(exam.box(1))->text(QAccessible::Description),
                 QStringLiteral("correcta. Question 01? Tema: Banner 01. Tu respuesta: A01."));
        QCOMPARE(
            accessible(exam.box(2))->text(QAccessible::Description),
            QStringLiteral("incorrecta. Question 02? Tema: Banner 02. Tu respuesta: zz. Respuesta esperada: A02."));
        QCOMPARE(
            accessible(exam.box(3))->text(QAccessible::Description),
            QStringLiteral("sin comprobar. Question 03? Tema: Banner 03. Tu respuesta: yy. Respuesta esperada: A03."));
        QCOMPARE(accessible(exam.box(4))->text(QAccessible::Description),
                 QStringLiteral("sin responder. Question 04? Tema: Banner 04. Respuesta esperada: A04."));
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

    // Entering a row, by a key in the row above or from the sheet itself: the focus comes first, then the "?" goes,
    // or a screen reader takes the box silently and never reads its question.
    void theFocusComesBeforeTheRowChanges_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Enter") << int(Qt::Key_Return);
        QTest::addRow("Down") << int(Qt::Key_Down);
    }
    void theFocusComesBeforeTheRowChanges()
    {
        QFETCH(int, key);
        RunningExam exam(3);
        exam.click(1);
        const TextAtFocus row2(exam.box(2));
        exam.press(1, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), exam.box(2));
        QCOMPARE(row2.shown, QStringList{QStringLiteral("?")});
        QCOMPARE(exam.box(2)->text(), QString());
    }

    // "Inicio" says the exam began, and one key from the sheet enters row 1, as a click would.
    void theExamBeginsAloudAndEnterGoesToRowOne()
    {
        RunningExam exam(3, 20);
        QCOMPARE(spoken(),
                 QStringList{QStringLiteral("Examen comenzado: 3 preguntas, 20 minutos. Intro lleva a la pregunta 1")});
        QTRY_COMPARE(QApplication::focusWidget(), &exam.form);
        const TextAtFocus row1(exam.box(1));
        QTest::keyClick(&exam.form, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), exam.box(1));
        QCOMPARE(row1.shown, QStringList{QStringLiteral("?")});
        QCOMPARE(exam.box(1)->text(), QString());
        QCOMPARE(exam.form.model().currentRow(), 1);
        QCOMPARE(exam.blueRows(), QList<int>{1});
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), RunningExam::banner(1));
        // A key an answer box leaves unused is not the sheet's: Enter in row 1 goes on to row 2.
        exam.press(1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), exam.box(2));
    }

    // Passing over a judged row checks it again: its verdict is told once, and again only for a new answer.
    void aVerdictIsToldOnce()
    {
        RunningExam exam(3);
        forget();
        exam.answer(1, QStringLiteral("zz"));
        QCOMPARE(spoken(), QStringList{QStringLiteral("Respuesta 1: incorrecta")});
        news().clear();
        exam.press(2, Qt::Key_Up);
        exam.press(1, Qt::Key_Down);
        QCOMPARE(spoken(), QStringList());
        news().clear();
        exam.press(2, Qt::Key_Up);
        exam.type(1, QStringLiteral("y"));
        exam.press(1, Qt::Key_Down);
        QCOMPARE(spoken(), QStringList{QStringLiteral("Respuesta 1: incorrecta")});
    }

    // However many rows, the marking repaints only those in sight.
    void theMarkingTellsOnlyTheRowsInSight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addRow("10") << 10;
        QTest::addRow("100") << 100;
        QTest::addRow("1000") << 1000;
    }
    void theMarkingTellsOnlyTheRowsInSight()
    {
        QFETCH(int, rows);
        RunningExam exam(rows);
        exam.answer(1, QStringLiteral("zz"));
        forget();
        exam.markNow();
        int inSight = 0;
        for (int r = 1; r <= rows; ++r)
            inSight += exam.box(r) ? 1 : 0;
        QVERIFY(inSight >= 6 && inSight <= 10);
        const auto described = std::count_if(news().begin(), news().end(), [](const auto &told) {
            return told.second == QAccessible::DescriptionChanged;
        });
        QVERIFY2(described <= 2 * inSight, qPrintable(QString::number(described)));
        // The boxes stay enabled: a screen reader reaches them, and is told no change of state but read-only.
        const QWidget *sheet = testing::control<QWidget>(exam.form, "sheet");
        for (const QLineEdit *box : sheet->findChildren<QLineEdit *>())
            QVERIFY(box->isEnabled() && box->isReadOnly());
        for (const QPlainTextEdit *box : sheet->findChildren<QPlainTextEdit *>())
            QVERIFY(box->isEnabled() && box->isReadOnly());
        QCOMPARE(spoken().size(), 1);
    }

    // A box's text, caret and selection are news only where the focus is. The marking repaints every row in sight,
    // and a screen reader told of each falls behind and drops what matters, the mark among them.
    void textIsNewsOnlyWhereTheFocusIs()
    {
        RunningExam exam(3);
        exam.click(1);
        QVERIFY(exam.box(1)->hasFocus());
        for (QLineEdit *box : {exam.box(1), exam.box(2)}) {
            const bool focused = box == exam.box(1);
            QCOMPARE(platform::worthTelling(QAccessibleTextInsertEvent(box, 0, QStringLiteral("a"))), focused);
            QCOMPARE(platform::worthTelling(QAccessibleTextRemoveEvent(box, 0, QStringLiteral("?"))), focused);
            QCOMPARE(
                platform::worthTelling(QAccessibleTextUpdateEvent(box, 0, QStringLiteral("?"), QStringLiteral("A02"))),
                focused);
            QCOMPARE(platform::worthTelling(QAccessibleTextCursorEvent(box, 1)), focused);
            QCOMPARE(platform::worthTelling(QAccessibleTextSelectionEvent(box, 0, 1)), focused);
            // What the row says of itself, and its state, are told wherever it is.
            QVERIFY(platform::worthTelling(QAccessibleEvent(box, QAccessible::DescriptionChanged)));
            QAccessible::State readOnly;
            readOnly.readOnly = true;
            QVERIFY(platform::worthTelling(QAccessibleStateChangeEvent(box, readOnly)));
        }
        // The question boxes the marking rewrites have no focus either.
        QVERIFY(!platform::worthTelling(QAccessibleTextCursorEvent(testing::questionBox(exam.form, 1), 0)));
    }

    // An editable list shows its figure selected while it has the focus: its field has the focus through it, and
    // letting go of the selection as Tab moves on is no news.
    void leavingAListIsNoNews()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(3);
        testing::FakeServices fake(folder.path());
        shell::ExamSettings settings;
        setup::SetupWindow setup(settings, fake.services);
        setup.load();
        setup.show();
        QVERIFY(QTest::qWaitForWindowActive(&setup));
        auto *minutes = testing::control<QComboBox>(setup, "minutesCombo");
        auto *count = testing::control<QComboBox>(setup, "countCombo");
        minutes->setFocus(Qt::TabFocusReason);
        QVERIFY(minutes->lineEdit()->hasSelectedText());
        QVERIFY(platform::worthTelling(QAccessibleTextSelectionEvent(minutes->lineEdit(), 0, 2)));
        QTest::keyClick(minutes, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), count);
        QVERIFY(count->lineEdit()->hasSelectedText());
        QVERIFY(!platform::worthTelling(QAccessibleTextSelectionEvent(minutes->lineEdit(), -1, -1)));
        QVERIFY(platform::worthTelling(QAccessibleTextSelectionEvent(count->lineEdit(), 0, 2)));
    }

    // An answer is read to its last letter, as the student typed it and as the marking wrote it back; the box
    // says whether it takes writing.
    void anAnswerIsReadWhole()
    {
        RunningExam exam(3);
        exam.click(1);
        exam.type(1, QStringLiteral("PERU"));
        QAccessibleInterface *box = accessible(exam.box(1));
        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text);
        int start = -1;
        int end = -1;
        text->attributes(2, &start, &end);
        QCOMPARE(text->text(start, end), QStringLiteral("PERU"));
        start = end = -1;
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("PERU"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("PERU"));
        QVERIFY(box->state().editable && !box->state().readOnly);
        exam.markNow();
        text = accessible(exam.box(2))->textInterface();
        text->attributes(0, &start, &end);
        QCOMPARE(text->text(start, end), RunningExam::key(2));
        QVERIFY(accessible(exam.box(2))->state().readOnly && !accessible(exam.box(2))->state().editable);
        // Nothing reaches a read-only box by the screen reader's hand either.
        accessible(exam.box(2))->editableTextInterface()->insertText(0, QStringLiteral("x"));
        QCOMPARE(exam.box(2)->text(), RunningExam::key(2));
    }

    // Tab selects a box's text as it always did; a screen reader is told of the student's own text selected, not
    // of the "?" of a row never answered, nor of a text the marked sheet allows no change to.
    void aSelectionIsToldWhereTheStudentCanActOnIt()
    {
        RunningExam exam(3);
        exam.click(1);
        exam.type(1, QStringLiteral("ab"));
        exam.press(1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exam.box(2));
        QVERIFY(exam.box(2)->hasSelectedText());
        QCOMPARE(accessible(exam.box(2))->textInterface()->selectionCount(), 0);
        exam.press(2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(exam.box(1)->selectedText(), QStringLiteral("ab"));
        int start = -1;
        int end = -1;
        QAccessibleTextInterface *text = accessible(exam.box(1))->textInterface();
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 2));
        // Typing over the "?" Tab selected replaces it, as it always did.
        exam.press(1, Qt::Key_Tab);
        exam.type(2, QStringLiteral("x"));
        QCOMPARE(exam.box(2)->text(), QStringLiteral("x"));
        exam.markNow();
        QTest::keyClick(&exam.form, Qt::Key_Down);
        exam.press(1, Qt::Key_Tab);
        QVERIFY(exam.box(2)->hasSelectedText());
        QCOMPARE(accessible(exam.box(2))->textInterface()->selectionCount(), 0);
    }

    // A screen reader that is busy with a box in front of the sheet misses what is said meanwhile: the mark waits
    // until the sheet is active again.
    void theMarkIsSpokenWhenTheSheetIsActiveAgain()
    {
        RunningExam exam(3);
        exam.answer(1, QStringLiteral("A01"));
        forget();
        QWidget box;
        exam.sheet.fake.dialogs.whileOpen = [&] {
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
        };
        exam.markNow();
        QVERIFY(exam.marked());
        QCOMPARE(spoken(), QStringList());
        box.hide();
        exam.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&exam.form));
        QTRY_COMPARE(
            spoken(),
            QStringList{QStringLiteral("Examen corregido. Aciertos: 1 de 3. NOTA : 3.33333333333333 ( sobre 10 )")});
    }

    // Read-only, not disabled: every row is reached from the keyboard, those out of sight too, and read with its
    // verdict and the answer expected; nothing can be written, and the mouse does nothing in the rows.
    void theMarkedSheetIsReadNotWritten()
    {
        RunningExam exam(20);
        exam.answer(1, QStringLiteral("zz"));
        exam.markNow();
        // The focus leaves the rows, as it did when the sheet was disabled.
        QWidget *sheet = testing::control<QWidget>(exam.form, "sheet");
        QVERIFY(!QApplication::focusWidget() || !sheet->isAncestorOf(QApplication::focusWidget()));
        const float top = exam.sheetTop();
        QTest::keyClick(&exam.form, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), exam.box(1));
        QVERIFY(exam.box(1)->isReadOnly() && exam.box(1)->isEnabled());
        QVERIFY(testing::questionBox(exam.form, 1)->isReadOnly());
        exam.type(1, QStringLiteral("abc"));
        QCOMPARE(exam.box(1)->text(), RunningExam::key(1));
        for (int r = 1; r < 16; ++r)
            exam.press(r, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), exam.box(16));
        QCOMPARE(exam.sheetTop(), top - 15000);
        QVERIFY(exam.box(16)->isReadOnly());
        QCOMPARE(accessible(exam.box(16))->text(QAccessible::Description),
                 QStringLiteral("sin responder. Question 16? Tema: Banner 16. Respuesta esperada: A16."));
        exam.press(16, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), exam.box(15));
        // A click reaches no box: the focus stays where the keys put it.
        QVERIFY(exam.box(17));
        exam.click(17);
        QCOMPARE(QApplication::focusWidget(), exam.box(15));
        // Nothing was checked or changed on the way.
        QCOMPARE(testing::control<QLabel>(exam.form, "bannerLabel")->text(), QStringLiteral("NOTA : "));
        QCOMPARE(exam.form.model().row(15).typed, RunningExam::key(15));
        QCOMPARE(exam.cues(), QStringList{QStringLiteral("ERROR")});
    }

    // A sighted student sees the marked sheet as it was when it was disabled.
    void theMarkedSheetLooksAsWhenDisabled()
    {
        RunningExam exam(12);
        exam.answer(1, QStringLiteral("A01"));
        exam.answer(2, QStringLiteral("zz"));
        exam.markNow();
        QWidget *viewport = testing::control<QFrame>(exam.form, "viewport");
        const QImage readOnly = viewport->grab().toImage();
        testing::control<QWidget>(exam.form, "sheet")->setEnabled(false);
        QCOMPARE(viewport->grab().toImage(), readOnly);
    }

    // A key tells the time left at any moment; warnings come as 5 minutes and 1 minute are left, and the time up.
    void theTimeIsToldOnRequestAndBeforeItRunsOut()
    {
        RunningExam exam(3, 6);
        forget();
        QTest::keyClick(&exam.form, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(spoken(), QStringList{QStringLiteral("Tiempo restante: 6 minutos 0 segundos")});
        news().clear();
        for (int tick = 0; tick < 302; ++tick) {
            testing::fire(clock(exam.form));
            QCoreApplication::processEvents();
        }
        QCOMPARE(testing::control<QLabel>(exam.form, "clockLabel")->text(), QStringLiteral("0 : 59"));
        QCOMPARE(spoken(), (QStringList{QStringLiteral("Quedan 5 minutos"), QStringLiteral("Queda 1 minuto")}));
        news().clear();
        exam.click(2);
        QTest::keyClick(exam.box(2), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(spoken(), QStringList{QStringLiteral("Tiempo restante: 0 minutos 59 segundos")});
        news().clear();
        for (int tick = 0; tick < 100 && clock(exam.form)->isActive(); ++tick)
            testing::fire(clock(exam.form));
        QVERIFY(exam.marked());
        QCOMPARE(spoken(), QStringList{QStringLiteral("Tiempo agotado. Examen corregido. Aciertos: 0 de 3. NOTA : 0")});
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

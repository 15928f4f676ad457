// Start-up and the splash window: centring, the first window, "CONTINUAR", the end of the program.
#include "FakeServices.h"
#include "Probe.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "app/WindowFlow.h"
#include "core/Version.h"
#include "core/shell/ExamSettings.h"
#include "ui/platform/Twips.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shell/Centring.h"
#include "ui/shell/SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using platform::Cue;

class TestShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected points are (screen − window) / 2 in integer division, which cuts toward zero.
    // Case one: 8445 / 2 = 4222 and 5175 / 2 = 2587. A window 5 twips too wide gives −5 / 2 = −2,
    // not −3.
    void centring_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("at");
        QTest::addRow("even differences") << QSize(15360, 11520) << QSize(6915, 6345) << QPoint(4222, 2587);
        QTest::addRow("999 twips wider") << QSize(1999, 2000) << QSize(1000, 1000) << QPoint(499, 500);
        QTest::addRow("wider than the screen") << QSize(1000, 1000) << QSize(1005, 1000) << QPoint(-2, 0);
        QTest::addRow("taller than the screen") << QSize(1000, 1000) << QSize(1000, 1999) << QPoint(0, -499);
    }
    void centring()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, at);
        QCOMPARE(shell::centredPosition(screen, window), at);
    }

    // With an empty folder and a 1024 × 768 pixel screen given in twips, the splash alone is
    // shown. It measures 461 × 423 at (281, 172), with no cue played and no set-up window made.
    void startsOnTheCentredSplashAlone()
    {
        testing::ProgramFolder folder; // empty: nothing may be read at start-up
        testing::FakeServices fake(folder.path());
        fake.screen.size = QSize(toTwipsPx(1024), toTwipsPx(768));
        shell::ExamSettings settings;
        app::WindowFlow flow(settings, fake.services);
        flow.start();

        shell::SplashWindow *splash = flow.splash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QCOMPARE(visibleWindows(), QList<QWidget *>{splash});
        QCOMPARE(splash->size(), QSize(461, 423));
        QCOMPARE(splash->pos(), QPoint((1024 - 461) / 2, (768 - 423) / 2));
        QVERIFY(
            splash->windowTitle().startsWith(QStringLiteral("Tavelin %1 - ").arg(QLatin1StringView(tavelin::version))));
        QCOMPARE(testing::control<QLabel>(*splash, "titleLabel")->text(), QStringLiteral("Tavelin"));
        QCOMPARE(testing::control<QLabel>(*splash, "screenLabel")->text(), QStringLiteral("800x600 resolución mínima"));
        QCOMPARE(testing::control<QPushButton>(*splash, "continueButton")->text(), QStringLiteral("CONTINUAR"));
        // The picture keeps its own size and is cut by the window's edges.
        QCOMPARE(testing::control<QLabel>(*splash, "background")->pixmap().size(), QSize(800, 600));
        QCOMPARE(testing::control<QLabel>(*splash, "background")->pos(), QPoint(0, 0));
        QVERIFY(fake.cues.played.empty());
        QVERIFY(!flow.setup());
    }

    // Return on the focused continue button makes the set-up window and plays Continuar and then
    // List, leaving both windows shown.
    void enterPressesContinue()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        testing::Program program(folder);
        auto &[fake, settings, flow] = program;
        QVERIFY(QTest::qWaitForWindowActive(flow.splash()));
        QCOMPARE(QApplication::focusWidget(), testing::control<QPushButton>(*flow.splash(), "continueButton"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(flow.setup());
        QCOMPARE(fake.cues.played, (std::vector<Cue>{Cue::Continuar, Cue::List}));
        QVERIFY(flow.setup()->isVisible());
        QVERIFY(flow.splash()->isVisible());

        // A second press brings the set-up window back without loading it again.
        setup::SetupWindow *setup = flow.setup();
        QTest::mouseClick(testing::control<QPushButton>(*flow.splash(), "continueButton"), Qt::LeftButton);
        QCOMPARE(flow.setup(), setup);
        QCOMPARE(testing::control<QListWidget>(*setup, "groupList")->count(), 1);
        QCOMPARE(fake.cues.played, (std::vector<Cue>{Cue::Continuar, Cue::List, Cue::Continuar}));
    }

    // Once the set-up window exists, closing the splash leaves it shown and ends nothing.
    void closingTheSplashLaterLeavesTheOthers()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        testing::Program program(folder);
        auto &[fake, settings, flow] = program;
        testing::control<QPushButton>(*flow.splash(), "continueButton")->click();
        QVERIFY(flow.splash()->close());
        QVERIFY(flow.setup()->isVisible());
        QVERIFY(fake.process.endings.empty());
    }

private:
    // Gathers the application's top-level widgets that are visible.
    static QList<QWidget *> visibleWindows()
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.append(w);
        return shown;
    }
    // Passes the pixel count to platform::toTwips and returns the result.
    static int toTwipsPx(int pixels) { return platform::toTwips(pixels); }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"

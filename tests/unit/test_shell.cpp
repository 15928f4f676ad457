// Start-up and the splash window: centring, the first window, "CONTINUAR", the end of the program.
#include "FakeServices.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "app/WindowFlow.h"
#include "core/Version.h"
#include "core/shell/ExamSettings.h"
#include "ui/platform/Twips.h"
#include "ui/setup/Form1.h"
#include "ui/shell/Centring.h"
#include "ui/shell/Form4.h"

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

    void startsOnTheCentredSplashAlone()
    {
        testing::ProgramFolder folder; // empty: nothing may be read at start-up
        testing::FakeServices fake(folder.path());
        fake.screen.size = QSize(toTwipsPx(1024), toTwipsPx(768));
        shell::ExamSettings settings;
        shell::WindowFlow flow(settings, fake.services);
        flow.start();

        Form4 *splash = flow.form4();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QCOMPARE(visibleWindows(), QList<QWidget *>{splash});
        QCOMPARE(splash->size(), QSize(461, 423));
        QCOMPARE(splash->pos(), QPoint((1024 - 461) / 2, (768 - 423) / 2));
        QVERIFY(
            splash->windowTitle().startsWith(QStringLiteral("Tavelin %1 - ").arg(QLatin1StringView(tavelin::version))));
        QCOMPARE(splash->Label1[0]->text(), QStringLiteral("Tavelin"));
        QCOMPARE(splash->Label1[1]->text(), QStringLiteral("800x600 resolución mínima"));
        QCOMPARE(splash->Command1->text(), QStringLiteral("CONTINUAR"));
        // The picture keeps its own size and is cut by the window's edges.
        QCOMPARE(splash->Picture->pixmap().size(), QSize(800, 600));
        QCOMPARE(splash->Picture->pos(), QPoint(0, 0));
        QVERIFY(fake.cues.played.empty());
        QVERIFY(!flow.form1());
    }

    void enterPressesContinue()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        testing::Program program(folder);
        auto &[fake, settings, flow] = program;
        QVERIFY(QTest::qWaitForWindowActive(flow.form4()));
        QCOMPARE(QApplication::focusWidget(), flow.form4()->Command1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(flow.form1());
        QCOMPARE(fake.cues.played, (std::vector<Cue>{Cue::Continuar, Cue::List}));
        QVERIFY(flow.form1()->isVisible());
        QVERIFY(flow.form4()->isVisible());

        // A second press brings the set-up window back without loading it again.
        Form1 *setup = flow.form1();
        QTest::mouseClick(flow.form4()->Command1, Qt::LeftButton);
        QCOMPARE(flow.form1(), setup);
        QCOMPARE(setup->List1->count(), 1);
        QCOMPARE(fake.cues.played, (std::vector<Cue>{Cue::Continuar, Cue::List, Cue::Continuar}));
    }

    void closingTheSplashLaterLeavesTheOthers()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        testing::Program program(folder);
        auto &[fake, settings, flow] = program;
        flow.form4()->Command1_Click();
        QVERIFY(flow.form4()->close());
        QVERIFY(flow.form1()->isVisible());
        QVERIFY(fake.process.endings.empty());
    }

private:
    static QList<QWidget *> visibleWindows()
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.append(w);
        return shown;
    }
    static int toTwipsPx(int pixels) { return platform::toTwips(pixels); }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"

// The real modal boxes: the Yes/No question in Spanish and the run-time error box.
#include "app/Application.h"
#include "core/platform/RuntimeError.h"
#include "ui/platform/DesktopServices.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Runs `act` on the first modal box that opens.
void onNextBox(std::function<void(QMessageBox *)> act)
{
    // The timer has no parent and polls every 10 ms because confirm and showRuntimeError block
    // inside the box's own modal loop; a poll started before the call is what gets to run inside
    // that loop and find the box.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        // Until the box is shown there is no active modal widget, or it is not a QMessageBox, so
        // the tick does nothing and waits for the next one.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The timer is stopped and handed to deleteLater before act runs: it is still inside
            // its own timeout, so it cannot be deleted here, and stopping it first keeps a later
            // tick from acting on the box a second time.
            poll->stop();
            poll->deleteLater();
            act(box);
        }
    });
    poll->start(10);
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionBoxInSpanishWithYesAsDefault()
    {
        platform::DesktopDialogs dialogs;
        QString caption, text, yes, no, defaultText;
        QMessageBox::Icon icon = QMessageBox::Warning;
        onNextBox([&](QMessageBox *box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            defaultText = box->defaultButton()->text();
            // Enter takes the default button.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(dialogs.confirm(nullptr, QStringLiteral("¿Quieres salir de este programa?")));
        QCOMPARE(caption, QStringLiteral("Tavelin"));
        QCOMPARE(text, QStringLiteral("¿Quieres salir de este programa?"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        // Button texts may carry '&' mnemonic markers, so they are stripped before comparing.
        QCOMPARE(yes.remove(QLatin1Char('&')), QStringLiteral("Sí"));
        QCOMPARE(no.remove(QLatin1Char('&')), QStringLiteral("No"));
        QCOMPARE(defaultText.remove(QLatin1Char('&')), QStringLiteral("Sí"));
    }

    void noAnswersFalseAndTimersKeepRunning()
    {
        platform::DesktopDialogs dialogs;
        int ticks = 0;
        QTimer clock;
        clock.setInterval(5);
        QObject::connect(&clock, &QTimer::timeout, &clock, [&] { ++ticks; });
        clock.start();
        onNextBox([&](QMessageBox *box) {
            // Leave the box open a moment: the clock must go on meanwhile.
            QTimer::singleShot(100, box, [box] { box->button(QMessageBox::No)->click(); });
        });
        QVERIFY(!dialogs.confirm(nullptr, QStringLiteral("¿Quieres que corrija este control?")));
        // At 5 ms a tick, the 100 ms the box stays open could give about 20 ticks; requiring 5
        // shows the timer kept firing while the box's modal loop ran, and the count is printed on
        // failure.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    void runtimeErrorBoxGivesNumberDescriptionAndFile()
    {
        platform::DesktopDialogs dialogs;
        QString caption, text;
        onNextBox([&](QMessageBox *box) {
            caption = box->windowTitle();
            text = box->text();
            // Accepting closes the box so showRuntimeError returns and the checks below can run.
            box->accept();
        });
        dialogs.showRuntimeError(platform::RuntimeError(platform::RuntimeError::FileNotFound,
                                                        QStringLiteral("/opt/tavelin/configuracion/tiempo.txt")));
        QCOMPARE(caption, QStringLiteral("Tavelin"));
        QVERIFY(text.contains(QStringLiteral("53")));
        QVERIFY(text.contains(QStringLiteral("No se encontró el archivo")));
        QVERIFY(text.contains(QStringLiteral("/opt/tavelin/configuracion/tiempo.txt")));
    }
};

int main(int argc, char *argv[])
{
    // The program's own application object is built before the tests run, so the boxes are shown
    // under it rather than under one made by a QTest main macro.
    app::Application application(argc, argv);
    TestDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_dialogs.moc"

// How long the exam sheet takes to start, to move a row with Enter, to scroll and to mark, and the memory it peaks at;
// then "Inicio" on one question file of a single 10 MB line, and the marking of a 10 MB answer.
#include "FakeServices.h"
#include "Probe.h"
#include "ProgramFolder.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/ExamSheet.h"
#include "ui/platform/DesktopServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runsPerSize = 7;
// Enters and scroll clicks timed in each run.
constexpr int stepsPerRun = 20;

// What the kernel says about this process, in kB ("VmHWM" is the peak resident size).
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toLong();
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsedMs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Timings
{
    std::vector<double> load;
    std::vector<double> inicio;
    std::vector<double> enter;
    std::vector<double> scroll;
    std::vector<double> marking;
};

// One window, as the program makes it: loaded, shown, then "Inicio" until the rows are
// painted; the student enters row 1 and goes down with Enter, scrolls with the lower
// button, and the exam is marked. Each step is timed until its painting is done.
void oneRun(const testing::ProgramFolder &folder, int rows, Timings &timings)
{
    testing::FakeServices fake(folder.path());
    platform::ClockRandom random;
    platform::Services services{fake.files, fake.cues, fake.dialogs, fake.screen, random, fake.process};
    shell::ExamSettings settings;
    settings.examMinutes = 20;
    settings.questionGroup = QByteArrayLiteral("Grupo");
    settings.questionCount = rows;

    QElapsedTimer clock;
    clock.start();
    exam::ExamSheet form(settings, services);
    form.load();
    form.show();
    QApplication::processEvents();
    timings.load.push_back(elapsedMs(clock));

    QPushButton *start = testing::control<QPushButton>(form, "startButton");
    clock.restart();
    start->click();
    QApplication::processEvents();
    timings.inicio.push_back(elapsedMs(clock));
    if (form.model().rowCount() != rows)
        std::fprintf(stderr, "built %d rows instead of %d\n", form.model().rowCount(), rows);

    QTest::mouseClick(testing::answerBox(form, 1), Qt::LeftButton);
    QApplication::processEvents();
    for (int row = 1; row <= stepsPerRun && row < rows; ++row) {
        QLineEdit *box = testing::answerBox(form, row);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        clock.restart();
        QApplication::sendEvent(box, &enter);
        QApplication::processEvents();
        timings.enter.push_back(elapsedMs(clock));
    }
    // Down and up by turns, so that rows stay in sight whatever the size.
    QPushButton *down = testing::control<QPushButton>(form, "scrollDownButton");
    QPushButton *up = testing::control<QPushButton>(form, "scrollUpButton");
    for (int step = 0; step < stepsPerRun; ++step) {
        clock.restart();
        (step % 2 == 0 ? down : up)->click();
        QApplication::processEvents();
        timings.scroll.push_back(elapsedMs(clock));
    }
    // Answered Yes by the fake box, so that only the marking is timed.
    fake.dialogs.answers = {true};
    QPushButton *mark = testing::control<QPushButton>(form, "markButton");
    clock.restart();
    mark->click();
    QApplication::processEvents();
    timings.marking.push_back(elapsedMs(clock));
}

// A sheet of one row whose file is one 10 MB run without blanks (a file of zero bytes, or
// one saved with Unix line ends, reads the same way), then that row marked with a 10 MB
// answer in its box.
void longTexts()
{
    constexpr int megabytes = 10;
    testing::ProgramFolder folder;
    folder.writeStandardData(0);
    folder.writeBytes(QStringLiteral("Preguntas/Grupo/larga.txt"),
                      "P\r\nB\r\n" + QByteArray(megabytes * 1024 * 1024, 'x') + "\r\nR\r\n");
    std::vector<double> inicio;
    std::vector<double> marking;
    for (int run = 0; run < runsPerSize; ++run) {
        testing::FakeServices fake(folder.path());
        shell::ExamSettings settings;
        settings.examMinutes = 20;
        settings.questionGroup = QByteArrayLiteral("Grupo");
        settings.questionCount = 1;
        exam::ExamSheet form(settings, fake.services);
        form.load();
        form.show();
        QApplication::processEvents();

        QElapsedTimer clock;
        QPushButton *start = testing::control<QPushButton>(form, "startButton");
        clock.start();
        start->click();
        QApplication::processEvents();
        inicio.push_back(double(clock.nsecsElapsed()) / 1e6);

        testing::answerBox(form, 1)->setText(QString(megabytes * 1024 * 1024, u'y'));
        QApplication::processEvents();
        fake.dialogs.answers = {true};
        QPushButton *mark = testing::control<QPushButton>(form, "markButton");
        clock.restart();
        mark->click();
        QApplication::processEvents();
        marking.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("\n%-44s %10.1f ms (median)\n", "Inicio, one question file of a 10 MB line", median(inicio));
    std::printf("%-44s %10.1f ms (median)\n", "marking, a 10 MB answer", median(marking));
    std::printf("%-44s %10.1f MB\n", "peak", double(statusKb("VmHWM")) / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<int> sizes;
    for (const QString &argument : QApplication::arguments().mid(1))
        sizes.push_back(argument.toInt());
    if (sizes.empty())
        sizes = {10, 100, 1000};
    const int files = *std::max_element(sizes.begin(), sizes.end());

    // As many question files as rows, each of the usual four lines.
    testing::ProgramFolder folder;
    folder.writeStandardData(0);
    for (int i = 1; i <= files; ++i)
        folder.writeLines(QStringLiteral("Preguntas/Grupo/q%1.txt").arg(i, 4, 10, QLatin1Char('0')),
                          {QStringLiteral("Pregunta %1").arg(i), QStringLiteral("Capitales de Europa"),
                           QStringLiteral("¿Cuál es la capital del país número %1 de la lista?").arg(i),
                           QStringLiteral("Respuesta %1").arg(i)});

    // Medians in milliseconds; the peak is the whole process's so far, sizes in rising order.
    std::printf("%6s %8s %8s %8s %8s %8s %9s\n", "rows", "load", "Inicio", "Enter", "scroll", "marking", "peak MB");
    for (int rows : sizes) {
        Timings timings;
        for (int run = 0; run < runsPerSize; ++run)
            oneRun(folder, rows, timings);
        std::printf("%6d %8.2f %8.2f %8.3f %8.3f %8.2f %9.1f\n", rows, median(timings.load), median(timings.inicio),
                    timings.enter.empty() ? 0.0 : median(timings.enter), median(timings.scroll),
                    median(timings.marking), double(statusKb("VmHWM")) / 1024.0);
        std::fflush(stdout);
    }
    longTexts();
    return 0;
}

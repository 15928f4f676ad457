// How long "Inicio" takes to lay out the rows of an exam sheet, and the memory the program peaks at;
// then "Inicio" on one question file of a single 10 MB line, and the marking of a 10 MB answer.
#include "FakeServices.h"
#include "ProgramFolder.h"
#include "ui/exam/Form2.h"
#include "ui/platform/DesktopServices.h"
#include "core/shell/Module1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runsPerSize = 7;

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

struct Timing
{
    double loadMs;
    double inicioMs;
};

// One window, as the program makes it: loaded, shown, then "Inicio" until the rows are painted.
Timing oneRun(const testing::ProgramFolder &folder, int rows)
{
    testing::FakeServices fake(folder.path());
    platform::ClockRandom random;
    platform::Services services{fake.files, fake.cues, fake.dialogs, fake.screen, random, fake.process};
    shell::Module1 module1;
    module1.examMinutes = 20;
    module1.questionGroup = QByteArrayLiteral("Grupo");
    module1.questionCount = rows;

    QElapsedTimer clock;
    clock.start();
    Form2 form(module1, services);
    form.Form_Load();
    form.show();
    QApplication::processEvents();
    const double loadMs = double(clock.nsecsElapsed()) / 1e6;

    clock.restart();
    form.Command1_Click();
    QApplication::processEvents();
    const double inicioMs = double(clock.nsecsElapsed()) / 1e6;
    if (form.rowsBuilt != rows)
        std::fprintf(stderr, "built %d rows instead of %d\n", form.rowsBuilt, rows);
    return {loadMs, inicioMs};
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
        shell::Module1 module1;
        module1.examMinutes = 20;
        module1.questionGroup = QByteArrayLiteral("Grupo");
        module1.questionCount = 1;
        Form2 form(module1, fake.services);
        form.Form_Load();
        form.show();
        QApplication::processEvents();

        QElapsedTimer clock;
        clock.start();
        form.Command1_Click();
        QApplication::processEvents();
        inicio.push_back(double(clock.nsecsElapsed()) / 1e6);

        form.Text1[1]->setText(QString(megabytes * 1024 * 1024, u'y'));
        QApplication::processEvents();
        clock.restart();
        form.MarkExam();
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

    std::printf("%6s %14s %16s %12s\n", "rows", "load ms (med)", "Inicio ms (med)", "peak MB");
    for (int rows : sizes) {
        std::vector<double> load;
        std::vector<double> inicio;
        for (int run = 0; run < runsPerSize; ++run) {
            const Timing timing = oneRun(folder, rows);
            load.push_back(timing.loadMs);
            inicio.push_back(timing.inicioMs);
        }
        std::printf("%6d %14.1f %16.1f %12.1f\n", rows, median(load), median(inicio),
                    double(statusKb("VmHWM")) / 1024.0);
        std::fflush(stdout);
    }
    longTexts();
    return 0;
}

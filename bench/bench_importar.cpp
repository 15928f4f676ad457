// Speed of importing a 1,000-row spreadsheet into a group, from reading the file to the group in
// place on the disk; run by hand, never by ctest. The goal is under a second.
#include "core/importing/GroupWriter.h"
#include "core/importing/SourceFormat.h"
#include "core/platform/Files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QByteArray thousandRows()
{
    QByteArray table = "Pregunta;Respuesta;Tema\r\n";
    for (int i = 1; i <= 1000; ++i)
        table += QStringLiteral("\"¿Cuál es el \"\"doble\"\" de %1?\";%2;Multiplicar\r\n").arg(i).arg(2 * i).toUtf8();
    return table;
}

double importOnce(const QByteArray &sourcePath)
{
    QTemporaryDir program;
    importing::SystemFolderWriting system;
    QElapsedTimer timer;
    timer.start();
    const QByteArray bytes = platform::readWholeFile(sourcePath);
    const importing::ReadSource source{QStringLiteral("tabla.csv"),
                                       importing::readSource(QStringLiteral("tabla.csv"), bytes)};
    const importing::GroupPlan plan = importing::planGroup({source});
    const importing::WriteOutcome outcome
        = importing::writeGroup(QFile::encodeName(program.path()), QStringLiteral("Tabla"), plan, false, system);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (outcome.result != importing::WriteOutcome::Written || plan.files.size() != 1000) {
        std::fprintf(stderr, "bench_importar: the import failed: %s\n", qPrintable(outcome.why));
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir sources;
    const QByteArray sourcePath = QFile::encodeName(sources.path()) + "/tabla.csv";
    QFile file(QFile::decodeName(sourcePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(thousandRows()) < 0)
        return 1;
    file.close();

    std::vector<double> runs;
    for (int i = 0; i < 7; ++i)
        runs.push_back(importOnce(sourcePath));
    std::sort(runs.begin(), runs.end());
    std::printf("importing a 1000-row spreadsheet: median %.1f ms, best %.1f ms, worst %.1f ms (goal: under 1000 ms)\n",
                runs[runs.size() / 2], runs.front(), runs.back());
    return runs[runs.size() / 2] < 1000 ? 0 : 1;
}

#include "MonkeyData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace monkey {
namespace {

// Short exams, so that the clock runs out within a run; entries with words and odd values.
void writeLists(const testing::ProgramFolder &folder, const QStringList &counts)
{
    folder.writeLines(QStringLiteral("configuracion/tiempo.txt"),
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5 minutos"), QStringLiteral("0"),
                       QStringLiteral("-3")});
    folder.writeLines(QStringLiteral("configuracion/preguntas.txt"), counts);
}

QByteArray question(const QByteArray &banner, const QByteArray &text, const QByteArray &key)
{
    return "P\r\n" + banner + "\r\n" + text + "\r\n" + key + "\r\n";
}

// The sample data, with groups of odd question files so that the failure paths are walked too.
void sample(const testing::ProgramFolder &folder)
{
    const QDir source(QStringLiteral(TAVELIN_SAMPLE_DATA));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        folder.writeBytes(source.relativeFilePath(file.fileName()), file.readAll());
    }
    writeLists(folder,
               {QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("25 preguntas"), QStringLiteral("0"),
                QStringLiteral("60"), QString()});
    folder.writeBytes(QStringLiteral("Preguntas/Raras/1.txt"), "solo una linea");
    folder.writeBytes(QStringLiteral("Preguntas/Raras/2.txt"), "P\nB\nQ\nA\n");
    folder.writeBytes(QStringLiteral("Preguntas/Raras/3.txt"), "");
    folder.writeBytes(QStringLiteral("Preguntas/Raras/4.txt"), "P\rB\r\rA");
    folder.writeBytes(
        QStringLiteral("Preguntas/Raras/5.txt"),
        question("Una pista mucho m\xe1s larga de lo que cabe al pie", QByteArray(5000, 'x'), "\xd1o\xf1o"));
    folder.makeFolder(QStringLiteral("Preguntas/Vacia"));
}

// Lines without a blank: megabytes of them in a question and a banner, which the sheet
// lays out only in part; a whole file with Unix line ends, a file of zero bytes left by a
// crash and a long answer, whose texts also reach an answer box, which lays out all it holds.
void longLines(const testing::ProgramFolder &folder)
{
    constexpr qsizetype huge = 2 * 1024 * 1024;
    constexpr qsizetype answerSize = 64 * 1024;
    writeLists(folder, {QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("1")});
    folder.writeBytes(QStringLiteral("Preguntas/Larga/1.txt"), question("B", QByteArray(huge, 'x'), "x"));
    folder.writeBytes(QStringLiteral("Preguntas/Larga/2.txt"), "P\nB\n" + QByteArray(answerSize, 'u') + "\nR\n");
    folder.writeBytes(QStringLiteral("Preguntas/Larga/3.txt"), QByteArray(answerSize, '\0'));
    folder.writeBytes(QStringLiteral("Preguntas/Larga/4.txt"), question(QByteArray(huge, 'b'), "Q", "R"));
    folder.writeBytes(QStringLiteral("Preguntas/Larga/5.txt"), question("B", "Q", QByteArray(answerSize, 'r')));
    folder.writeBytes(QStringLiteral("Preguntas/Larga/6.txt"), question("B", "Una pregunta corta", "corta"));
}

// Group folders whose names are odd, or show the same as another's; each holds questions
// that name their folder, so a row shows which folder was opened.
void oddNames(const testing::ProgramFolder &folder)
{
    writeLists(folder, {QStringLiteral("3"), QStringLiteral("1")});
    const QByteArray names[] = {
        "\xC0",     "\xC3\x80",           "Grupo", "grupo", "con espacios ", "-guion", "l\xC3\xADnea\nnueva",
        "\xFF\xFE", QByteArray(250, 'n'),
    };
    const QByteArray root = folder.path() + "/Preguntas";
    ::mkdir(root.constData(), 0700);
    for (const QByteArray &name : names) {
        const QByteArray group = root + "/" + name;
        if (::mkdir(group.constData(), 0700) != 0)
            qFatal("cannot make a group folder");
        for (int q = 1; q <= 3; ++q) {
            const QByteArray bytes = question("B", "de " + name.toHex(), QByteArray::number(q));
            const int fd = ::open((group + "/" + QByteArray::number(q) + ".txt").constData(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0 || ::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size())
                qFatal("cannot write a question file");
            ::close(fd);
        }
    }
}

// A group of a thousand questions, every one of them on the sheet.
void hugeGroup(const testing::ProgramFolder &folder)
{
    writeLists(folder, {QStringLiteral("1000"), QStringLiteral("999"), QStringLiteral("1")});
    for (int q = 1; q <= 1000; ++q)
        folder.writeBytes(
            QStringLiteral("Preguntas/Enorme/%1.txt").arg(q, 4, 10, QLatin1Char('0')),
            question("Pista " + QByteArray::number(q), "Pregunta " + QByteArray::number(q), QByteArray::number(q)));
}

} // namespace

std::vector<DataFolder> layOutDataFolders()
{
    std::vector<DataFolder> folders;
    const std::pair<const char *, void (*)(const testing::ProgramFolder &)> kinds[]
        = {{"sample", sample}, {"long lines", longLines}, {"odd names", oddNames}, {"huge group", hugeGroup}};
    for (const auto &[name, layOut] : kinds) {
        auto folder = std::make_unique<testing::ProgramFolder>();
        layOut(*folder);
        folders.push_back({name, std::move(folder)});
    }
    return folders;
}

} // namespace monkey

// Reading the data files: Windows-1252 text, line ends, end of file, case-blind paths, listings.
#include "FakeServices.h"
#include "ProgramFolder.h"
#include "core/platform/AnsiText.h"
#include "core/platform/Files.h"
#include "core/platform/RuntimeError.h"
#include "core/platform/TextReader.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using platform::RuntimeError;
using platform::TextReader;

namespace {

QStringList allLines(const QByteArray &bytes)
{
    TextReader reader{QByteArray(bytes)};
    QStringList lines;
    lines.append(reader.readLine());
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

QStringList names(const std::vector<platform::DirEntry> &entries)
{
    QStringList list;
    for (const auto &e : entries)
        list.append(e.name);
    return list;
}

} // namespace

class TestTextFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("crlf with final terminator")
            << QByteArray("10\r\n20\r\n30\r\n") << QStringList{"10", "20", "30"};
        QTest::addRow("no final terminator") << QByteArray("10\r\n20") << QStringList{"10", "20"};
        QTest::addRow("lone cr ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::addRow("lone lf stays in the line") << QByteArray("a\nb\nc\n") << QStringList{"a\nb\nc\n"};
        QTest::addRow("blank line is an entry") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::addRow("only a terminator") << QByteArray("\r\n") << QStringList{""};
        QTest::addRow("nothing trimmed") << QByteArray(" 5 \t\r\n") << QStringList{" 5 \t"};
        QTest::addRow("lf then cr") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(allLines(bytes), lines);
    }

    void readingPastTheEndFails()
    {
        TextReader empty{QByteArray()};
        QVERIFY(empty.atEnd());
        try {
            empty.readLine();
            QFAIL("an empty file gave a line");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::InputPastEndOfFile);
        }
        TextReader one{QByteArray("x\r\n")};
        QCOMPARE(one.readLine(), QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, one.readLine());
    }

    void windows1252()
    {
        // Accented capitals, ñ, the euro sign and the curly quotes of the 0x80 row.
        QCOMPARE(platform::decodeAnsi(QByteArray("\xC1\xC9\xCD\xD3\xDA\xD1\xF1\xFC")), QStringLiteral("ÁÉÍÓÚÑñü"));
        QCOMPARE(platform::decodeAnsi(QByteArray("\x80\x93\x94")), QStringLiteral("€“”"));
        // Bytes the code page leaves undefined are kept, never replaced.
        const QString undefined = platform::decodeAnsi(QByteArray("\x81\x8D\x8F\x90\x9D"));
        QCOMPARE(undefined,
                 QString(QList<QChar>{QChar(0x81), QChar(0x8D), QChar(0x8F), QChar(0x90), QChar(0x9D)}.constData(), 5));
    }

    void longSingleLine()
    {
        QByteArray big(10 * 1024 * 1024, 'x');
        big.append("\r\nend");
        TextReader reader{QByteArray(big)};
        QCOMPARE(reader.readLine().size(), 10 * 1024 * 1024);
        QCOMPARE(reader.readLine(), QStringLiteral("end"));
        QVERIFY(reader.atEnd());
    }

    void missingFiles()
    {
        testing::ProgramFolder folder;
        folder.makeFolder(QStringLiteral("configuracion"));
        platform::Files files(folder.path());
        try {
            TextReader::open(files.resolve(u"\\configuracion\\tiempo.txt"));
            QFAIL("a missing file opened");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::FileNotFound);
            QVERIFY(e.detail().endsWith(QStringLiteral("configuracion/tiempo.txt")));
        }
        try {
            TextReader::open(files.resolve(u"\\nada\\tiempo.txt"));
            QFAIL("a file in a missing folder opened");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::PathNotFound);
        }
    }

    void caseBlindPaths()
    {
        testing::ProgramFolder folder;
        folder.writeLines(QStringLiteral("configuracion/NotaMasAlta.TXT"), {QStringLiteral("8")});
        folder.makeFolder(QStringLiteral("Preguntas/Grupo"));
        platform::Files files(folder.path());
        QCOMPARE(files.resolve(u"\\configuracion\\notamasalta.txt"), folder.path() + "/configuracion/NotaMasAlta.TXT");
        QCOMPARE(files.resolve(u"\\CONFIGURACION\\NOTAMASALTA.TXT"), folder.path() + "/configuracion/NotaMasAlta.TXT");
        QCOMPARE(files.resolve(u"\\preguntas\\"), folder.path() + "/Preguntas");
        QCOMPARE(files.resolve(u"\\Preguntas"), folder.path() + "/Preguntas");
        QCOMPARE(platform::Files::child(files.resolve(u"\\preguntas\\"), u"GRUPO"), folder.path() + "/Preguntas/Grupo");
        // An exact match wins over a case-blind one.
        folder.makeFolder(QStringLiteral("Preguntas/grupo"));
        QCOMPARE(platform::Files::child(files.resolve(u"\\Preguntas"), u"grupo"), folder.path() + "/Preguntas/grupo");
    }

    void listingsInNameOrderIgnoringCase()
    {
        testing::ProgramFolder folder;
        for (const char *name : {"b", "A", "c", ".oculta"})
            folder.makeFolder(QStringLiteral("Preguntas/") + QLatin1String(name));
        folder.writeBytes(QStringLiteral("Preguntas/a-file.txt"), "x");
        folder.writeBytes(QStringLiteral("Preguntas/b/2.txt"), "x");
        folder.writeBytes(QStringLiteral("Preguntas/b/10.txt"), "x");
        folder.writeBytes(QStringLiteral("Preguntas/b/B1.txt"), "x");
        folder.makeFolder(QStringLiteral("Preguntas/b/sub"));
        const QByteArray root = folder.path() + "/Preguntas";
        QCOMPARE(names(platform::Files::subfolders(root)), (QStringList{"A", "b", "c"}));
        QCOMPARE(names(platform::Files::plainFiles(root + "/b")), (QStringList{"10.txt", "2.txt", "B1.txt"}));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, platform::Files::subfolders(root + "/missing"));
    }

    void folderNamesThatAreNotUtf8()
    {
        testing::ProgramFolder folder;
        // "Geografía" as an older system would have written it, in Windows-1252.
        const QByteArray raw = folder.path()
            + "/Preguntas/Geograf\xED"
              "a";
        folder.makeFolder(QStringLiteral("Preguntas"));
        QVERIFY(::mkdir(raw.constData(), 0700) == 0);
        const auto groups = platform::Files::subfolders(folder.path() + "/Preguntas");
        QCOMPARE(groups.size(), std::size_t(1));
        QCOMPARE(groups[0].name, QStringLiteral("Geografía"));
        QCOMPARE(groups[0].path, raw);
        // The shown name finds the folder again.
        QCOMPARE(platform::Files::child(folder.path() + "/Preguntas", groups[0].name), raw);
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "test_text_files.moc"

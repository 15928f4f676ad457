// Reading the data files: Windows-1252 text, line ends, end of file, case-blind paths, listings.
#include "FakeServices.h"
#include "ProgramFolder.h"
#include "core/exam/QuestionEncoding.h"
#include "core/platform/AnsiText.h"
#include "core/platform/Encodings.h"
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

// Reads the first line before checking atEnd, so every row yields at least one line; on empty
// input this would throw, since readLine past the end raises RuntimeError.
QStringList allLines(const QByteArray &bytes)
{
    TextReader reader{QByteArray(bytes)};
    QStringList lines;
    lines.append(reader.readLine());
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

// Takes the reader by value and reads only while atEnd is false, so empty input gives an empty
// list rather than an error.
QStringList linesOf(TextReader reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

// Keeps each entry's display name in the order the listing returned it, so a comparison checks
// both which names appear and their order.
QStringList names(const std::vector<platform::DirEntry> &entries)
{
    QStringList list;
    for (const auto &e : entries)
        list.append(e.name);
    return list;
}

} // namespace

// Qt Test fixture: each private slot is one test, and a slot ending in _data supplies the rows
// that the slot of the same name reads with QFETCH.
class TestTextFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // Only CR ends a line: a CRLF pair counts as one terminator, and a final terminator adds
        // no empty last line.
        QTest::addRow("crlf with final terminator")
            << QByteArray("10\r\n20\r\n30\r\n") << QStringList{"10", "20", "30"};
        QTest::addRow("no final terminator") << QByteArray("10\r\n20") << QStringList{"10", "20"};
        QTest::addRow("lone cr ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // A line feed not preceded by a carriage return is ordinary text, so this input is one
        // line holding all three feeds.
        QTest::addRow("lone lf stays in the line") << QByteArray("a\nb\nc\n") << QStringList{"a\nb\nc\n"};
        QTest::addRow("blank line is an entry") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // A lone CRLF is one empty line, not zero lines, which is why allLines reads once before
        // testing atEnd.
        QTest::addRow("only a terminator") << QByteArray("\r\n") << QStringList{""};
        QTest::addRow("nothing trimmed") << QByteArray(" 5 \t\r\n") << QStringList{" 5 \t"};
        // The LF stays in the first line and the CR after it ends that line, leaving b as a last
        // line with no terminator.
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
        // An empty reader is at end from the start; reading anyway throws InputPastEndOfFile
        // instead of returning an empty string.
        TextReader empty{QByteArray()};
        QVERIFY(empty.atEnd());
        try {
            empty.readLine();
            QFAIL("an empty file gave a line");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::InputPastEndOfFile);
        }
        // Once the only line is read the reader is at end, so a second readLine throws as well.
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
        // The expected text is built from code points equal to the byte values, so each undefined
        // byte maps to the character with the same number.
        QCOMPARE(undefined,
                 QString(QList<QChar>{QChar(0x81), QChar(0x8D), QChar(0x8F), QChar(0x90), QChar(0x9D)}.constData(), 5));
    }

    void questionFileEncodings_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // No mark at the start, so the whole input is decoded as Windows-1252.
        QTest::addRow("windows-1252") << QByteArray("n\r\nR\xED" "os\r\n\xBF" "Cu\xE1" "l?\r\nEbro\r\n")
                                      << QStringList{"n", "Ríos", "¿Cuál?", "Ebro"};
        // With the three-byte mark first, the rest is decoded as UTF-8, which reaches characters
        // that Windows-1252 lacks.
        QTest::addRow("utf-8 after the mark") << QByteArray("\xEF\xBB\xBF" "n\r\nR\xC3\xAD" "os\r\n\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1\r\n")
                                              << QStringList{"n", "Ríos", "Αθήνα"};
        // The mark itself yields no character, so a CRLF right after it gives an empty first line.
        QTest::addRow("the mark is no character") << QByteArray("\xEF\xBB\xBF\r\nx") << QStringList{"", "x"};
        // Only the first mark is dropped; a second one is decoded as U+FEFF and kept at the start
        // of the line.
        QTest::addRow("a mark after the first") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "x")
                                                << QStringList{QChar(0xFEFF) + QStringLiteral("x")};
        // The mark alone decides the encoding: UTF-8 bytes without it are read byte by byte, so
        // each of the two bytes of í becomes its own character.
        QTest::addRow("utf-8 without the mark stays windows-1252") << QByteArray("R\xC3\xAD" "os")
                                                                   << QStringList{"RÃ­os"};
        // The mark is recognised only at the very start; the same bytes later on are plain
        // Windows-1252 text.
        QTest::addRow("the mark's bytes later on") << QByteArray("x\r\n\xEF\xBB\xBF") << QStringList{"x", "ï»¿"};
        // Line ends follow the same rule in UTF-8 mode: a lone LF stays in the line and CR ends
        // it.
        QTest::addRow("lone line feeds after the mark") << QByteArray("\xEF\xBB\xBF" "a\nb\rc")
                                                        << QStringList{"a\nb", "c"};
        // Invalid UTF-8 after the mark is not an error; the bad byte becomes the replacement
        // character U+FFFD.
        QTest::addRow("broken utf-8 after the mark") << QByteArray("\xEF\xBB\xBF" "a\xFF" "b") << QStringList{"a\uFFFDb"};
        // clang-format on
    }
    void questionFileEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(linesOf(exam::questionFileReader(bytes)), lines);
    }

    // A question file is written in Windows-1252 where that holds every character, and
    // in UTF-8 after the mark otherwise; either way the program reads back the text.
    void questionFileWriting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ansi");
        // Every character here exists in Windows-1252, so the bytes carry no mark.
        QTest::addRow("spanish") << QStringLiteral("n\r\n¿Cuál?\r\nPerú – 5 €") << true;
        QTest::addRow("greek") << QStringLiteral("n\r\nΑθήνα\r\nΑθήνα|Αθήναι") << false;
        // One character outside Windows-1252 is enough to switch the whole file to UTF-8.
        QTest::addRow("romanian") << QStringLiteral("Chişinău") << false;
        // A character beyond the basic plane, held in QString as a surrogate pair, also forces
        // UTF-8.
        QTest::addRow("outside the basic plane") << QStringLiteral("x \U0001D11E") << false;
        // Windows-1252 could hold this text, but its bytes would begin like the mark and the
        // reader would drop them, so it must go out as UTF-8.
        QTest::addRow("starts as the mark reads in windows-1252") << QStringLiteral("ï»¿x") << false;
        // Empty text counts as Windows-1252 and so gets no mark.
        QTest::addRow("empty") << QString() << true;
    }
    void questionFileWriting()
    {
        QFETCH(QString, text);
        QFETCH(bool, ansi);
        const QByteArray bytes = exam::questionFileBytes(text);
        // The mark must appear exactly when the text could not be written as Windows-1252.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), !ansi);
        // The reference is the same text as UTF-8 after the mark, so both files must split into
        // identical lines.
        QCOMPARE(linesOf(exam::questionFileReader(bytes)),
                 linesOf(exam::questionFileReader(text.toUtf8().prepend("\xEF\xBB\xBF"))));
        // Only a Windows-1252 file can also be checked through decodeAnsi, which would keep the
        // mark's bytes of a UTF-8 file as text.
        if (ansi)
            QCOMPARE(platform::decodeAnsi(bytes), text);
    }

    void utf16_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");
        // The two leading mark bytes pick the byte order, as the row names say; the rest is read
        // in two-byte units.
        QTest::addRow("little-endian") << QByteArray("\xFF\xFE"
                                                     "a\0\xB1\x03",
                                                     6)
                                       << true << QStringLiteral("aα");
        QTest::addRow("big-endian") << QByteArray("\xFE\xFF\0a\x03\xB1", 6) << true << QStringLiteral("aα");
        // A complete surrogate pair decodes to one character outside the basic plane.
        QTest::addRow("a pair") << QByteArray("\xFF\xFE\x34\xD8\x1E\xDD", 6) << true << QStringLiteral("\U0001D11E");
        // Half a surrogate pair followed by a plain unit makes the whole input unreadable, with no
        // replacement character, unlike broken UTF-8 in question files.
        QTest::addRow("half a pair") << QByteArray("\xFF\xFE\x34\xD8"
                                                   "a\0",
                                                   6)
                                     << false << QString();
        // Five bytes leave the last unit cut in half, so the input is refused.
        QTest::addRow("odd byte") << QByteArray("\xFF\xFE"
                                                "a\0b",
                                                5)
                                  << false << QString();
        // Without the mark nothing is read, even though the bytes would form a valid unit.
        QTest::addRow("no mark") << QByteArray("a\0", 2) << false << QString();
        // The mark alone is accepted and gives an empty string, which differs from no value.
        QTest::addRow("mark alone") << QByteArray("\xFF\xFE") << true << QString();
    }
    void utf16()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QString, text);
        const std::optional<QString> got = platform::strictUtf16(bytes);
        QCOMPARE(got.has_value(), read);
        if (read)
            QCOMPARE(*got, text);
    }

    void longSingleLine()
    {
        // A single 10 MiB line with its terminator only at the end must come back whole, followed
        // by the short last line.
        QByteArray big(10 * 1024 * 1024, 'x');
        big.append("\r\nend");
        TextReader reader{QByteArray(big)};
        QCOMPARE(reader.readLine().size(), 10 * 1024 * 1024);
        QCOMPARE(reader.readLine(), QStringLiteral("end"));
        QVERIFY(reader.atEnd());
    }

    void missingFiles()
    {
        // Only configuracion is created, so the two attempts below differ just in whether the
        // containing folder exists.
        testing::ProgramFolder folder;
        folder.makeFolder(QStringLiteral("configuracion"));
        platform::Files files(folder.path());
        try {
            // resolve takes a backslash path under the program folder; opening a missing file
            // raises FileNotFound, with a detail ending in the slash form of the path.
            TextReader::open(files.resolve(u"\\configuracion\\tiempo.txt"));
            QFAIL("a missing file opened");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::FileNotFound);
            QVERIFY(e.detail().endsWith(QStringLiteral("configuracion/tiempo.txt")));
        }
        try {
            // When the containing folder is missing the error number is PathNotFound instead.
            TextReader::open(files.resolve(u"\\nada\\tiempo.txt"));
            QFAIL("a file in a missing folder opened");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::PathNotFound);
        }
    }

    void caseBlindPaths()
    {
        testing::ProgramFolder folder;
        // The names on disk mix case so each lookup below has to match without regard to case.
        folder.writeLines(QStringLiteral("configuracion/NotaMasAlta.TXT"), {QStringLiteral("8")});
        folder.makeFolder(QStringLiteral("Preguntas/Grupo"));
        platform::Files files(folder.path());
        // resolve returns the names spelled as they are on disk, whatever case was asked for.
        QCOMPARE(files.resolve(u"\\configuracion\\notamasalta.txt"), folder.path() + "/configuracion/NotaMasAlta.TXT");
        QCOMPARE(files.resolve(u"\\CONFIGURACION\\NOTAMASALTA.TXT"), folder.path() + "/configuracion/NotaMasAlta.TXT");
        // A trailing backslash does not change the result, so a folder resolves the same with or
        // without it.
        QCOMPARE(files.resolve(u"\\preguntas\\"), folder.path() + "/Preguntas");
        QCOMPARE(files.resolve(u"\\Preguntas"), folder.path() + "/Preguntas");
        // child looks up one name inside an already resolved folder with the same case-blind
        // match.
        QCOMPARE(platform::Files::child(files.resolve(u"\\preguntas\\"), u"GRUPO"), folder.path() + "/Preguntas/Grupo");
        // An exact match wins over a case-blind one.
        folder.makeFolder(QStringLiteral("Preguntas/grupo"));
        // With both Grupo and grupo present, child picks the exact spelling.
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
        // Folders sort without regard to case, A before b; the dotted folder and the plain file
        // are left out.
        QCOMPARE(names(platform::Files::subfolders(root)), (QStringList{"A", "b", "c"}));
        // Files sort by name as text, so 10.txt precedes 2.txt; case is ignored and the subfolder
        // sub is left out.
        QCOMPARE(names(platform::Files::plainFiles(root + "/b")), (QStringList{"10.txt", "2.txt", "B1.txt"}));
        // Listing a folder that does not exist throws RuntimeError rather than returning an empty
        // list.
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
        // ::mkdir takes the bytes as they are, so the folder's name on disk is exactly raw, which
        // is not valid UTF-8.
        QVERIFY(::mkdir(raw.constData(), 0700) == 0);
        const auto groups = platform::Files::subfolders(folder.path() + "/Preguntas");
        QCOMPARE(groups.size(), std::size_t(1));
        // The listing shows the name decoded as Windows-1252, while path keeps the bytes on disk
        // so the folder can still be opened.
        QCOMPARE(groups[0].name, QStringLiteral("Geografía"));
        QCOMPARE(groups[0].path, raw);
        // The shown name finds the folder again.
        QCOMPARE(platform::Files::child(folder.path() + "/Preguntas", groups[0].name), raw);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTextFiles)
#include "test_text_files.moc"

// Where the lists and the question groups are found: beside the program, or in the bank
// folder that the settings file beside the program names, as an installed system or a
// school's share has them.
#include "ProgramFolder.h"
#include "core/platform/BankSetting.h"
#include "core/platform/Files.h"
#include "core/setup/ConfigList.h"

#include <QTest>

using testing::ProgramFolder;

namespace {

// Lists the folder names under the question folder as Files resolves it. The backslash path is in
// the program's own form, so the names come from whichever bank folder this Files object settled
// on.
QStringList groupNames(const platform::Files &files)
{
    QStringList names;
    for (const platform::DirEntry &group : platform::Files::subfolders(files.resolve(u"\\Preguntas")))
        names.append(group.name);
    return names;
}

} // namespace

class TestBankFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the bytes of a settings file and the folder that bankFolderSetting should
    // return, or empty bytes where it should return nothing. Every row reads against the program
    // folder /opt/tavelin, which is why the relative row expects /opt/tavelin/datos/centro.
    void setting_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("folder");
        QTest::addRow("none") << QByteArray() << QByteArray();
        // A commented-out bancos line is ignored, and so are blank lines.
        QTest::addRow("only notes") << QByteArray("# bancos=/srv/a\n\n") << QByteArray();
        QTest::addRow("absolute") << QByteArray("bancos=/srv/tavelin\n") << QByteArray("/srv/tavelin");
        QTest::addRow("relative to the program")
            << QByteArray("bancos=datos/centro") << QByteArray("/opt/tavelin/datos/centro");
        // The key matches in any case and with blanks around it, CR is dropped, and the trailing
        // slash goes: "  BANCOS = /mnt/red/tavelin/ \r" gives /mnt/red/tavelin.
        QTest::addRow("Windows line ends, blanks, a trailing slash and upper case")
            << QByteArray("# Carpeta\r\n  BANCOS = /mnt/red/tavelin/ \r\n") << QByteArray("/mnt/red/tavelin");
        QTest::addRow("the last line wins") << QByteArray("bancos=/a\nbancos=/b\n") << QByteArray("/b");
        // An empty value after a named one leaves no folder at all, not the earlier /a.
        QTest::addRow("an empty value takes it back") << QByteArray("bancos=/a\nbancos=\n") << QByteArray();
        // Only the exact key counts, so bancosx is another setting.
        QTest::addRow("other settings") << QByteArray("otro=/a\nbancosx=/b\n") << QByteArray();
        // The value stays as raw bytes, so a byte that is not valid UTF-8 passes through. The
        // literal is split because a hex escape would otherwise swallow the following "a".
        QTest::addRow("a name that is not UTF-8") << QByteArray("bancos=/srv/Geograf\xED"
                                                                "a\n")
                                                  << QByteArray("/srv/Geograf\xED"
                                                                "a");
    }

    void setting()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, folder);
        // value_or turns an absent result into empty bytes, so it can be compared with the empty
        // folder column.
        const std::optional<QByteArray> got = platform::bankFolderSetting(settings, "/opt/tavelin");
        QCOMPARE(got.value_or(QByteArray()), folder);
    }

    // The lists and the groups come from the bank folder; the sounds and the picture stay
    // with the program.
    void namedBankFolder()
    {
        ProgramFolder program;
        ProgramFolder banks;
        // The bank folder gets the standard data with the minutes list "45", which is read back
        // below through resolve.
        banks.writeStandardData(3, {QStringLiteral("45")});
        banks.makeFolder(QStringLiteral("Preguntas/Historia"));
        // The sound is written only beside the program, so finding it there shows that sounds
        // never move to the bank folder.
        program.writeBytes(QStringLiteral("sonidos/LIST.WAV"), "RIFF");

        // Both ways of naming the bank must resolve the same way: passing it to the constructor,
        // or a settings file with a note, CR LF and a trailing slash.
        for (const bool bySettingsFile : {false, true}) {
            if (bySettingsFile)
                program.writeBytes(QString::fromLatin1(platform::bankSettingFile),
                                   "# Los bancos del centro\r\nbancos=" + banks.path() + "/\r\n");
            const platform::Files files
                = bySettingsFile ? platform::Files(program.path()) : platform::Files(program.path(), banks.path());
            QCOMPARE(files.bankFolder(), banks.path());
            QCOMPARE(groupNames(files), QStringList({QStringLiteral("Grupo"), QStringLiteral("Historia")}));
            QCOMPARE(setup::readConfigList(files.resolve(u"\\CONFIGURACION\\tiempo.txt")),
                     QStringList{QStringLiteral("45")});
            QCOMPARE(files.resolve(u"\\sonidos\\LIST.WAV"), program.path() + "/sonidos/LIST.WAV");
        }
    }

    // With no settings file, or one that names nothing, everything is beside the program.
    void besideTheProgram()
    {
        ProgramFolder program;
        program.writeStandardData(2);
        // With no settings file, the bank folder is the program folder itself.
        QCOMPARE(platform::Files(program.path()).bankFolder(), program.path());
        QCOMPARE(groupNames(platform::Files(program.path())), QStringList{QStringLiteral("Grupo")});
        // A settings file that holds only a note changes nothing.
        program.writeBytes(QString::fromLatin1(platform::bankSettingFile), "#bancos=/srv/tavelin\n");
        QCOMPARE(platform::Files(program.path()).bankFolder(), program.path());
        QCOMPARE(groupNames(platform::Files(program.path())), QStringList{QStringLiteral("Grupo")});
    }
};

QTEST_MAIN(TestBankFolder)
#include "test_bank_folder.moc"

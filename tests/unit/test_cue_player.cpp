// Playing the cues: each is read from its file when it is asked for, and stands in for by the default sound.
#include "ProgramFolder.h"
#include "core/platform/CuePlayer.h"
#include "core/platform/Files.h"
#include "core/platform/SoundOutput.h"

#include <QTest>
#include <QtEndian>

#include <vector>

using platform::Cue;
using platform::PcmSound;

namespace {

// What reached the speaker: the samples of each cue started, or an empty array for a stop.
class RecordingOutput : public platform::SoundOutput
{
public:
    void start(PcmSound sound) override { heard.push_back(sound.frames); }
    void stop() override { heard.push_back(QByteArray()); }
    std::vector<QByteArray> heard;
};

// A 16-bit mono WAV file whose samples are `frames` (an even number of bytes).
QByteArray wav(const QByteArray &frames)
{
    auto le = [](auto v) {
        QByteArray b(int(sizeof v), '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray format
        = le(quint16(1)) + le(quint16(1)) + le(quint32(8000)) + le(quint32(16000)) + le(quint16(2)) + le(quint16(16));
    const QByteArray chunks = "fmt " + le(quint32(16)) + format + "data" + le(quint32(frames.size())) + frames;
    return "RIFF" + le(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

const QByteArray oldSamples("\x01\x01\x02\x02", 4);
const QByteArray newSamples("\x03\x03\x04\x04\x05\x05", 6);
const QByteArray defaultSamples("\x7f\x7f", 2);

enum class Change { Replaced, Removed, NotAWav, Emptied, FolderInItsPlace, RenamedToLowerCase };

} // namespace

Q_DECLARE_METATYPE(Change)

class TestCuePlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A teacher changes a cue file while the program runs: the next play is the file as it is then.
    void aChangedFileIsHeardAtItsNextPlay_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("heardAfter");
        QTest::addRow("replaced") << Change::Replaced << newSamples;
        QTest::addRow("removed") << Change::Removed << defaultSamples;
        QTest::addRow("not a wav any more") << Change::NotAWav << defaultSamples;
        QTest::addRow("emptied") << Change::Emptied << defaultSamples;
        QTest::addRow("a folder in its place") << Change::FolderInItsPlace << defaultSamples;
        QTest::addRow("renamed to lower case") << Change::RenamedToLowerCase << oldSamples;
    }
    void aChangedFileIsHeardAtItsNextPlay()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, heardAfter);
        testing::ProgramFolder folder;
        platform::Files files(folder.path());
        RecordingOutput output;
        platform::CuePlayer cues(files, wav(defaultSamples), output);
        const QString list = QStringLiteral("sonidos/LIST.WAV");
        const QByteArray listPath = folder.path() + "/sonidos/LIST.WAV";
        // Written after the player was made: nothing is read ahead.
        folder.writeBytes(list, wav(oldSamples));
        cues.play(Cue::List);

        switch (change) {
        case Change::Replaced: folder.writeBytes(list, wav(newSamples)); break;
        case Change::Removed: QVERIFY(QFile::remove(QString::fromLocal8Bit(listPath))); break;
        case Change::NotAWav: folder.writeBytes(list, "ID3\x03 an mp3 file"); break;
        case Change::Emptied: folder.writeBytes(list, QByteArray()); break;
        case Change::FolderInItsPlace:
            QVERIFY(QFile::remove(QString::fromLocal8Bit(listPath)));
            folder.makeFolder(list);
            break;
        case Change::RenamedToLowerCase:
            QVERIFY(QFile::rename(QString::fromLocal8Bit(listPath),
                                  QString::fromLocal8Bit(folder.path() + "/sonidos/list.wav")));
            break;
        }
        cues.play(Cue::List);
        QCOMPARE(output.heard, (std::vector<QByteArray>{oldSamples, heardAfter}));
    }

    void eachCuePlaysItsOwnFile()
    {
        testing::ProgramFolder folder;
        platform::Files files(folder.path());
        RecordingOutput output;
        platform::CuePlayer cues(files, wav(defaultSamples), output);
        const std::vector<std::pair<Cue, const char *>> all{
            {Cue::Continuar, "CONTINUAR"}, {Cue::List, "LIST"},
            {Cue::Adelante, "ADELANTE"},   {Cue::ArribaAbajo, "ARRIBAABAJO"},
            {Cue::Acierto, "ACIERTO"},     {Cue::Error, "ERROR"},
            {Cue::Final, "FINAL"}};
        std::vector<QByteArray> expected;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QByteArray samples(2 * int(i + 1), char('a' + i));
            folder.writeBytes(QStringLiteral("sonidos/%1.WAV").arg(QLatin1String(all[i].second)), wav(samples));
            expected.push_back(samples);
        }
        // In an order of their own, each twice in a row: every play reads its own file again.
        for (std::size_t i : {3u, 3u, 0u, 6u, 1u, 5u, 2u, 4u})
            cues.play(all[i].first);
        std::vector<QByteArray> inOrder;
        for (std::size_t i : {3u, 3u, 0u, 6u, 1u, 5u, 2u, 4u})
            inOrder.push_back(expected[i]);
        QCOMPARE(output.heard, inOrder);
    }

    // Without a "sonidos" folder every cue is the default sound; a default that cannot be
    // played either is silence, which still cuts short the cue before it.
    void withoutCueFiles()
    {
        testing::ProgramFolder folder;
        platform::Files files(folder.path());
        RecordingOutput withDefault;
        platform::CuePlayer cues(files, wav(defaultSamples), withDefault);
        cues.play(Cue::Acierto);
        cues.play(Cue::Final);
        QCOMPARE(withDefault.heard, (std::vector<QByteArray>{defaultSamples, defaultSamples}));

        RecordingOutput withBrokenDefault;
        platform::CuePlayer silent(files, QByteArray("RIFF"), withBrokenDefault);
        silent.play(Cue::Error);
        QCOMPARE(withBrokenDefault.heard, std::vector<QByteArray>{QByteArray()});
    }
};

QTEST_GUILESS_MAIN(TestCuePlayer)
#include "test_cue_player.moc"

// Reading the cue files: which WAV files play, and what reaches the sound server.
#include "core/platform/WavFile.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

using platform::PcmSound;

namespace {

// RIFF sizes and format fields are stored low byte first, so these helpers write values in
// little-endian order.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Builds one chunk: four-byte id, body size, body, and a pad byte when the size is odd; the size
// field keeps the unpadded length, so "abc" gives 3 there and 12 bytes in all.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray c = id + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// Writes the fmt body; block align is channels times bytes per sample and byte rate is rate times
// align, e.g. stereo 16-bit at 44100 gives align 4 and 176400.
QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 align = quint16(channels * bits / 8);
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits));
}

// The RIFF size counts the WAVE tag as well as all chunks, hence the added 4.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class TestWav : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QByteArray>("frames");
        // Four bytes of sample data shared by the rows; a playable parse must return them
        // unchanged as frames.
        const QByteArray four("\x01\x02\x03\x04", 4);
        QTest::addRow("16-bit mono") << riff(fmt(1, 1, 44100, 16) + chunk("data", four)) << true
                                     << int(PcmSound::Sample::Int16) << 1 << four;
        QTest::addRow("8-bit stereo") << riff(fmt(1, 2, 22050, 8) + chunk("data", four)) << true
                                      << int(PcmSound::Sample::UInt8) << 2 << four;
        QTest::addRow("32-bit integer") << riff(fmt(1, 1, 48000, 32) + chunk("data", four)) << true
                                        << int(PcmSound::Sample::Int32) << 1 << four;
        QTest::addRow("32-bit float") << riff(fmt(3, 1, 48000, 32) + chunk("data", four)) << true
                                      << int(PcmSound::Sample::Float) << 1 << four;
        // Chunks before fmt are skipped, including the pad byte after the odd-sized one.
        QTest::addRow("other chunks first, odd size padded")
            << riff(chunk("LIST", "abc") + fmt(1, 1, 44100, 16) + chunk("data", four)) << true
            << int(PcmSound::Sample::Int16) << 1 << four;
        // The data chunk claims 100 bytes but only 6 follow; with 4-byte frames (2 channels, 16
        // bits) one whole frame is kept and the partial one dropped.
        QTest::addRow("data cut short keeps whole frames")
            << riff(fmt(1, 2, 44100, 16)).append("data").append(le32(100)).append("\x01\x02\x03\x04\x05\x06", 6) << true
            << int(PcmSound::Sample::Int16) << 2 << four;
        // This compressed format tag is refused even though a data chunk is present.
        QTest::addRow("compressed") << riff(fmt(2, 1, 44100, 4) + chunk("data", four)) << false << 0 << 0
                                    << QByteArray();
        // 24-bit PCM is not among the accepted sample types, so the file is unplayable.
        QTest::addRow("24-bit") << riff(fmt(1, 1, 44100, 24) + chunk("data", QByteArray(6, '\0'))) << false << 0 << 0
                                << QByteArray();
        QTest::addRow("no data") << riff(fmt(1, 1, 44100, 16)) << false << 0 << 0 << QByteArray();
        // fmt must come before data; a data chunk seen first makes the file unplayable.
        QTest::addRow("data before format")
            << riff(chunk("data", four) + fmt(1, 1, 44100, 16)) << false << 0 << 0 << QByteArray();
        QTest::addRow("not a wav") << QByteArray("ID3\x03 an mp3 file") << false << 0 << 0 << QByteArray();
        QTest::addRow("empty") << QByteArray() << false << 0 << 0 << QByteArray();
        // A chunk whose stated size runs past the end of the file makes the parse fail.
        QTest::addRow("chunk longer than the file")
            << riff(QByteArray("fmt ") + le32(1000) + QByteArray(16, '\0')) << false << 0 << 0 << QByteArray();
    }
    void formats()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, playable);
        QFETCH(int, sample);
        QFETCH(int, channels);
        QFETCH(QByteArray, frames);
        const std::optional<PcmSound> sound = platform::parseWav(file);
        QCOMPARE(sound.has_value(), playable);
        if (!sound)
            return;
        QCOMPARE(int(sound->sample), sample);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->frames, frames);
    }

    // The cues the program ships are what the sound server can take as they are.
    void shippedCues()
    {
        // Each cue in the data folder set at build time must parse as 16-bit integer samples with
        // some frame data.
        for (const char *name : {"CONTINUAR", "LIST", "ADELANTE", "ARRIBAABAJO", "ACIERTO", "ERROR", "FINAL"}) {
            QFile file(QStringLiteral(TAVELIN_DATA_DIR "/sonidos/") + QLatin1String(name) + QStringLiteral(".WAV"));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const std::optional<PcmSound> sound = platform::parseWav(file.readAll());
            QVERIFY2(sound, name);
            QCOMPARE(int(sound->sample), int(PcmSound::Sample::Int16));
            QVERIFY(sound->frames.size() > 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestWav)
#include "test_wav.moc"

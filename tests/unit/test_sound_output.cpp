// The desktop's sound output: starting a cue returns at once, and runs nothing else on the way.
#include "ui/platform/AudioSinkOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>
#include <QTimer>

using platform::PcmSound;

namespace {

// A tenth of a second of a quiet 16-bit mono tone.
PcmSound shortTone()
{
    PcmSound sound;
    sound.channels = 1;
    sound.sampleRate = 8000;
    for (int i = 0; i < 800; ++i) {
        const auto sample = qint16(i % 16 < 8 ? 2000 : -2000);
        sound.frames.append(char(sample & 0xFF));
        sound.frames.append(char((sample >> 8) & 0xFF));
    }
    return sound;
}

} // namespace

class TestSoundOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A handler that plays a cue goes on with what it was doing once the cue has started; a
    // timer that fell due meanwhile (the exam's animation) runs after it, never in its middle.
    void cuttingACueShortRunsNoOtherHandler()
    {
        if (QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("no sound server: run through tests/e2e/with_sound_server.py");
        platform::AudioSinkOutput speaker;
        speaker.start(shortTone());
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] { ran = true; });

        speaker.start(shortTone());
        QVERIFY2(!ran, "a timer ran inside the start of a cue");
        speaker.stop();
        QVERIFY2(!ran, "a timer ran inside the stop of a cue");

        QTRY_VERIFY(ran);
    }
};

QTEST_MAIN(TestSoundOutput)
#include "test_sound_output.moc"

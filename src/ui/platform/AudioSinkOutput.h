// Cue samples played from memory through the desktop's sound server, and the built-in default sound.
#pragma once

#include "core/platform/SoundOutput.h"

#include <QByteArray>
#include <QObject>

class QAudioSink;

namespace platform {

class AudioSinkOutput : public QObject, public SoundOutput
{
public:
    explicit AudioSinkOutput(QObject *parent = nullptr);

    void start(PcmSound sound) override;
    void stop() override;

private:
    QAudioSink *m_playing = nullptr;
};

// The WAV file built into the program that plays where a cue's own file cannot.
QByteArray builtInDefaultSound();

} // namespace platform

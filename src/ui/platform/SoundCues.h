// Sound cues through the desktop's sound server, each file read ahead so a cue starts at once.
#pragma once

#include "core/platform/Cues.h"
#include "core/platform/WavFile.h"

#include <QObject>

#include <array>
#include <optional>

class QAudioSink;

namespace platform {

class Files;

class SoundCues : public QObject, public Cues
{
public:
    explicit SoundCues(const Files &files, QObject *parent = nullptr);

    void play(Cue cue) override;

private:
    std::array<std::optional<PcmSound>, 7> m_sounds;
    std::optional<PcmSound> m_default;
    QAudioSink *m_playing = nullptr;
};

} // namespace platform

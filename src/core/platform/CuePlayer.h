// The cues as the program plays them: each read from its file at the moment it is asked for.
#pragma once

#include "core/platform/Cues.h"

#include <QByteArray>

namespace platform {

class Files;
class SoundOutput;

class CuePlayer : public Cues
{
public:
    // `defaultWav` is the whole WAV file of the sound that stands in for a cue whose own
    // file is missing or cannot be played; it is only decoded when it is needed.
    CuePlayer(const Files &files, QByteArray defaultWav, SoundOutput &output);

    void play(Cue cue) override;

private:
    const Files &m_files;
    QByteArray m_defaultWav;
    SoundOutput &m_output;
};

} // namespace platform

// Where a cue's samples go: the desktop's sound server, or a recording in tests.
#pragma once

#include "core/platform/WavFile.h"

namespace platform {

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Plays the samples from the first to the last and returns at once; whatever was
    // still playing is cut short.
    virtual void start(PcmSound sound) = 0;
    // Cuts short whatever is playing.
    virtual void stop() = 0;
};

} // namespace platform

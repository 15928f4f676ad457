// Reading a WAV file's PCM samples, so a cue can be played from memory.
#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

struct PcmSound
{
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int channels = 0;
    int sampleRate = 0;
    QByteArray frames;

    int bytesPerFrame() const;
};

// Plain PCM (8, 16 or 32 bits) or 32-bit float; anything else, or a damaged file, gives nothing.
std::optional<PcmSound> parseWav(const QByteArray &file);

} // namespace platform

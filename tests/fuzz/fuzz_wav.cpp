// Fuzzes the reading of cue files: any bytes give a playable sound or none, never a bad one.
#include "FuzzSupport.h"

#include "core/platform/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file = fuzzing::bytesOf(data, size).toByteArray();
    const std::optional<platform::PcmSound> sound = platform::parseWav(file);
    if (sound) {
        // What reaches the sound server: whole frames, all of them inside the file.
        FUZZ_CHECK(sound->channels >= 1 && sound->channels <= 8);
        FUZZ_CHECK(sound->sampleRate >= 1000 && sound->sampleRate <= 384000);
        FUZZ_CHECK(!sound->frames.isEmpty());
        FUZZ_CHECK(sound->frames.size() % sound->bytesPerFrame() == 0);
        FUZZ_CHECK(file.contains(sound->frames));
    }
    return 0;
}

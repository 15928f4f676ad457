#include "core/platform/CuePlayer.h"

#include "core/platform/Files.h"
#include "core/platform/SoundOutput.h"
#include "core/platform/WavFile.h"

#include <exception>
#include <optional>

namespace platform {
namespace {

std::optional<PcmSound> readCueFile(const QByteArray &path)
{
    try {
        return parseWav(readWholeFile(path));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

CuePlayer::CuePlayer(const Files &files, QByteArray defaultWav, SoundOutput &output)
    : m_files(files), m_defaultWav(std::move(defaultWav)), m_output(output)
{
}

void CuePlayer::play(Cue cue)
{
    // Nothing is kept from one play to the next, so a file replaced or removed while the
    // program runs is heard as it is now. A cue file is a few tens of kilobytes: reading it
    // costs far less than the sound server takes to start a stream.
    std::optional<PcmSound> sound = readCueFile(m_files.resolve(cuePath(cue)));
    if (!sound)
        sound = parseWav(m_defaultWav);
    if (sound)
        m_output.start(*std::move(sound));
    else
        m_output.stop();
}

} // namespace platform

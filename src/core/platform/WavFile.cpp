/*
 * Parses a whole RIFF/WAVE file held in memory into a PcmSound. Chunks are walked from offset 12.
 * A "fmt " chunk sets the sample type, channel count and rate, and the first "data" chunk after it
 * gives the frames, cut to whole frames. Unsupported formats, values out of range, chunks that
 * overrun the file and files with no usable data all give nullopt.
 */
#include "core/platform/WavFile.h"

#include <QtEndian>

namespace platform {
namespace {

constexpr quint16 formatPcm = 1;
constexpr quint16 formatFloat = 3;
constexpr quint16 formatExtensible = 0xFFFE;

quint16 u16(const QByteArray &data, qsizetype at)
{
    // No bounds check here: the caller must leave two bytes (four in u32) at the offset.
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 u32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

} // namespace

int PcmSound::bytesPerFrame() const
{
    const int bytes = sample == Sample::UInt8 ? 1 : sample == Sample::Int16 ? 2 : 4;
    return bytes * channels;
}

std::optional<PcmSound> parseWav(const QByteArray &file)
{
    // The RIFF size field at offset 4 is not read; only the tags are checked.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<PcmSound> sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const auto size = qsizetype(u32(file, at + 4));
        const qsizetype body = at + 8;
        // An overrunning chunk ends the parse, except a data chunk, which is clipped below.
        if (size > file.size() - body) {
            // A data chunk cut short still holds whole frames worth playing.
            if (id != "data")
                return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            quint16 format = u16(file, body);
            const int channels = u16(file, body + 2);
            const int rate = int(u32(file, body + 4));
            const int bits = u16(file, body + 14);
            // For the extensible format, the real format is the first field of the subformat, at
            // body offset 24, read when the chunk is large enough to hold it.
            if (format == formatExtensible && size >= 26)
                format = u16(file, body + 24);
            PcmSound pcm;
            pcm.channels = channels;
            pcm.sampleRate = rate;
            if (format == formatPcm && bits == 8)
                pcm.sample = PcmSound::Sample::UInt8;
            else if (format == formatPcm && bits == 16)
                pcm.sample = PcmSound::Sample::Int16;
            else if (format == formatPcm && bits == 32)
                pcm.sample = PcmSound::Sample::Int32;
            else if (format == formatFloat && bits == 32)
                pcm.sample = PcmSound::Sample::Float;
            else
                return std::nullopt;
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            // A later fmt chunk replaces an earlier one.
            sound = pcm;
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const qsizetype available = std::min(size, file.size() - body);
            // Example: Int16 stereo is 4 bytes a frame, so 1003 available bytes keep 1000.
            const qsizetype whole = available - available % sound->bytesPerFrame();
            sound->frames = file.mid(body, whole);
            return sound->frames.isEmpty() ? std::nullopt : sound;
        }
        // Chunks are padded to an even size: a body of 7 bytes puts the next header 8 bytes on.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace platform

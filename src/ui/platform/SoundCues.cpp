#include "ui/platform/SoundCues.h"

#include "core/platform/Files.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

namespace platform {
namespace {

constexpr std::array allCues{Cue::Continuar, Cue::List,  Cue::Adelante, Cue::ArribaAbajo,
                             Cue::Acierto,   Cue::Error, Cue::Final};

// The sound server stops a stream up to about a third of a second before the end of
// what it was given; this much silence after each cue makes that loss fall on nothing.
constexpr int tailMilliseconds = 400;

QAudioFormat::SampleFormat sampleFormatOf(PcmSound::Sample sample)
{
    switch (sample) {
    case PcmSound::Sample::UInt8: return QAudioFormat::UInt8;
    case PcmSound::Sample::Int16: return QAudioFormat::Int16;
    case PcmSound::Sample::Int32: return QAudioFormat::Int32;
    case PcmSound::Sample::Float: return QAudioFormat::Float;
    }
    return QAudioFormat::Int16;
}

std::optional<PcmSound> withSilentTail(std::optional<PcmSound> sound)
{
    if (!sound)
        return sound;
    const qsizetype frames = qsizetype(sound->sampleRate) * tailMilliseconds / 1000;
    // Unsigned 8-bit silence is the middle value, every other format's is zero.
    const char silent = sound->sample == PcmSound::Sample::UInt8 ? char(0x80) : char(0);
    sound->frames.append(QByteArray(frames * sound->bytesPerFrame(), silent));
    return sound;
}

std::optional<PcmSound> readSound(const QByteArray &path)
{
    try {
        return withSilentTail(parseWav(readWholeFile(path)));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

SoundCues::SoundCues(const Files &files, QObject *parent)
    : QObject(parent)
{
    QFile builtIn(QStringLiteral(":/tavelin/default.wav"));
    if (builtIn.open(QIODevice::ReadOnly))
        m_default = withSilentTail(parseWav(builtIn.readAll()));
    for (std::size_t i = 0; i < allCues.size(); ++i)
        m_sounds[i] = readSound(files.resolve(cuePath(allCues[i])));
}

void SoundCues::play(Cue cue)
{
    const std::optional<PcmSound> &chosen = m_sounds[std::size_t(cue)] ? m_sounds[std::size_t(cue)] : m_default;
    if (m_playing) {
        m_playing->stop();
        delete m_playing;
        m_playing = nullptr;
    }
    if (!chosen)
        return;

    QAudioFormat format;
    format.setSampleFormat(sampleFormatOf(chosen->sample));
    format.setChannelCount(chosen->channels);
    format.setSampleRate(chosen->sampleRate);
    m_playing = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    // The buffer shares the cue's samples and goes with the sink.
    auto *data = new QBuffer(m_playing);
    data->setData(chosen->frames);
    data->open(QIODevice::ReadOnly);
    m_playing->start(data);
}

} // namespace platform

#include "ui/platform/AudioSinkOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

namespace platform {
namespace {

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

void addSilentTail(PcmSound &sound)
{
    const qsizetype frames = qsizetype(sound.sampleRate) * tailMilliseconds / 1000;
    // Unsigned 8-bit silence is the middle value, every other format's is zero.
    const char silent = sound.sample == PcmSound::Sample::UInt8 ? char(0x80) : char(0);
    sound.frames.append(QByteArray(frames * sound.bytesPerFrame(), silent));
}

} // namespace

AudioSinkOutput::AudioSinkOutput(QObject *parent) : QObject(parent)
{
}

void AudioSinkOutput::start(PcmSound sound)
{
    stop();
    addSilentTail(sound);

    QAudioFormat format;
    format.setSampleFormat(sampleFormatOf(sound.sample));
    format.setChannelCount(sound.channels);
    format.setSampleRate(sound.sampleRate);
    m_playing = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    // The buffer holds the cue's samples and goes with the sink.
    auto *data = new QBuffer(m_playing);
    data->setData(sound.frames);
    data->open(QIODevice::ReadOnly);
    m_playing->start(data);
}

void AudioSinkOutput::stop()
{
    if (!m_playing)
        return;
    m_playing->stop();
    // The sound server's sink runs the event loop while it is destroyed. Destroyed here, it would run
    // a timer's handler (the exam's animation tick) inside the handler that starts the next cue, in
    // the middle of that handler's step: later, it is destroyed between two events.
    m_playing->deleteLater();
    m_playing = nullptr;
}

QByteArray builtInDefaultSound()
{
    QFile builtIn(QStringLiteral(":/tavelin/default.wav"));
    return builtIn.open(QIODevice::ReadOnly) ? builtIn.readAll() : QByteArray();
}

} // namespace platform

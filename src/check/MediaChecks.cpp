/*
 * Reports the first problem found with a sound cue or the picture; each check returns at most one
 * finding, and none when none of its problems was found.
 */
#include "check/MediaChecks.h"

#include "check/QuotedValues.h"
#include "core/platform/WavFile.h"

#include <QBuffer>
#include <QImageReader>

namespace check {

Findings checkCue(const QString &file, const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {makeFinding(file, 0, FindingKind::CueMissing)};
    const std::optional<platform::PcmSound> sound = platform::parseWav(*bytes);
    if (!sound)
        return {makeFinding(file, 0, FindingKind::CueNotWav)};
    if (sound->sample != platform::PcmSound::Sample::Int16)
        return {makeFinding(file, 0, FindingKind::CueNotPcm16, describeSamples(sound->sample))};
    return {};
}

Findings checkPicture(const QString &file, const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {makeFinding(file, 0, FindingKind::PictureMissing)};
    // QBuffer needs a writable QByteArray, hence the copy of the const bytes.
    QByteArray data = *bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The exam sheet's animation reads its frames through this same reader.
    QImageReader reader(&buffer, QByteArray());
    // The frame count is taken before the first read; any count below 2, including 0, is treated
    // as a still picture.
    const int frames = reader.imageCount();
    if (reader.read().isNull())
        return {makeFinding(file, 0, FindingKind::PictureUnreadable)};
    if (frames < 2)
        return {makeFinding(file, 0, FindingKind::PictureStill)};
    return {};
}

} // namespace check

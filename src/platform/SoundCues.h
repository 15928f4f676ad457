// Sound cues through the desktop's sound server, each file loaded ahead so a cue starts at once.
#pragma once

#include "Cues.h"

#include <QObject>

#include <array>

class QSoundEffect;

namespace platform {

class Files;

class SoundCues : public QObject, public Cues
{
public:
    explicit SoundCues(const Files &files, QObject *parent = nullptr);

    void play(Cue cue) override;

private:
    void start(QSoundEffect *effect);
    void onStatusChanged(QSoundEffect *effect);

    std::array<QSoundEffect *, 7> m_effects{};
    QSoundEffect *m_default = nullptr;
    QSoundEffect *m_playing = nullptr;
    QSoundEffect *m_pending = nullptr;
};

} // namespace platform

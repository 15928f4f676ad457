/*
 * Plays one cue at a time through QSoundEffect. Each cue's file, if it exists, is loaded when the
 * object is built, and the built-in default sound stands in for any cue with no file or with a
 * load error. A cue asked for while it is still loading is kept pending; onStatusChanged starts it
 * once it is ready, or falls back to the default if it fails.
 */
#include "SoundCues.h"

#include "Files.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform {
namespace {

// play indexes m_effects by the cue's numeric value, while the constructor fills it in this list's
// order, so the two must match entry by entry.
constexpr std::array allCues{Cue::Continuar, Cue::List,  Cue::Adelante, Cue::ArribaAbajo,
                             Cue::Acierto,   Cue::Error, Cue::Final};

} // namespace

SoundCues::SoundCues(const Files &files, QObject *parent)
    : QObject(parent)
{
    auto makeEffect = [this](const QUrl &source) {
        auto *effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { onStatusChanged(effect); });
        effect->setSource(source);
        return effect;
    };
    m_default = makeEffect(QUrl(QStringLiteral("qrc:/tavelin/default.wav")));
    for (std::size_t i = 0; i < allCues.size(); ++i) {
        const QByteArray path = files.resolve(cuePath(allCues[i]));
        m_effects[i] = Files::isFile(path) ? makeEffect(QUrl::fromLocalFile(QString::fromLocal8Bit(path))) : nullptr;
    }
}

void SoundCues::play(Cue cue)
{
    QSoundEffect *effect = m_effects[std::size_t(cue)];
    if (!effect || effect->status() == QSoundEffect::Error)
        effect = m_default;
    start(effect);
}

void SoundCues::start(QSoundEffect *effect)
{
    // Starting any cue stops the one before it, so only one sound plays at a time.
    if (m_playing && m_playing != effect)
        m_playing->stop();
    m_playing = effect;
    if (effect->status() == QSoundEffect::Ready) {
        m_pending = nullptr;
        effect->stop();
        effect->play();
    } else {
        // Still loading: it starts as soon as it is ready.
        m_pending = effect;
    }
}

void SoundCues::onStatusChanged(QSoundEffect *effect)
{
    if (effect != m_pending)
        return;
    if (effect->status() == QSoundEffect::Ready) {
        m_pending = nullptr;
        effect->play();
    } else if (effect->status() == QSoundEffect::Error && effect != m_default) {
        m_pending = nullptr;
        start(m_default);
    }
}

} // namespace platform

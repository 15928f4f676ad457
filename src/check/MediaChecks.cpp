#include "check/MediaChecks.h"

#include "core/platform/WavFile.h"

#include <QBuffer>
#include <QImageReader>

namespace check {

Findings checkCue(const QString &file, const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {{file, 0, QStringLiteral("missing"),
                 QStringLiteral("no existe: en su lugar sonaría el aviso por defecto. Copie aquí el sonido, en WAV "
                                "PCM de 16 bits.")}};
    const std::optional<platform::PcmSound> sound = platform::parseWav(*bytes);
    if (!sound)
        return {{file, 0, QStringLiteral("not-pcm16"),
                 QStringLiteral("no es un sonido WAV que el programa sepa leer: en su lugar sonaría el aviso por "
                                "defecto. Guárdelo como WAV PCM de 16 bits.")}};
    if (sound->sample != platform::PcmSound::Sample::Int16) {
        const QString kind = sound->sample == platform::PcmSound::Sample::UInt8 ? QStringLiteral("PCM de 8 bits")
            : sound->sample == platform::PcmSound::Sample::Int32                ? QStringLiteral("PCM de 32 bits")
                                                                                : QStringLiteral("de coma flotante");
        return {{file, 0, QStringLiteral("not-pcm16"),
                 QStringLiteral("es un WAV %1, no PCM de 16 bits como piden los sonidos del programa: "
                                "guárdelo como WAV PCM de 16 bits.")
                     .arg(kind)}};
    }
    return {};
}

Findings checkPicture(const QString &file, const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {{file, 0, QStringLiteral("missing"),
                 QStringLiteral("no existe: el examen no mostraría la animación que cruza el pie de la hoja. Copie "
                                "aquí un GIF animado.")}};
    QByteArray data = *bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The exam sheet's animation reads its frames through this same reader.
    QImageReader reader(&buffer, QByteArray());
    const int frames = reader.imageCount();
    if (reader.read().isNull())
        return {{file, 0, QStringLiteral("unreadable-picture"),
                 QStringLiteral("no es una imagen que el programa sepa leer: el examen no mostraría la animación. "
                                "Guárdela como GIF animado.")}};
    if (frames < 2)
        return {{file, 0, QStringLiteral("not-animated"),
                 QStringLiteral("es una imagen fija: cruzaría el pie de la hoja sin moverse. Use un GIF animado.")}};
    return {};
}

} // namespace check

/*
 * Maps each cue to the backslash path of its WAV file in "sonidos", relative to the program
 * folder.
 */
#include "core/platform/Cues.h"

namespace platform {

QString cuePath(Cue cue)
{
    switch (cue) {
    case Cue::Continuar: return QStringLiteral("\\sonidos\\CONTINUAR.WAV");
    case Cue::List: return QStringLiteral("\\sonidos\\LIST.WAV");
    case Cue::Adelante: return QStringLiteral("\\sonidos\\ADELANTE.WAV");
    case Cue::ArribaAbajo: return QStringLiteral("\\sonidos\\ARRIBAABAJO.WAV");
    case Cue::Acierto: return QStringLiteral("\\sonidos\\ACIERTO.WAV");
    case Cue::Error: return QStringLiteral("\\sonidos\\ERROR.WAV");
    case Cue::Final: return QStringLiteral("\\sonidos\\FINAL.WAV");
    }
    // Reached only for a value outside the enumeration, which gets an empty path.
    return {};
}

} // namespace platform

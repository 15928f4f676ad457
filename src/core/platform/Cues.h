// The sound cues: each names one WAV file in the "sonidos" folder beside the program.
#pragma once

#include <QString>

namespace platform {

enum class Cue { Continuar, List, Adelante, ArribaAbajo, Acierto, Error, Final };

// The path of a cue's file, relative to the program folder.
QString cuePath(Cue cue);

class Cues
{
public:
    virtual ~Cues() = default;
    // Starts the cue and returns at once; a cue still playing is cut short. A missing
    // or unplayable file plays the default sound instead, and nothing is reported.
    virtual void play(Cue cue) = 0;
};

} // namespace platform

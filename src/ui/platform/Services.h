// Everything outside the program that the windows reach, bundled so tests can swap each part.
#pragma once

#include "core/platform/Files.h"

namespace platform {

class Cues;
class Dialogs;
class Process;
class RandomSource;
class Screen;

struct Services
{
    Files &files;
    Cues &cues;
    Dialogs &dialogs;
    Screen &screen;
    RandomSource &random;
    Process &process;
};

} // namespace platform

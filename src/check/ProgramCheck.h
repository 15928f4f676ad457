// Checking a whole program folder: the lists, the question groups, the cues and the picture.
#pragma once

#include "check/Finding.h"
#include "check/Mending.h"
#include "check/TextFit.h"

#include <QByteArray>

namespace platform {
class Files;
}

namespace check {

struct ProgramReport
{
    // False when the folder itself cannot be read: nothing else was looked at.
    bool readable = true;
    Findings findings;
    // The text files the program reads (lists and question files), for mending.
    std::vector<TextFile> textFiles;
};

// Needs a QGuiApplication, to read the picture. `fit` may be null: the banners and
// questions then go unmeasured.
ProgramReport checkProgramFolder(const QByteArray &programFolder, const TextFit *fit);
// The same, with the lists and groups where `files` finds them.
ProgramReport checkProgramFolder(const platform::Files &files, const TextFit *fit);

} // namespace check

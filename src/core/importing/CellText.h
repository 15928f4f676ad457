// Turning a source's text into one line a question file can hold, and matching words as a teacher writes them.
#pragma once

#include <QString>

namespace importing {

// Line breaks, tabs and other control characters become one blank each run, and blanks
// at either end go: a question file's line holds one line, and a key a student can type.
QString oneLine(const QString &text);

// Lower case without accents or diaeresis, for recognising words however they are written.
QString folded(const QString &text);

} // namespace importing

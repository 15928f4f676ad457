// Reading the plain-text question format a virtual classroom's question bank exports (GIFT).
#pragma once

#include "core/importing/SourceRead.h"

namespace importing {

// Takes short-answer questions (every right answer), numerical questions with an exact
// answer and true/false questions ("Verdadero"/"Falso"); a title becomes the banner and the
// first $CATEGORY the suggested group. Multiple-choice, matching, essay and numerical
// questions with a margin are reported as not taken, with their line.
SourceRead readGift(const QString &text);

} // namespace importing

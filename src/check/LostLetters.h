// Where letters were probably lost: an editor that cannot write a character in Windows-1252
// writes "?" in its place, and the file keeps no trace of what it was.
#pragma once

#include <QStringView>

namespace check {

// A run of three question marks or more, a question mark right before a letter ("Chi?in?u",
// "?ód?"), or nothing but two question marks or more: no Spanish text is written so.
bool looksLikeLostLetters(QStringView text);

} // namespace check

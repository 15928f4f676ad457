// How a finding's message shows what it quotes: a teacher's text, a character, a number, a thing on disk.
#pragma once

#include "core/platform/FolderEntries.h"
#include "core/platform/WavFile.h"

#include <QChar>
#include <QString>

namespace check {

// Long texts are cut, so that a finding stays one readable line.
QString shortened(const QString &text);

// A line quoted, or said to be empty where there is nothing to quote.
QString quotedLine(const QString &line);

// A character, with its code, and named where it does not show.
QString describeCharacter(QChar ch);

// A figure as written in a list, in full and with a point for decimals.
QString plainNumber(double value);

// What stands in a folder, in words: "una carpeta", "un enlace roto"...
QString describeEntry(platform::EntryKind kind);

// A sound's sample format, as a teacher's sound editor names it.
QString describeSamples(platform::PcmSound::Sample sample);

} // namespace check

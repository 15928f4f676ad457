// A question file's encoding: Windows-1252, or UTF-8 when the file starts with its mark,
// so that a bank can hold Greek or any other script.
#pragma once

#include "core/platform/TextReader.h"

#include <QByteArray>
#include <QStringView>

namespace exam {

// The lines of a question file's bytes, read as the exam sheet reads them; the mark is
// no character of the first line.
platform::TextReader questionFileReader(QByteArray bytes);
// Reads the whole file at once; throws FileNotFound or PathNotFound.
platform::TextReader openQuestionFile(const QByteArray &path);

// The bytes of a question file that holds the text: Windows-1252 where it can hold every
// character, otherwise UTF-8 after the mark. Line ends are left as the text has them.
QByteArray questionFileBytes(QStringView text);

} // namespace exam

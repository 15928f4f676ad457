// Reading one question file: the four lines that make a row of the exam sheet.
#pragma once

#include "core/platform/TextReader.h"

#include <QString>

#include <optional>

namespace exam {

struct QuestionLines
{
    QString banner;
    QString question;
    QString key;
};

// Reads line 1 (dropped), then the banner, the question and the expected answer, each
// through `lastLine`, the holder of the last line read. A line that cannot be read (no
// file, or a file with fewer lines) leaves the holder as it was, so its item takes the
// text read before it, possibly from an earlier file. Never throws.
QuestionLines readQuestionFile(std::optional<platform::TextReader> &file, QString &lastLine);

} // namespace exam

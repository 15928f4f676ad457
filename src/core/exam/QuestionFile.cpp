// The holder-of-the-last-line reading of a question file, as "Inicio" does it for every row.
#include "core/exam/QuestionFile.h"

#include "core/platform/RuntimeError.h"
#include "core/platform/SkipOnError.h"

namespace exam {

QuestionLines readQuestionFile(std::optional<platform::TextReader> &file, QString &lastLine)
{
    const auto readLine = [&] {
        platform::skipOnError([&] {
            if (!file)
                throw platform::RuntimeError(platform::RuntimeError::FileNotFound, QString());
            lastLine = file->readLine();
        });
    };
    QuestionLines lines;
    readLine();
    readLine();
    lines.banner = lastLine;
    readLine();
    lines.question = lastLine;
    readLine();
    lines.key = lastLine;
    return lines;
}

} // namespace exam

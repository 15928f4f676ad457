// The checks of one question file, and of the files of one group taken together.
#pragma once

#include "check/Finding.h"
#include "check/TextFit.h"
#include "core/exam/JudgingSwitches.h"

#include <QByteArray>

namespace check {

// What the program takes from a question file, read as the teacher meant it (encoding
// and line ends mended where that loses nothing).
struct QuestionRead
{
    QString file;
    int lines = 0;
    QString banner;
    QString question;
    QString key;
};

// `fit` may be null: the sizes then go unmeasured. The key is read as the teacher's
// switches for the file's group have it.
Findings checkQuestionFile(const QString &file, const QByteArray &bytes, const TextFit *fit,
                           QuestionRead *read = nullptr, const exam::JudgingSwitches &switches = {});

// The same question, or the same expected answer, in two files of one group; with
// several answers on, two files that share one of their answers.
Findings checkRepeats(const std::vector<QuestionRead> &group, const exam::JudgingSwitches &switches = {});

} // namespace check

/*
 * Implements the scripted fakes: confirmations answered from a queue and recorded, and random
 * numbers taken from a script, then from a spread sequence.
 */
#include "FakeServices.h"

#include <algorithm>
#include <cmath>

namespace testing {

bool ScriptedDialogs::confirm(QWidget *, const QString &question)
{
    questions.append(question);
    if (whileOpen)
        whileOpen();
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

float ScriptedRandom::next()
{
    const std::size_t at = position++;
    if (at < script.size())
        return script[at];
    // The golden-ratio sequence visits every part of [0, 1) without repeating.
    const double spread = double(at - script.size() + 1) * 0.6180339887498949;
    // Rounding to float can give 1.0f, so the value is held just below 1 to stay inside [0, 1).
    return std::min(float(spread - std::floor(spread)), std::nextafter(1.0f, 0.0f));
}

FakeServices::FakeServices(const QByteArray &programFolder) : files(programFolder)
{
}

} // namespace testing

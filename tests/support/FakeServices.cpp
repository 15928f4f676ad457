#include "FakeServices.h"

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
    if (script.empty())
        return 0;
    const float value = script[std::min(position, script.size() - 1)];
    ++position;
    return value;
}

FakeServices::FakeServices(const QByteArray &programFolder)
    : files(programFolder)
{
}

} // namespace testing

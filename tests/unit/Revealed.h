// What the marking makes of a question whose row was not answered right.
#pragma once

#include <QString>

namespace testing {

// The question, then what the answer box held.
inline QString revealed(const QString &question, const QString &shown)
{
    return question + QStringLiteral(" ... (¡¡¡") + shown + QStringLiteral("!!!)");
}

} // namespace testing

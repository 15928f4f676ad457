// One problem found in a program folder: where it is, what kind it is and what it quotes.
#pragma once

#include "check/FindingKind.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <utility>
#include <vector>

namespace check {

struct Finding
{
    // Relative to the program folder, with slashes, as the teacher finds it.
    QString file;
    // 0 when the problem is not on one line.
    int line = 0;
    FindingKind kind;
    // What the kind's message quotes, in its order: texts as the teacher wrote them, figures.
    QStringList values;

    QString name() const { return kindName(kind); }
    QString message() const { return kindMessage(kind, values); }
};

using Findings = std::vector<Finding>;

// A value as a message quotes it: a text as it is, a whole number in plain digits.
inline QString quotedValue(const QString &text)
{
    return text;
}
inline QString quotedValue(std::integral auto number)
{
    return QString::number(number);
}

// A finding from its kind and the values its message quotes, in the message's order.
template <typename... Values>
Finding makeFinding(QString file, int line, FindingKind kind, const Values &...values)
{
    Finding finding{std::move(file), line, kind, {quotedValue(values)...}};
    Q_ASSERT(finding.values.size() == quotedValueCount(kind));
    return finding;
}

} // namespace check

// What the import tests compare: a reader's questions and leftovers, one short line each.
#pragma once

#include "core/importing/SourceRead.h"

#include <QStringList>

namespace testing {

// "banner | question | answer / answer", one line a question.
inline QStringList shownQuestions(const importing::SourceRead &read)
{
    QStringList lines;
    for (const importing::SourceQuestion &question : read.questions)
        lines.append(QStringLiteral("%1 | %2 | %3")
                         .arg(question.banner, question.question, question.answers.join(QStringLiteral(" / "))));
    return lines;
}

// "line: reason", one line a question or row not taken.
inline QStringList shownNotTaken(const importing::SourceRead &read)
{
    QStringList lines;
    for (const importing::Remark &remark : read.notTaken)
        lines.append(QStringLiteral("%1: %2").arg(remark.line).arg(remark.text));
    return lines;
}

} // namespace testing

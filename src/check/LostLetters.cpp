/*
 * Scans a text once for the question-mark patterns that lost letters leave, stopping at the first
 * that settles it.
 */
#include "check/LostLetters.h"

namespace check {
namespace {

constexpr qsizetype longestRunWritten = 2;

} // namespace

bool looksLikeLostLetters(QStringView text)
{
    qsizetype marks = 0;
    qsizetype run = 0;
    bool onlyMarks = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u'?') {
            run = 0;
            onlyMarks = onlyMarks && ch.isSpace();
            continue;
        }
        ++marks;
        if (++run > longestRunWritten)
            return true;
        if (i + 1 < text.size() && text[i + 1].isLetter())
            return true;
    }
    // An empty or blank-only text gives false, as it has no marks.
    return onlyMarks && marks >= 2;
}

} // namespace check

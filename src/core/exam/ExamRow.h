// One row of the exam sheet as the model keeps it: what its file said and what became of it.
#pragma once

#include "core/exam/Verdict.h"

#include <QString>

namespace exam {

// How a row's number and question stand out; the view chooses the colours.
enum class RowLook {
    // As the row was laid out: never highlighted.
    AsLaidOut,
    // The row entered last.
    Highlighted,
    // Highlighted once, and plain again since another row was.
    Unhighlighted,
};

struct ExamRow
{
    // Line 2 of the row's question file, shown in the banner while the row is highlighted.
    QString banner;
    // The question box's text: line 3 of the file, grown by the marking.
    QString question;
    // Line 4: the expected answer, one or, with the teacher's «varias respuestas», several.
    QString key;
    // The form of the key a right answer matched: what an edit of the locked box puts back.
    QString matched;
    // The answer box's text: the student's, the placeholder, or the key put back.
    QString typed = QStringLiteral("?");
    // Once the marking has revealed the row: the question as it was asked, before the
    // student's answer was appended to it.
    QString asked;
    // What the student had written when the marking put the key in its place.
    QString answered;
    Verdict verdict = Verdict::NotJudged;
    RowLook look = RowLook::AsLaidOut;
    bool revealed = false;
};

} // namespace exam

// The teacher's switches that make the judging of answers forgive more than letter case.
#pragma once

namespace exam {

struct JudgingSwitches
{
    // «varias respuestas»: the key holds several right answers parted by "|" ("\|" is a bar inside one).
    bool severalAnswers = false;
    // «sin tildes»: a vowel with or without its written accent or diaeresis is the same letter.
    bool withoutAccents = false;
    // «espacios»: blanks at either end do not count, and a run of blanks counts as one.
    bool looseBlanks = false;

    bool any() const { return severalAnswers || withoutAccents || looseBlanks; }
    friend bool operator==(const JudgingSwitches &, const JudgingSwitches &) = default;
};

} // namespace exam

// Judging a typed answer against a question's key, as the teacher's switches say.
#pragma once

#include "core/exam/JudgingSwitches.h"

#include <QString>
#include <QStringList>

namespace exam {

struct Judgement
{
    bool right = false;
    // What the answer box shows when the key is put back: the form the student matched,
    // or, where nothing matched, every form.
    QString shown;
};

class AnswerJudge
{
public:
    explicit AnswerJudge(JudgingSwitches switches = {}) : m_switches(switches) {}

    const JudgingSwitches &switches() const { return m_switches; }

    // With no switch on, letter case alone gives way, as the user's language upper-cases
    // letters; every other difference makes the answer wrong.
    Judgement judge(const QString &typed, const QString &key) const;
    // The key as the marking reveals it: the forms joined by " / ", or the key as written.
    QString revealed(const QString &key) const;
    // The right answers a key holds: one, or with several answers on, each of its forms.
    QStringList forms(const QString &key) const;
    // What is left of a text once the switches have forgiven what they forgive: an answer
    // and a form are judged the same where this is equal and not empty.
    QString comparable(const QString &text) const;

private:
    JudgingSwitches m_switches;
};

// The forms of a key with several answers, in their order: parted at each "|" that no
// backslash escapes, "\|" turned into the bar it stands for, empty forms left out.
QStringList splitAnswerForms(const QString &key);
// The text with its vowels' acute, grave and circumflex accents and diaereses taken off,
// Latin and Greek alike; ñ, ç and every other letter stay as they are.
QString withoutVowelAccents(const QString &text);

} // namespace exam

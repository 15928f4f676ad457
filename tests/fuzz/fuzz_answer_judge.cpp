// Fuzzes the judging of answers under any switches: no switch is the plain comparison,
// a switch that forgives never makes a right answer wrong, and the shown key is a form.
#include "FuzzSupport.h"

#include "core/exam/AnswerJudge.h"

#include <QLocale>

// Input: a byte whose low bits are the switches, then the typed text and the key in
// UTF-8, parted by a zero byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    exam::JudgingSwitches on;
    on.severalAnswers = data[0] & 1;
    on.withoutAccents = data[0] & 2;
    on.looseBlanks = data[0] & 4;
    const QByteArrayView rest = fuzzing::bytesOf(data + 1, size - 1);
    const qsizetype zero = rest.indexOf('\0');
    const QString typed = QString::fromUtf8(zero < 0 ? rest : rest.first(zero));
    const QString key = zero < 0 ? QString() : QString::fromUtf8(rest.sliced(zero + 1));

    const exam::AnswerJudge judge(on);
    const exam::Judgement judgement = judge.judge(typed, key);
    const QStringList forms = judge.forms(key);
    const QLocale regional;
    const bool plainRight = regional.toUpper(typed) == regional.toUpper(key);

    if (!on.any()) {
        FUZZ_CHECK(judgement.right == plainRight);
        FUZZ_CHECK(judgement.shown == key);
    }
    if (judgement.right)
        FUZZ_CHECK(forms.contains(judgement.shown));
    else
        FUZZ_CHECK(judgement.shown == forms.join(QStringLiteral(" / ")));
    FUZZ_CHECK(judge.revealed(key) == forms.join(QStringLiteral(" / ")));

    // Forgiving accents and blanks only ever adds right answers, blanks alone aside.
    if (!on.severalAnswers && plainRight && !typed.simplified().isEmpty())
        FUZZ_CHECK(judgement.right);
    // A form typed as the key writes it is right.
    for (const QString &form : forms)
        FUZZ_CHECK(judge.judge(form, key).right || form.simplified().isEmpty());

    const QString folded = exam::withoutVowelAccents(typed);
    FUZZ_CHECK(exam::withoutVowelAccents(folded) == folded);
    FUZZ_CHECK(folded.count(u'ñ') >= typed.normalized(QString::NormalizationForm_C).count(u'ñ'));
    return 0;
}

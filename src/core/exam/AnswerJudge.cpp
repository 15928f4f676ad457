#include "core/exam/AnswerJudge.h"

#include <QLocale>

namespace exam {
namespace {

const QString formSeparator = QStringLiteral(" / ");

bool isVowel(QChar ch)
{
    static const QString vowels = QStringLiteral("aeiouyαεηιουω");
    return vowels.contains(ch.toLower());
}

// The marks "sin tildes" forgives, once a letter is taken apart into its base and marks:
// grave, acute, circumflex, diaeresis, and the Greek circumflex.
bool isForgivenMark(QChar ch)
{
    switch (ch.unicode()) {
    case 0x0300:
    case 0x0301:
    case 0x0302:
    case 0x0308:
    case 0x0342: return true;
    default: return false;
    }
}

} // namespace

QStringList splitAnswerForms(const QString &key)
{
    QStringList forms;
    QString form;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar ch = key.at(i);
        if (ch == u'\\' && i + 1 < key.size() && key.at(i + 1) == u'|') {
            form.append(u'|');
            ++i;
        } else if (ch == u'|') {
            if (!form.isEmpty())
                forms.append(form);
            form.clear();
        } else {
            form.append(ch);
        }
    }
    if (!form.isEmpty())
        forms.append(form);
    return forms;
}

QString withoutVowelAccents(const QString &text)
{
    // Taken apart, an accented letter is its base followed by its marks, so a key typed
    // with combining marks folds as one written with ready-made letters.
    const QString apart = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(apart.size());
    bool afterVowel = false;
    for (const QChar ch : apart) {
        if (ch.isMark()) {
            if (!(afterVowel && isForgivenMark(ch)))
                kept.append(ch);
            continue;
        }
        afterVowel = isVowel(ch);
        kept.append(ch);
    }
    return kept.normalized(QString::NormalizationForm_C);
}

QStringList AnswerJudge::forms(const QString &key) const
{
    if (m_switches.severalAnswers)
        return splitAnswerForms(key);
    return {key};
}

QString AnswerJudge::revealed(const QString &key) const
{
    if (!m_switches.severalAnswers)
        return key;
    return splitAnswerForms(key).join(formSeparator);
}

QString AnswerJudge::comparable(const QString &text) const
{
    // Upper-cased as the user's language does it, then forgiven; the same steps on both
    // sides keep any letter that the upper-casing turns into two on an equal footing.
    QString upper = QLocale().toUpper(m_switches.looseBlanks ? text.simplified() : text);
    if (m_switches.withoutAccents)
        upper = withoutVowelAccents(upper);
    return upper;
}

Judgement AnswerJudge::judge(const QString &typed, const QString &key) const
{
    if (!m_switches.any()) {
        const QLocale regional;
        return {regional.toUpper(typed) == regional.toUpper(key), key};
    }
    const QStringList all = forms(key);
    const QString answer = comparable(typed);
    // Blanks alone are no answer, whatever the key.
    if (!answer.isEmpty()) {
        for (const QString &form : all) {
            if (comparable(form) == answer)
                return {true, form};
        }
    }
    return {false, all.join(formSeparator)};
}

} // namespace exam

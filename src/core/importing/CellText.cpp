/*
 * Cleans a source's text. oneLine replaces unpaired surrogate halves, turns each run of control,
 * line or paragraph separator and byte-order-mark characters into at most one blank, and trims.
 * folded lowers case after dropping the combining marks that decomposition splits off.
 */
#include "core/importing/CellText.h"

namespace importing {
namespace {

bool breaksLine(QChar ch)
{
    const char16_t c = ch.unicode();
    return ch.category() == QChar::Other_Control || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

// A half of a surrogate pair without its other half is no character: it could not be written.
QString wholeCharacters(const QString &text)
{
    QString whole = text;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (whole[i].isHighSurrogate() && i + 1 < whole.size() && whole[i + 1].isLowSurrogate())
            ++i;
        else if (whole[i].isSurrogate())
            whole[i] = QChar::ReplacementCharacter;
    }
    return whole;
}

} // namespace

QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    bool pendingBlank = false;
    for (const QChar ch : wholeCharacters(text)) {
        if (breaksLine(ch)) {
            pendingBlank = true;
            continue;
        }
        // No blank goes at the start or after a blank already there: "a\n\nb" gives "a b", and "a
        // \nb" keeps its one blank.
        if (pendingBlank && !line.isEmpty() && !line.back().isSpace())
            line.append(u' ');
        pendingBlank = false;
        line.append(ch);
    }
    return line.trimmed();
}

QString folded(const QString &text)
{
    // Form D splits "é" into "e" and a combining accent, which the loop drops as Mark_NonSpacing.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (ch.category() != QChar::Mark_NonSpacing)
            plain.append(ch);
    }
    return plain.toLower().trimmed();
}

} // namespace importing

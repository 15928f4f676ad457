#include "core/platform/Numbers.h"

#include "core/platform/RuntimeError.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

bool isIgnoredBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigitIn(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (base == 8)
        return u >= u'0' && u <= u'7';
    if (base == 16)
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    return u >= u'0' && u <= u'9';
}

double digitsValue(QStringView digits, int base)
{
    double value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int d = 0;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else
            d = u - u'A' + 10;
        value = value * base + d;
    }
    return value;
}

// &H1F or &O17, with the digits running to the end of the text or to the first
// character that is not a digit of that base. Returns false when the text has no prefix.
bool prefixedValue(QStringView text, double &value, qsizetype &consumed)
{
    if (text.size() < 2 || text[0] != u'&')
        return false;
    const QChar kind = text[1].toUpper();
    int base = 0;
    if (kind == u'H')
        base = 16;
    else if (kind == u'O')
        base = 8;
    else
        return false;
    qsizetype end = 2;
    while (end < text.size() && isDigitIn(text[end], base))
        ++end;
    value = digitsValue(text.sliced(2, end - 2), base);
    consumed = end;
    return true;
}

double checkedRound(double value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeError::Overflow, QString::number(value));
    // The default rounding mode rounds halves to the even neighbour.
    std::fesetround(FE_TONEAREST);
    return std::nearbyint(value);
}

template <typename Int>
Int toRange(double value)
{
    const double rounded = checkedRound(value);
    if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
        throw RuntimeError(RuntimeError::Overflow, QString::number(value, 'g', 17));
    return static_cast<Int>(rounded);
}

} // namespace

double leadingNumber(QStringView text)
{
    QString packed;
    packed.reserve(text.size());
    for (QChar c : text) {
        if (!isIgnoredBlank(c))
            packed.append(c);
    }

    double prefixed = 0;
    qsizetype consumed = 0;
    if (prefixedValue(packed, prefixed, consumed))
        return prefixed;

    // Collect the longest prefix of the form [sign] digits [. digits] [exponent].
    QByteArray number;
    qsizetype i = 0;
    const qsizetype n = packed.size();
    if (i < n && (packed[i] == u'+' || packed[i] == u'-'))
        number.append(char(packed[i++].unicode()));
    bool anyDigit = false;
    while (i < n && isDigitIn(packed[i], 10)) {
        number.append(char(packed[i++].unicode()));
        anyDigit = true;
    }
    if (i < n && packed[i] == u'.') {
        number.append('.');
        ++i;
        while (i < n && isDigitIn(packed[i], 10)) {
            number.append(char(packed[i++].unicode()));
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    if (i < n && (packed[i] == u'e' || packed[i] == u'E' || packed[i] == u'd' || packed[i] == u'D')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (packed[j] == u'+' || packed[j] == u'-'))
            exponent.append(char(packed[j++].unicode()));
        bool expDigit = false;
        while (j < n && isDigitIn(packed[j], 10)) {
            exponent.append(char(packed[j++].unicode()));
            expDigit = true;
        }
        if (expDigit)
            number.append(exponent);
    }
    // Not strtod: it reads in the desktop's locale, which a Qt program takes on, and
    // there the decimal separator may be a comma. Out of range gives infinity or 0, as strtod does.
    return QLocale::c().toDouble(QLatin1StringView(number));
}

double wholeNumber(QStringView text, const QLocale &locale)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw RuntimeError(RuntimeError::TypeMismatch, text.toString());

    double prefixed = 0;
    qsizetype consumed = 0;
    if (prefixedValue(trimmed, prefixed, consumed)) {
        if (consumed == trimmed.size() && consumed > 2)
            return prefixed;
        throw RuntimeError(RuntimeError::TypeMismatch, text.toString());
    }

    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok) {
        // A number too large for a double is still a number: it fails on the range check.
        if (std::isinf(value))
            throw RuntimeError(RuntimeError::Overflow, text.toString());
        throw RuntimeError(RuntimeError::TypeMismatch, text.toString());
    }
    // The locale also reads the words "nan" and "inf", which are no numbers.
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::TypeMismatch, text.toString());
    return value;
}

std::int16_t toInt16(double value)
{
    return toRange<std::int16_t>(value);
}

std::int32_t toInt32(double value)
{
    return toRange<std::int32_t>(value);
}

QString fractionText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

} // namespace platform

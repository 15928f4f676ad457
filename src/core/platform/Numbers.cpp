#include "core/platform/Numbers.h"

#include "core/platform/RuntimeError.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>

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
    // Read as far as the number can go on and no further: the rest of a line may be
    // megabytes of anything.
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && isIgnoredBlank(text[i]))
            ++i;
    };
    const auto take = [&](auto accepts) -> std::optional<QChar> {
        skipBlanks();
        if (i < n && accepts(text[i]))
            return text[i++];
        return std::nullopt;
    };
    const auto isDigit = [](QChar c) { return isDigitIn(c, 10); };

    if (const auto amp = take([](QChar c) { return c == u'&'; })) {
        const auto kind = take([](QChar c) { return c.toUpper() == u'H' || c.toUpper() == u'O'; });
        if (!kind)
            return 0;
        const int base = kind->toUpper() == u'H' ? 16 : 8;
        QString digits;
        while (const auto d = take([base](QChar c) { return isDigitIn(c, base); }))
            digits.append(*d);
        return digitsValue(digits, base);
    }

    // The longest prefix of the form [sign] digits [. digits] [exponent].
    QByteArray number;
    if (const auto sign = take([](QChar c) { return c == u'+' || c == u'-'; }))
        number.append(char(sign->unicode()));
    bool anyDigit = false;
    while (const auto d = take(isDigit)) {
        number.append(char(d->unicode()));
        anyDigit = true;
    }
    if (take([](QChar c) { return c == u'.'; })) {
        number.append('.');
        while (const auto d = take(isDigit)) {
            number.append(char(d->unicode()));
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    if (take([](QChar c) { return c == u'e' || c == u'E' || c == u'd' || c == u'D'; })) {
        QByteArray exponent("e");
        if (const auto sign = take([](QChar c) { return c == u'+' || c == u'-'; }))
            exponent.append(char(sign->unicode()));
        bool expDigit = false;
        while (const auto d = take(isDigit)) {
            exponent.append(char(d->unicode()));
            expDigit = true;
        }
        if (expDigit)
            number.append(exponent);
    }
    // Not strtod: it reads in the desktop's locale, which a Qt program takes on, and
    // there the decimal separator may be a comma. Out of range gives infinity or 0, as strtod does.
    return QLocale::c().toDouble(QLatin1StringView(number));
}

namespace {

// Whether a character can stand in a number written in the locale: a digit, a sign,
// a separator, the exponent (the locale's own or the letter e, which every locale
// reads), or a letter of the words the locale also reads (nan, inf).
bool canBeInNumber(QChar c, const QLocale &locale)
{
    if (c.isDigit() || c == u'+' || c == u'-' || c == u'e' || c == u'E')
        return true;
    static constexpr QStringView words = u"nanifty";
    if (words.contains(c.toLower()))
        return true;
    // Where the thousands are grouped by a (non-breaking) space, the locale also reads a
    // plain blank between digit groups ("5 755" in French).
    const QString group = locale.groupSeparator();
    if (c.isSpace() && std::ranges::any_of(group, [](QChar g) { return g.isSpace(); }))
        return true;
    const std::initializer_list<QString> parts{locale.decimalPoint(), locale.groupSeparator(), locale.exponential(),
                                               locale.positiveSign(), locale.negativeSign()};
    return std::ranges::any_of(parts, [c](const QString &part) { return part.contains(c, Qt::CaseInsensitive); });
}

// The first characters of the text, as much as a message shows.
QString messageDetail(QStringView text)
{
    return text.first(std::min<qsizetype>(text.size(), 256)).toString();
}

} // namespace

double wholeNumber(QStringView text, const QLocale &locale)
{
    // Blanks around the number, then only what a number can be made of: the first
    // character that cannot belong to one decides, however long the text goes on.
    const auto mismatch = [text] { return RuntimeError(RuntimeError::TypeMismatch, messageDetail(text)); };
    const auto onlyBlanksFrom = [text](qsizetype from) {
        for (qsizetype i = from; i < text.size(); ++i) {
            if (!text[i].isSpace())
                return false;
        }
        return true;
    };
    qsizetype begin = 0;
    while (begin < text.size() && text[begin].isSpace())
        ++begin;

    double prefixed = 0;
    qsizetype consumed = 0;
    if (prefixedValue(text.sliced(begin), prefixed, consumed)) {
        if (consumed > 2 && onlyBlanksFrom(begin + consumed))
            return prefixed;
        throw mismatch();
    }

    qsizetype end = begin;
    while (end < text.size() && canBeInNumber(text[end], locale))
        ++end;
    if (end == begin || !onlyBlanksFrom(end))
        throw mismatch();
    const QStringView trimmed = text.sliced(begin, end - begin).trimmed();

    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok) {
        // A number too large for a double is still a number: it fails on the range check.
        if (std::isinf(value))
            throw RuntimeError(RuntimeError::Overflow, messageDetail(text));
        throw mismatch();
    }
    // The locale also reads the words "nan" and "inf", which are no numbers.
    if (!std::isfinite(value))
        throw mismatch();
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

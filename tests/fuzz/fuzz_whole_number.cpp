// Fuzzes the whole conversion in several locales, and the rounding into 16 and 32 bits.
#include "FuzzSupport.h"

#include "core/platform/AnsiText.h"
#include "core/platform/Numbers.h"
#include "core/platform/RuntimeError.h"

#include <QLocale>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using platform::RuntimeError;

namespace {

// Comma and period decimals, period, blank, narrow blank and apostrophe grouping, and
// digits other than ASCII.
const QLocale &localeFor(std::uint8_t selector)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QStringLiteral("es_ES")),
        QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("fr_FR")),
        QLocale(QStringLiteral("de_CH")),
        QLocale(QStringLiteral("ar_EG")),
    };
    return locales[selector % std::size(locales)];
}

bool latinDigits(std::uint8_t selector)
{
    return selector % 7 < 6;
}

struct Outcome
{
    std::optional<double> value;
    RuntimeError::Number error = RuntimeError::Internal;
};

Outcome convert(const QString &text, const QLocale &locale)
{
    try {
        return {platform::wholeNumber(text, locale)};
    } catch (const RuntimeError &e) {
        FUZZ_CHECK(e.number() == RuntimeError::TypeMismatch || e.number() == RuntimeError::Overflow);
        return {std::nullopt, e.number()};
    } catch (...) {
        fuzzing::fail("wholeNumber threw something other than a run-time error", __FILE__, __LINE__);
    }
}

// A plain optional sign and up to 15 ASCII digits between blanks, which every Latin-digit
// locale reads alike.
bool plainInteger(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        text = text.sliced(1);
    if (text.isEmpty() || text.size() > 15)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The conversion by its definition: the trimmed text whole, &H and &O, then the locale's own
// reading. The program stops early where no number can go on and must come out the same.
Outcome byDefinition(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 2 && trimmed[0] == u'&' && (trimmed[1].toUpper() == u'H' || trimmed[1].toUpper() == u'O')) {
        const int base = trimmed[1].toUpper() == u'H' ? 16 : 8;
        double value = 0;
        for (QChar c : trimmed.sliced(2)) {
            const int digit = c.unicode() < 128 ? QStringView(u"0123456789abcdef").indexOf(c.toLower()) : -1;
            if (digit < 0 || digit >= base)
                return {std::nullopt, RuntimeError::TypeMismatch};
            value = value * base + digit;
        }
        if (trimmed.size() == 2)
            return {std::nullopt, RuntimeError::TypeMismatch};
        return {value};
    }
    if (trimmed.isEmpty())
        return {std::nullopt, RuntimeError::TypeMismatch};
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok)
        return {std::nullopt, std::isinf(value) ? RuntimeError::Overflow : RuntimeError::TypeMismatch};
    if (!std::isfinite(value))
        return {std::nullopt, RuntimeError::TypeMismatch};
    return {value};
}

template <typename Int>
void checkRounding(double value, Int (*round)(double))
{
    std::optional<Int> got;
    try {
        got = round(value);
    } catch (const RuntimeError &e) {
        FUZZ_CHECK(e.number() == RuntimeError::Overflow);
    } catch (...) {
        fuzzing::fail("rounding threw something other than a run-time error", __FILE__, __LINE__);
    }
    FUZZ_CHECK(std::fegetround() == FE_TONEAREST);
    const double nearest = std::nearbyint(value);
    const bool fits = !std::isnan(nearest) && nearest >= double(std::numeric_limits<Int>::min())
        && nearest <= double(std::numeric_limits<Int>::max());
    FUZZ_CHECK(got.has_value() == fits);
    if (got)
        FUZZ_CHECK(double(*got) == nearest);
}

void checkRoundings(double value)
{
    checkRounding<std::int16_t>(value, platform::toInt16);
    checkRounding<std::int32_t>(value, platform::toInt32);
}

} // namespace

// Input: a locale selector, a byte whose low bit picks UTF-8 over the code page, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkRoundings(raw);
    }
    if (size < 2)
        return 0;
    const QLocale &locale = localeFor(data[0]);
    const QByteArrayView bytes = fuzzing::bytesOf(data + 2, size - 2);
    const QString text = (data[1] & 1) ? QString::fromUtf8(bytes) : platform::decodeAnsi(bytes);

    const Outcome outcome = convert(text, locale);
    const Outcome defined = byDefinition(text, locale);
    FUZZ_CHECK(outcome.value == defined.value);
    if (!outcome.value)
        FUZZ_CHECK(outcome.error == defined.error);
    if (outcome.value) {
        FUZZ_CHECK(!std::isnan(*outcome.value));
        checkRoundings(*outcome.value);
        if (latinDigits(data[0]) && plainInteger(text))
            FUZZ_CHECK(*outcome.value == platform::leadingNumber(text));
    }

    // Blanks around the number change nothing, whatever the outcome.
    const Outcome padded = convert(QStringLiteral("  ") + text + QStringLiteral(" "), locale);
    FUZZ_CHECK(padded.value == outcome.value);
    if (!outcome.value)
        FUZZ_CHECK(padded.error == outcome.error);
    return 0;
}

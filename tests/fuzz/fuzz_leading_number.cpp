// Fuzzes the leading-number rule against the C library's own reading of the same characters.
#include "FuzzSupport.h"

#include "core/platform/AnsiText.h"
#include "core/platform/Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool ignoredBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text as the rule sees it: blanks gone, and every character that is not plain ASCII
// turned into one that cannot be part of a number.
std::string packed(const QString &text)
{
    std::string out;
    for (QChar c : text) {
        if (!ignoredBlank(c))
            out.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '~');
    }
    return out;
}

bool sameNumber(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// &H and &O: exact when the digits fit a double's mantissa, close otherwise.
void checkPrefixed(const std::string &text, double got)
{
    const int base = (text[1] == 'h' || text[1] == 'H') ? 16 : 8;
    const char *allowed = base == 16 ? "0123456789abcdefABCDEF" : "01234567";
    std::string digits = text.substr(2, text.find_first_not_of(allowed, 2) - 2);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    const std::size_t exactDigits = base == 16 ? 13 : 17;
    if (digits.size() <= exactDigits) {
        const double exact = digits.empty() ? 0.0 : double(std::strtoull(digits.c_str(), nullptr, base));
        FUZZ_CHECK(got == exact);
        return;
    }
    long double wide = 0;
    for (char c : digits)
        wide = wide * base + std::stoi(std::string(1, c), nullptr, base);
    const double reference = double(wide);
    if (std::isinf(reference) || std::isinf(got)) {
        FUZZ_CHECK(got == reference);
        return;
    }
    FUZZ_CHECK(std::fabs(got - reference) <= std::fabs(reference) * 1e-15);
}

// The rule's number is what strtod reads once the text is cut at the first character
// that the rule never reads, with the D exponent written as E.
double expectedDecimal(std::string text)
{
    text.resize(std::min(text.find_first_not_of("0123456789+-.eEdD"), text.size()));
    for (char &c : text) {
        if (c == 'd' || c == 'D')
            c = 'e';
    }
    return std::strtod(text.c_str(), nullptr);
}

void check(const QString &text, std::uint8_t where)
{
    double got = 0;
    try {
        got = platform::leadingNumber(text);
    } catch (...) {
        fuzzing::fail("leadingNumber threw", __FILE__, __LINE__);
    }
    FUZZ_CHECK(!std::isnan(got));

    const std::string rule = packed(text);
    if (rule.size() >= 2 && rule[0] == '&' && std::string_view("hHoO").find(rule[1]) != std::string_view::npos)
        checkPrefixed(rule, got);
    else // == and not sameNumber: a negative number too small for a double may give either zero
        FUZZ_CHECK(got == expectedDecimal(rule));

    // Blanks count nowhere: neither removing them nor adding one changes the number.
    QString bare = text;
    bare.removeIf(ignoredBlank);
    FUZZ_CHECK(sameNumber(platform::leadingNumber(bare), got));
    const qsizetype at = where % (text.size() + 1);
    const QChar blank = QStringLiteral(" \t\n")[where % 3];
    FUZZ_CHECK(sameNumber(platform::leadingNumber(QString(text).insert(at, blank)), got));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    const std::uint8_t where = size > 0 ? data[0] : 0;
    // As a data file gives it, and as any other text could.
    check(platform::decodeAnsi(bytes), where);
    check(QString::fromUtf8(bytes), where);
    return 0;
}

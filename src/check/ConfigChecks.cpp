#include "check/ConfigChecks.h"

#include "check/QuotedValues.h"
#include "check/TextChecks.h"
#include "check/TextShape.h"
#include "core/exam/SheetMetrics.h"
#include "core/platform/Numbers.h"
#include "core/platform/TextReader.h"
#include "core/setup/ConfigList.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace check {
namespace {

// The exam clock counts seconds in 16 bits.
constexpr int mostMinutes = std::numeric_limits<std::int16_t>::max() / 60;

// The file, missing or empty, as the set-up window meets it; the entries when it can read them.
std::optional<QStringList> readList(const QString &file, const std::optional<QByteArray> &bytes, Findings &findings)
{
    if (!bytes) {
        findings.push_back(makeFinding(file, 0, FindingKind::ListMissing));
        return std::nullopt;
    }
    const TextShape shape = shapeOf(*bytes);
    const Findings text = checkTextShape(file, *bytes, shape);
    findings.insert(findings.end(), text.begin(), text.end());
    // A file of nothing but a byte-order mark is as empty once it is mended.
    if (shape.intended.isEmpty()) {
        findings.push_back(makeFinding(file, 0, FindingKind::ListEmpty));
        return std::nullopt;
    }
    // For a UTF-16 file with a byte-order mark only the shape findings are kept; its entries are
    // not judged.
    if (shape.encoding == Encoding::Utf16Bom)
        return std::nullopt;
    // The entries as meant, so that each line's own problems show once the line ends are right.
    return setup::readConfigLines(shape.intended);
}

bool isWhole(double value)
{
    // NaN and infinities are never whole; 3.0 is whole, 2.5 is not.
    return std::isfinite(value) && value == std::floor(value);
}

bool startsWithNumber(const QString &entry)
{
    // Matches optional blanks, tabs or newlines, an optional sign that may be followed by more of
    // them, then a digit, a dot followed by a digit, or &H, &h, &O or &o; "  - 5" and ".5" match,
    // while "abc" and "" do not.
    static const QRegularExpression number(QStringLiteral("^[ \\t\\n]*([+-][ \\t\\n]*)?([0-9]|\\.[0-9]|&[HhOo])"));
    return number.match(entry).hasMatch();
}

// Read whole, in the student's regional format: only plain digits mean the same everywhere.
bool isPlainWholeNumber(const QString &entry)
{
    // "12" and " -3 " match; "12.0" and "1,5" do not.
    static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return plain.match(entry).hasMatch();
}

bool readsAsWholeNumberSomewhere(const QString &entry)
{
    // Tries the C locale, Spanish as used in Spain, and the system's locale in turn; the entry
    // counts as read when any of them parses it without throwing.
    const auto reads = [&entry](const QLocale &locale) {
        try {
            platform::wholeNumber(entry, locale);
            return true;
        } catch (const std::exception &) {
            return false;
        }
    };
    const std::array locales{QLocale::c(), QLocale(QLocale::Spanish, QLocale::Spain), QLocale()};
    return std::ranges::any_of(locales, reads);
}

// A value too wide for its setting stops the program where it is read: the first line as
// the set-up window opens, any other when it is chosen.
FindingKind overflowKind(int line, FindingKind onOpening, FindingKind whenChosen)
{
    return line == 1 ? onOpening : whenChosen;
}

} // namespace

Findings checkMinutesList(const QString &file, const std::optional<QByteArray> &bytes)
{
    Findings findings;
    const std::optional<QStringList> entries = readList(file, bytes, findings);
    if (!entries)
        return findings;

    for (int i = 0; i < entries->size(); ++i) {
        const QString &entry = entries->at(i);
        const int line = i + 1;
        const auto add = [&](FindingKind kind, const auto &...values) {
            findings.push_back(makeFinding(file, line, kind, values...));
        };
        const double value = platform::leadingNumber(entry);
        // The first line must be plain digits, because a value in any other form can read
        // differently between regional formats; a first line that is not gets only this finding. A
        // plain first line goes on to the range checks below.
        if (line == 1 && !isPlainWholeNumber(entry)) {
            add(readsAsWholeNumberSomewhere(entry) ? FindingKind::FirstMinutesAmbiguous
                                                   : FindingKind::FirstMinutesNotANumber,
                quotedLine(entry));
            continue;
        }
        if (entry.isEmpty()) {
            add(FindingKind::MinutesEmptyEntry);
            continue;
        }
        if (!startsWithNumber(entry)) {
            add(FindingKind::MinutesNotANumber, entry);
            continue;
        }
        std::int16_t minutes = 0;
        try {
            // Throws when the value does not fit in 16 bits, as with 40000, which gives an
            // overflow finding instead of a range check.
            minutes = platform::toInt16(value);
        } catch (const std::exception &) {
            add(overflowKind(line, FindingKind::MinutesOverflowOnOpening, FindingKind::MinutesOverflowWhenChosen),
                plainNumber(value));
            continue;
        }
        // Checked in this order, so a value gets only the first that applies. mostMinutes is 32767
        // / 60 = 546, so 600 fits in 16 bits but is beyond the clock.
        if (minutes <= 0)
            add(FindingKind::MinutesNotPositive, minutes, mostMinutes);
        else if (minutes > mostMinutes)
            add(FindingKind::MinutesBeyondClock, minutes, mostMinutes);
        else if (!isWhole(value))
            add(FindingKind::MinutesRounded, plainNumber(value), minutes);
    }
    return findings;
}

Findings checkCountList(const QString &file, const std::optional<QByteArray> &bytes,
                        const std::optional<LargestGroup> &largest)
{
    Findings findings;
    const std::optional<QStringList> entries = readList(file, bytes, findings);
    if (!entries)
        return findings;

    for (int i = 0; i < entries->size(); ++i) {
        const QString &entry = entries->at(i);
        const int line = i + 1;
        const auto add = [&](FindingKind kind, const auto &...values) {
            findings.push_back(makeFinding(file, line, kind, values...));
        };
        if (entry.isEmpty()) {
            add(FindingKind::CountEmptyEntry);
            continue;
        }
        if (!startsWithNumber(entry)) {
            add(FindingKind::CountNotANumber, entry);
            continue;
        }
        const double value = platform::leadingNumber(entry);
        std::int32_t count = 0;
        try {
            // Counts are narrowed to 32 bits, so only values beyond that range overflow here.
            count = platform::toInt32(value);
        } catch (const std::exception &) {
            add(overflowKind(line, FindingKind::CountOverflowOnOpening, FindingKind::CountOverflowWhenChosen),
                plainNumber(value));
            continue;
        }
        // For example, with a largest group of 30 files, a count of 50 that is within maxRows
        // gives CountAboveGroups. With no largest group known, that check is skipped.
        if (count <= 0)
            add(FindingKind::CountNotPositive, count);
        else if (count > exam::maxRows)
            add(FindingKind::CountBeyondRows, count, exam::maxRows);
        else if (largest && count > largest->files)
            add(FindingKind::CountAboveGroups, count, largest->name, largest->files);
        else if (!isWhole(value))
            add(FindingKind::CountRounded, plainNumber(value), count);
    }
    return findings;
}

Findings checkTopMark(const QString &file, const std::optional<QByteArray> &bytes)
{
    Findings findings;
    // Returns no findings for a missing file, unlike the two lists above.
    if (!bytes)
        return findings; // optional: the scale then goes up to 10
    const TextShape shape = shapeOf(*bytes);
    findings = checkTextShape(file, *bytes, shape);
    // Not read further when saved as UTF-16 with a byte-order mark; only its shape findings
    // remain.
    if (shape.encoding == Encoding::Utf16Bom)
        return findings;

    platform::TextReader reader(shape.intended);
    const auto add = [&](int line, FindingKind kind, const auto &...values) {
        findings.push_back(makeFinding(file, line, kind, values...));
    };
    // Only the first line is judged; any later lines are never read.
    if (reader.atEnd()) {
        add(0, FindingKind::TopMarkEmpty);
        return findings;
    }
    const QString first = reader.readLine();
    if (!startsWithNumber(first)) {
        add(1, FindingKind::TopMarkNotANumber, quotedLine(first));
        return findings;
    }
    const double value = platform::leadingNumber(first);
    std::int16_t mark = 0;
    try {
        mark = platform::toInt16(value);
    } catch (const std::exception &) {
        add(1, FindingKind::TopMarkOverflow, plainNumber(value));
        return findings;
    }
    // Zero and negative marks are reported as different kinds, and rounding is reported only for a
    // positive mark.
    if (mark == 0)
        add(1, FindingKind::TopMarkZero);
    else if (mark < 0)
        add(1, FindingKind::TopMarkNegative, mark);
    else if (!isWhole(value))
        add(1, FindingKind::TopMarkRounded, plainNumber(value), mark);
    return findings;
}

} // namespace check

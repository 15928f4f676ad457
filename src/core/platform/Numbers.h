// The number rules shared by every window: reading numbers from text, rounding and range checks.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace platform {

// The number at the start of a text: blanks, tabs and line feeds are ignored wherever
// they stand, &H and &O introduce hexadecimal and octal, and reading stops at the
// first character that cannot continue the number (a comma included). No number: 0.
double leadingNumber(QStringView text);

// The whole text as one number in the locale's format, blanks allowed around it.
// Throws TypeMismatch when the text is not wholly a number (an empty text included).
double wholeNumber(QStringView text, const QLocale &locale = QLocale());

// Round half to even into the target's range; throws Overflow outside it.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// A fraction as the running mark shows it: 15 significant digits, trailing zeros
// dropped, the locale's decimal separator and no grouping.
QString fractionText(double value, const QLocale &locale = QLocale());

} // namespace platform

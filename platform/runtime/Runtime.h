#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The behaviour of the original language runtime that the members rely on:
// rounding, reading the leading number of a text, number texts, dates and
// times, blank trimming and case-insensitive comparison.
namespace platform {

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Whole-number conversions with the runtime's rounding; nullopt when the
// rounded value does not fit the type (or is not a number).
std::optional<qint32> toLong(double value);
std::optional<qint16> toInteger(double value);

// Rounded conversion that clamps to the type's range instead of failing; for
// layout arithmetic where an overflow cannot sensibly happen.
qint32 roundToLong(double value);

// The leading number of a text: leading blanks and tabs skipped, then an
// optional sign, digits with an optional decimal point and an optional
// exponent ("E" or "e", optional sign, digits), read as far as it parses.
// "12.5abc" gives 12.5, "abc" gives 0. `fits` is false when the number is too
// large for a Double.
struct LeadingNumber {
    double value = 0.0;
    bool fits = true;
    qsizetype length = 0; // characters consumed, blanks included; 0 when none
};
LeadingNumber leadingNumber(QStringView text);

// The leading number as the runtime's value read takes it from a cell: blanks,
// tabs and line feeds skipped wherever they stand ("1 2" gives 12), then an
// optional sign, digits, "." as the decimal point and an optional exponent
// ("E" or "D" in either case, optional sign, digits); "&H" and "&O" read a
// hexadecimal or octal whole number. Reading stops at the first other
// character ("1,234.50" gives 1), the same whatever the locale. leadingNumber
// keeps its stricter read for its own callers.
LeadingNumber readLeadingNumber(QStringView text);

// The leading number rounded to a Long / kept as a Double; nullopt when it does
// not fit the type. A text without a number gives 0.
std::optional<qint32> leadingLong(QStringView text);
std::optional<double> leadingDouble(QStringView text);

// True when the whole text is one number as leadingNumber reads it, with
// blanks before and after: an optional sign, digits with an optional decimal
// point, an optional exponent. No thousands separator, currency sign, "&H"
// prefix or decimal comma, and nothing too large for a Double, so what
// passes is read whole by leadingNumber.
bool isNumeric(QStringView text);

// Invariant decimal text of a Double as the settings store writes it: point as
// separator, at most 15 significant digits, no leading zero before the point
// (".75", "-.5"), exponent form for large and small magnitudes ("1E+20",
// "1.5E-07"). leadingDouble reads it back.
QString invariantDouble(double value);

// Decimal text of a whole number, without blanks ("-5", "120").
QString longText(qint64 value);

// Fixed-point text with `decimals` decimals and at least one integer digit, as
// the number format "####0.0" gives for one decimal; the decimal separator is
// the caller's (the locale's for texts shown to the user).
QString formatFixed(double value, int decimals, QChar decimalSeparator = QLatin1Char('.'));
// A number written by a picture format, as the totals of a table show them.
// The number's digits are the format's first run of "#", "0" and ",", with
// an optional "." and the places after it:
// - "#" stands for the whole digits, none when the whole part is 0 (0.5 with
//   "#.00" gives ".50", 0 with "#" gives ""); each "0" before the point is a
//   digit always shown;
// - each "0" (or "#") after the point is one decimal place, always shown; the
//   point is written as DecimalSeparator, and only when a place follows it;
// - a "," among the whole digits groups them by thousands, with "," (or "."
//   when DecimalSeparator is ",");
// - "%" anywhere shows the value times 100 and writes "%" where it stands;
// - any other character, and text in double quotes, is written as it stands,
//   before or after the digits.
// The value is taken to 15 significant digits and rounded to the last place
// shown, halves away from zero (6.625 with "#.00" gives 6.63); a minus sign
// leads a value that does not round to 0. Not a number gives "".
QString formatPicture(double value, QStringView format, QStringView decimalSeparator);
// The decimal separator of the user's regional settings ("." when it has none).
QChar systemDecimalSeparator();

// Duration texts: "m:ss" (minutes not padded) and "h:mm:ss". Negative
// durations count as 0.
QString minutesSecondsText(qint64 seconds);
QString hoursMinutesSecondsText(qint64 seconds);

// Dates and times read from a cell's text, as UTC instants so that they
// order as they read. A date: ISO 8601 first (yyyy-MM-dd, optionally with a
// time after "T" or a blank), then the system locale's short and long date
// formats, then the C locale's; a text that none of them reads gives
// 1 January 1900. A time of day: "h:mm" or "h:mm:ss", optionally followed by
// AM or PM, then the locale's time formats; every time lies on 1 January
// 1900, and a text that reads as none is midnight of that day.
QDateTime dateFromText(QStringView text);
QDateTime timeFromText(QStringView text);

// Trim blanks (the space character) only, as the runtime's Trim does; tabs,
// CR and LF stay.
QString trimBlanks(QStringView text);
// The same as a view into the text, for a caller that only copies it on.
QStringView blanksTrimmed(QStringView text);
QString trimLeftBlanks(QStringView text);
QString trimRightBlanks(QStringView text);

// Case-insensitive comparison: ordinal on case-folded characters.
bool equalsNoCase(QStringView a, QStringView b);
int compareNoCase(QStringView a, QStringView b);
// Position of `needle` in `haystack` from `from` (0-based), -1 when absent.
qsizetype indexOfNoCase(QStringView haystack, QStringView needle, qsizetype from = 0);

} // namespace platform

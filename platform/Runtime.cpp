/*
 * Provides number conversions and text helpers that other code builds on. roundHalfEven()
 * underlies the conversions to integers: toLong() and toInteger() return nothing for a value that
 * does not fit, while roundToLong() clamps it. leadingNumber() is the reader behind isNumeric(),
 * leadingLong() and leadingDouble(). It and invariantDouble() work under the C locale, so their
 * decimal point is a dot wherever the program runs. The trimming helpers remove spaces but leave
 * tabs and line breaks.
 */
#include "platform/Runtime.h"

#include <QLocale>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <limits>

namespace platform {

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode; the runtime's is always
    // to nearest, so make sure of it for the call.
    const int mode = std::fegetround();
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The mode is changed only
    // when needed and put back afterwards, since other floating-point code on the thread depends
    // on it.
    if (mode == FE_TONEAREST) {
        return std::nearbyint(value);
    }
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

std::optional<qint32> toLong(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = roundHalfEven(value);
    // The range is tested after rounding, so 2147483647.4 still fits while 2147483647.5 does not.
    // The test must come before the cast, because converting an out-of-range double to an integer
    // is undefined in C++.
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max())) {
        return std::nullopt;
    }
    return qint32(rounded);
}

std::optional<qint16> toInteger(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = roundHalfEven(value);
    // The same order as in toLong(): 32767.4 gives 32767, but 32767.5 rounds to 32768 and is
    // refused.
    if (rounded < double(std::numeric_limits<qint16>::min()) ||
        rounded > double(std::numeric_limits<qint16>::max())) {
        return std::nullopt;
    }
    return qint16(rounded);
}

qint32 roundToLong(double value)
{
    // NaN compares false with everything and would pass both limit tests into an undefined cast,
    // so it is caught first. Infinities need no such test; they end at the limits.
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = roundHalfEven(value);
    if (rounded <= double(std::numeric_limits<qint32>::min())) {
        return std::numeric_limits<qint32>::min();
    }
    if (rounded >= double(std::numeric_limits<qint32>::max())) {
        return std::numeric_limits<qint32>::max();
    }
    return qint32(rounded);
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLeadingBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

} // namespace

// Finds the longest number at the start of the text and converts just that part. In "  -12.5e3x"
// the scan starts at 2 and ends at 9, so the value is -12500 and `length` is 9, counting the
// leading blanks.
LeadingNumber leadingNumber(QStringView text)
{
    LeadingNumber result;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isLeadingBlank(text[i])) {
        ++i;
    }
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        ++i;
    }
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // Digits on either side of the point are enough: "5." and ".5" are numbers, a lone "." is
        // not.
        if (digits > 0 || fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) {
        return result; // no number: 0
    }
    qsizetype end = i;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            ++j;
        }
        const qsizetype expStart = j;
        while (j < n && isDigit(text[j])) {
            ++j;
        }
        // The exponent counts only if it has a digit; "7e+" is read as 7 and ends before the e.
        if (j > expStart) {
            end = j;
        }
    }
    const QByteArray ascii = text.mid(start, end - start).toLatin1();
    // The C locale's reader, whatever locale the program runs in.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const double value = strtod_l(ascii.constData(), nullptr, cLocale);
    result.value = value;
    result.length = end;
    // A number too large for a double, such as 1e999, becomes infinity and is marked as not
    // fitting.
    result.fits = std::isfinite(value);
    return result;
}

bool isNumeric(QStringView text)
{
    const LeadingNumber number = leadingNumber(text);
    if (number.length == 0 || !number.fits) {
        return false;
    }
    // Scanning resumes where the number ended, and only blanks may follow: "12 " is numeric, "12
    // a" is not.
    for (qsizetype i = number.length; i < text.size(); ++i) {
        if (!isLeadingBlank(text[i])) {
            return false;
        }
    }
    return true;
}

std::optional<qint32> leadingLong(QStringView text)
{
    const LeadingNumber number = leadingNumber(text);
    if (!number.fits) {
        return std::nullopt;
    }
    return toLong(number.value);
}

std::optional<double> leadingDouble(QStringView text)
{
    const LeadingNumber number = leadingNumber(text);
    if (!number.fits) {
        return std::nullopt;
    }
    return number.value;
}

QString invariantDouble(double value)
{
    // Negative zero equals 0.0, so it is caught here too and does not print as "-0".
    if (value == 0.0 || std::isnan(value)) {
        return QStringLiteral("0");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    }
    char buffer[64];
    // Formatted under the C locale whatever the program's locale is.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // snprintf() takes its decimal point from the current locale. uselocale() switches it for this
    // thread alone, and the previous one must be restored before returning.
    const locale_t previous = uselocale(cLocale);
    // %.15g: 15 significant digits, trailing zeros dropped, exponent form
    // below 1E-4 and from 1E+15 on.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    uselocale(previous);
    QString text = QString::fromLatin1(buffer);
    // The zero before the point is dropped: 0.25 becomes ".25" and -0.25 becomes "-.25".
    if (text.startsWith(QLatin1String("0."))) {
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("-0."))) {
        text.remove(1, 1);
    }
    return text;
}

QString longText(qint64 value)
{
    return QString::number(value);
}

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString formatFixed(double value, int decimals, QChar decimalSeparator)
{
    QString text = QString::number(value, 'f', qMax(0, decimals));
    if (text.startsWith(QLatin1Char('-'))) {
        // "-0.0" is shown as "0.0", as the number format does.
        bool allZero = true;
        // The check runs on the rounded text, not on the value: with one decimal, -0.04 loses its
        // sign and -0.06 stays "-0.1".
        for (QChar c : text) {
            if (isDigit(c) && c != QLatin1Char('0')) {
                allZero = false;
                break;
            }
        }
        if (allZero) {
            text.remove(0, 1);
        }
    }
    if (decimalSeparator != QLatin1Char('.')) {
        text.replace(QLatin1Char('.'), decimalSeparator);
    }
    return text;
}

QString minutesSecondsText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    // Minutes are not wrapped into hours: 125 seconds give "2:05" and 3600 give "60:00".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString hoursMinutesSecondsText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    // For 3725 seconds this gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString trimLeftBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    return text.mid(i).toString();
}

QString trimRightBlanks(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) {
        --n;
    }
    return text.left(n).toString();
}

QString trimBlanks(QStringView text)
{
    return blanksTrimmed(text).toString();
}

// Returns a view into the caller's characters without copying, so the text must outlive the
// result; trimBlanks() makes a copy. A text of spaces alone gives an empty view, because the
// second loop stops at `i`.
QStringView blanksTrimmed(QStringView text)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    while (n > i && text[n - 1] == QLatin1Char(' ')) {
        --n;
    }
    return text.mid(i, n - i);
}

bool equalsNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int compareNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

qsizetype indexOfNoCase(QStringView haystack, QStringView needle, qsizetype from)
{
    return haystack.indexOf(needle, from, Qt::CaseInsensitive);
}

} // namespace platform

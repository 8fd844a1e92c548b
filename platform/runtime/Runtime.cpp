/*
 * Converts between numbers, dates and text, and trims and compares text. The integer conversions
 * share roundHalfEven, and leadingLong, leadingDouble and isNumeric all judge what leadingNumber
 * scanned, while readLeadingNumber is a separate scanner with looser rules. formatPicture first
 * has readPicture take the format apart, then rounds on decimal digits instead of on the double.
 * Date and time reading tries fixed forms, then the system locale, then the C locale, and ends at
 * a default value rather than an error. The only state kept between calls is constant: cached C
 * locales and the default day.
 */
#include "platform/runtime/Runtime.h"

#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <limits>

namespace platform {

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Infinities and NaN
// pass through unchanged, so callers that cast the result must deal with them.
double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode; the runtime's is always
    // to nearest, so make sure of it for the call.
    const int mode = std::fegetround();
    if (mode == FE_TONEAREST) {
        return std::nearbyint(value);
    }
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    // The rounding mode belongs to the whole thread, so leaving it changed would alter later
    // arithmetic of the caller.
    std::fesetround(mode);
    return rounded;
}

// The range is tested after rounding, so 2147483647.4 still fits, while 2147483647.5 rounds to
// 2147483648 and gives nullopt.
std::optional<qint32> toLong(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = roundHalfEven(value);
    // The comparison is made in double because casting an out-of-range double to an integer is
    // undefined. Both limits of qint32 are exact in a double.
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max())) {
        return std::nullopt;
    }
    return qint32(rounded);
}

// The 16-bit counterpart of toLong. Half-even rounding shows at the edges: -32768.5 rounds to
// -32768 and fits, 32767.5 rounds to 32768 and does not.
std::optional<qint16> toInteger(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = roundHalfEven(value);
    if (rounded < double(std::numeric_limits<qint16>::min()) ||
        rounded > double(std::numeric_limits<qint16>::max())) {
        return std::nullopt;
    }
    return qint16(rounded);
}

// Clamps where toLong refuses: values beyond the range, infinities included, give the nearest
// limit.
qint32 roundToLong(double value)
{
    // NaN needs its own test, because both comparisons below are false for it and the cast would
    // then be undefined.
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

// Accepts ASCII digits only, unlike QChar::isDigit. The scanners depend on this when they narrow
// characters to bytes for the C reader.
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

// Reads the longest number at the start of the text and ignores what follows. The length counts
// from the start of the text, skipped blanks included: "  -12.5e3x" gives -12500 with length 9.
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
        // A point belongs to the number when a digit stands on either side, so "5." and ".5" are
        // read but a lone "." is not.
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
        // An exponent mark counts only with a digit behind it: "3e+" is 3 with length 1, because
        // end still points before the mark.
        if (j > expStart) {
            end = j;
        }
    }
    // The slice holds nothing but signs, ASCII digits, a point and an exponent mark, so the
    // narrowing loses nothing and strtod_l stops exactly at its end.
    const QByteArray ascii = text.mid(start, end - start).toLatin1();
    // The C locale's reader, whatever locale the program runs in.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const double value = strtod_l(ascii.constData(), nullptr, cLocale);
    result.value = value;
    result.length = end;
    // A number too large for a double, such as "1e999", is read as infinity. It keeps its length,
    // and fits tells callers that the value cannot be used.
    result.fits = std::isfinite(value);
    return result;
}

namespace {

// What a cell's value read passes over wherever it stands.
bool isPassedOver(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The digit's value in Radix, -1 when it is none.
int radixDigit(QChar c, int Radix)
{
    int digit = -1;
    if (isDigit(c)) {
        digit = c.unicode() - '0';
    } else if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
        digit = 10 + c.unicode() - 'a';
    } else if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) {
        digit = 10 + c.unicode() - 'A';
    }
    // A digit too large for the radix is no digit, so '8' ends an octal number. The initial -1
    // passes the comparison and is returned as it is.
    return digit < Radix ? digit : -1;
}

} // namespace

// Differs from leadingNumber in allowing blanks between the characters of a number, in reading &H
// and &O forms and in taking D as an exponent mark. A carriage return is not passed over and ends
// the number. "1 2 .5 x" gives 12.5 with length 6, so blanks after the last digit are not counted.
LeadingNumber readLeadingNumber(QStringView text)
{
    LeadingNumber result;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto passOver = [&] {
        while (i < n && isPassedOver(text[i])) {
            ++i;
        }
    };
    passOver();
    // The radix forms are recognised only without a sign; "-&H10" goes on to the decimal branch,
    // finds no digit there and counts as no number.
    if (i < n && text[i] == QLatin1Char('&')) {
        ++i;
        passOver();
        int radix = 0;
        if (i < n && (text[i] == QLatin1Char('H') || text[i] == QLatin1Char('h'))) {
            radix = 16;
        } else if (i < n && (text[i] == QLatin1Char('O') || text[i] == QLatin1Char('o'))) {
            radix = 8;
        }
        if (radix == 0) {
            return result;
        }
        ++i;
        passOver();
        // Gathering the value in a double avoids integer wrap-around: "&HFFFF" is 65535, and long
        // digit runs lose precision instead of overflowing early.
        double value = 0.0;
        qsizetype end = 0;
        for (int digit; i < n && (digit = radixDigit(text[i], radix)) >= 0;) {
            value = value * radix + digit;
            ++i;
            // Set before the blanks are passed over, so the length ends at the last digit. Without
            // any digit after the radix letter it stays 0.
            end = i;
            passOver();
        }
        result.value = value;
        result.length = end;
        result.fits = std::isfinite(value);
        return result;
    }
    // The number's characters without what was passed over, for the C reader.
    QByteArray ascii;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        ascii += char(text[i].unicode());
        ++i;
        passOver();
    }
    qsizetype digits = 0;
    qsizetype end = 0;
    // Advances i and end for all the digit runs of the decimal form, and returns how many digits
    // it took so that the caller can tell an empty run.
    const auto takeDigits = [&](QByteArray& into) {
        qsizetype taken = 0;
        while (i < n && isDigit(text[i])) {
            into += char(text[i].unicode());
            ++i;
            ++taken;
            end = i;
            passOver();
        }
        return taken;
    };
    digits += takeDigits(ascii);
    if (i < n && text[i] == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        // After whole digits the point itself is part of the number, as in "5.". A leading point
        // counts only once a digit follows, and takeDigits then moves end past it.
        if (digits > 0) {
            end = i;
        }
        passOver();
        digits += takeDigits(ascii);
    }
    if (digits == 0) {
        return result;
    }
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e') ||
                  text[i] == QLatin1Char('D') || text[i] == QLatin1Char('d'))) {
        const qsizetype mark = i;
        const qsizetype endBefore = end;
        // Collected apart from the number until a digit proves it an exponent. The mark is always
        // written as "e" because the C reader does not know D: "1D3" is passed on as "1e3".
        QByteArray exponent("e");
        ++i;
        passOver();
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            exponent += char(text[i].unicode());
            ++i;
            passOver();
        }
        if (takeDigits(exponent) > 0) {
            ascii += exponent;
        } else {
            i = mark;
            end = endBefore;
        }
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    result.value = strtod_l(ascii.constData(), nullptr, cLocale);
    result.length = end;
    result.fits = std::isfinite(result.value);
    return result;
}

// The whole text must be one number with nothing but blanks around it: "12 " passes, "12a" does
// not, and "1e999" fails because it does not fit.
bool isNumeric(QStringView text)
{
    const LeadingNumber number = leadingNumber(text);
    if (number.length == 0 || !number.fits) {
        return false;
    }
    for (qsizetype i = number.length; i < text.size(); ++i) {
        if (!isLeadingBlank(text[i])) {
            return false;
        }
    }
    return true;
}

// Gives nullopt for two reasons: the text overflowed a double, or the rounded value is outside
// qint32, as for "3000000000". Trailing text is no obstacle: "2.5 kg" gives 2.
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

// Writes a number the same way in every locale, without the zero before the point: 0.5 is ".5" and
// -0.25 is "-.25". Negative zero and NaN both come out as "0".
QString invariantDouble(double value)
{
    if (value == 0.0 || std::isnan(value)) {
        return QStringLiteral("0");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    }
    // The longest output has 22 characters: sign, 15 digits, point and an exponent such as E-300.
    char buffer[64];
    // Formatted under the C locale whatever the program's locale is.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = uselocale(cLocale);
    // %.15g: 15 significant digits, trailing zeros dropped, exponent form
    // below 1E-4 and from 1E+15 on.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    // uselocale changes the calling thread's locale, which must be put back or later formatting in
    // this thread would stay in the C locale.
    uselocale(previous);
    QString text = QString::fromLatin1(buffer);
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

// A locale may give its separator as a string; only its first character is used here.
QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

// A negative count of decimals is taken as 0. With one decimal and a comma, -0.04 goes from "-0.0"
// to "0.0" and then to "0,0".
QString formatFixed(double value, int decimals, QChar decimalSeparator)
{
    // QString::number writes a point in every locale, which the replacement at the end depends on.
    QString text = QString::number(value, 'f', qMax(0, decimals));
    if (text.startsWith(QLatin1Char('-'))) {
        // "-0.0" is shown as "0.0", as the number format does.
        bool allZero = true;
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

namespace {

// A picture format taken apart: the literal text around the number's
// digits and what the digits ask for.
struct Picture {
    QString prefix;
    QString suffix;
    // The fewest whole digits to show. Only '0' is counted, since '#' asks for none.
    qsizetype wholeZeros = 0;
    // Digits after the point. Here '#' counts like '0', so these places are always filled.
    qsizetype places = 0;
    bool grouped = false;
    // The value is multiplied by 100; the sign itself is kept in the literal text.
    bool percent = false;
};

// The part only moves forward, from Before through Whole and Places to After, and a part may be
// skipped. The format $#,##0.00 "kr" gives prefix "$", grouping, one whole zero, two places and
// suffix " kr".
Picture readPicture(QStringView format)
{
    enum class Part : quint8 { Before, Whole, Places, After };
    Picture picture;
    Part part = Part::Before;
    bool quoted = false;
    for (const QChar c : format) {
        // Used for quoted text only. The part can still change further down, so the later appends
        // choose the side afresh.
        QString& literal = part == Part::Before ? picture.prefix : picture.suffix;
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // A quote after the digits have begun closes the number, so any '0' or '#' behind it
            // is literal text.
            if (part != Part::Before) {
                part = Part::After;
            }
            continue;
        }
        if (quoted) {
            literal += c;
            continue;
        }
        if (c == QLatin1Char('%')) {
            picture.percent = true;
            if (part != Part::Before) {
                part = Part::After;
            }
            (part == Part::Before ? picture.prefix : picture.suffix) += c;
            continue;
        }
        const bool digit = c == QLatin1Char('#') || c == QLatin1Char('0');
        // A point can open the number as well. It passes through Whole straight to Places, so
        // ".00" asks for no whole digit.
        if (part == Part::Before && (digit || c == QLatin1Char('.'))) {
            part = Part::Whole;
        }
        if (part == Part::Whole) {
            if (c == QLatin1Char('0')) {
                ++picture.wholeZeros;
                continue;
            }
            if (c == QLatin1Char('#')) {
                continue;
            }
            // A comma anywhere among the whole digits turns on grouping in threes; its exact
            // position has no effect.
            if (c == QLatin1Char(',')) {
                picture.grouped = true;
                continue;
            }
            if (c == QLatin1Char('.')) {
                part = Part::Places;
                continue;
            }
            part = Part::After;
        } else if (part == Part::Places) {
            if (digit) {
                ++picture.places;
                continue;
            }
            part = Part::After;
        }
        (part == Part::Before ? picture.prefix : picture.suffix) += c;
    }
    return picture;
}

// Adds one to a text of decimal digits.
QString incremented(QString digits)
{
    // The carry runs leftwards through the nines: "299" becomes "300".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    // Reached when all digits were nines, so "999" becomes "1000". An empty text becomes "1",
    // which formatPicture needs to round 0.5 to no places.
    return QLatin1Char('1') + digits;
}

} // namespace

// Works on decimal digits and rounds halves away from zero, unlike roundHalfEven. For 2.675 and
// "0.00" the digits are "2" and "675...", the first dropped digit is 5, and "267" is incremented
// to "268", giving 2.68.
QString formatPicture(double value, QStringView format, QStringView decimalSeparator)
{
    if (!std::isfinite(value)) {
        return QString();
    }
    const Picture picture = readPicture(format);
    const double shown = picture.percent ? value * 100.0 : value;
    // 15 significant digits, as "d.dddddddddddddde+XX": the double's noise
    // below them (2.675 held as 2.67499...) does not decide a rounding.
    const QString scientific = QString::number(std::abs(shown), 'e', 14);
    const qsizetype mark = scientific.indexOf(QLatin1Char('e'));
    // Drops the point at index 1, leaving 15 bare digits whose decimal point is then placed by the
    // exponent.
    const QString significant = scientific.left(1) + scientific.mid(2, mark - 2);
    const qsizetype exponent = shown == 0.0 ? 0 : scientific.mid(mark + 1).toLongLong();
    QString whole;
    QString fraction;
    if (exponent >= 0) {
        // The digits up to the exponent are whole ones, padded with zeros when the number is
        // longer than 15 digits: 1e20 gets six more.
        whole = significant.left(exponent + 1);
        whole +=
            QString(std::max<qsizetype>(0, exponent + 1 - significant.size()), QLatin1Char('0'));
        fraction = significant.mid(exponent + 1);
    } else {
        // Below 1 the whole part stays empty and zeros go in front of the digits: 0.05 has
        // exponent -2 and gives the fraction "0500...".
        fraction = QString(-exponent - 1, QLatin1Char('0')) + significant;
    }
    if (fraction.size() > picture.places && fraction[picture.places] >= QLatin1Char('5')) {
        // Whole and fraction are incremented as one text so that a carry can cross the point, as
        // when 9.99 with one place becomes 10.0.
        const QString rounded = incremented(whole + fraction.left(picture.places));
        whole = rounded.left(rounded.size() - picture.places);
        fraction = rounded.right(picture.places);
    } else {
        fraction = fraction.left(picture.places);
        fraction += QString(picture.places - fraction.size(), QLatin1Char('0'));
    }
    qsizetype leading = 0;
    while (leading < whole.size() && whole[leading] == QLatin1Char('0')) {
        ++leading;
    }
    whole.remove(0, leading);
    // Tested after rounding, so -0.001 shown with two places counts as zero and loses its minus.
    const bool zero = whole.isEmpty() && std::all_of(fraction.cbegin(), fraction.cend(),
                                                     [](QChar c) { return c == QLatin1Char('0'); });
    if (whole.size() < picture.wholeZeros) {
        whole.prepend(QString(picture.wholeZeros - whole.size(), QLatin1Char('0')));
    }
    QString text;
    text.reserve(picture.prefix.size() + whole.size() * 4 / 3 + fraction.size() +
                 picture.suffix.size() + 2);
    // The minus goes before the prefix: -5 with the format "$0" is "-$5".
    if (shown < 0 && !zero) {
        text += QLatin1Char('-');
    }
    text += picture.prefix;
    // The group separator is derived from the decimal separator so that the two cannot be the same
    // for a point or a comma.
    const QChar thousands =
        decimalSeparator == QLatin1String(",") ? QLatin1Char('.') : QLatin1Char(',');
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come, so 1234567 is split before its second and fifth digits.
        // Padding zeros are grouped too: 5 in "0,000" is "0,005".
        if (picture.grouped && i > 0 && (whole.size() - i) % 3 == 0) {
            text += thousands;
        }
        text += whole[i];
    }
    if (picture.places > 0) {
        text += decimalSeparator;
        text += fraction;
    }
    text += picture.suffix;
    return text;
}

// Minutes run on past 59, so 3725 seconds are "62:05". Negative input is shown as "0:00".
QString minutesSecondsText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Hours are neither padded nor wrapped at a day: 3725 seconds are "1:02:05" and 90000 are
// "25:00:00".
QString hoursMinutesSecondsText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The trimming functions remove only the space character; tabs and line ends stay.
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

// Returns a view into the caller's text without copying, so it must not outlive that text;
// trimBlanks makes the copy.
QStringView blanksTrimmed(QStringView text)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    // The bound n > i stops a text of blanks only from being trimmed past its start; it gives an
    // empty view.
    while (n > i && text[n - 1] == QLatin1Char(' ')) {
        --n;
    }
    return text.mid(i, n - i);
}

bool equalsNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Orders by case-folded character codes, not by the sorting rules of the user's locale.
int compareNoCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

qsizetype indexOfNoCase(QStringView haystack, QStringView needle, qsizetype from)
{
    return haystack.indexOf(needle, from, Qt::CaseInsensitive);
}

} // namespace platform

namespace platform {

namespace {

// Serves as the day for a missing or unreadable date and for each bare time, so a result on this
// day does not show whether the text was readable.
const QDate kNoDate(1900, 1, 1);

// UTC has no daylight-saving jumps, so each valid time exists on each day and is kept as read.
QDateTime onDay(QDate date, QTime time)
{
    return QDateTime(date, time, QTimeZone::utc());
}

// The texts a locale writes and reads back, its own forms first.
QDate localeDate(const QLocale& locale, const QString& text)
{
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid()) {
            return date;
        }
    }
    return {};
}

QTime localeTime(const QLocale& locale, const QString& text)
{
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QTime time = locale.toTime(text, format);
        if (time.isValid()) {
            return time;
        }
    }
    return {};
}

} // namespace

// The ISO form goes first so that its meaning does not depend on the locale. Text that is empty or
// cannot be read gives kNoDate at midnight instead of an invalid value.
QDateTime dateFromText(QStringView text)
{
    const QString plain = text.trimmed().toString();
    if (plain.isEmpty()) {
        return onDay(kNoDate, QTime(0, 0));
    }
    // yyyy-MM-dd, with a time after it when one follows.
    if (plain.size() >= 10) {
        const QDate date = QDate::fromString(plain.left(10), Qt::ISODate);
        if (date.isValid()) {
            if (plain.size() == 10) {
                return onDay(date, QTime(0, 0));
            }
            const QChar between = plain.at(10);
            // When the part after the date is no readable time, the date is not taken alone; the
            // whole text goes on to the locale forms.
            if (between == u'T' || between == u' ') {
                const QString rest = plain.mid(11).trimmed();
                QTime time = QTime::fromString(rest, Qt::ISODateWithMs);
                if (!time.isValid()) {
                    time = QTime::fromString(rest, Qt::ISODate);
                }
                if (time.isValid()) {
                    return onDay(date, time);
                }
            }
        }
    }
    QDate date = localeDate(QLocale::system(), plain);
    if (!date.isValid()) {
        date = localeDate(QLocale::c(), plain);
    }
    return onDay(date.isValid() ? date : kNoDate, QTime(0, 0));
}

// Reads the clock form by hand, so it works in any locale, and leaves other forms to the locales.
// The result lies on kNoDate, at midnight when nothing could be read.
QDateTime timeFromText(QStringView text)
{
    const QString plain = text.trimmed().toString();
    // h:mm or h:mm:ss, with AM or PM after it.
    qint32 halfDay = -1;
    QString clock = plain;
    if (clock.size() > 2) {
        const QString tail = clock.right(2).toUpper();
        if (tail == QLatin1String("AM") || tail == QLatin1String("PM")) {
            // Holds the hours to add, with -1 left for a text without a marker.
            halfDay = tail == QLatin1String("PM") ? 12 : 0;
            clock = clock.left(clock.size() - 2).trimmed();
        }
    }
    const QStringList parts = clock.split(u':');
    if (parts.size() == 2 || parts.size() == 3) {
        bool readable = true;
        qint32 values[3] = {0, 0, 0};
        for (qsizetype i = 0; i < parts.size() && readable; ++i) {
            const QString& part = parts.at(i);
            // At most two digits are allowed in each part, so the conversion cannot overflow, and
            // an empty part such as in "12:" is refused.
            readable = !part.isEmpty() && part.size() <= 2 &&
                       std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
            if (readable) {
                values[i] = part.toInt();
            }
        }
        // With AM or PM the hours run from 1 to 12.
        if (readable && (halfDay < 0 || (values[0] >= 1 && values[0] <= 12))) {
            qint32 hour = values[0];
            if (halfDay >= 0) {
                // Twelve counts as hour 0 of its half day: "12:30 AM" is 0:30, "12:30 PM" is 12:30
                // and "1:05 PM" is 13:05.
                hour = hour % 12 + halfDay;
            }
            const QTime time(hour, values[1], values[2]);
            // Catches values out of range, such as "25:00" or "10:75", which then go on to the
            // locale forms.
            if (time.isValid()) {
                return onDay(kNoDate, time);
            }
        }
    }
    // Uses the trimmed text with its marker still in place, since a locale's own time form may
    // contain one.
    QTime time = localeTime(QLocale::system(), plain);
    if (!time.isValid()) {
        time = localeTime(QLocale::c(), plain);
    }
    return onDay(kNoDate, time.isValid() ? time : QTime(0, 0));
}

} // namespace platform

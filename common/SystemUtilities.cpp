#include "common/SystemUtilities.h"

#include "platform/ErrorTable.h"
#include "platform/Runtime.h"
#include "platform/SystemNames.h"
#include "platform/Waits.h"

#include <limits>

namespace common {

namespace {

constexpr qint32 kWaitSecondsStepMs = 200;

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

bool isCrLfOrBlank(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(' ');
}

bool fitsInteger(qint32 value)
{
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

} // namespace

QString ComputerName()
{
    return platform::computerName();
}

QString UserName()
{
    return platform::userName();
}

QString FormatErrorMessage(qint32 ErrorNumber)
{
    return platform::errorDescription(platform::ErrorKind::System, ErrorNumber);
}

void WaitMilliSeconds(qint32 MilliSeconds)
{
    platform::waitMilliseconds(qMax(0, MilliSeconds));
}

void WaitSeconds(qint32 Seconds)
{
    const qint64 start = platform::monotonicMilliseconds();
    const qint64 wanted = qint64(qMax(0, Seconds)) * 1000;
    do {
        WaitMilliSeconds(kWaitSecondsStepMs);
    } while (platform::monotonicMilliseconds() - start < wanted);
}

QString MinutesSeconds(qint32 Seconds)
{
    return platform::minutesSecondsText(Seconds);
}

QString HoursMinutes(qint32 Minutes)
{
    return platform::minutesSecondsText(Minutes);
}

QString HoursMinutesSeconds(qint32 Seconds)
{
    if (Seconds < 3600) {
        return platform::minutesSecondsText(Seconds);
    }
    return platform::hoursMinutesSecondsText(Seconds);
}

QDate LastDateInMonth(qint32 Month, qint32 Year)
{
    if (!fitsInteger(Month) || !fitsInteger(Year)) {
        return {};
    }
    // The first day of the month after Month, less one day. Any month past
    // December is followed by January; months below 1 roll back into the
    // earlier years.
    qint32 nextMonth = Month + 1;
    qint32 nextYear = Year;
    if (nextMonth > 12) {
        nextMonth = 1;
        ++nextYear;
    }
    const QDate firstOfNext = QDate(nextYear, 1, 1).addMonths(nextMonth - 1);
    return firstOfNext.isValid() ? firstOfNext.addDays(-1) : QDate();
}

bool IsTime(const QString& InputString, const QString& TimeDelimiter)
{
    const QString text = platform::trimBlanks(InputString);
    if (text.isEmpty() || TimeDelimiter.size() != 1) {
        return false;
    }
    const QChar delimiter = TimeDelimiter.front();
    qint32 delimiters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != delimiter) {
            continue;
        }
        if (i > 0 && text[i - 1] == delimiter) {
            return false;
        }
        ++delimiters;
    }
    return delimiters > 0 && text.front() != delimiter && text.back() != delimiter;
}

qint32 StringCountCharacters(const QString& InputString, const QString& CountCharacters,
                             bool IgnoreCase, bool RepeatAsOne)
{
    if (InputString.isEmpty() || CountCharacters.isEmpty()) {
        return 0;
    }
    const QString text = IgnoreCase ? InputString.toUpper() : InputString;
    const QString wanted = IgnoreCase ? CountCharacters.toUpper() : CountCharacters;
    qint32 count = 0;
    for (const QChar c : wanted) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == c && !(RepeatAsOne && i > 0 && text[i - 1] == c)) {
                ++count;
            }
        }
    }
    return count;
}

QString TrimCrLf(const QString& text, Variant variant)
{
    const auto trimmed = variant == Variant::WebHelp ? isCrLfOrBlank : isControlOrBlank;
    const QString blanksGone = platform::trimBlanks(text);
    qsizetype begin = 0;
    qsizetype end = blanksGone.size();
    while (begin < end && trimmed(blanksGone[begin])) {
        ++begin;
    }
    while (end > begin && trimmed(blanksGone[end - 1])) {
        --end;
    }
    return blanksGone.mid(begin, end - begin);
}

} // namespace common

/*
 * Thin wrappers over the platform layer stand beside small text and date helpers that work on
 * their arguments alone. Registry reads go from QueryValue, which resolves the root and opens the
 * key, to QueryValueCore, which reads one value and converts it by its stored type. Program
 * launching has two routes: ProgramCallSetup builds a command text that ProgramExecute splits
 * again, while LoadURL looks up the handler and passes a ready argument list to the platform. No
 * state is kept between calls.
 */
#include "common/SystemUtilities.h"

#include "platform/files/DesktopHandlers.h"
#include "platform/runtime/ErrorTable.h"
#include "platform/runtime/Processes.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemNames.h"
#include "platform/runtime/Waits.h"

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

// The range of a signed 16-bit number, -32768 to 32767. LastDateInMonth relies on it so that its
// month and year arithmetic cannot overflow.
bool fitsInteger(qint32 value)
{
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

const QString kFilePlaceholder = QStringLiteral("%1");

// The arguments of ProgramCall with FilePath in place of its first "%1", or
// after them. The path stays one argument whatever it holds. Empty when there
// is no program to start.
QStringList programArguments(const QString& ProgramCall, const QString& FilePath)
{
    // The call is split before the path goes in, so blanks or quotes in the path cannot break it
    // into several arguments.
    QStringList arguments = platform::splitCommandLine(ProgramCall);
    // A placeholder in the program's own position is refused, since the file itself would
    // otherwise be started as the program.
    if (arguments.isEmpty() || arguments.front().contains(kFilePlaceholder)) {
        return {};
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const qsizetype at = arguments[i].indexOf(kFilePlaceholder);
        if (at >= 0) {
            // The placeholder may be part of an argument: "--open=%1" with "a b.html" becomes the
            // one argument "--open=a b.html". Returning here leaves later placeholders as they
            // are, and a "%1" inside the path is not replaced again.
            arguments[i].replace(at, kFilePlaceholder.size(), FilePath);
            return arguments;
        }
    }
    arguments.append(FilePath);
    return arguments;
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
    // Widened to 64 bits before the multiplication: from 2147484 seconds on, the milliseconds no
    // longer fit 32 bits.
    const qint64 wanted = qint64(qMax(0, Seconds)) * 1000;
    // Elapsed time is measured rather than steps counted, because events handled during a step can
    // make it last longer than 200 ms.
    do {
        WaitMilliSeconds(kWaitSecondsStepMs);
    } while (platform::monotonicMilliseconds() - start < wanted);
}

QString MinutesSeconds(qint32 Seconds)
{
    return platform::minutesSecondsText(Seconds);
}

// Minutes and hours relate as seconds and minutes do, so the same formatter serves: 90 minutes
// give "1:30", just as 90 seconds do.
QString HoursMinutes(qint32 Minutes)
{
    return platform::minutesSecondsText(Minutes);
}

QString HoursMinutesSeconds(qint32 Seconds)
{
    // 3599 still gives "59:59"; 3600 is the first count shown with hours, "1:00:00". Negative
    // counts take this branch too.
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
    // Starting from January lets addMonths handle months below 1. Month 2 of 2024 goes to 1 March
    // and back to 29 February; month -1 of 2024 makes nextMonth 0, so it goes to 1 December 2023
    // and back to 30 November.
    const QDate firstOfNext = QDate(nextYear, 1, 1).addMonths(nextMonth - 1);
    // QDate has no year 0, so a first day that falls on such a year is invalid and gives an
    // invalid result.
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
        // Two delimiters in a row mean an empty field, as in "1::30". Empty fields at either end
        // are caught by the final test.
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
    // A character listed twice in CountCharacters is counted twice: "aa" against "banana" gives 6.
    for (const QChar c : wanted) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Only the first character of a run passes with RepeatAsOne: "-" in "a--b-" counts 2
            // instead of 3.
            if (text[i] == c && !(RepeatAsOne && i > 0 && text[i - 1] == c)) {
                ++count;
            }
        }
    }
    return count;
}

// The result points into the caller's text and must not outlive it. For a blank, a tab, CR LF and
// "abc", the register variant keeps "abc", while the web-help variant stops at the tab and keeps
// everything after the blank.
QStringView TrimCrLfView(QStringView text, Variant variant)
{
    const auto trimmed = variant == Variant::WebHelp ? isCrLfOrBlank : isControlOrBlank;
    const QStringView blanksGone = platform::blanksTrimmed(text);
    qsizetype begin = 0;
    qsizetype end = blanksGone.size();
    while (begin < end && trimmed(blanksGone[begin])) {
        ++begin;
    }
    while (end > begin && trimmed(blanksGone[end - 1])) {
        --end;
    }
    return blanksGone.sliced(begin, end - begin);
}

QString TrimCrLf(const QString& text, Variant variant)
{
    const QStringView kept = TrimCrLfView(text, variant);
    // A text with nothing to trim is handed back shared: whole pages pass
    // through here.
    if (kept.size() == text.size()) {
        return text;
    }
    return kept.toString();
}

QVariant QueryValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName)
{
    platform::RegistryHive hive = platform::RegistryHive::CurrentUser;
    QString keyPath;
    if (!platform::registryRootKeyPath(KeyArea, KeyName, hive, keyPath)) {
        return QString();
    }
    platform::RegistryKey key;
    key.open(hive, keyPath);
    // Read also when the open failed: the closed key's error is the status.
    QVariant value;
    qint32 status = 0;
    QueryValueCore(key, ValueName, value, status);
    key.close();
    return status == 0 ? value : QVariant(QString());
}

// On any status other than 0, value is left as it was, so callers must check status first. A text
// without a NUL stays whole, because indexOf then gives -1 and left(-1) returns the entire string.
void QueryValueCore(const platform::RegistryKey& key, const QString& ValueName, QVariant& value,
                    qint32& status)
{
    platform::RegistryValue stored;
    const platform::Status read = key.queryValue(ValueName, stored);
    status = read.number;
    if (!read) {
        return;
    }
    // A string ends at its first NUL, as the original's buffers did.
    const QString text = stored.text.left(stored.text.indexOf(QChar(0)));
    switch (stored.type) {
    case platform::RegString:
        value = text;
        break;
    case platform::RegExpandString:
        value = platform::expandEnvironmentStrings(text);
        break;
    case platform::RegDWord:
        // The unsigned number is taken over as signed: 0xFFFFFFFF becomes -1.
        value = qint32(stored.dword);
        break;
    default:
        status = -1;
    }
}

bool QueryProgramForExtension(const QString& Extension, QString& ProgramName, QString& ProgramCall)
{
    // Cleared first, so a failed lookup never leaves an earlier program's name or call behind.
    ProgramName.clear();
    ProgramCall.clear();
    const QString extension =
        Extension.startsWith(QLatin1Char('.')) ? Extension : QLatin1Char('.') + Extension;
    const std::optional<platform::DesktopHandler> handler =
        platform::defaultHandlerForExtension(extension);
    if (!handler) {
        return false;
    }
    ProgramName = handler->name;
    ProgramCall = handler->call;
    return true;
}

// With "view %1 -x" and "/tmp/a b" the result is: view "/tmp/a b" -x. The quotes keep the path
// together when ProgramExecute splits the text.
QString ProgramCallSetup(const QString& ProgramCall, const QString& FilePath)
{
    const QString quoted = QLatin1Char('"') + FilePath + QLatin1Char('"');
    const qsizetype at = ProgramCall.indexOf(kFilePlaceholder);
    if (at < 0) {
        return ProgramCall + QLatin1Char(' ') + quoted;
    }
    return ProgramCall.left(at) + quoted + ProgramCall.mid(at + kFilePlaceholder.size());
}

bool ProgramExecute(const QString& ProgramCommand)
{
    return platform::startProgram(platform::splitCommandLine(ProgramCommand));
}

bool LoadURL(const QString& URL, QString& ErrorMessage)
{
    const QString url = platform::trimBlanks(URL);
    if (url.isEmpty()) {
        ErrorMessage = QStringLiteral("No URL to Open.");
        return false;
    }
    QString programName;
    QString programCall;
    // ".htm" is asked for only when ".html" has no handler.
    if (!QueryProgramForExtension(QStringLiteral(".html"), programName, programCall) &&
        !QueryProgramForExtension(QStringLiteral(".htm"), programName, programCall)) {
        ErrorMessage =
            QStringLiteral("Can't Find Browser to Open URL [") + url + QStringLiteral("].");
        return false;
    }
    // Not through a command text: an address with quotes or blanks in it
    // must stay one argument.
    if (!platform::startProgram(programArguments(programCall, url))) {
        ErrorMessage =
            QStringLiteral("Can't Open Browser using URL [") + url + QStringLiteral("].");
        return false;
    }
    return true;
}

} // namespace common

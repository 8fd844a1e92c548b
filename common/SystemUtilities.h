#pragma once

#include "common/Variant.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace platform {
class RegistryKey;
}

// The small system services of the base library: names, error texts, waits,
// duration texts, text tests and trims, registry reads and program launching.
namespace common {

// Names of this computer and of the logged-on user; "" when unknown.
QString ComputerName();
QString UserName();

// The system's text for a system error number, "Error Number = n" when it has
// none, "" for 0.
QString FormatErrorMessage(qint32 ErrorNumber);

// Waits that keep the program alive: timers, events and input are handled
// while they run, so they may be re-entered. Negative counts wait 0.
void WaitMilliSeconds(qint32 MilliSeconds);
// Ends in steps of 200 ms once Seconds have gone by; WaitSeconds(0) waits one step.
void WaitSeconds(qint32 Seconds);

// Duration texts: "m:ss", "h:mm" and "m:ss" or "h:mm:ss"; "0:00" for 0 and for
// negative counts.
QString MinutesSeconds(qint32 Seconds);
QString HoursMinutes(qint32 Minutes);
QString HoursMinutesSeconds(qint32 Seconds);

// The last day of a month. Any Month from 12 on gives December's; a Month
// below 1 rolls back into the earlier years. Invalid when Month or Year does
// not fit 16 bits.
QDate LastDateInMonth(qint32 Month, qint32 Year);

// True for a text of fields split by single TimeDelimiter characters ("1:30",
// "10:20:30"); the fields are not checked otherwise.
bool IsTime(const QString& InputString, const QString& TimeDelimiter = QStringLiteral(":"));

// How often the characters of CountCharacters occur in InputString, each one
// counted on its own; with RepeatAsOne a run of one character counts once.
qint32 StringCountCharacters(const QString& InputString, const QString& CountCharacters,
                             bool IgnoreCase = false, bool RepeatAsOne = false);

// Blanks removed at both ends, then every control character (codes 0 to 32);
// the web-help copy removes only CR, LF and blanks there and keeps tabs.
QString TrimCrLf(const QString& text, Variant variant = Variant::Register);
// The part of the text that TrimCrLf keeps, without a copy.
QStringView TrimCrLfView(QStringView text, Variant variant = Variant::Register);

// A value of the registry: a string as stored, an expandable string with its
// %VAR% expanded, a number as a Long; "" for anything else, a missing key or
// value, or a failed read. KeyArea is a platform::RegistryRootKey (the classes
// root is HKEY_LOCAL_MACHINE's "SOFTWARE\Classes").
QVariant QueryValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName);
// The read of one value of an open key; status 0 on success, -1 for a kind
// QueryValue does not give, else the system's error number.
void QueryValueCore(const platform::RegistryKey& key, const QString& ValueName, QVariant& value,
                    qint32& status);

// The desktop's default program for an extension ("html" or ".html"): its
// name and its call, with "%1" where the file goes. False when there is none.
bool QueryProgramForExtension(const QString& Extension, QString& ProgramName, QString& ProgramCall);

// The command text for a file: "%1" in ProgramCall (the first one) replaced
// by the quoted path, or the quoted path appended.
QString ProgramCallSetup(const QString& ProgramCall, const QString& FilePath);

// Starts a command text, split quote-aware, without a shell.
bool ProgramExecute(const QString& ProgramCommand);

// Opens an address in the desktop's program for ".html" (".htm"); the address
// is handed over as one argument. ErrorMessage is set on a failure only.
bool LoadURL(const QString& URL, QString& ErrorMessage);

} // namespace common

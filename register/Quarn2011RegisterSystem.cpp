/*
 * Collects small system helpers as members of the control: machine and user names, waiting, time
 * formatting, text checks, registry queries and starting programs. The members are plain forwards
 * to common and use no fields of the control, so results depend on the arguments and the system
 * alone.
 */
#include "register/Quarn2011Register.h"

#include "common/SystemUtilities.h"

#include <QDate>

QString Quarn2011Register::ComputerName() {
    return common::ComputerName();
}

QString Quarn2011Register::UserName() {
    return common::UserName();
}

QString Quarn2011Register::FormatErrorMessage(qint32 ErrorNumber) {
    return common::FormatErrorMessage(ErrorNumber);
}

void Quarn2011Register::WaitMilliSeconds(qint32 MilliSeconds) {
    common::WaitMilliSeconds(MilliSeconds);
}

void Quarn2011Register::WaitSeconds(qint32 Seconds) {
    common::WaitSeconds(Seconds);
}

// The argument counts seconds here and in HoursMinutesSeconds, but minutes in HoursMinutes. A
// value of 90 thus stands for a different length of time depending on the member called.
QString Quarn2011Register::MinutesSeconds(qint32 Seconds) {
    return common::MinutesSeconds(Seconds);
}

QString Quarn2011Register::HoursMinutes(qint32 Minutes) {
    return common::HoursMinutes(Minutes);
}

QString Quarn2011Register::HoursMinutesSeconds(qint32 Seconds) {
    return common::HoursMinutesSeconds(Seconds);
}

// Month comes before Year, the opposite of the QDate constructor, so February 2024 is passed as 2,
// 2024.
QDate Quarn2011Register::LastDateInMonth(qint32 Month, qint32 Year) {
    return common::LastDateInMonth(Month, Year);
}

bool Quarn2011Register::IsTime(const QString& InputString, const QString& TimeDelimiter) {
    return common::IsTime(InputString, TimeDelimiter);
}

qint32 Quarn2011Register::StringCountCharacters(const QString& InputString,
                                                const QString& CountCharacters, bool IgnoreCase,
                                                bool RepeatAsOne) {
    return common::StringCountCharacters(InputString, CountCharacters, IgnoreCase, RepeatAsOne);
}

QString Quarn2011Register::TrimCrLf(const QString& InputString) {
    return common::TrimCrLf(InputString);
}

QVariant Quarn2011Register::QueryValue(qint32 KeyArea, const QString& KeyName,
                                       const QString& ValueName) {
    return common::QueryValue(KeyArea, KeyName, ValueName);
}

// ProgramName and ProgramCall are outputs. Inside this member the parameter hides the control's
// own ProgramName().
bool Quarn2011Register::QueryProgramForExtension(const QString& Extension, QString& ProgramName,
                                                 QString& ProgramCall) {
    return common::QueryProgramForExtension(Extension, ProgramName, ProgramCall);
}

// Combines a call text, such as the ProgramCall from QueryProgramForExtension, with a file path;
// the resulting string can go to ProgramExecute.
QString Quarn2011Register::ProgramCallSetup(const QString& ProgramCall, const QString& FilePath) {
    return common::ProgramCallSetup(ProgramCall, FilePath);
}

// Reports only a bool, whereas LoadURL also fills an ErrorMessage.
bool Quarn2011Register::ProgramExecute(const QString& ProgramCommand) {
    return common::ProgramExecute(ProgramCommand);
}

bool Quarn2011Register::LoadURL(const QString& URL, QString& ErrorMessage) {
    return common::LoadURL(URL, ErrorMessage);
}

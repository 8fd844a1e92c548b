// The base operations of the web-help control, as its helper module carries
// them.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/SettingsStore.h"
#include "platform/forms/Form.h"
#include "webhelp/lib/Quarn2011WebHelpFTP.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QListWidget>
#include <QVariant>

namespace Subs = Quarn2011WebHelpHelperSubs;

namespace {

// The form that hosts the control, when it is one of the system's forms.
platform::Form* hostForm(const QWidget& control)
{
    // window() gives the window that encloses the control, or the control itself when it has no
    // parent. The cast yields null if that widget is not a platform::Form, so ShowQuarnAboutBox
    // can hand a null owner to its helper.
    return qobject_cast<platform::Form*>(control.window());
}

} // namespace

// This and the methods that follow share their names with the helpers they forward to. The Subs::
// qualifier is therefore essential: an unqualified call would find the member first and recurse
// without end. Arguments pass through unchecked, so the helper alone decides what an empty string
// gives.
QString Quarn2011WebHelp::AddMissingBackslash(const QString& InputString)
{
    return Subs::AddMissingBackslash(InputString);
}

QString Quarn2011WebHelp::AddMissingSlash(const QString& InputString)
{
    return Subs::AddMissingSlash(InputString);
}

QString Quarn2011WebHelp::RemoveLastBackslash(const QString& InputString)
{
    return Subs::RemoveLastBackslash(InputString);
}

QString Quarn2011WebHelp::RemoveLastSlash(const QString& InputString)
{
    return Subs::RemoveLastSlash(InputString);
}

// The directory comes first here, while FilePathSimplify takes it second. Both arguments are
// strings, so the compiler accepts them in either order.
QString Quarn2011WebHelp::BuildPath(const QString& Directory, const QString& FilePath)
{
    return Subs::BuildPath(Directory, FilePath);
}

QString Quarn2011WebHelp::FileDirectory(const QString& FilePath)
{
    return Subs::FileDirectory(FilePath);
}

QString Quarn2011WebHelp::FileName(const QString& FilePath)
{
    return Subs::FileName(FilePath);
}

QString Quarn2011WebHelp::FileNameOnly(const QString& FilePath)
{
    return Subs::FileNameOnly(FilePath);
}

QString Quarn2011WebHelp::FileExtension(const QString& FilePath)
{
    return Subs::FileExtension(FilePath);
}

// Path first, then directory, the reverse of BuildPath.
QString Quarn2011WebHelp::FilePathSimplify(const QString& FilePath, const QString& Directory)
{
    return Subs::FilePathSimplify(FilePath, Directory);
}

// The four limits are all qint32, so a swapped pair would compile without complaint. Keep the
// order of maximum length, kept start, leading slashes and trailing slashes the same here and in
// the helper.
QString Quarn2011WebHelp::FilePathShorten(const QString& FilePath, const QString& Delimiter,
                                          qint32 MaxLength, qint32 StartKeep, qint32 SlashesStart,
                                          qint32 SlashesEnd)
{
    return Subs::FilePathShorten(FilePath, Delimiter, MaxLength, StartKeep, SlashesStart,
                                 SlashesEnd);
}

bool Quarn2011WebHelp::FileExists(const QString& FilePath)
{
    return Subs::FileExists(FilePath);
}

bool Quarn2011WebHelp::DirectoryExists(const QString& Directory)
{
    return Subs::DirectoryExists(Directory);
}

// The bool carries the outcome and ErrorMessage is the caller's own string, passed by reference so
// the helper can fill it. The directory, kill and WriteFile methods share this shape.
bool Quarn2011WebHelp::DirectoryChange(const QString& Directory, QString& ErrorMessage)
{
    return Subs::DirectoryChange(Directory, ErrorMessage);
}

bool Quarn2011WebHelp::DirectoryMake(const QString& Directory, QString& ErrorMessage)
{
    return Subs::DirectoryMake(Directory, ErrorMessage);
}

bool Quarn2011WebHelp::KillFile(const QString& FilePath, QString& ErrorMessage)
{
    return Subs::KillFile(FilePath, ErrorMessage);
}

// Unlike KillFile, this takes two switches, and they reach the helper unchanged. They are
// neighbouring bools, so mind their order at the call.
bool Quarn2011WebHelp::KillFiles(const QString& FilePath, QString& ErrorMessage,
                                 bool NotExistError, bool ClearAttributes)
{
    return Subs::KillFiles(FilePath, ErrorMessage, NotExistError, ClearAttributes);
}

bool Quarn2011WebHelp::KillTempFiles(const QString& TempTag, QString& ErrorMessage)
{
    return Subs::KillTempFiles(TempTag, ErrorMessage);
}

QString Quarn2011WebHelp::WinTempPath()
{
    return Subs::WinTempPath();
}

QString Quarn2011WebHelp::WinTempFile(const QString& TempTag, const QString& DefaultFile)
{
    return Subs::WinTempFile(TempTag, DefaultFile);
}

QString Quarn2011WebHelp::ErrorMessageDoesNotExist(const QString& argMessage,
                                                   const QString& argFile)
{
    return Subs::ErrorMessageDoesNotExist(argMessage, argFile);
}

QString Quarn2011WebHelp::ErrorMessageNotDefined(const QString& argMessage)
{
    return Subs::ErrorMessageNotDefined(argMessage);
}

// The path stands between the two message parts in the argument list, and all three are strings,
// so their order matters.
QString Quarn2011WebHelp::ErrorMessageShortenFile(const QString& Message1, const QString& FilePath,
                                                  const QString& Message2)
{
    return Subs::ErrorMessageShortenFile(Message1, FilePath, Message2);
}

QString Quarn2011WebHelp::FormatErrorMessage(qint32 ErrorNumber)
{
    return Subs::FormatErrorMessage(ErrorNumber);
}

// Same type as WaitSeconds but another unit: a two second wait is 2000 here and 2 there.
void Quarn2011WebHelp::WaitMilliSeconds(qint32 MilliSeconds)
{
    Subs::WaitMilliSeconds(MilliSeconds);
}

void Quarn2011WebHelp::WaitSeconds(qint32 Seconds)
{
    Subs::WaitSeconds(Seconds);
}

// Takes seconds, as HoursMinutesSeconds does, whereas HoursMinutes takes minutes. An hour and a
// half is thus 5400 for this method and 90 for HoursMinutes.
QString Quarn2011WebHelp::MinutesSeconds(qint32 Seconds)
{
    return Subs::MinutesSeconds(Seconds);
}

QString Quarn2011WebHelp::HoursMinutes(qint32 Minutes)
{
    return Subs::HoursMinutes(Minutes);
}

QString Quarn2011WebHelp::HoursMinutesSeconds(qint32 Seconds)
{
    return Subs::HoursMinutesSeconds(Seconds);
}

bool Quarn2011WebHelp::IsTime(const QString& InputString, const QString& TimeDelimiter)
{
    return Subs::IsTime(InputString, TimeDelimiter);
}

QString Quarn2011WebHelp::TrimCrLf(const QString& InputString)
{
    return Subs::TrimCrLf(InputString);
}

// This one goes to the FTP helper instead of Subs. The result is a string and not a bool, and
// ConnectFlags is a reference through which the helper can hand back a second value.
QString Quarn2011WebHelp::IsConnected(qint32& ConnectFlags)
{
    return Quarn2011WebHelpFTP::IsConnected(ConnectFlags);
}

// Takes its key area and key name from the caller and goes straight to Subs, so RegistryApp()
// plays no part here, unlike in the Registry methods further down.
QVariant Quarn2011WebHelp::QueryValue(qint32 KeyArea, const QString& KeyName,
                                      const QString& ValueName)
{
    return Subs::QueryValue(KeyArea, KeyName, ValueName);
}

// There is no error parameter as in WriteFile; the helper gets the member m_LastFileError instead.
// That member is shared by all reads through this object, so look at it before the next ReadFile.
QString Quarn2011WebHelp::ReadFile(const QString& FilePath)
{
    return Subs::ReadFile(FilePath, 0, m_LastFileError);
}

bool Quarn2011WebHelp::WriteFile(const QString& FilePath, const QString& Output,
                                 QString& ErrorMessage)
{
    return Subs::WriteFile(FilePath, Output, ErrorMessage);
}

void Quarn2011WebHelp::AdjustFormPosition(platform::Form& FormToAdjust)
{
    Subs::AdjustFormPosition(FormToAdjust);
}

void Quarn2011WebHelp::AlignLabel(QWidget* LabelToAlign, QWidget* AnchorControl, bool AlignRight)
{
    Subs::AlignLabel(LabelToAlign, AnchorControl, AlignRight);
}

// DialogPosition adds this height when it has to work out a place itself, so a change here also
// moves the dialogs.
qint32 Quarn2011WebHelp::CaptionHeight()
{
    return Subs::CaptionHeight();
}

qint32 Quarn2011WebHelp::DialogWidth()
{
    return Subs::DialogWidth();
}

qint32 Quarn2011WebHelp::SizableWidth()
{
    return Subs::SizableWidth();
}

// Also used by DialogPosition, but only when the control's form has a menu.
qint32 Quarn2011WebHelp::MenuHeight()
{
    return Subs::MenuHeight();
}

qint32 Quarn2011WebHelp::FormMarginX()
{
    return Subs::FormMarginX();
}

qint32 Quarn2011WebHelp::FormMarginY()
{
    return Subs::FormMarginY();
}

qint32 Quarn2011WebHelp::ScreenLeft()
{
    return Subs::ScreenLeft();
}

qint32 Quarn2011WebHelp::ScreenTop()
{
    return Subs::ScreenTop();
}

qint32 Quarn2011WebHelp::ScreenWidth()
{
    return Subs::ScreenWidth();
}

qint32 Quarn2011WebHelp::ScreenHeight()
{
    return Subs::ScreenHeight();
}

// ColumnWidths is a non-const reference, so the helper works on the caller's own list and can
// change it. Pass a copy if the original widths are still needed.
void Quarn2011WebHelp::ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns,
                                              QList<qint32>& ColumnWidths, bool CalculateWidths,
                                              qint32 ColumnSpace)
{
    Subs::ListBoxTabPositionsSet(ListObject, Columns, ColumnWidths, CalculateWidths, ColumnSpace);
}

// The version numbers and the position are all qint32, and Top comes before Left, as in
// DialogPosition.
void Quarn2011WebHelp::ShowQuarnAboutBox(const QString& Program, qint32 AppMajor, qint32 AppMinor,
                                         qint32 AppRevision, const QString& CreationDate,
                                         const QString& Description, const QString& Disclaimer,
                                         qint32 Top, qint32 Left)
{
    // The owner is looked up anew at each call, so a control that has moved to another window
    // passes its current form, or null if that window is not a platform::Form.
    Subs::ShowQuarnAboutBox(hostForm(*this), Program, AppMajor, AppMinor, AppRevision,
                            CreationDate, Description, Disclaimer, Top, Left);
}

// ProgramName() is read at the time of the call, here and in the three message methods that
// follow, so a changed name shows from the next message on.
void Quarn2011WebHelp::MessageError(const QString& ErrorMessage)
{
    Subs::MessageError(ProgramName(), ErrorMessage);
}

void Quarn2011WebHelp::MessageInfo(const QString& ErrorMessage)
{
    Subs::MessageInfo(ProgramName(), ErrorMessage);
}

void Quarn2011WebHelp::MessageWarn(const QString& ErrorMessage)
{
    Subs::MessageWarn(ProgramName(), ErrorMessage);
}

// The helper's answer comes back as a plain number, so the caller must compare it with the values
// that belong to the Buttons it asked for.
qint32 Quarn2011WebHelp::MessageQuery(const QString& ErrorMessage, qint32 Buttons)
{
    return Subs::MessageQuery(ProgramName(), ErrorMessage, Buttons);
}

// Builds a new store for each call from the current RegistryApp() and keeps none. If that name
// changes between a save and a read, the two go to stores made for different names.
common::SettingsStore Quarn2011WebHelp::settingsStore() const
{
    return common::SettingsStore::forWebHelp(RegistryApp());
}

// Default goes along to the store, which settles when it applies. The typed variants differ only
// in the type of the default and the result.
QString Quarn2011WebHelp::RegistryGetSetting(const QString& Section, const QString& Key,
                                             const QString& Default)
{
    return settingsStore().RegistryGetSetting(Section, Key, Default);
}

qint32 Quarn2011WebHelp::RegistryGetSettingLong(const QString& Section, const QString& Key,
                                                qint32 Default)
{
    return settingsStore().RegistryGetSettingLong(Section, Key, Default);
}

bool Quarn2011WebHelp::RegistryGetSettingBoolean(const QString& Section, const QString& Key,
                                                 bool Default)
{
    return settingsStore().RegistryGetSettingBoolean(Section, Key, Default);
}

double Quarn2011WebHelp::RegistryGetSettingDouble(const QString& Section, const QString& Key,
                                                  double Default)
{
    return settingsStore().RegistryGetSettingDouble(Section, Key, Default);
}

// The save methods return nothing, so a caller learns of no failure through them. Save and read a
// value with the matching pair, such as RegistrySaveSettingLong with RegistryGetSettingLong.
void Quarn2011WebHelp::RegistrySaveSetting(const QString& Section, const QString& Key,
                                           const QString& Value)
{
    settingsStore().RegistrySaveSetting(Section, Key, Value);
}

void Quarn2011WebHelp::RegistrySaveSettingLong(const QString& Section, const QString& Key,
                                               qint32 Value)
{
    settingsStore().RegistrySaveSettingLong(Section, Key, Value);
}

void Quarn2011WebHelp::RegistrySaveSettingBoolean(const QString& Section, const QString& Key,
                                                  bool Value)
{
    settingsStore().RegistrySaveSettingBoolean(Section, Key, Value);
}

void Quarn2011WebHelp::RegistrySaveSettingDouble(const QString& Section, const QString& Key,
                                                 double Value)
{
    settingsStore().RegistrySaveSettingDouble(Section, Key, Value);
}

void Quarn2011WebHelp::RegistryDeleteKey(const QString& Section, const QString& Key)
{
    settingsStore().RegistryDeleteKey(Section, Key);
}

// Takes no key, so it addresses the section as a whole; use RegistryDeleteKey for a single entry.
void Quarn2011WebHelp::RegistryDeleteSection(const QString& Section)
{
    settingsStore().RegistryDeleteSection(Section);
}

#pragma once

#include "common/FormMetrics.h"
#include "common/MessageBoxes.h"
#include "common/Paths.h"
#include "common/SystemUtilities.h"
#include "common/TextFiles.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <functional>

class QListWidget;
class QWidget;

namespace platform {
class Form;
class RegistryKey;
class StringTable;
class SystemInformation;
} // namespace platform

// Helper procedures of the web-help control library: the base operations as
// this library carries them, the small procedures that its control and its
// dialog forms share, web addresses, local paths behind links and "file:"
// addresses, file extensions, renaming, the guarded file writer of the
// library's page, CSV and editor writers, three small text normalisers, the
// HTML writers of anchors, images, links and zero values, and the
// system-information reference that the forms and window-metric operations
// share.
//
// Code of the library calls these, never the base library directly, so that
// the web-help behaviour (whole paths and trimmed messages in the error
// texts, TrimCrLf keeping tabs, its own default file filter) holds everywhere
// in it.
//
// Everything runs with errors passed over: a step that fails leaves the
// result at its initial value (false or "") unless an ErrorMessage says more.
// ErrorMessage outputs are emptied on entry and stay empty on success.
namespace Quarn2011WebHelpHelperSubs {

// The system-information control that the window-metric operations ask for
// the work area: one reference per thread, shared by every control on it.
// Each control's initialisation points it at its own control, so it holds the
// most recently initialised one; null once that control is gone.
platform::SystemInformation* SysInfo();
void setSysInfo(platform::SystemInformation* control);

// Paths, files, directories and temporary files.
using common::AddMissingBackslash;
using common::AddMissingSlash;
using common::BuildPath;
using common::DirectoryChange;
using common::DirectoryExists;
using common::ErrorMessageShortenFile;
using common::FileDirectory;
using common::FileExists;
using common::FileExtension;
using common::FileName;
using common::FileNameOnly;
using common::FilePathShorten;
using common::FilePathSimplify;
using common::RemoveLastBackslash;
using common::RemoveLastSlash;
using common::WinTempFile;
using common::WinTempPath;
// Takes "\" as a separator too.
bool DirectoryMake(const QString& Directory, QString& ErrorMessage);
bool KillFile(const QString& FilePath, QString& ErrorMessage);
// KillFile's tests and texts without deleting anything.
bool KillFileCheck(const QString& FilePath, QString& ErrorMessage);
bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError = true,
               bool ClearAttributes = true);
bool KillTempFiles(const QString& TempTag, QString& ErrorMessage);
// argMessage trimmed; the path inserted whole.
QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile);
QString ErrorMessageNotDefined(const QString& argMessage);

// System, time and text.
using common::FormatErrorMessage;
using common::HoursMinutes;
using common::HoursMinutesSeconds;
using common::IsTime;
using common::MinutesSeconds;
using common::QueryValue;
using common::QueryValueCore;
using common::StringCountCharacters;
using common::WaitMilliSeconds;
using common::WaitSeconds;
// Blanks, CR and LF off both ends; tabs and other control characters stay.
QString TrimCrLf(const QString& InputString);
// The part of the text that TrimCrLf keeps, without a copy.
QStringView TrimCrLfView(QStringView InputString);

// Whole text files. ReadFile keeps the first MaxCharacters characters when
// that is above 0 (0 reads all); ErrorMessage is "" or the error's text.
QString ReadFile(const QString& FilePath, qint32 MaxCharacters, QString& ErrorMessage);
using common::FileHoldsText;
using common::WriteFile;

// Form metrics and layout.
using common::AdjustFormPosition;
using common::AlignLabel;
using common::CaptionHeight;
using common::DialogWidth;
using common::FormMarginX;
using common::FormMarginY;
using common::MenuHeight;
using common::ScreenHeight;
using common::ScreenLeft;
using common::ScreenTop;
using common::ScreenWidth;
using common::SizableWidth;

// Message boxes, captioned with the calling control's ProgramName.
using common::MessageError;
using common::MessageInfo;
using common::MessageQuery;
using common::MessageWarn;

// The library's filter list for file dialogs whose caller gives none.
inline constexpr char DefaultFileFilter[] =
    "All Files|*.*|Access Files (*.mdb)|*.mdb|CSV FIles (*.csv)|*.csv|dBase Files (*.dbf)|*.dbf|"
    "Excel Files (*.xls)|*.xls|Graphic Files|*.bmp; *.gif; *.ico; *.jpeg; *.jpg; *.png; *.wmf|"
    "HTML Files|*.html; *.htm; *.shtml; *.chm|PDF Files (*.pdf)|*.pdf|"
    "PowerPoint Files (*.ppt, *.pps)|*.ppt; *.pps|Text Files (*.txt)|*.txt|"
    "Word Documents (*.doc)|*.doc";
QString DialogDefaultFilter();

// The file dialogs on a hidden frmQuarn2011BaseDialog at Top and Left
// (twips) with the icon: the chosen path, "" when the user cancelled. An
// empty Filter offers DefaultFileFilter. The start folder is InitDir when
// given, else the folder of FileName, else (FileName empty) DirectoryRun.
QString DialogFileOpen(const QIcon& Icon, const QString& Filter, qint32 Top, qint32 Left,
                       const QString& DirectoryRun, const QString& FileName,
                       const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                       qint32 FilterIndex);
QString DialogFileSave(const QIcon& Icon, const QString& Filter, qint32 Top, qint32 Left,
                       const QString& DirectoryRun, const QString& FileName,
                       const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                       qint32 FilterIndex);

// The colour dialog on a hidden frmQuarn2011BaseDialog at top and left
// (twips): the chosen colour, red in the lowest byte; -1 when cancelled.
qint32 DialogColour(const QIcon& icon, qint32 top, qint32 left);

// The library's about box, frmQuarn2011BaseAbout, shown modally; `host` is
// the form that hosts the calling control (its icon and position are used).
void ShowQuarnAboutBox(const platform::Form* host, const QString& Program, qint32 AppMajor,
                       qint32 AppMinor, qint32 AppRevision, const QString& CreationDate,
                       const QString& Description = QString(),
                       const QString& Disclaimer = QString(), qint32 Top = -1, qint32 Left = -1);

// Tab stops of a list of TAB-separated columns, measured on a hidden
// frmQuarn2011BaseDialog in the list's font.
void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths = true, qint32 ColumnSpace = 2);

// A control's left (top) edge in screen twips: its own Left plus that of
// each container up to its form, plus the form's Left. The form's border and
// caption are not counted. 0 for a control that is on no form.
qint32 ControlAbsoluteLeft(QWidget* ControlObject);
qint32 ControlAbsoluteTop(QWidget* ControlObject);

// The international dialling code of the user's country; 1 when unknown.
qint32 CountryCode();

// KillFiles with both options at their defaults.
bool KillSelectedFiles(const QString& Mask, QString& ErrorMessage);

// True when one of the form's menu items is visible.
bool MenuPresent(const platform::Form& FormToTest);

// Switch the drawing of a window off while it is changed in many steps, and
// on again.
void RepaintOff(QWidget* PaintObject);
void RepaintOn(QWidget* PaintObject);

// Stores a value below a root key (a platform::RegistryRootKey), creating
// the key as needed: ValueType 1 a string, 4 a 32-bit number; any other type
// stores nothing. Failures are not reported.
void SetKeyValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName,
                 const QVariant& Value, qint32 ValueType = 1);
// The store of one value in an open key; the system's error number, 0 on
// success.
qint32 SetValueCore(const platform::RegistryKey& hKey, const QString& ValueName, qint32 ValueType,
                    const QVariant& Value);

// Sets the tab stop of the form's controls of one QBTabStopType kind; any
// other value changes nothing.
void TabStopsSet(platform::Form& FormToAdjust, qint32 ControlType, bool Enabled);

// The text before its first NUL; a text without NUL whole.
QString StripNull(const QString& text);

// Addresses and paths

// Domain with "http://" in front unless it has a scheme of its own
// ("https://", "ftp://", "file://", ...), then "/" + Directory and "/" +
// FileName where given (no second "/" after one that is there).
QString BuildURL(const QString& Domain, const QString& Directory = QString(),
                 const QString& FileName = QString());

// FilePath (trimmed of blanks) with its extension replaced by Extension (one
// leading "." of it dropped), or removed when Extension is empty. Only a "."
// in the file name counts, never one in a folder name.
QString FileExtensionChange(const QString& FilePath, const QString& Extension);

// True when the file exists and its text, read with ReadFile (the control's
// member, which keeps the last file error), holds "<HTML" and "</HTML".
bool FileHTML(const QString& FilePath, const std::function<QString(const QString&)>& ReadFile);

// True for "http://", "https://", "ftp://" and "gopher://" addresses (any case).
bool FileInternet(const QString& FilePath);

// The local path of a "file://" address, its "%XX" escapes decoded.
QString FilePathFromURL(const QString& FilePath);
// FilePath with its "%XX" escapes (01 to FF) decoded; others stay as they are.
// A run of escapes that is valid UTF-8 is read as UTF-8, any other as
// Windows-1252, as files are. ConvertSlashes is kept for callers: "/" is the
// separator already.
QString FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes = false);

// The local file behind a link or image target: "" for an address with a
// scheme ("http:", "mailto:", ...) or a "//host" one; an absolute path as it
// is; a relative one inside Directory, unless Remote is set or Directory is
// empty ("").
QString FilePathLocal(const QString& Target, bool Remote, const QString& Directory);

// Files

// Renames OldPath (a full path) to NewPath; a NewPath without "/" stays in
// OldPath's folder. An existing file of the new name is never replaced.
bool FileRename(const QString& OldPath, const QString& NewPath, QString& ErrorMessage);

// The path to write (FilePath trimmed of blanks), or "": a full path in a
// folder that exists; a file there already is overwritten when the user says
// so (Ask, a question titled with Title) or when Overwrite is set. "" with an
// empty ErrorMessage means the user chose not to overwrite.
QString WriteFilePathCheck(const QString& Title, const QString& FilePath, QString& ErrorMessage,
                           bool Ask, bool Overwrite);

// Writes Text as the whole file after WriteFilePathCheck; true when written,
// and also when the user chose not to overwrite (nothing written). With
// Backup the old file becomes FileExtensionChange(FilePath, "bak"), an older
// backup going first. The new file replaces the old one atomically, so a
// failed write keeps the old text (as the file itself or as its backup).
bool WriteFileWithBackup(const QString& Title, const QString& FilePath, const QString& Text,
                         QString& ErrorMessage, bool Backup, bool Ask, bool Overwrite);

// Texts

// Every line end (CR LF, a lone CR or a lone LF) as a blank, every run of
// blanks as one blank.
QString SearchTextNormalise(const QString& Text);
// The letters "a" to "z" of the text lower-cased, nothing else.
QString LettersOnly(const QString& Text);
// The text without the CR and LF at its start and end; blanks stay.
QString TrimCrLfOnly(const QString& Text);

// HTML writers

// The missing-file test that a control adds to CreateImage and CreateLinkTitle
// (its TestImage / TestHyperlink switch it on): a local target (FilePathLocal
// with Remote and Directory) that does not exist goes to Missing, which
// raises the control's event. Without Missing nothing is tested.
struct LocalFileTest {
    bool Remote = false;
    QString Directory;
    std::function<void(const QString& FilePath)> Missing;
};

// An anchor name from a heading: its plain text in upper case, every
// character but "A"-"Z", "0"-"9", "-" and "." as "-" (no two in a row), "X-"
// in front unless it starts with a letter.
QString CreateAnchorName(const QString& AnchorName);

// <IMG SRC="Image"> with ALT, BORDER (default "0"), WIDTH, HEIGHT and ALIGN.
QString CreateImage(const QString& Image, const QString& Alt = QString(),
                    const QString& Border = QString(), const QString& Width = QString(),
                    const QString& Height = QString(), const QString& Align = QString(),
                    const LocalFileTest& Test = LocalFileTest());

// <A HREF="Hyperlink" TITLE="Title" TARGET="_blank"> around the description
// (in <B> and <I> as asked). Links to "#..." and "mailto:" are never tested.
QString CreateLinkTitle(const QString& Hyperlink, const QString& Description, const QString& Title,
                        bool Bold = true, bool Italic = false, bool NewWindow = false,
                        const LocalFileTest& Test = LocalFileTest());
QString CreateLink(const QString& Hyperlink, const QString& Description, bool Bold = true,
                   bool Italic = false, bool NewWindow = false,
                   const LocalFileTest& Test = LocalFileTest());
// One link per "<BR>" line of the description (up to its first "</P>"), the
// breaks, blanks and "&nbsp;" between the lines left outside the links; each
// line's link is tested on its own.
QString CreateLinkTitleSplit(const QString& Hyperlink, const QString& Description,
                             const QString& Title, bool Bold = true, bool Italic = false,
                             bool NewWindow = false, const LocalFileTest& Test = LocalFileTest());

// "" for a zero value ("0", " 0.00 ", "000", "." with "." as DecimalDelimiter),
// else Value as it is.
QString CreateZeroBlank(const QString& Value, const QString& DecimalDelimiter);

// Delimited record files (CSV), as the register control's
// ReadFileToCSVDatabase reads them: a line of field names, then a line per
// record, values separated by the delimiter, every line ending in CR LF.

// One value as such a file holds it: "" stays "", every quotation mark is
// doubled, and a value holding the delimiter (letter case aside), a
// quotation mark, a CR or an LF is put between quotation marks. Blanks stay
// without quotes.
QString WriteFileCSVValue(const QString& Value, const QString& Delimiter = QStringLiteral(","));

// Writes FieldNames(1 to NumberFields) and FieldValues(1 to NumberRecords,
// 1 to NumberFields) as such a file, through WriteFileWithBackup (Title, no
// question, an existing file replaced, its backup kept with CreateBackup);
// names and cells beyond the arrays are written empty (a line of a single
// empty value as an empty quoted value, so that no reader skips it as an
// empty line). StopFlag is cleared
// first; every 200 records the writer yields to the event loop, and when
// StopFlag is then set it ends with "Write Interrupted." and writes nothing.
bool WriteFileFromCSVDatabase(const QString& Title, const QString& FilePath,
                              const QStringList& FieldNames,
                              const platform::StringTable& FieldValues, qint32 NumberRecords,
                              qint32 NumberFields, QString& ErrorMessage, bool& StopFlag,
                              const QString& Delimiter = QStringLiteral(","),
                              bool CreateBackup = true);

// Title and META tags of an HTML file on disk. Each reads the file whole
// (with ReadFile, the control's member, which keeps the last file error),
// changes its head and writes it back without a backup; true when the file
// could be read and needed no change or was written. Changed tells whether
// it was written, Error why the result is false. The searches walk the
// page with the extraction remainder Remain, which they leave changed.

// Sets the content of the META tag Name (letter case aside): replaces the
// tag, or adds one after the last META tag (before "</HEAD>" in a file
// without META tags); an empty Content removes the tag. A file whose tag
// already has that content (letter case aside) is not written.
bool EditHTMLFileAddMetaTag(const QString& FilePath, const QString& Name, const QString& Content,
                            bool& Changed, QString& Error, QString& Remain,
                            const std::function<QString(const QString&)>& ReadFile);
// Sets the TITLE element, or adds one before "</HEAD>"; a file whose title
// is Title already (letter case counting) is not written.
bool EditHTMLFileAddTitle(const QString& FilePath, const QString& Title, bool& Changed,
                          QString& Error, QString& Remain,
                          const std::function<QString(const QString&)>& ReadFile);

} // namespace Quarn2011WebHelpHelperSubs

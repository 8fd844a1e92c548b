#pragma once

#include <QString>

#include <functional>

namespace platform {
class SystemInformation;
}

// Web addresses, local paths behind links and "file:" addresses, file
// extensions, renaming, the guarded file writer of the library's page, CSV
// and editor writers, three small text normalisers, and the HTML writers of
// anchors, images, links and zero values; and the system-information
// reference that the forms and window-metric operations share.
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

// CR as a blank, LF removed, every run of blanks as one blank.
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

} // namespace Quarn2011WebHelpHelperSubs

/*
 * Gathers the helpers behind the web help program: dialogs, control positions, registry values,
 * paths and URLs, file writing, text clean-up, and image and link tags. Many functions only fix
 * the WebHelp variant and hand over to the shared common code. File operations report failure
 * through a false or empty result together with ErrorMessage. Writing with a backup runs through
 * the path check, the change of extension, the removal of an old backup and the rename before the
 * new text is stored. The image and link builders pass their target through FilePathLocal and
 * report a missing file to a callback, without changing the tag they return.
 */
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "common/AboutForm.h"
#include "common/FileDialogs.h"
#include "common/ListBoxTabs.h"
#include "common/MessageBoxes.h"
#include "common/Paths.h"
#include "common/TextFiles.h"
#include "platform/forms/Controls.h"
#include "platform/runtime/CountryCodes.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Form.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemInformation.h"
#include "platform/files/TextFile.h"
#include "webhelp/lib/Quarn2011WebHelpTypes.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/frmQuarn2011BaseAbout.h"
#include "webhelp/lib/frmQuarn2011BaseDialog.h"

#include <QByteArray>
#include <QPointer>
#include <QStringView>

#include <algorithm>
#include <utility>

namespace Quarn2011WebHelpHelperSubs {

namespace {

using common::Variant;
using platform::Control;
using platform::ControlKind;

// Each thread has its own reference, so a control set in one thread is not seen in another.
// QPointer does not own the object and turns null when it is destroyed, which spares SysInfo a
// dangling pointer.
QPointer<platform::SystemInformation>& sysInfoReference()
{
    thread_local QPointer<platform::SystemInformation> reference;
    return reference;
}

QString dialogFile(common::FileDialogKind kind, const QIcon& Icon, const QString& Filter,
                   qint32 Top, qint32 Left, const QString& DirectoryRun, const QString& FileName,
                   const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                   qint32 FilterIndex)
{
    // The calling member hands in the icon and the run folder.
    const common::FileDialogArguments arguments{
        Filter, Top, Left, FileName, Caption, InitDir, DefaultExt, FilterIndex,
        Icon, DirectoryRun, DialogDefaultFilter()};
    // The form serves this one call and is destroyed on return. The arguments above are matched by
    // position, with Top before Left, so swapping the two would still compile.
    frmQuarn2011BaseDialog form;
    return common::DialogFile(Variant::WebHelp, kind, form, arguments);
}

enum class Axis { Left, Top };

std::optional<float> edge(const Control& control, Axis axis)
{
    return axis == Axis::Left ? control.Left() : control.Top();
}

// The control's edge plus its containers' up to the form, plus the form's.
qint32 controlAbsolute(QWidget* ControlObject, Axis axis)
{
    const Control control(ControlObject);
    platform::Form* form = control.Parent();
    const std::optional<float> own = edge(control, axis);
    // A control without a form, or without the wanted edge, has no position to add up and counts
    // as 0.
    if (form == nullptr || !own) {
        return 0;
    }
    const Control formControl(form);
    const float formEdge = *edge(formControl, axis);
    Control container = control.Container();
    if (container.isNull()) {
        return platform::roundToLong(formEdge + *own);
    }
    float sum = *own;
    // Climbs from container to container and stops at the form, whose edge is added once at the
    // end. With the form at 100, a frame at 20 and the control at 5, the sum grows from 5 to 25
    // and the result is 125.
    while (!(container == formControl)) {
        const std::optional<float> containerEdge = edge(container, axis);
        const Control next = container.Container();
        // A container without this edge, or a chain that ends before the form, makes the partial
        // sum useless. It is dropped and only form and control count: 105 in place of 125 for a
        // form at 100 and a control at 5.
        if (!containerEdge || next.isNull()) {
            return platform::roundToLong(formEdge + *own);
        }
        sum += *containerEdge;
        container = next;
    }
    return platform::roundToLong(formEdge + (sum != 0 ? sum : *own));
}

// Properties a control does not have read as false. Such a control is therefore never picked as
// locked or as visible and enabled, but it is picked by qbTabStopHiddenDisabled. An unknown
// ControlType selects nothing.
bool selectedForTabStops(const Control& control, qint32 ControlType)
{
    const ControlKind kind = control.Kind();
    const auto visibleAndEnabled = [&control] {
        return control.Visible().value_or(false) && control.Enabled().value_or(false);
    };
    switch (ControlType) {
    case qbTabStopAll:
        return true;
    case qbTabStopTextBox:
        return kind == ControlKind::TextBox;
    case qbTabStopTextBoxLocked:
        return kind == ControlKind::TextBox && control.Locked().value_or(false);
    case qbTabStopCommandButton:
        return kind == ControlKind::CommandButton;
    case qbTabStopVisibleEnabled:
        return visibleAndEnabled();
    case qbTabStopHiddenDisabled:
        return !visibleAndEnabled();
    case qbTabStopCheckBox:
        return kind == ControlKind::CheckBox;
    case qbTabStopComboBox:
        return kind == ControlKind::ComboBox;
    case qbTabStopComboBoxLocked:
        return kind == ControlKind::ComboBox && control.Locked().value_or(false);
    case qbTabStopHScrollBar:
        return kind == ControlKind::HScrollBar;
    case qbTabStopVScrollBar:
        return kind == ControlKind::VScrollBar;
    case qbTabStopListBox:
        return kind == ControlKind::ListBox;
    case qbTabStopOptionButton:
        return kind == ControlKind::OptionButton;
    case qbTabStopPictureBox:
        return kind == ControlKind::PictureBox;
    default:
        return false;
    }
}

constexpr common::Variant WebHelp = common::Variant::WebHelp;
constexpr qint32 YesNoDefaultNo = 260;
constexpr qint32 AnswerNo = 7;

// Tests plain ASCII ranges because QChar::isLetter would also accept accented and non-Latin
// letters, which a URI scheme may not hold.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of a URI scheme and its ":" at the start of the text (a letter,
// then letters, digits, "+", "-" or "."), or 0.
qsizetype schemeLength(QStringView text)
{
    if (text.isEmpty() || !isAsciiLetter(text[0])) {
        return 0;
    }
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u':') {
            return i + 1;
        }
        // A slash or any other foreign character before the colon ends the search, so "a/b:c"
        // gives 0 while "http:" gives 5. A drive such as "C:" also passes as a scheme, with length
        // 2.
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.') {
            return 0;
        }
    }
    return 0;
}

qint32 hexValue(QChar c)
{
    if (isAsciiDigit(c)) {
        return c.unicode() - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}

// The byte of a "%XX" escape at `at`, or -1 when it is not one (too short, not
// hex, or "%00").
qint32 escapedByte(QStringView text, qsizetype at)
{
    // Both digits must lie inside the text: in "%41" at 0 the last index read is 2, below the size
    // of 3. The value is then 4 * 16 + 1 = 65. Since zero is refused, a valid result runs from 1
    // to 255.
    if (at + 2 >= text.size() || text[at] != u'%') {
        return -1;
    }
    const qint32 high = hexValue(text[at + 1]);
    const qint32 low = hexValue(text[at + 2]);
    if (high < 0 || low < 0 || high * 16 + low == 0) {
        return -1;
    }
    return high * 16 + low;
}

// Only a leading slash makes a path absolute; a drive letter does not.
bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

} // namespace

// Returns null until setSysInfo has run in the same thread, and again once the control is gone, so
// callers must test the result.
platform::SystemInformation* SysInfo()
{
    return sysInfoReference().data();
}

void setSysInfo(platform::SystemInformation* control)
{
    sysInfoReference() = control;
}

bool DirectoryMake(const QString& Directory, QString& ErrorMessage)
{
    return common::DirectoryMake(Directory, ErrorMessage, Variant::WebHelp);
}

bool KillFile(const QString& FilePath, QString& ErrorMessage)
{
    return common::KillFile(FilePath, ErrorMessage, Variant::WebHelp);
}

bool KillFileCheck(const QString& FilePath, QString& ErrorMessage)
{
    return common::KillFileCheck(FilePath, ErrorMessage, Variant::WebHelp);
}

bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError,
               bool ClearAttributes)
{
    return common::KillFiles(FilePath, ErrorMessage, NotExistError, ClearAttributes,
                             Variant::WebHelp);
}

bool KillTempFiles(const QString& TempTag, QString& ErrorMessage)
{
    return common::KillTempFiles(TempTag, ErrorMessage, Variant::WebHelp);
}

QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile)
{
    return common::ErrorMessageDoesNotExist(argMessage, argFile, Variant::WebHelp);
}

QString ErrorMessageNotDefined(const QString& argMessage)
{
    return common::ErrorMessageNotDefined(argMessage, Variant::WebHelp);
}

QString TrimCrLf(const QString& InputString)
{
    return common::TrimCrLf(InputString, Variant::WebHelp);
}

// The result is a view and owns no characters: keep the input text alive for as long as the view
// is used.
QStringView TrimCrLfView(QStringView InputString)
{
    return common::TrimCrLfView(InputString, Variant::WebHelp);
}

QString ReadFile(const QString& FilePath, qint32 MaxCharacters, QString& ErrorMessage)
{
    // The shared function takes the message before the limit, the reverse of this signature, and
    // gets no variant.
    return common::ReadFile(FilePath, ErrorMessage, MaxCharacters);
}

QString DialogDefaultFilter()
{
    return QString::fromLatin1(DefaultFileFilter);
}

QString DialogFileOpen(const QIcon& Icon, const QString& Filter, qint32 Top, qint32 Left,
                       const QString& DirectoryRun, const QString& FileName,
                       const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                       qint32 FilterIndex)
{
    return dialogFile(common::FileDialogKind::Open, Icon, Filter, Top, Left, DirectoryRun,
                      FileName, Caption, InitDir, DefaultExt, FilterIndex);
}

QString DialogFileSave(const QIcon& Icon, const QString& Filter, qint32 Top, qint32 Left,
                       const QString& DirectoryRun, const QString& FileName,
                       const QString& Caption, const QString& InitDir, const QString& DefaultExt,
                       qint32 FilterIndex)
{
    return dialogFile(common::FileDialogKind::Save, Icon, Filter, Top, Left, DirectoryRun,
                      FileName, Caption, InitDir, DefaultExt, FilterIndex);
}

qint32 DialogColour(const QIcon& icon, qint32 top, qint32 left)
{
    frmQuarn2011BaseDialog form;
    form.setIcon(icon);
    form.setLeft(left);
    form.setTop(top);
    form.SetOnTop();
    // No start colour.
    form.CMDialog1.setColor(-1);
    // A cancelled dialog gives -1, the same value that was set as the start colour, so callers
    // must test for it before using the result as a colour.
    return form.CMDialog1.ShowColor() ? form.CMDialog1.Color() : -1;
}

void ShowQuarnAboutBox(const platform::Form* host, const QString& Program, qint32 AppMajor,
                       qint32 AppMinor, qint32 AppRevision, const QString& CreationDate,
                       const QString& Description, const QString& Disclaimer, qint32 Top,
                       qint32 Left)
{
    frmQuarn2011BaseAbout form;
    common::ShowQuarnAboutBox(Variant::WebHelp, form, host,
                              {Program, AppMajor, AppMinor, AppRevision, CreationDate, Description,
                               Disclaimer, Top, Left});
}

void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths, qint32 ColumnSpace)
{
    frmQuarn2011BaseDialog measure;
    common::ListBoxTabPositionsSet(ListObject, Columns, ColumnWidths, CalculateWidths, ColumnSpace,
                                   measure);
}

qint32 ControlAbsoluteLeft(QWidget* ControlObject)
{
    return controlAbsolute(ControlObject, Axis::Left);
}

qint32 ControlAbsoluteTop(QWidget* ControlObject)
{
    return controlAbsolute(ControlObject, Axis::Top);
}

qint32 CountryCode()
{
    return platform::systemCountryCode();
}

bool KillSelectedFiles(const QString& Mask, QString& ErrorMessage)
{
    // NotExistError and ClearAttributes are left to the defaults of the declaration of KillFiles.
    return KillFiles(Mask, ErrorMessage);
}

// Only visible menu items count, so a form whose menu items are all hidden is treated as having no
// menu.
bool MenuPresent(const platform::Form& FormToTest)
{
    for (const Control& control : FormToTest.controls()) {
        if (control.Kind() == ControlKind::MenuItem && control.Visible().value_or(false)) {
            return true;
        }
    }
    return false;
}

// Qt keeps a flag here, not a counter: one RepaintOn ends any number of RepaintOff calls. Each way
// out of the calling code must reach RepaintOn, or the widget stays frozen. A null widget is
// ignored.
void RepaintOff(QWidget* PaintObject)
{
    if (PaintObject != nullptr) {
        PaintObject->setUpdatesEnabled(false);
    }
}

void RepaintOn(QWidget* PaintObject)
{
    if (PaintObject != nullptr) {
        PaintObject->setUpdatesEnabled(true);
    }
}

// Returns nothing, and failures pass silently: an area that cannot be resolved, a key that cannot
// be created and the status of SetValueCore are all dropped. Code that needs the outcome has to
// call SetValueCore with a key of its own.
void SetKeyValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName,
                 const QVariant& Value, qint32 ValueType)
{
    platform::RegistryHive hive = platform::RegistryHive::CurrentUser;
    QString keyPath;
    if (!platform::registryRootKeyPath(KeyArea, KeyName, hive, keyPath)) {
        return;
    }
    platform::RegistryKey key;
    if (key.create(hive, keyPath)) {
        SetValueCore(key, ValueName, ValueType, Value);
    }
    key.close();
}

qint32 SetValueCore(const platform::RegistryKey& hKey, const QString& ValueName, qint32 ValueType,
                    const QVariant& Value)
{
    switch (ValueType) {
    case platform::RegString: {
        // Booleans are spelled out by hand because QVariant would turn them into lower-case "true"
        // and "false".
        const QString text = Value.typeId() == QMetaType::Bool
                                 ? QString::fromLatin1(Value.toBool() ? "True" : "False")
                                 : Value.toString();
        return hKey.setValue(ValueName, platform::RegistryValue::string(text)).number;
    }
    case platform::RegDWord: {
        // As the runtime converts to a Long: True is -1, texts are read as
        // numbers, halves round to even; anything else stores nothing.
        std::optional<qint32> number;
        if (Value.typeId() == QMetaType::Bool) {
            number = Value.toBool() ? -1 : 0;
        } else {
            bool ok = false;
            const double d = Value.toDouble(&ok);
            if (ok) {
                number = platform::toLong(d);
            }
        }
        // Without a number nothing is written and 87 is returned, the same result as for a value
        // type other than string and DWORD.
        if (!number) {
            return 87;
        }
        return hKey.setValue(ValueName, platform::RegistryValue::number(quint32(*number))).number;
    }
    default:
        return 87;
    }
}

// Controls that do not match keep their setting, so calls can be combined: switch qbTabStopAll off
// first, then qbTabStopTextBox on, and only the text boxes remain in the tab order.
void TabStopsSet(platform::Form& FormToAdjust, qint32 ControlType, bool Enabled)
{
    for (Control control : FormToAdjust.controls()) {
        if (selectedForTabStops(control, ControlType)) {
            control.setTabStop(Enabled);
        }
    }
}

// Cuts at the first NUL, as needed for text from a fixed-size buffer: "ab", NUL, "cd" gives "ab".
// Text without a NUL comes back whole.
QString StripNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString BuildURL(const QString& Domain, const QString& Directory, const QString& FileName)
{
    QString url = Domain;
    const qsizetype scheme = schemeLength(url);
    // A scheme alone is not enough, since "host:8080" also looks like one of length 5. Only a
    // following "//" proves that the scheme is there; here "80" follows, so the prefix is still
    // added.
    if (scheme == 0 || QStringView(url).mid(scheme, 2) != QLatin1String("//")) {
        url.prepend(QLatin1String("http://"));
    }
    if (!Directory.isEmpty()) {
        url = common::AddMissingSlash(url) + Directory;
    }
    if (!FileName.isEmpty()) {
        url = common::AddMissingSlash(url) + FileName;
    }
    return url;
}

// Swaps, adds or removes the extension behind the last dot of the name. With "bak" or ".bak",
// "/d/a.txt" and "/d/a" both become "/d/a.bak"; with an empty Extension, "/d/a.txt" becomes
// "/d/a". It works on the text alone and touches no file.
QString FileExtensionChange(const QString& FilePath, const QString& Extension)
{
    const QString path = platform::trimBlanks(FilePath);
    if (path.isEmpty()) {
        return QString();
    }
    const qsizetype nameStart = common::FileDirectory(path).size();
    qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot inside the folder part is no extension. Without this test "/a.b/c" would be cut at the
    // folder's dot and lose its file name.
    if (dot < nameStart) {
        dot = -1;
    }
    if (Extension.isEmpty()) {
        return dot < 0 ? path : path.left(dot);
    }
    const QString base = dot < 0 ? path + QLatin1Char('.') : path.left(dot + 1);
    return base + (Extension.startsWith(QLatin1Char('.')) ? Extension.mid(1) : Extension);
}

// The ReadFile parameter hides the function of that name in this namespace, so the caller decides
// how the file is read. Without a callback the answer is false.
bool FileHTML(const QString& FilePath, const std::function<QString(const QString&)>& ReadFile)
{
    if (!common::FileExists(FilePath) || !ReadFile) {
        return false;
    }
    const QString text = platform::trimBlanks(ReadFile(FilePath));
    // The opening tag is searched without its closing bracket so that one with attributes also
    // matches. Both tags must occur, in any letter case; their order is not tested.
    return !text.isEmpty() && text.contains(QLatin1String("<HTML"), Qt::CaseInsensitive) &&
           text.contains(QLatin1String("</HTML"), Qt::CaseInsensitive);
}

bool FileInternet(const QString& FilePath)
{
    const qsizetype separator = FilePath.indexOf(QLatin1String("://"));
    if (separator < 2) {
        return false;
    }
    const QString scheme = FilePath.left(separator).toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("gopher");
}

QString FilePathFromURL(const QString& FilePath)
{
    // "file:///home/u/a.html" is the path "/home/u/a.html": only "file://" goes.
    const QLatin1String prefix("file://");
    // Text without the prefix is still decoded, so a plain path that holds "%20" comes back with a
    // blank.
    const QString rest =
        FilePath.startsWith(prefix, Qt::CaseInsensitive) ? FilePath.mid(prefix.size()) : FilePath;
    return FilePathFromURLCharacters(rest, true);
}

QString FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes)
{
    Q_UNUSED(ConvertSlashes);
    const QStringView text(FilePath);
    QString out;
    out.reserve(text.size());
    // Collects neighbouring escapes so that they are decoded together. A character of several
    // bytes, such as "%C3%A9" in UTF-8, would be broken if each byte were decoded alone.
    QByteArray run;
    qsizetype i = 0;
    while (i < text.size()) {
        const qint32 byte = escapedByte(text, i);
        if (byte > 0) {
            run.append(char(byte));
            i += 3;
            continue;
        }
        // The waiting bytes must be written before the next plain character, or the order of the
        // text would change. The same flush after the loop serves text that ends in an escape.
        if (!run.isEmpty()) {
            out += platform::TextFile::decodeBytes(run);
            run.clear();
        }
        // An escape that cannot be decoded is copied whole, all three characters, so "%00" stays
        // as text. The two characters behind the percent sign are not looked at again: "%%41"
        // comes out unchanged and not as "%A".
        if (text[i] == u'%' && i + 2 < text.size()) {
            out += text.mid(i, 3);
            i += 3;
        } else {
            out += text[i];
            ++i;
        }
    }
    if (!run.isEmpty()) {
        out += platform::TextFile::decodeBytes(run);
    }
    return out;
}

// Gives the path of a file that can be looked up on this machine, or an empty string when the
// target names none. testLocalFile takes the empty string as nothing to check.
QString FilePathLocal(const QString& Target, bool Remote, const QString& Directory)
{
    // Every scheme counts as not local, "file:" included, and so does a target that starts with
    // "//", which names a host.
    if (Target.isEmpty() || schemeLength(Target) > 0 || Target.startsWith(QLatin1String("//"))) {
        return QString();
    }
    if (isAbsolute(Target)) {
        return Target;
    }
    // Only relative targets get this far. They need a folder to start from, and on a remote page a
    // local folder would be the wrong one.
    if (Remote || Directory.isEmpty()) {
        return QString();
    }
    return common::AddMissingBackslash(Directory) + Target;
}

bool FileRename(const QString& OldPath, const QString& NewPath, QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (OldPath.isEmpty()) {
        ErrorMessage = common::ErrorMessageNotDefined(QStringLiteral("File"), WebHelp);
        return false;
    }
    if (!isAbsolute(OldPath)) {
        ErrorMessage =
            QStringLiteral("File [") + OldPath + QStringLiteral("] must be a full path.");
        return false;
    }
    if (!common::FileExists(OldPath)) {
        ErrorMessage = common::ErrorMessageDoesNotExist(QStringLiteral("File"), OldPath, WebHelp);
        return false;
    }
    if (NewPath.isEmpty()) {
        ErrorMessage = common::ErrorMessageNotDefined(QStringLiteral("New File Name"), WebHelp);
        return false;
    }
    // NewPath is taken relative to the folder of the old file. WriteFileWithBackup passes a full
    // path here, so BuildPath has to cope with that as well as with a bare name.
    const QString target = common::BuildPath(common::FileDirectory(OldPath), NewPath);
    // An existing target is refused and not replaced, which is why WriteFileWithBackup removes the
    // old backup before it calls this method.
    if (common::FileExists(target)) {
        ErrorMessage = QStringLiteral("New File [") + target + QStringLiteral("] exists.");
        return false;
    }
    const platform::Status status = platform::renameFile(OldPath, target);
    if (!status) {
        ErrorMessage = QStringLiteral("File [") + OldPath + QStringLiteral("] was not renamed - ") +
                       status.description;
        return false;
    }
    return true;
}

// Returns the trimmed path when writing may go ahead, otherwise an empty string. ErrorMessage
// tells the two empty cases apart: it holds text after a failed check and is empty when the user
// declined to overwrite.
QString WriteFilePathCheck(const QString& Title, const QString& FilePath, QString& ErrorMessage,
                           bool Ask, bool Overwrite)
{
    ErrorMessage.clear();
    if (FilePath.isEmpty()) {
        ErrorMessage = common::ErrorMessageNotDefined(QStringLiteral("File Path"), WebHelp);
        return QString();
    }
    const QString path = platform::trimBlanks(FilePath);
    if (!isAbsolute(path)) {
        ErrorMessage = QStringLiteral("Path [") + FilePath + QStringLiteral("] is not a full one.");
        return QString();
    }
    // The existence tests and the deleting of an old backup read "*" and "?"
    // as a mask: such a name would reach other files of the folder.
    if (platform::hasWildcards(path)) {
        ErrorMessage =
            QStringLiteral("Path [") + FilePath + QStringLiteral("] may not hold \"*\" or \"?\".");
        return QString();
    }
    const QString directory = common::FileDirectory(path);
    // A dot folder is a folder to write into like any other.
    if (!platform::isDirectory(directory)) {
        ErrorMessage =
            common::ErrorMessageDoesNotExist(QStringLiteral("Directory"), directory, WebHelp);
        return QString();
    }
    if (!common::FileExists(path)) {
        return path;
    }
    // Ask goes before Overwrite: once the user is asked, the answer decides and Overwrite is not
    // read.
    if (Ask) {
        const qint32 answer =
            common::MessageQuery(Title,
                                 QStringLiteral("File [") + path +
                                     QStringLiteral("] exists.  Do you want to Overwrite?"),
                                 YesNoDefaultNo);
        return answer == AnswerNo ? QString() : path;
    }
    if (!Overwrite) {
        ErrorMessage = QStringLiteral("File [") + path + QStringLiteral("] exists.");
        return QString();
    }
    return path;
}

bool WriteFileWithBackup(const QString& Title, const QString& FilePath, const QString& Text,
                         QString& ErrorMessage, bool Backup, bool Ask, bool Overwrite)
{
    ErrorMessage.clear();
    const QString target = WriteFilePathCheck(Title, FilePath, ErrorMessage, Ask, Overwrite);
    if (target.isEmpty()) {
        // A user who declines the overwrite is no error, so the result is true although nothing
        // was written. True therefore does not prove that the file holds Text.
        return ErrorMessage.isEmpty();
    }
    if (common::FileExists(target)) {
        // The extension is replaced, not appended: "/d/a.txt" and "/d/a.htm" share the backup
        // "/d/a.bak".
        const QString backup = FileExtensionChange(target, QStringLiteral("bak"));
        // A ".bak" file is its own backup name: it is replaced without one.
        if (Backup && backup != target) {
            // The old backup has to go first, because FileRename refuses a target that exists. A
            // failure here or in the rename ends the method with the target still in place.
            if (common::FileExists(backup) && !common::KillFile(backup, ErrorMessage, WebHelp)) {
                return false;
            }
            // From here on the old text exists only under the backup name; if the write below
            // fails, that is where to find it.
            if (!FileRename(target, backup, ErrorMessage)) {
                return false;
            }
        } else if (!common::KillFileCheck(target, ErrorMessage, WebHelp)) {
            // The old file goes only when the new one takes its place; a file
            // that could not be deleted (read-only) is refused as before.
            return false;
        }
    }
    // The whole text replaces the file, atomically.
    return common::WriteFile(target, Text, ErrorMessage);
}

QString SearchTextNormalise(const QString& Text)
{
    // Written straight into a buffer of the input's size: the search
    // normalises whole help pages.
    QString out(Text.size(), Qt::Uninitialized);
    QChar* const start = out.data();
    QChar* end = start;
    bool afterCr = false;
    for (const QChar c : Text) {
        // A lone LF ends a line as CR LF does: files written on Linux end
        // their lines so.
        const bool lineFeedOfCrLf = c == u'\n' && afterCr;
        // Must follow the line above, which still needs the state left by the previous character.
        afterCr = c == u'\r';
        if (lineFeedOfCrLf) {
            continue;
        }
        const QChar kept = c == u'\r' || c == u'\n' ? QChar(u' ') : c;
        // Runs of blanks shrink to one, line ends included: "a", blank, CR LF, blank, "b" gives "a
        // b". The test against start keeps end[-1] inside the buffer. One blank at either end of
        // the text survives.
        if (kept == u' ' && end != start && end[-1] == u' ') {
            continue;
        }
        *end++ = kept;
    }
    // The loop writes at most one character for each one read, so the buffer cannot overflow; the
    // unused and uninitialised rest is cut off here.
    out.truncate(end - start);
    return out;
}

// Keeps ASCII letters only and lowers them, so "Ab-1c" gives "abc". Accented letters are dropped,
// not converted.
QString LettersOnly(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        if (c >= u'a' && c <= u'z') {
            out += c;
        } else if (c >= u'A' && c <= u'Z') {
            out += QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return out;
}

// Blanks stay, unlike line ends: CR LF, " a ", CR LF gives " a ". In text made of line ends alone,
// first reaches end, the second loop does not run and the result is empty.
QString TrimCrLfOnly(const QString& Text)
{
    const auto isCrLf = [](QChar c) { return c == u'\r' || c == u'\n'; };
    qsizetype first = 0;
    qsizetype end = Text.size();
    while (first < end && isCrLf(Text[first])) {
        ++first;
    }
    while (end > first && isCrLf(Text[end - 1])) {
        --end;
    }
    return Text.mid(first, end - first);
}

// Turns a heading into an anchor name of A to Z, digits, "-" and ".". "What's new?" gives
// "WHAT-S-NEW-" and "2 steps" gives "X-2-STEPS". Different headings can end up with the same name,
// as "a b" and "a-b" do.
QString CreateAnchorName(const QString& AnchorName)
{
    const QString heading =
        platform::trimBlanks(Quarn2011WebHelpHTML::TextFromHTML(AnchorName)).toUpper();
    if (heading.isEmpty()) {
        return QString();
    }
    QString name;
    name.reserve(heading.size() + 2);
    QChar previous;
    for (const QChar c : heading) {
        const bool kept = (c >= u'A' && c <= u'Z') || isAsciiDigit(c) || c == u'-' || c == u'.';
        const QChar mapped = kept ? c : QChar(u'-');
        // previous holds the mapped character, so a typed hyphen and replaced characters merge: "a
        // - b" gives "A-B".
        if (!(mapped == u'-' && previous == u'-')) {
            name += mapped;
        }
        previous = mapped;
    }
    // The first character of a heading that is not empty is always written, so name[0] exists. A
    // digit, dot or hyphen in front gets the prefix.
    if (name[0] < u'A' || name[0] > u'Z') {
        name.prepend(QLatin1String("X-"));
    }
    return name;
}

namespace {

void testLocalFile(const QString& Target, const LocalFileTest& Test)
{
    // Without a callback nobody hears of a missing file, so the disk is not touched.
    if (!Test.Missing) {
        return;
    }
    const QString path = FilePathLocal(Target, Test.Remote, Test.Directory);
    if (!path.isEmpty() && !common::FileExists(path)) {
        Test.Missing(path);
    }
}

} // namespace

QString CreateImage(const QString& Image, const QString& Alt, const QString& Border,
                    const QString& Width, const QString& Height, const QString& Align,
                    const LocalFileTest& Test)
{
    QString tag = QStringLiteral("<IMG SRC=\"") + Image + QLatin1Char('"');
    if (!Alt.isEmpty()) {
        Quarn2011WebHelpHTML::AddHTMLTag(tag, QStringLiteral("ALT"), Alt);
    }
    // BORDER is written even when none is given, since older browsers draw a frame around an image
    // inside a link.
    Quarn2011WebHelpHTML::AddHTMLTag(tag, QStringLiteral("BORDER"),
                                     Border.isEmpty() ? QStringLiteral("0") : Border);
    const std::pair<QString, const QString&> optional[] = {
        {QStringLiteral("WIDTH"), Width},
        {QStringLiteral("HEIGHT"), Height},
        {QStringLiteral("ALIGN"), Align},
    };
    // The pairs refer to the parameters without copying them. Empty values are left out because
    // AddHTMLTag would write the bare name.
    for (const auto& [name, value] : optional) {
        if (!value.isEmpty()) {
            Quarn2011WebHelpHTML::AddHTMLTag(tag, name, value);
        }
    }
    tag += QLatin1Char('>');
    if (!Image.isEmpty()) {
        testLocalFile(Image, Test);
    }
    return tag;
}

// Hyperlink, Title and Description are inserted unconverted, so the caller supplies text that is
// ready for HTML. TITLE and TARGET appear only on request, and the italic tags sit inside the bold
// ones.
QString CreateLinkTitle(const QString& Hyperlink, const QString& Description, const QString& Title,
                        bool Bold, bool Italic, bool NewWindow, const LocalFileTest& Test)
{
    QString link = QStringLiteral("<A HREF=\"") + Hyperlink + QLatin1Char('"');
    if (!Title.isEmpty()) {
        link += QStringLiteral(" TITLE=\"") + Title + QLatin1Char('"');
    }
    if (NewWindow) {
        link += QStringLiteral(" TARGET=\"_blank\"");
    }
    link += QLatin1Char('>');
    link += Bold ? QStringLiteral("<B>") : QString();
    link += Italic ? QStringLiteral("<I>") : QString();
    link += Description;
    link += Italic ? QStringLiteral("</I>") : QString();
    link += Bold ? QStringLiteral("</B>") : QString();
    link += QStringLiteral("</A>");
    // The whole link, a "#" part included, names the file.
    if (!Hyperlink.isEmpty() && !Hyperlink.startsWith(QLatin1Char('#')) &&
        !Hyperlink.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        testLocalFile(Hyperlink, Test);
    }
    return link;
}

QString CreateLink(const QString& Hyperlink, const QString& Description, bool Bold, bool Italic,
                   bool NewWindow, const LocalFileTest& Test)
{
    return CreateLinkTitle(Hyperlink, Description, QString(), Bold, Italic, NewWindow, Test);
}

// Makes one link for each line of Description, so that breaks and outer blanks are not part of a
// link. "One", BR, blank, "Two" gives a link on One, the break, the blank and a link on Two.
// Everything from the first P end tag onwards is appended outside the links.
QString CreateLinkTitleSplit(const QString& Hyperlink, const QString& Description,
                             const QString& Title, bool Bold, bool Italic, bool NewWindow,
                             const LocalFileTest& Test)
{
    const QString lineBreak = QStringLiteral("<BR>");
    const QLatin1String space("&nbsp;");
    const qsizetype paragraphEnd = platform::indexOfNoCase(Description, u"</P>");
    const QString head = paragraphEnd < 0 ? Description : Description.left(paragraphEnd);
    const QString tail = paragraphEnd < 0 ? QString() : Description.mid(paragraphEnd);
    // Runs the file test with each piece, so a missing target is reported once for each linked
    // line.
    const auto link = [&](const QString& text) {
        return CreateLinkTitle(Hyperlink, text, Title, Bold, Italic, NewWindow, Test);
    };
    if (platform::indexOfNoCase(head, lineBreak) < 0) {
        return link(head) + tail;
    }
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = platform::indexOfNoCase(head, lineBreak, from);
        const qsizetype end = found < 0 ? head.size() : found;
        QStringView piece = QStringView(head).mid(from, end - from);
        QString leader;
        QString trailer = found < 0 ? QString() : lineBreak;
        // Blanks and non-breaking spaces at either end stay outside the link.
        for (qsizetype before = -1; !piece.isEmpty() && piece.size() != before;) {
            before = piece.size();
            if (piece.endsWith(u' ')) {
                trailer.prepend(QLatin1Char(' '));
                piece.chop(1);
            }
            if (piece.endsWith(space, Qt::CaseInsensitive)) {
                trailer.prepend(space);
                piece.chop(space.size());
            }
            if (piece.startsWith(u' ')) {
                leader += QLatin1Char(' ');
                piece = piece.mid(1);
            }
            if (piece.startsWith(space, Qt::CaseInsensitive)) {
                leader += space;
                piece = piece.mid(space.size());
            }
        }
        out += leader;
        // Two breaks in a row, or a line of blanks only, leave no text and get no empty link.
        if (!piece.isEmpty()) {
            out += link(piece.toString());
        }
        out += trailer;
        if (found < 0) {
            break;
        }
        from = found + lineBreak.size();
    }
    return out + tail;
}

// Blanks out table cells that hold only zero: with "." as delimiter, "0.00" gives an empty string,
// while "0.50" and "-0" come back as passed in, outer blanks included.
QString CreateZeroBlank(const QString& Value, const QString& DecimalDelimiter)
{
    const QStringView value = platform::blanksTrimmed(Value);
    if (value.isEmpty()) {
        return QString();
    }
    // Zero: at most one delimiter (occurrences counted as they may overlap),
    // every character outside the delimiters "0". Read in place, as every
    // cell of a table page passes here.
    const bool delimited = !DecimalDelimiter.isEmpty();
    if (delimited && value.count(DecimalDelimiter) > 1) {
        return Value;
    }
    for (qsizetype at = 0; at < value.size();) {
        // The test of delimited is needed: every text starts with an empty delimiter, so at would
        // grow by 0 and the loop would not end.
        if (delimited && value.sliced(at).startsWith(DecimalDelimiter)) {
            at += DecimalDelimiter.size();
        } else if (value[at] == u'0') {
            ++at;
        } else {
            return Value;
        }
    }
    return QString();
}

} // namespace Quarn2011WebHelpHelperSubs

/*
 * Runs the modal editor window for the control, on a string or on a file, and also replaces text
 * in a file without a window. String and file runs follow the same path: create the window, set it
 * up, give it the text and then the settings, execute it, copy the results out, and release it
 * last. A set frmHTMLFragment marks a run in progress and turns a second one away, while
 * m_EditFileReturn carries the outcome code. Hidden buttons and parameters live in counted slots
 * that start at 1.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/EditBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QIcon>
#include <QPushButton>

namespace {

namespace Subs = Quarn2011WebHelpHelperSubs;
using F = frmQuarn2011WebHelpHTMLFragment;

// Pairs use slots 1 to 200, so both parameter lists must be long enough for index 200; slot 0
// stays unused.
constexpr qint32 kParametersMax = 200;
// As with the parameters, slots count from 1 and the list must reach index 100.
constexpr qint32 kHiddenButtonsMax = 100;

// Outcome codes of an editor run.
constexpr qint32 kWritten = 0;
// A string run that closes with a return value reports this code too, whether or not its text
// differs.
constexpr qint32 kUnchanged = 1;
// The window closed without a return value, or a file run came back with an empty text.
constexpr qint32 kNoText = 2;
// The run was turned away, or its file could not be read or written.
constexpr qint32 kRefused = 8;

const QString kFragmentEvent = QStringLiteral("Fragment");
constexpr char kSaveFilter[] = "HTML Files|*.html; *.htm|Text Files|*.txt|AllFiles|*.*";
const QString kCrLf = QStringLiteral("\r\n");

// Only a "file:" address is decoded; a plain path may hold "%" in a name.
bool isFileAddress(const QString& FilePath)
{
    return FilePath.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

} // namespace

// The blanks go before the dots, so "B ." keeps its blank and hides nothing.
void Quarn2011WebHelp::DialogHTMLFragmentHide(const QString& Button)
{
    QString name = platform::trimBlanks(Button);
    // "Save As..." loses its three dots one by one and is stored as "SAVE AS".
    while (name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        return;
    }
    // A name already hidden takes no second slot, so repeated calls can't fill the list. Once 100
    // names are stored, further ones are ignored.
    if (DialogHTMLFragmentNotHidden(name) && m_HiddenButtonCount < kHiddenButtonsMax) {
        ++m_HiddenButtonCount;
        m_HiddenButtons[m_HiddenButtonCount] = name.toUpper();
    }
}

// Looks only at slots 1 to the count, so names left above it by a clear have no effect. The name
// is compared as given, without regard to case; blanks and dots are removed in
// DialogHTMLFragmentHide alone, so pass the bare name here.
bool Quarn2011WebHelp::DialogHTMLFragmentNotHidden(const QString& Name) const
{
    for (qint32 slot = 1; slot <= m_HiddenButtonCount; ++slot) {
        if (platform::equalsNoCase(m_HiddenButtons.at(slot), Name)) {
            return false;
        }
    }
    return true;
}

// The names stay in their slots; the next names hidden overwrite them.
void Quarn2011WebHelp::DialogHTMLFragmentHideClear()
{
    m_HiddenButtonCount = 0;
}

// Stores one entry for the list setters below. X counts from 1 and the list is not grown: with a
// size of 5, X from 1 to 4 is stored, while 0, a negative X or 5 leaves the list as it is.
void Quarn2011WebHelp::setEditListEntry(QStringList& list, qint16 X, const QString& value,
                                        const char* name)
{
    if (X >= 1 && X < list.size()) {
        list[X] = value;
    }
    // Reached for an index out of range as well, so the name is announced even when no entry
    // changed.
    announce(name);
}

// This setter and its siblings below differ only in the list and the name they announce, and the
// two must be kept matched.
void Quarn2011WebHelp::setEditHTMLEMailAddresses(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLEMailAddresses, X, value, "EditHTMLEMailAddresses");
}

void Quarn2011WebHelp::setEditHTMLEMailNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLEMailNames, X, value, "EditHTMLEMailNames");
}

void Quarn2011WebHelp::setEditHTMLImageNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLImageNames, X, value, "EditHTMLImageNames");
}

void Quarn2011WebHelp::setEditHTMLImageURLs(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLImageURLs, X, value, "EditHTMLImageURLs");
}

void Quarn2011WebHelp::setEditHTMLLinkNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkNames, X, value, "EditHTMLLinkNames");
}

void Quarn2011WebHelp::setEditHTMLLinkTargets(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkTargets, X, value, "EditHTMLLinkTargets");
}

void Quarn2011WebHelp::setEditHTMLLinkTitles(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkTitles, X, value, "EditHTMLLinkTitles");
}

void Quarn2011WebHelp::setEditHTMLLinkURLs(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLLinkURLs, X, value, "EditHTMLLinkURLs");
}

void Quarn2011WebHelp::setEditHTMLInserts(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLInserts, X, value, "EditHTMLInserts");
}

void Quarn2011WebHelp::setEditHTMLInsertNames(qint16 X, const QString& value)
{
    setEditListEntry(m_EditHTMLInsertNames, X, value, "EditHTMLInsertNames");
}

// The texts of earlier pairs stay in their slots, out of the count.
void Quarn2011WebHelp::EditHTMLParametersClear(const QString& Caption)
{
    // A count of zero hides the old pairs from the two readers, which check N against it, and
    // makes the next pair start again at slot 1.
    m_EditHTMLParameterCount = 0;
    m_EditHTMLParametersCaption = Caption;
}

void Quarn2011WebHelp::EditHTMLParametersAdd(const QString& Name, const QString& Value)
{
    // A pair beyond the 200th is ignored, and the pairs already stored stay as they are.
    if (m_EditHTMLParameterCount >= kParametersMax) {
        return;
    }
    // The count moves first so that the first pair lands in slot 1; name and value share that
    // index.
    ++m_EditHTMLParameterCount;
    m_EditHTMLParameterNames[m_EditHTMLParameterCount] = Name;
    m_EditHTMLParameterValues[m_EditHTMLParameterCount] = Value;
}

// N counts from 1. Anything outside 1 to the current count gives an empty string, not the text an
// earlier pair left in the slot.
QString Quarn2011WebHelp::EditHTMLParameterName(qint32 N) const
{
    return N >= 1 && N <= m_EditHTMLParameterCount ? m_EditHTMLParameterNames.at(N) : QString();
}

QString Quarn2011WebHelp::EditHTMLParameterValue(qint32 N) const
{
    return N >= 1 && N <= m_EditHTMLParameterCount ? m_EditHTMLParameterValues.at(N) : QString();
}

// --- editor runs ---

frmQuarn2011WebHelpHTMLFragment* Quarn2011WebHelp::EditFormCreate(const QString& EditType)
{
    auto* window = new F(this->window());
    window->EditType = EditType;
    // The run guards test the attached reference and EditFormRelease deletes through it, so a
    // window must be attached before it is executed.
    EditFormAttach(window);
    return window;
}

void Quarn2011WebHelp::EditFormRelease()
{
    // Called only once exec() has returned, so no loop of the window runs.
    delete frmHTMLFragment.data();
    // With the reference cleared, the next run gets past the guard.
    EditFormAttach(nullptr);
}

QString Quarn2011WebHelp::DialogHTMLFragment(const QString& InputString, qint32 Top, qint32 Left)
{
    // These start empty, so the window keeps its own fonts, and what the run returns in them is
    // dropped.
    QString FontFace;
    QString FontSize;
    QString FontColour;
    QString DirectoryFragment;
    return DialogHTMLFragment(InputString, Top, Left, FontFace, FontSize, FontColour,
                              DirectoryFragment);
}

QString Quarn2011WebHelp::DialogHTMLFragment(const QString& InputString, qint32 Top, qint32 Left,
                                             QString& FontFace, QString& FontSize,
                                             QString& FontColour, QString& DirectoryFragment)
{
    // Placeholders for the shared run: a plain run sets up with a size of 0 by 0 and gets no place
    // or size back.
    qint32 Height = 0;
    qint32 Width = 0;
    return EditFragmentRun(FragmentRunKind::Plain, InputString, Top, Left, Height, Width, false,
                           QString(), FontFace, FontSize, FontColour, DirectoryFragment);
}

QString Quarn2011WebHelp::DialogHTMLFragmentFull(const QString& InputString, qint32& Top,
                                                 qint32& Left, qint32& Height, qint32& Width,
                                                 bool FullEdit, const QString& Title)
{
    // Place and size still reach the caller through the references; the font and folder results
    // end here.
    QString FontFace;
    QString FontSize;
    QString FontColour;
    QString DirectoryFragment;
    return DialogHTMLFragmentFull(InputString, Top, Left, Height, Width, FullEdit, Title, FontFace,
                                  FontSize, FontColour, DirectoryFragment);
}

QString Quarn2011WebHelp::DialogHTMLFragmentFull(const QString& InputString, qint32& Top,
                                                 qint32& Left, qint32& Height, qint32& Width,
                                                 bool FullEdit, const QString& Title,
                                                 QString& FontFace, QString& FontSize,
                                                 QString& FontColour, QString& DirectoryFragment)
{
    return EditFragmentRun(FragmentRunKind::Full, InputString, Top, Left, Height, Width, FullEdit,
                           Title, FontFace, FontSize, FontColour, DirectoryFragment);
}

// Place and size after the run are kept in the m_HelpEdit fields instead of going back to the
// caller. The next help page run takes its size from them, but its Top and Left still come from
// the caller.
QString Quarn2011WebHelp::DialogHTMLFragmentHelpPage(const QString& InputString, qint32 Top,
                                                     qint32 Left, const QString& Title,
                                                     QString& FontFace, QString& FontSize,
                                                     QString& FontColour,
                                                     QString& DirectoryFragment)
{
    qint32 Height = 0;
    qint32 Width = 0;
    return EditFragmentRun(FragmentRunKind::HelpPage, InputString, Top, Left, Height, Width, false,
                           Title, FontFace, FontSize, FontColour, DirectoryFragment);
}

// Does the work of all the string forms. InputString comes back as it was if another run is in
// progress or the window closes without a return value, and the font and folder arguments then
// keep their values too.
QString Quarn2011WebHelp::EditFragmentRun(FragmentRunKind kind, const QString& InputString,
                                          qint32& Top, qint32& Left, qint32& Height, qint32& Width,
                                          bool FullEdit, const QString& Title, QString& FontFace,
                                          QString& FontSize, QString& FontColour,
                                          QString& DirectoryFragment)
{
    // One window per control: a run asked for from a handler during a run
    // would take over the window reference of the run in progress.
    if (frmHTMLFragment) {
        return InputString;
    }
    const bool full = kind == FragmentRunKind::Full;
    const bool helpPage = kind == FragmentRunKind::HelpPage;

    // Comes after the guard, so a call that is turned away sends neither DialogOpen nor
    // DialogClose.
    emit DialogOpen(kFragmentEvent);
    QString result = InputString;
    // Cleared up front because the window's value is taken over only after a confirmed close.
    m_EditActionPressed = false;

    F* window = EditFormCreate(QStringLiteral("H"));
    EditFormSetup(QStringLiteral("H"), Top, Left, DirectoryFragment, full ? Height : 0,
                  full ? Width : 0);
    if (full) {
        window->FullEdit = FullEdit;
        window->setCaption(Title);
    }
    if (helpPage) {
        // One coordinate of 0 or more is enough to bring the stored size back; with both negative,
        // the size from the setup stays.
        if (m_HelpEditLeft >= 0 || m_HelpEditTop >= 0) {
            // Set directly: the last run's size, also when it was smaller.
            window->setWidth(m_HelpEditWidth);
            window->setHeight(m_HelpEditHeight);
        }
        // An empty title leaves the caption the window already has, whereas a full run sets its
        // title as given.
        if (!Title.isEmpty()) {
            window->setCaption(Title);
        }
    }
    window->rtfFragment->setText(InputString);
    EditFormLoadSettings(full && FullEdit);
    // Set after the settings are loaded, so that the caller's fonts have the last word. An empty
    // one leaves the window's value alone.
    if (!FontFace.isEmpty()) {
        window->ReturnFontFace = FontFace;
    }
    if (!FontSize.isEmpty()) {
        window->ReturnFontSize = FontSize;
    }
    if (!FontColour.isEmpty()) {
        window->ReturnFontColour = FontColour;
    }
    if (full || helpPage) {
        EditFormLoadParameters();
    }
    Subs::AdjustFormPosition(*window);
    // Blocks until the window closes. The object lives on afterwards, which is what lets the code
    // below read its fields.
    window->exec();

    m_EditFileReturn = kNoText;
    if (window->ReturnValue != 0) {
        m_EditFileReturn = kUnchanged;
        result = window->ReturnString;
        FontFace = window->ReturnFontFace;
        FontSize = window->ReturnFontSize;
        FontColour = window->ReturnFontColour;
        DirectoryFragment = window->ReturnDirectoryFragment;
        m_EditActionPressed = window->ActionPressed;
    }
    // Done after a cancel too, as are the copies of place and size below. They all have to come
    // before EditFormRelease, which deletes the window.
    EditFormSaveSettings();
    if (full) {
        Top = window->SaveTop;
        Left = window->SaveLeft;
        Width = window->SaveWidth;
        Height = window->SaveHeight;
    }
    if (helpPage) {
        m_HelpEditTop = window->SaveTop;
        m_HelpEditLeft = window->SaveLeft;
        m_HelpEditWidth = window->SaveWidth;
        m_HelpEditHeight = window->SaveHeight;
    }
    EditFormRelease();
    // The window is already gone here, so a handler of this signal can start another run without
    // being turned away.
    emit DialogClose(kFragmentEvent);
    return result;
}

// The wrappers below pick their row by number, so the order here must match them: 0 for HTML, 1
// for CSS, 2 for plain text. The event name in each row goes out with DialogOpen and DialogClose.
const Quarn2011WebHelp::EditFileKind Quarn2011WebHelp::kEditFileKinds[3] = {
    {"EditHTMLFile", "H", "H"},
    {"EditCSSFile", "C", "C"},
    {"EditASCIIFile", "A", "T"},
};

void Quarn2011WebHelp::EditHTMLFile(const QString& FilePath, bool CreateNew)
{
    EditFileRun(kEditFileKinds[0], FilePath, CreateNew);
}

void Quarn2011WebHelp::EditCSSFile(const QString& FilePath, bool CreateNew)
{
    EditFileRun(kEditFileKinds[1], FilePath, CreateNew);
}

void Quarn2011WebHelp::EditASCIIFile(const QString& FilePath, bool CreateNew)
{
    EditFileRun(kEditFileKinds[2], FilePath, CreateNew);
}

// Edits one file and writes it back if the text changed. The outcome is left in m_EditFileReturn:
// 0 written, 1 unchanged, 2 cancelled or empty, 8 turned away, unreadable or not written.
void Quarn2011WebHelp::EditFileRun(const EditFileKind& kind, const QString& FilePath,
                                   bool CreateNew)
{
    if (frmHTMLFragment) {
        m_EditFileReturn = kRefused;
        return;
    }
    const QString name = QString::fromLatin1(kind.eventName);
    if (brwBrowser != nullptr) {
        brwBrowser->setFocus();
    }
    // Stands unless a later step replaces it, which is why a successful write at the end sets no
    // code.
    m_EditFileReturn = kWritten;
    if (FileInternet(FilePath)) {
        MessageError(QStringLiteral("File [") + FilePath +
                     QStringLiteral("] is on the Internet and can't be edited."));
        m_EditFileReturn = kRefused;
        return;
    }
    // From here on every way out emits DialogClose once; the refusals above send neither signal.
    emit DialogOpen(name);
    const QString path = isFileAddress(FilePath) ? FilePathFromURL(FilePath) : FilePath;
    QString text;
    // A missing file is accepted only with CreateNew, and the window then opens on an empty text.
    if (FileExists(path)) {
        text = ReadFile(path);
        // An empty result alone could be an empty file, so the error text decides. Going on after
        // a failed read would open an empty window over a file that has contents.
        if (!m_LastFileError.isEmpty()) {
            MessageError(QStringLiteral("File [") + FilePathShorten(path) +
                         QStringLiteral("] can't be edited - ") + m_LastFileError);
            m_EditFileReturn = kRefused;
            emit DialogClose(name);
            return;
        }
    } else if (!CreateNew) {
        MessageError(QStringLiteral("File [") + FilePathShorten(path) +
                     QStringLiteral("] can't be edited."));
        m_EditFileReturn = kRefused;
        emit DialogClose(name);
        return;
    }
    // Keeps the text as read for the comparison after the run, since text is reused for the
    // window's result.
    QString diskText = text;

    qint32 Top = 0;
    qint32 Left = 0;
    // Both stored coordinates must be 0 or more: with a top of 40 and a left of -1, the place is
    // worked out from cmdEdit instead.
    if (EditTop() >= 0 && EditLeft() >= 0) {
        Top = EditTop();
        Left = EditLeft();
    } else {
        DialogPositionUnderButton(cmdEdit, GetControlPositionMarker::Editor, Top, Left);
    }

    m_EditActionPressed = false;
    F* window = EditFormCreate(QString::fromLatin1(kind.editType));
    EditFormSetup(QString::fromLatin1(kind.mode), Top, Left, FileDirectory(path), 0, 0);
    window->FullEdit = true;
    window->SaveSaveAs = true;
    window->SavePath = path;
    // Holds the starting path during the run; afterwards it takes the window's SavePath, which
    // differs after a Save As.
    m_EditFilePath = path;
    window->setCaption(QStringLiteral("Edit - ") + FileName(path));
    window->rtfFragment->setText(text);
    EditFormLoadSettings(true);
    EditFormLoadParameters();
    Subs::AdjustFormPosition(*window);
    window->exec();

    // A cancel is turned into an empty text, so both end below as "no text" and this method writes
    // nothing. Emptying the text in the window therefore does not empty the file.
    text = window->ReturnValue != 0 ? window->ReturnString : QString();
    // Kept after a cancel as well, and the next file run starts from this place if both
    // coordinates are 0 or more.
    setEditTop(window->SaveTop);
    setEditLeft(window->SaveLeft);
    setEditWidth(window->SaveWidth);
    setEditHeight(window->SaveHeight);
    EditFormSaveSettings();
    m_EditFilePath = window->SavePath;
    m_EditActionPressed = window->ActionPressed;
    // The window pointer is dead after this, so all that is still needed must already be in text
    // and the members.
    EditFormRelease();
    // The host's DialogClose handler still reads code 0.
    emit DialogClose(name);

    if (text.isEmpty()) {
        m_EditFileReturn = kNoText;
        return;
    }
    // For a new file diskText is empty, so any text that gets this far differs and is written.
    bool same = text == diskText;
    if (m_EditFilePath != path) {
        // After a Save As the window's file is the one to compare with; one
        // that cannot be read back counts as different, so the text is kept.
        diskText = ReadFile(m_EditFilePath);
        same = m_LastFileError.isEmpty() && text == diskText;
    }
    if (same) {
        m_EditFileReturn = kUnchanged;
        return;
    }
    QString writeError;
    if (!WriteFile(m_EditFilePath, text, writeError)) {
        // The code speaks for the file that was asked for, and it stays 8 even when the rescue
        // saves the text under another name.
        m_EditFileReturn = kRefused;
        EditWriteRescue(m_EditFilePath, text);
    }
}

// Tells the user that the write failed, asks for another file and writes the text there. True
// means the text was written; a cancelled dialog, a No to overwriting or a second failed write
// gives false, and there is no further round.
bool Quarn2011WebHelp::EditWriteRescue(const QString& Path, const QString& Text)
{
    MessageError(QStringLiteral("Can't write Help File [") + FilePathShorten(Path) +
                 QStringLiteral("]."));
    const QString chosen = Subs::DialogFileSave(
        QIcon(Icon()), QString::fromLatin1(kSaveFilter), ControlAbsoluteTop(this),
        ControlAbsoluteLeft(this), DirectoryRun(), Path, QStringLiteral("Choose the Save File"),
        QString(), QStringLiteral("html"), 1);
    if (chosen.isEmpty()) {
        return false;
    }
    if (FileExists(chosen)) {
        // The second button, No, is the default, so pressing Enter alone overwrites nothing.
        const qint32 answer = MessageQuery(
            QStringLiteral("File [") + chosen + QStringLiteral("] exists. Overwrite?"),
            platform::MessageBoxStyle::YesNo + platform::MessageBoxStyle::DefaultButton2);
        if (answer == platform::ResultNo) {
            return false;
        }
    }
    QString writeError;
    if (!Subs::WriteFileWithBackup(ProgramName(), chosen, Text, writeError, false, false, true)) {
        MessageError(QStringLiteral("Fragment can't be saved to File [") + chosen +
                     QStringLiteral("] - ") + writeError);
        return false;
    }
    return true;
}

// --- find and replace in a file ---

namespace {

// Whether a whole word stands at `at`: the text before and after it is a
// space or an end of the text.
bool wordBoundsAt(const QString& text, qsizetype at, qsizetype length)
{
    // In "cat, cat" the first "cat" fails because a comma follows it, while the second, at 5 with
    // its end at 8, has a space before it and the end of the text after it. Tabs and line ends
    // don't count as edges either.
    const qsizetype end = at + length;
    return (at == 0 || text.at(at - 1) == QLatin1Char(' ')) &&
           (end == text.size() || text.at(end) == QLatin1Char(' '));
}

// One pass left to right; a replacement is never searched again. Limit -1
// replaces all, any other negative limit nothing.
QString replaced(const QString& text, const QString& find, const QString& replacement,
                 Qt::CaseSensitivity sensitivity, bool wholeWords, qint32 limit)
{
    // An empty search text would be found at the same spot again and again, and with limit -1 the
    // loop would not end. A limit of 0 passes this test but skips the loop, which also gives the
    // text back unchanged.
    if (limit < -1 || find.isEmpty()) {
        return text;
    }
    QString out;
    qint32 count = 0;
    // Marks the start of the text not yet copied to out, while search is where the next look
    // begins. They part when a match is rejected, so that the rejected stretch is still copied
    // later.
    qsizetype from = 0;
    qsizetype search = 0;
    while (limit == -1 || count < limit) {
        const qsizetype at = text.indexOf(find, search, sensitivity);
        if (at < 0) {
            break;
        }
        if (wholeWords && !wordBoundsAt(text, at, find.size())) {
            // Moves on by one character, not past the match, because a good match may overlap a
            // rejected one: for "a a" in "xa a a" the match at 1 fails after the "x", and the one
            // at 3 is a whole word.
            search = at + 1;
            continue;
        }
        out += QStringView(text).mid(from, at - from);
        out += replacement;
        from = at + find.size();
        search = from;
        ++count;
    }
    // Adds what follows the last replacement, or the whole text if there was none. Changing "one"
    // to "1" in "one two one" with a limit of 1, out holds "1" here and gains " two one".
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

// Replaces text in a file without opening a window. False means that reading or writing failed,
// with the reason in Error. Finding nothing to change is a success: the result is true, Changed
// stays false and the file is not written.
bool Quarn2011WebHelp::EditFileReplace(const QString& FilePath, const QString& FindString,
                                       const QString& ReplaceString, bool MatchCase,
                                       bool MatchWholeWords, bool& Changed, QString& Error,
                                       qint32 NumberChanges)
{
    Changed = false;
    Error.clear();
    const QString text = ReadFile(FilePath);
    if (!m_LastFileError.isEmpty()) {
        Error = ErrorMessageShortenFile(QStringLiteral("Can't Read File"), FilePath) + kCrLf +
                kCrLf + QLatin1Char('[') + m_LastFileError + QLatin1Char(']');
        return false;
    }
    if (text.isEmpty() || FindString.isEmpty()) {
        return true;
    }
    // Whole words stand between spaces or at an end of the text, and the
    // spaces round them stay; the texts count without their own.
    const QString find = MatchWholeWords ? platform::trimBlanks(FindString) : FindString;
    const QString replacement =
        MatchWholeWords ? platform::trimBlanks(ReplaceString) : ReplaceString;
    const QString changed =
        replaced(text, find, replacement, MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive,
                 MatchWholeWords, NumberChanges);
    // Compares texts instead of counting matches, so replacing "a" with "a" writes nothing. A
    // whole-word search text of blanks alone also ends here, since it trims to nothing and
    // replaced() returns the text as it was.
    if (changed == text) {
        return true;
    }
    QString writeError;
    if (!WriteFile(FilePath, changed, writeError)) {
        Error = ErrorMessageShortenFile(QStringLiteral("Can't Save File"), FilePath) + kCrLf +
                kCrLf + QLatin1Char('[') + writeError + QLatin1Char(']');
        return false;
    }
    // Set only once the write has succeeded, so Changed stays false after a failed one.
    Changed = true;
    return true;
}

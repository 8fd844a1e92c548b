// What the control hands the editor window of a run and takes back: the
// options live in the control and outlive every window.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Controls.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QGroupBox>
#include <QPushButton>

#include <variant>

namespace {

using W = Quarn2011WebHelp;
using F = frmQuarn2011WebHelpHTMLFragment;

// Ties a text option to its window field through pointers to members: the control's getter and
// setter and the field itself. No object is held, so one link serves whichever control and window
// are passed in.
struct TextLink {
    QString (W::*get)() const;
    void (W::*set)(const QString&);
    QString F::*field;
};
// The same for whole-number options. It has the same member names as TextLink so that one generic
// lambda can handle both.
struct NumberLink {
    qint32 (W::*get)() const;
    void (W::*set)(qint32);
    qint32 F::*field;
};

// One option and the window field it travels to and from. The table rows
// come after the histories when the window is filled, as the original did.
struct OptionLink {
    // The alternative held decides the value type; std::visit picks the matching code at compile
    // time, so no kind flag is needed.
    std::variant<TextLink, NumberLink> link;
    // True puts the row in the second filling pass, after the e-mail, image, insert and link
    // entries have been added.
    bool afterLists = false;
};

// Builds a text row for the table. A getter, setter or field of another type does not compile, so
// a text option cannot be tied to a number field by mistake.
constexpr OptionLink text(QString (W::*get)() const, void (W::*set)(const QString&),
                          QString F::*field, bool afterLists = false)
{
    return {TextLink{get, set, field}, afterLists};
}
// Counterpart of text() for qint32 options.
constexpr OptionLink number(qint32 (W::*get)() const, void (W::*set)(qint32), qint32 F::*field,
                            bool afterLists = false)
{
    return {NumberLink{get, set, field}, afterLists};
}

// A row here is enough to make an option travel both ways: toWindow copies it out and
// EditFormSaveSettings copies it back. On the way back the setters run in this order, whatever
// afterLists says. Histories and inserts are not listed, because they return one entry at a time
// through the window's signals.
constexpr OptionLink kOptionLinks[] = {
    number(&W::EditHTMLColour, &W::setEditHTMLColour, &F::ReturnColour),
    text(&W::EditHTMLEMailOptions, &W::setEditHTMLEMailOptions, &F::ReturnEMailOptions),
    text(&W::EditStyleBGAttach, &W::setEditStyleBGAttach, &F::ReturnStyleBGAttach),
    text(&W::EditStyleBGColour, &W::setEditStyleBGColour, &F::ReturnStyleBGColour),
    text(&W::EditStyleBGImage, &W::setEditStyleBGImage, &F::ReturnStyleBGImage),
    text(&W::EditStyleBGPosition, &W::setEditStyleBGPosition, &F::ReturnStyleBGPosition),
    text(&W::EditStyleBGRepeat, &W::setEditStyleBGRepeat, &F::ReturnStyleBGRepeat),
    text(&W::EditStyleBorder, &W::setEditStyleBorder, &F::ReturnStyleBorder),
    text(&W::EditStyleBorderColour, &W::setEditStyleBorderColour, &F::ReturnStyleBorderColour),
    text(&W::EditStyleBorderStyle, &W::setEditStyleBorderStyle, &F::ReturnStyleBorderStyle),
    text(&W::EditStyleBorderWidth, &W::setEditStyleBorderWidth, &F::ReturnStyleBorderWidth),
    text(&W::EditStyleClear, &W::setEditStyleClear, &F::ReturnStyleClear),
    text(&W::EditStyleColour, &W::setEditStyleColour, &F::ReturnStyleColour),
    text(&W::EditStyleFloat, &W::setEditStyleFloat, &F::ReturnStyleFloat),
    text(&W::EditStyleFontDecoration, &W::setEditStyleFontDecoration,
         &F::ReturnStyleFontDecoration),
    text(&W::EditStyleFontFamily, &W::setEditStyleFontFamily, &F::ReturnStyleFontFamily),
    text(&W::EditStyleFontSize, &W::setEditStyleFontSize, &F::ReturnStyleFontSize),
    text(&W::EditStyleFontStyle, &W::setEditStyleFontStyle, &F::ReturnStyleFontStyle),
    text(&W::EditStyleFontWeight, &W::setEditStyleFontWeight, &F::ReturnStyleFontWeight),
    text(&W::EditStyleHeight, &W::setEditStyleHeight, &F::ReturnStyleHeight),
    text(&W::EditStyleLeft, &W::setEditStyleLeft, &F::ReturnStyleLeft),
    text(&W::EditStyleLetterSpacing, &W::setEditStyleLetterSpacing, &F::ReturnStyleLetterSpacing),
    text(&W::EditStyleLineHeight, &W::setEditStyleLineHeight, &F::ReturnStyleLineHeight),
    text(&W::EditStyleMargin, &W::setEditStyleMargin, &F::ReturnStyleMargin),
    text(&W::EditStylePadding, &W::setEditStylePadding, &F::ReturnStylePadding),
    text(&W::EditStylePosition, &W::setEditStylePosition, &F::ReturnStylePosition),
    text(&W::EditStyleTextAlign, &W::setEditStyleTextAlign, &F::ReturnStyleTextAlign),
    text(&W::EditStyleTextIdent, &W::setEditStyleTextIdent, &F::ReturnStyleTextIdent),
    text(&W::EditStyleTop, &W::setEditStyleTop, &F::ReturnStyleTop),
    text(&W::EditStyleVerticalAlign, &W::setEditStyleVerticalAlign, &F::ReturnStyleVerticalAlign),
    text(&W::EditStyleVisibility, &W::setEditStyleVisibility, &F::ReturnStyleVisibility),
    text(&W::EditStyleWidth, &W::setEditStyleWidth, &F::ReturnStyleWidth),
    text(&W::EditStyleWordSpacing, &W::setEditStyleWordSpacing, &F::ReturnStyleWordSpacing),
    text(&W::EditStyleZIndex, &W::setEditStyleZIndex, &F::ReturnStyleZIndex),
    text(&W::EditHTMLFontFace, &W::setEditHTMLFontFace, &F::ReturnFontFace),
    text(&W::EditHTMLFontSize, &W::setEditHTMLFontSize, &F::ReturnFontSize),
    text(&W::EditHTMLFontColour, &W::setEditHTMLFontColour, &F::ReturnFontColour),
    text(&W::EditHTMLGeneralName, &W::setEditHTMLGeneralName, &F::ReturnGeneralName),
    text(&W::EditHTMLGeneralParam1, &W::setEditHTMLGeneralParam1, &F::ReturnGeneralParam1),
    text(&W::EditHTMLGeneralParam2, &W::setEditHTMLGeneralParam2, &F::ReturnGeneralParam2),
    text(&W::EditHTMLGeneralParam3, &W::setEditHTMLGeneralParam3, &F::ReturnGeneralParam3),
    text(&W::EditHTMLGeneralValue1, &W::setEditHTMLGeneralValue1, &F::ReturnGeneralValue1),
    text(&W::EditHTMLGeneralValue2, &W::setEditHTMLGeneralValue2, &F::ReturnGeneralValue2),
    text(&W::EditHTMLGeneralValue3, &W::setEditHTMLGeneralValue3, &F::ReturnGeneralValue3),
    text(&W::EditHTMLImageBorder, &W::setEditHTMLImageBorder, &F::ReturnImageBorder),
    text(&W::EditHTMLImageHeight, &W::setEditHTMLImageHeight, &F::ReturnImageHeight),
    text(&W::EditHTMLImageOptions, &W::setEditHTMLImageOptions, &F::ReturnImageOptions),
    text(&W::EditHTMLImageWidth, &W::setEditHTMLImageWidth, &F::ReturnImageWidth),
    text(&W::EditHTMLLineColour, &W::setEditHTMLLineColour, &F::ReturnLineColour),
    text(&W::EditHTMLLineHeight, &W::setEditHTMLLineHeight, &F::ReturnLineHeight),
    text(&W::EditHTMLLineWidth, &W::setEditHTMLLineWidth, &F::ReturnLineWidth),
    text(&W::EditHTMLLineOptions, &W::setEditHTMLLineOptions, &F::ReturnLineOptions),
    text(&W::EditHTMLLinkOptions, &W::setEditHTMLLinkOptions, &F::ReturnLinkOptions),
    number(&W::EditHTMLListItems, &W::setEditHTMLListItems, &F::ReturnListItems),
    text(&W::EditHTMLListOptions, &W::setEditHTMLListOptions, &F::ReturnListOptions),
    text(&W::EditHTMLTableBlank, &W::setEditHTMLTableBlank, &F::ReturnTableBlank, true),
    number(&W::EditHTMLTableColumns, &W::setEditHTMLTableColumns, &F::ReturnTableColumns, true),
    text(&W::EditHTMLTableFont, &W::setEditHTMLTableFont, &F::ReturnTableFont, true),
    text(&W::EditHTMLTableOptions, &W::setEditHTMLTableOptions, &F::ReturnTableOptions, true),
    number(&W::EditHTMLTablePadding, &W::setEditHTMLTablePadding, &F::ReturnTablePadding, true),
    number(&W::EditHTMLTableRows, &W::setEditHTMLTableRows, &F::ReturnTableRows, true),
    number(&W::EditHTMLTableSpacing, &W::setEditHTMLTableSpacing, &F::ReturnTableSpacing, true),
};

// Copies the options of one pass from the control to the window. Calling it once with false and
// once with true covers each row exactly once; leaving out either call would leave those fields at
// the window's own values, and a later save would write these into the control.
void toWindow(const W& control, F& window, bool afterLists)
{
    for (const OptionLink& row : kOptionLinks) {
        if (row.afterLists != afterLists) {
            continue;
        }
        // The lambda is instantiated for both link types. In window.*link.field the plain member
        // access binds first, so the field pointer is taken from the link and then applied to the
        // window.
        std::visit([&](const auto& link) { window.*link.field = (control.*link.get)(); }, row.link);
    }
}

// The history entries and inserts of the control, slots 1 to 50 and 1 to 10.
constexpr qint16 kHistoryEntries = 50;
// Both limits equal the list sizes in the table of Quarn2011WebHelpEditorSettings.cpp. Change them
// together, or the window is offered a different range of slots from the one that is loaded and
// saved.
constexpr qint16 kInserts = 10;

// The frame's caption by mode when the host gives none.
QString frameCaption(const QString& Mode)
{
    // The comparison is case-sensitive: "C" gives the style sheet caption, while "c", an empty
    // mode or any other text ends at "HTML Code".
    if (Mode == QLatin1String("C")) {
        return QStringLiteral("Style Sheet Code");
    }
    if (Mode == QLatin1String("T")) {
        return QStringLiteral("Text");
    }
    return QStringLiteral("HTML Code");
}

// A host button or the help line: shown with its text, hidden without one.
void showCaption(QWidget* widget, const QString& caption)
{
    // The caption is set even when it is empty, so a widget that gets hidden does not keep the
    // text of an earlier call.
    platform::Control(widget).setCaption(caption);
    widget->setVisible(!caption.isEmpty());
}

} // namespace

// Makes the window the one that the other EditForm methods work on and listens to what it returns.
// Passing null only clears the pointer, after which those methods return without doing anything.
// Attach a window once: a second call with the same window would connect the signals again and run
// each handler twice per signal.
void Quarn2011WebHelp::EditFormAttach(frmQuarn2011WebHelpHTMLFragment* window)
{
    frmHTMLFragment = window;
    if (window == nullptr) {
        return;
    }
    // These signals carry the entries of the histories and the inserts, which EditFormSaveSettings
    // does not fetch.
    connect(window, &F::EMailReturn, this, &W::frmHTMLFragment_EMailReturn);
    connect(window, &F::ImageReturn, this, &W::frmHTMLFragment_ImageReturn);
    connect(window, &F::LinkReturn, this, &W::frmHTMLFragment_LinkReturn);
    connect(window, &F::InsertReturn, this, &W::frmHTMLFragment_InsertReturn);
}

// Places and sizes the attached window and gives it the texts, directories and hide flags of this
// run. The option values follow separately in EditFormLoadSettings. Without an attached window
// nothing happens.
void Quarn2011WebHelp::EditFormSetup(const QString& Mode, qint32 Top, qint32 Left,
                                     const QString& DirectoryFragment, qint32 Height, qint32 Width)
{
    F* window = frmHTMLFragment.data();
    if (window == nullptr) {
        return;
    }
    // The first touch loads the window, so its load defaults come first.
    window->setTop(Top);
    window->setLeft(Left);
    // A width below 1 means that the caller has no wish and EditWidth() applies. The window is
    // only ever widened: with Width 0 and EditWidth() 600, a window of 500 grows to 600, while one
    // of 800 stays at 800.
    const qint32 wantedWidth = Width >= 1 ? Width : EditWidth();
    if (window->Width() < wantedWidth) {
        window->setWidth(wantedWidth);
    }
    // Height follows the same rule, independently of the width, so one can grow while the other
    // stays.
    const qint32 wantedHeight = Height >= 1 ? Height : EditHeight();
    if (window->Height() < wantedHeight) {
        window->setHeight(wantedHeight);
    }
    window->setIcon(QIcon(Icon()));
    window->ProgramName = ProgramName();
    window->DialogOnTop = DialogOnTop();
    window->DirectoryRun = DirectoryRun();
    window->DirectoryFragment = DirectoryFragment;
    // The returned directory starts out equal to the one handed in, so it holds a usable value
    // even if the window never changes it.
    window->ReturnDirectoryFragment = DirectoryFragment;
    // Each row pairs a hide name with a flag of the window. The flag is true when the part is not
    // hidden, so a new part needs just a row in that table and no code here.
    for (const HTMLFragmentHideRow& row : kHTMLFragmentHideNames) {
        window->*row.flag = DialogHTMLFragmentNotHidden(QString::fromLatin1(row.hideName));
    }
    showCaption(window->cmdRefresh, EditHTMLRefreshCaption());
    showCaption(window->cmdAction, EditHTMLActionCaption());
    // A caption from the host wins over the mode. With none given, mode "T" yields "Text".
    window->fraFragment->setTitle(EditFrameCaption().isEmpty() ? frameCaption(Mode)
                                                               : EditFrameCaption());
    showCaption(window->lblHelp, EditHelp());
}

// Fills the window in a fixed order: the first options, then histories and inserts if FullEdit is
// set, then the table options and the search state. FullEdit false leaves out just the histories
// and inserts; the steps after them still run.
void Quarn2011WebHelp::EditFormLoadSettings(bool FullEdit)
{
    F* window = frmHTMLFragment.data();
    if (window == nullptr) {
        return;
    }
    toWindow(*this, *window, false);
    // The swatch is set by a call of its own, as the pass above writes only the plain field
    // ReturnColour and does not tell the window that the colour changed.
    window->setSwatchColour(EditHTMLColour());
    if (FullEdit) {
        // Every entry is offered; the window packs the ones it takes.
        for (qint16 i = 1; i <= kHistoryEntries; ++i) {
            window->AddEMail(EditHTMLEMailAddresses(i), EditHTMLEMailNames(i));
        }
        for (qint16 i = 1; i <= kHistoryEntries; ++i) {
            window->AddImage(EditHTMLImageURLs(i), EditHTMLImageNames(i));
        }
        // Inserts are passed with their slot number, unlike the histories, so an insert keeps its
        // position even when slots before it are empty.
        for (qint16 i = 1; i <= kInserts; ++i) {
            window->AddInsert(i, EditHTMLInsertNames(i), EditHTMLInserts(i));
        }
        for (qint16 i = 1; i <= kHistoryEntries; ++i) {
            window->AddLink(EditHTMLLinkURLs(i), EditHTMLLinkNames(i), EditHTMLLinkTitles(i),
                            EditHTMLLinkTargets(i));
        }
    }
    toWindow(*this, *window, true);
    // The search state sits in members of the control and has no rows in the option table. A field
    // added here therefore needs its counterpart in EditFormSaveSettings.
    window->ReturnFind = m_FindText;
    window->ReturnFindTo = m_FindToText;
    window->ReturnReplace = m_ReplaceText;
    window->ReturnFindCase = m_FindMatchCase;
    window->ReturnFindWords = m_FindWholeWords;
    // These two go one way: EditFormSaveSettings does not read them back.
    window->EditHTMLInsertFile = EditHTMLInsertFile();
    window->EditHTMLInsertDirectory = EditHTMLInsertDirectory();
}

// Hands the host's parameters to the window, numbered from 1.
void Quarn2011WebHelp::EditFormLoadParameters()
{
    F* window = frmHTMLFragment.data();
    if (window == nullptr) {
        return;
    }
    // The count is stored before the early return, so a run without parameters leaves 0 in the
    // window and not the number of an earlier run.
    window->NumberParameters = EditHTMLParameterCount();
    if (window->NumberParameters == 0) {
        return;
    }
    // Without a caption from the host the button keeps the text it already has.
    if (!EditHTMLParametersCaption().isEmpty()) {
        platform::Control(window->cmdParameters).setCaption(EditHTMLParametersCaption());
    }
    for (qint32 i = 1; i <= EditHTMLParameterCount(); ++i) {
        window->AddParameter(i, EditHTMLParameterName(i), EditHTMLParameterValue(i));
    }
}

// Every option goes through its own setter, changed or not, so the host
// hears of each one after every run.
void Quarn2011WebHelp::EditFormSaveSettings()
{
    const F* window = frmHTMLFragment.data();
    if (window == nullptr) {
        return;
    }
    // Both passes are taken together here, as the order relative to the histories matters only
    // when the window is filled.
    for (const OptionLink& row : kOptionLinks) {
        std::visit([&](const auto& link) { (this->*link.set)(window->*link.field); }, row.link);
    }
    // The five search values have no setters in the table and are copied straight into the members
    // that EditFormLoadSettings reads.
    m_FindText = window->ReturnFind;
    m_FindToText = window->ReturnFindTo;
    m_ReplaceText = window->ReturnReplace;
    m_FindMatchCase = window->ReturnFindCase;
    m_FindWholeWords = window->ReturnFindWords;
}

// Takes one e-mail entry from the window. The entries of a list arrive in separate calls, and the
// one with index 1 has to come first.
void Quarn2011WebHelp::frmHTMLFragment_EMailReturn(qint32 Index, const QString& Address,
                                                   const QString& Name)
{
    // Index 1 marks the start of a new list, so all slots are emptied before it is stored. If five
    // entries were held and three come back, slots 4 and 5 end up empty. A later call with index 1
    // would wipe what had arrived before it.
    if (Index == 1) {
        for (qint16 i = 1; i <= kHistoryEntries; ++i) {
            setEditHTMLEMailAddresses(i, QString());
            setEditHTMLEMailNames(i, QString());
        }
    }
    setEditHTMLEMailAddresses(qint16(Index), Address);
    setEditHTMLEMailNames(qint16(Index), Name);
}

void Quarn2011WebHelp::frmHTMLFragment_ImageReturn(qint32 Index, const QString& URL,
                                                   const QString& Name)
{
    // Emptying here keeps images of a longer, earlier list from surviving behind a shorter new
    // one. If no image is returned at all, the old list stays as it was.
    if (Index == 1) {
        for (qint16 i = 1; i <= kHistoryEntries; ++i) {
            setEditHTMLImageURLs(i, QString());
            setEditHTMLImageNames(i, QString());
        }
    }
    setEditHTMLImageURLs(qint16(Index), URL);
    setEditHTMLImageNames(qint16(Index), Name);
}

void Quarn2011WebHelp::frmHTMLFragment_LinkReturn(qint32 Index, const QString& URL,
                                                  const QString& Name, const QString& Title,
                                                  const QString& Target)
{
    // The four texts of a link are emptied together, so an old title or target cannot end up
    // beside a new URL.
    if (Index == 1) {
        for (qint16 i = 1; i <= kHistoryEntries; ++i) {
            setEditHTMLLinkURLs(i, QString());
            setEditHTMLLinkNames(i, QString());
            setEditHTMLLinkTitles(i, QString());
            setEditHTMLLinkTargets(i, QString());
        }
    }
    setEditHTMLLinkURLs(qint16(Index), URL);
    setEditHTMLLinkNames(qint16(Index), Name);
    setEditHTMLLinkTitles(qint16(Index), Title);
    setEditHTMLLinkTargets(qint16(Index), Target);
}

// Inserts have fixed slots, so index 1 has no special meaning and nothing is emptied: returning
// insert 3 leaves the other nine as they were.
void Quarn2011WebHelp::frmHTMLFragment_InsertReturn(qint32 Index, const QString& Name,
                                                    const QString& Insert)
{
    setEditHTMLInserts(qint16(Index), Insert);
    setEditHTMLInsertNames(qint16(Index), Name);
}

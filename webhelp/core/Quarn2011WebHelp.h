#pragma once

#include "webhelp/lib/Quarn2011WebHelpTypes.h"
#include "webhelp/lib/Quarn2011WebHelpPageParts.h"
#include "webhelp/lib/Quarn2011WebHelpTableOptions.h"
#include "webhelp/lib/Quarn2011WebHelpTableWork.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>

class QDateTime;
class QDialog;
class QEventLoop;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QTimer;
class QVariant;
class Quarn2011Properties;
class frmQuarn2011WebHelpHTMLFragment;
class frmQuarn2011WebHelpSearch;

namespace common {
class SettingsStore;
}

namespace Quarn2011WebHelpHelperSubs {
struct LocalFileTest;
}

namespace Quarn2011WebHelpHTML {
struct HelpPageTemplate;
}

namespace Quarn2011WebHelpSort {
struct TextSortKeys;
}

namespace platform {
class AbstractBrowserComponent;
class Form;
class Label;
class PictureBox;
class PropertyBag;
class UrlReader;
struct AsyncReadReport;
class StringTable;
class SystemInformation;
} // namespace platform

// The web-help control: an embedded browser under a configurable toolbar and
// address bar, with help pages, an HTML editor and page generators. A host
// places it on a form; the control reaches the host only through its events.
//
// The class is declared here once, one section per member family, with the
// state each family owns in the matching private section. The members of a
// family are implemented in the file its section names; the life cycle and
// the constituent controls in Quarn2011WebHelp.cpp.
//
// Destroying the control terminates it, and its last event is the status text
// "Web Help - Terminate"; a host that handles events should destroy the
// control before it tears down what its handlers use.
class Quarn2011WebHelp : public QWidget {
    Q_OBJECT

public:
    // Connects the host's handlers before the control initialises itself, as
    // a container binds its event sink to a control it creates, so that the
    // host also hears the control's first status text.
    using HostConnect = std::function<void(Quarn2011WebHelp&)>;

    explicit Quarn2011WebHelp(QWidget* parent = nullptr, const HostConnect& connectHost = {});
    ~Quarn2011WebHelp() override;

    // Life cycle (Quarn2011WebHelp.cpp; the property handlers in
    // Quarn2011WebHelpProperties.cpp, Resize in Quarn2011WebHelpToolbar.cpp),
    // called by the host's container: a new placement runs InitProperties, a
    // saved one ReadProperties; Resize runs at every size change;
    // WriteProperties whenever the host saves.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(platform::PropertyBag& PropBag);
    void UserControl_Resize();
    void UserControl_WriteProperties(platform::PropertyBag& PropBag);

    // Persisted properties (Quarn2011WebHelpProperties.cpp): one table of
    // the values kept in the host's property bag drives InitProperties,
    // ReadProperties and WriteProperties. The properties are declared with
    // their families below; their set operations, which store the value and
    // announce the change to the host (propertyChanged), are in that file too.

    // Toolbar and custom buttons (Quarn2011WebHelpToolbar.cpp, with the
    // layout). Setting a toolbar property lays the control out again.
    bool ToolbarAddressButton() const { return m_ToolbarAddressButton; }
    void setToolbarAddressButton(bool value);
    bool ToolbarAddressLocked() const { return m_ToolbarAddressLocked; }
    void setToolbarAddressLocked(bool value);
    bool ToolbarAddressVisible() const { return m_ToolbarAddressVisible; }
    void setToolbarAddressVisible(bool value);
    qint32 ToolbarButtonHeight() const { return m_ToolbarButtonHeight; }
    void setToolbarButtonHeight(qint32 value);
    qint32 ToolbarButtonMargin() const { return m_ToolbarButtonMargin; }
    void setToolbarButtonMargin(qint32 value);
    qint32 ToolbarButtonSpace() const { return m_ToolbarButtonSpace; }
    void setToolbarButtonSpace(qint32 value);
    qint32 ToolbarButtonWidth() const { return m_ToolbarButtonWidth; }
    void setToolbarButtonWidth(qint32 value);
    QString ToolbarFormat() const { return m_ToolbarFormat; }
    void setToolbarFormat(const QString& value);
    qint32 ToolbarHeight() const { return m_ToolbarHeight; }
    void setToolbarHeight(qint32 value);
    bool ToolbarVisible() const { return m_ToolbarVisible; }
    void setToolbarVisible(bool value);
    // The button row's top, the button height and width of the last layout;
    // all 0 while the toolbar is hidden.
    void ToolbarButtonSizePosition(qint32& Top, qint32& Height, qint32& Width) const;
    // A button by its name in the toolbar format: built-in names first, then
    // the custom names without regard to case. A name no button has gives
    // False, -1 or 0 and changes nothing.
    bool ToolbarButtonEnabled(const QString& Button) const;
    void ToolbarButtonEnabledSet(const QString& Button, bool State);
    // As the last layout of a shown toolbar left it.
    bool ToolbarButtonVisible(const QString& Button) const;
    // Twips inside the toolbar; -1 while the button is hidden.
    qint32 ToolbarButtonLeft(const QString& Button) const;
    qint32 ToolbarButtonMousePointer(const QString& Button) const;
    // A kind the platform does not know, or one beyond 16 bits, changes nothing.
    void ToolbarButtonMousePointerSet(const QString& Button, qint32 Value);
    // Up to 100 custom buttons, which only raise ToolbarClick; a toolbar
    // format or the default format shows them. False with ErrorMessage set
    // when the name is empty, taken or one too many; a BitMap file that does
    // not load leaves the button without a picture.
    bool ButtonAdd(const QString& Name, const QString& BitMap, const QString& ToolTip,
                   QString& ErrorMessage);
    bool ButtonAddPicture(const QString& Name, const QPixmap& BitMap, const QString& ToolTip,
                          QString& ErrorMessage);
    void ButtonClear();
    // Runs the action of the built-in button of that name without raising
    // ToolbarClick; any other name only moves the focus to the browser.
    void ButtonClick(const QString& Button);

    // Browser pane and navigation (Quarn2011WebHelpBrowser.cpp), with the
    // address box's handlers. The browser's events reach the host as the
    // control's events: status texts and titles without repeats, progress as
    // a percentage, and a help page's completion as HelpPageComplete.
    // Navigates unless the browser already shows URL (exact comparison); the
    // download clock starts either way. False only for an empty URL.
    bool LoadURL(const QString& URL, QString& ErrorMessage);
    // Into the frame or window named Target; no clock, no comparison.
    bool LoadURLToTarget(const QString& URL, const QString& Target, QString& ErrorMessage);
    // False when the browser could not start the command.
    bool GoBack();
    bool GoForward();
    // The browser's own start and search pages, not HomePage.
    bool GoHome();
    bool GoSearch();
    // Stops the browser and every long operation of the control.
    void Cancel();
    // Reload normally, if expired, completely; RefreshComplete follows.
    void Refresh();
    void RefreshIfExpired();
    void RefreshCompletely();
    // Prints the page without a dialog, with the browser's page setup.
    void PrintPage();
    bool Busy() const;
    qint32 ReadyState() const;
    QString LocationName() const;
    QString LocationURL() const;
    // The browser's folder (ending in "/") and its program file.
    QString Path() const;
    QString PathExplorer() const;
    // The browser's position in its pane, in twips.
    qint32 BrowserLeft() const;
    qint32 BrowserTop() const;
    // The browser's page-setup header and footer codes and its other
    // settings, under the registry key the browser reads them from; "" when
    // missing.
    QString BrowserGetFooter();
    QString BrowserGetHeader();
    QString BrowserGetSetting(const QString& KeyName, const QString& ValueName);
    void BrowserSetFooter(const QString& Footer);
    void BrowserSetHeader(const QString& Header);
    void BrowserSetSetting(const QString& KeyName, const QString& ValueName, const QString& Value);
    // Setting the home page lays the control out again.
    QString HomePage() const { return m_HomePage; }
    void setHomePage(const QString& value);
    bool Offline() const;
    void setOffline(bool value);

    // Help pages and index (Quarn2011WebHelpHelpPages.cpp)
    QString HelpAuthor() const { return m_HelpAuthor; }
    void setHelpAuthor(const QString& value);
    QString HelpBackground() const { return m_HelpBackground; }
    void setHelpBackground(const QString& value);
    QString HelpBackgroundColour() const { return m_HelpBackgroundColour; }
    void setHelpBackgroundColour(const QString& value);
    QString HelpCompany() const { return m_HelpCompany; }
    void setHelpCompany(const QString& value);
    qint32 HelpDelay() const { return m_HelpDelay; }
    void setHelpDelay(qint32 value);
    QString HelpDescription() const { return m_HelpDescription; }
    void setHelpDescription(const QString& value);
    QString HelpFont() const { return m_HelpFont; }
    void setHelpFont(const QString& value);
    QString HelpKeywords() const { return m_HelpKeywords; }
    void setHelpKeywords(const QString& value);
    QString HelpLinkActiveColour() const { return m_HelpLinkActiveColour; }
    void setHelpLinkActiveColour(const QString& value);
    QString HelpLinkColour() const { return m_HelpLinkColour; }
    void setHelpLinkColour(const QString& value);
    QString HelpLinkVisibleColour() const { return m_HelpLinkVisibleColour; }
    void setHelpLinkVisibleColour(const QString& value);
    QString HelpMeta() const { return m_HelpMeta; }
    void setHelpMeta(const QString& value);
    qint32 HelpPageWidth() const { return m_HelpPageWidth; }
    void setHelpPageWidth(qint32 value);
    QString HelpPart1() const { return m_HelpPart1; }
    void setHelpPart1(const QString& value);
    QString HelpPart2() const { return m_HelpPart2; }
    void setHelpPart2(const QString& value);
    QString HelpPart3() const { return m_HelpPart3; }
    void setHelpPart3(const QString& value);
    qint32 HelpRefresh() const { return m_HelpRefresh; }
    void setHelpRefresh(qint32 value);
    QString HelpRefreshURL() const { return m_HelpRefreshURL; }
    void setHelpRefreshURL(const QString& value);
    bool HelpRemote() const { return m_HelpRemote; }
    void setHelpRemote(bool value);
    QString HelpRobots() const { return m_HelpRobots; }
    void setHelpRobots(const QString& value);
    QString HelpTitle() const { return m_HelpTitle; }
    void setHelpTitle(const QString& value);
    QString IndexPage() const { return m_IndexPage; }
    void setIndexPage(const QString& value);
    // Empties the help-page template (not HelpDelay and HelpRemote), without
    // announcing the changes.
    void HelpPageInitialise();
    void IndexAdd(const QString& Hyperlink, const QString& Name, bool Indent = false,
                  const QString& Extra = QString(), const QString& IndexCharacter = QString());
    void IndexClear();
    // Asks for the help page HelpPage, a file name without a folder, of
    // DirectoryHelp (of DirectoryHelpRemote while HelpRemote is set; that
    // folder is not tested). The help timer navigates HelpDelay ms after the
    // last request, so a burst of requests loads only its last page; a
    // request for the page on show, or for the page already waiting, starts
    // nothing. False only when the name or the folder will not do; the file
    // itself is not looked for (HelpPageExists).
    bool HelpPageLoad(const QString& HelpPage, QString& ErrorMessage);
    // Builds a page of HelpPart1 to HelpPart3 with the robots value
    // "NoIndex" (HelpRobots keeps the host's value), writes it to the next
    // work file and has the help timer show it, whatever is on show or
    // waiting. A failed write still gives True, with "Help Page can't be
    // loaded - " and the writer's text, and shows nothing.
    bool HelpPageLoadInternal(QString& ErrorMessage);
    // The page waiting for the help timer, if any, loads now.
    void HelpPageLoadNow();
    // Builds a page of HelpPart1 to HelpPart3 and saves it as FilePath (a
    // name without "/" goes into DirectoryHelp), writing the file only when
    // its text changed. With HelpRefresh set and HelpRefreshURL empty the
    // page refreshes itself. Once the checks have passed the result is True,
    // also when the write fails ("Help Page can't be saved - " and the
    // writer's text); the page generators read the outcome from
    // HelpPageSaveResult.
    bool HelpPageSaveInternal(const QString& FilePath, QString& ErrorMessage);
    // Whether DirectoryHelp holds HelpPage; HelpRemote is not asked.
    bool HelpPageExists(const QString& HelpPage);
    // The address of the help page last shown, as the browser reported it
    // (a local page as a "file:" address) and HelpPageComplete's handler left
    // it.
    QString HelpPageCurrent() const { return m_HelpPageCurrent; }
    // The page that waits for the help timer; "" when none waits.
    QString HelpPageNext() const { return m_HelpPageNext; }
    // The HTML of the last page built for a work file.
    QString HelpPageInternal() const { return m_HelpPageInternal; }
    // Prints, in ascending order of their paths (letter case counting), the
    // files that SelectMask matches less those that IgnoreMask matches; a
    // mask without "/" is taken in DirectoryHelp. Each page is loaded into
    // the browser, printed once it has loaded, and the browser goes back to
    // the address it showed before. The stop frame shows meanwhile; its Stop
    // button ends the run (True, what was printed stays printed). Help pages
    // asked for during the run load after it. A second run from inside the
    // first one's waits is refused.
    bool PrintSelectedPages(const QString& SelectMask, const QString& IgnoreMask,
                            QString& ErrorMessage);

    // Search over help pages (Quarn2011WebHelpSearch.cpp). Setting the search
    // page lays the control out again.
    bool SearchBody() const { return m_SearchBody; }
    void setSearchBody(bool value);
    bool SearchHeader() const { return m_SearchHeader; }
    void setSearchHeader(bool value);
    QString SearchLast() const { return m_SearchLast; }
    void setSearchLast(const QString& value);
    QWHSearchLocation SearchLocation() const { return m_SearchLocation; }
    void setSearchLocation(QWHSearchLocation value);
    QString SearchMask() const { return m_SearchMask; }
    void setSearchMask(const QString& value);
    bool SearchMatchCase() const { return m_SearchMatchCase; }
    void setSearchMatchCase(bool value);
    bool SearchNoRobots() const { return m_SearchNoRobots; }
    void setSearchNoRobots(bool value);
    QString SearchPage() const { return m_SearchPage; }
    void setSearchPage(const QString& value);
    QString SearchPart1() const { return m_SearchPart1; }
    void setSearchPart1(const QString& value);
    QString SearchPart3() const { return m_SearchPart3; }
    void setSearchPart3(const QString& value);
    bool SearchRemote() const { return m_SearchRemote; }
    void setSearchRemote(bool value);
    QString SearchRemotePrefix() const { return m_SearchRemotePrefix; }
    void setSearchRemotePrefix(const QString& value);
    QString SearchRemoteSuffix() const { return m_SearchRemoteSuffix; }
    void setSearchRemoteSuffix(const QString& value);
    bool SearchRemoveHTML() const { return m_SearchRemoveHTML; }
    void setSearchRemoveHTML(bool value);
    QString SearchResults() const { return m_SearchResults; }
    void setSearchResults(const QString& value);
    qint32 SearchResultsLines() const;
    void setSearchResultsLines(qint32 value);
    bool SearchTitle() const { return m_SearchTitle; }
    void setSearchTitle(bool value);
    bool SearchWholeWords() const { return m_SearchWholeWords; }
    void setSearchWholeWords(bool value);
    // The search command: with SearchLocation qwhSearchNone the browser's
    // own search page, else the search dialog under cmdSearch, then the
    // Internet query or a search of the help pages (the cache loaded from
    // Mask, or SearchMask when Mask is empty, on the first local search) and
    // the results page. A cancelled dialog or an empty phrase gives True.
    bool Search(const QString& Mask, QString& ErrorMessage);
    // Reads the help pages that the mask matches into the search cache (a
    // mask without "/" lies in DirectoryHelp), under the stop frame; its
    // Stop button empties the cache. A load that finds no page leaves the
    // cache loaded and empty.
    bool SearchLoad(const QString& Mask, QString& ErrorMessage);
    // Empties the search cache, so that the next search reads the help
    // folder again; from inside a running search, once that search ends.
    void SearchClear();
    // Occurrences of SearchString in InputString, overlapping ones too, after
    // both are normalised (SearchTextNormalise); WholeWords wants blanks or
    // the text's ends around the phrase. 0 for an empty phrase.
    qint32 SearchCount(const QString& InputString, const QString& SearchString, bool MatchCase,
                       bool WholeWords);
    // Scores the cached pages for the phrase and writes the result list into
    // SearchResults; what is searched comes from SearchTitle, SearchHeader
    // (its hits added to the body's), SearchBody and SearchRemoveHTML, the
    // length of the list from SearchResultsLines.
    bool SearchResultsCreate(const QString& SearchString, bool MatchCase, bool WholeWords,
                             QString& ErrorMessage);
    // SearchPart1, SearchResults and SearchPart3 as a page of the template
    // in the next work file, which the help timer shows. A failed write
    // still gives True, with "Help Page can't be saved - " and the writer's
    // text, and shows nothing.
    bool SearchDisplay(QString& ErrorMessage);

    // URL download (Quarn2011WebHelpPull.cpp): one URL at a time into a file,
    // waiting with the event loop running. PullType "A" rewrites the file as
    // text and reads its title, "T" only tests the address, any other type
    // moves the data to PullPath as it came; with PullPath "" the temporary
    // file is kept and PullPath names it. PullProgress and PullError report
    // the steps.
    bool Pull(QString& ErrorMessage, const QString& URL = QString(), qint64 StopAfterBytes = 0,
              qint32 TimeOut = 0);
    // Ends the running pull as cancelled; "" gives "Cancelled by User".
    void PullCancel(const QString& CancelMessage);
    // Forgets the last pull; a running read goes on.
    void PullReset();
    bool PullBusy() const { return m_PullState.busy; }
    qint64 PullBytesRead() const { return m_PullState.bytesRead; }
    QString PullLastError() const { return m_PullState.lastError; }
    qint32 PullLastTime() const { return m_PullState.lastTime; }
    QString PullLastTitle() const { return m_PullState.lastTitle; }
    bool PullRedirected() const { return m_PullState.redirected; }
    // 101 after a cancel, else -1 for success, 0 unfinished or an error code.
    qint32 PullReturnStatus() const;
    // Deletes the last pull's file when its name ends in ".tmp".
    bool PullKillLast(QString& ErrorMessage);
    // The whole text of the last file of a text pull.
    bool PullLastContents(QString& Output, QString& ErrorMessage);
    QString PullName() const { return m_PullName; }
    void setPullName(const QString& value);
    qint32 PullOptions() const { return m_PullOptions; }
    void setPullOptions(qint32 value);
    QString PullPath() const { return m_PullPath; }
    void setPullPath(const QString& value);
    qint64 PullStopAfterBytes() const { return m_PullStopAfterBytes; }
    void setPullStopAfterBytes(qint64 value);
    qint32 PullTimeout() const { return m_PullTimeout; }
    void setPullTimeout(qint32 value);
    qint32 PullTimeoutInactive() const { return m_PullTimeoutInactive; }
    void setPullTimeoutInactive(qint32 value);
    QString PullType() const { return m_PullType; }
    void setPullType(const QString& value);
    QString PullURL() const { return m_PullURL; }
    void setPullURL(const QString& value);

    // Stop frame (Quarn2011WebHelpStop.cpp): a heading, a gauge and a Stop
    // button over the top of the page while a long operation runs, which
    // tests StopPressed or the stop flag between its steps.
    void StopShow(const QString& Heading);
    // Leaves StopPressed as it is, for the caller to read.
    void StopHide();
    void StopGaugeReset();
    // Not limited: above 1 the bar is cut off at the box's edge.
    void StopGaugeShow(float ShowFraction);
    // The Stop button was pressed since the stop frame was last shown.
    bool StopPressed() const { return m_StopPressed; }
    void setStopPressed(bool value);

    // HTML writing (Quarn2011WebHelpHTMLWriting.cpp): single tags, small
    // fragments, table pieces and cell wrapping. Upper-case names, attribute
    // values between double quotes as given.
    void AddHTMLTag(QString& TagString, const QString& TagName, const QString& TagValue);
    QString CreateAnchor(const QString& Anchor);
    QString CreateAnchorName(const QString& AnchorName);
    QString CreateBreak();
    QString CreateFontStart(const QString& Face, const QString& Size = QString(),
                            const QString& Colour = QString());
    QString CreateFontEnd();
    QString CreateStringColour(const QString& InputString, const QString& Colour,
                               bool Bold = false, bool Italic = false, bool Underline = false);
    QString CreateLine(const QString& LineHeight = QStringLiteral("4"),
                       const QString& LineWidth = QStringLiteral("100%"),
                       const QString& Colour = QString());
    QString CreateListStart(bool OrderedList);
    QString CreateListEnd(bool OrderedList);
    QString CreateListItem(const QString& Element, bool Space = true);
    QString CreateMeta(const QString& Name, const QString& Content);
    QString CreateMetaClientPull(qint32 Seconds, const QString& URL);
    QString CreateParagraph(const QString& Paragraph, bool Centre = false);
    QString CreateParagraphStart();
    QString CreateParagraphEnd();
    QString CreateParagraphFixed(const QString& Font, const QString& Paragraph);
    QString CreateParagraphsFromText(const QString& InputString, bool Breaks = false,
                                     bool Multiple = false, bool IgnoreReturn = false,
                                     bool IgnoreLineFeed = true);
    QString CreateSpaces(qint32 NumberSpaces);
    void CreateTableAddBlanks(QString& RowTable, qint32& NumberBlanks);
    QString CreateTableCell(const QString& Tags, const QString& Font, const QString& Cell);
    QString CreateTableCellEnd();
    QString CreateTableCellStart(const QString& Tags);
    QString CreateTableEnd();
    QString CreateTableRowEnd();
    QString CreateTableRowStart(const QString& Tags);
    QString CreateTableStart(const QString& Tags);
    QString FormatCell(const QString& InputString, qint32 CellWidth,
                       const QString& TrailString = QString(),
                       const QString& LeadString = QString());
    // With TestImage / TestHyperlink on, a local target that does not exist
    // raises ImageMissing / HyperlinkMissing.
    QString CreateImage(const QString& Image, const QString& Alt = QString(),
                        const QString& Border = QString(), const QString& Width = QString(),
                        const QString& Height = QString(), const QString& Align = QString());
    QString CreateLink(const QString& Hyperlink, const QString& Description, bool Bold = true,
                       bool Italic = false, bool NewWindow = false);
    QString CreateLinkTitle(const QString& Hyperlink, const QString& Description,
                            const QString& Title, bool Bold = true, bool Italic = false,
                            bool NewWindow = false);
    QString CreateLinkTitleSplit(const QString& Hyperlink, const QString& Description,
                                 const QString& Title, bool Bold = true, bool Italic = false,
                                 bool NewWindow = false);
    // "" for a zero value written with DecimalDelimiter, else the value.
    QString CreateZeroBlank(const QString& Value);
    // HelpFont is the font when Font is "".
    QString CreateTable(qint32 Rows, qint32 Columns, const platform::StringTable& CellValues,
                        const platform::StringTable& CellTags, bool SpaceColumns = true,
                        const QString& Font = QString(), const QString& TableTags = QString(),
                        const QString& RowTags = QString(),
                        const QString& SpaceCellHTML = QString(),
                        const QString& EmptyCellHTML = QString());
    // Whole pages from the help-page template (the Help... properties, the
    // page generators' PageBodyPrefix and PageBodySuffix, ProgramName as the
    // generator), wrapped at HelpPageWidth. CreatePage raises PageCreateBody
    // with the BODY element of the page it built; a text that holds an HTML,
    // HEAD or BODY tag already is only wrapped. An argument of CreateHeader or
    // CreateBody left empty takes the template's value.
    QString CreatePage(const QString& Page);
    QString CreateHeader(const QString& Title = QString(), const QString& Author = QString(),
                         const QString& Keywords = QString(),
                         const QString& Description = QString(),
                         const QString& MetaTags = QString());
    QString CreateBody(const QString& Body, const QString& BackGround = QString(),
                       const QString& BackGroundColour = QString(),
                       const QString& LinkColour = QString(),
                       const QString& LinkVisibleColour = QString(),
                       const QString& LinkActiveColour = QString());
    // The A-to-Z index of the help index (IndexAdd), "" while it is empty; the
    // entry font defaults to HelpFont. It yields after every entry; Cancel or
    // the Stop button ends it there, with the table closed. A call from
    // inside those yields gives "".
    QString CreateIndex(const QString& Font = QString(), bool SpaceSections = true,
                        const QString& SpaceSectionHTML = QString(),
                        const QString& SpaceColumnHTML = QString(),
                        const QString& SpaceIdentHTML = QString(), bool TopIndex = true,
                        bool BottomIndex = false, const QString& IndexFont = QString(),
                        const QString& PadFont = QString());
    // The page file that a page generator is writing, or last wrote.
    QString CurrentCreatePage() const { return m_CurrentCreatePage; }
    // Sets, adds or (with an empty Content) removes a META tag, or sets the
    // title, in the head of an HTML file, which is written back, without a
    // backup, only when it changes (the title whenever it differs).
    bool EditHTMLFileAddMetaTag(const QString& FilePath, const QString& Name,
                                const QString& Content, bool& Changed, QString& Error);
    bool EditHTMLFileAddDescription(const QString& FilePath, const QString& Description,
                                    bool& Changed, QString& Error);
    bool EditHTMLFileAddKeywords(const QString& FilePath, const QString& Keywords, bool& Changed,
                                 QString& Error);
    bool EditHTMLFileAddTitle(const QString& FilePath, const QString& Title, bool& Changed,
                              QString& Error);
    // A delimited record file that the register control's
    // ReadFileToCSVDatabase reads: FieldNames from 1, FieldValues (record,
    // field) from (1, 1). An existing file is replaced (with a ".bak" copy
    // when CreateBackup); ProgramName titles the writer's messages. Cancel
    // or the Stop button during its yields (every 200 records) ends it with
    // "Write Interrupted." and nothing written; so does a call from inside
    // them, with "Write already running.".
    QString WriteFileCSVValue(const QString& Value, const QString& Delimiter = QStringLiteral(","));
    bool WriteFileFromCSVDatabase(const QString& FilePath, const QStringList& FieldNames,
                                  const platform::StringTable& FieldValues, qint32 NumberRecords,
                                  qint32 NumberFields, QString& ErrorMessage,
                                  const QString& Delimiter = QStringLiteral(","),
                                  bool CreateBackup = true);

    // Extraction and clean-up (Quarn2011WebHelpExtraction.cpp). The Extract...
    // members that walk a page keep what follows their find in the control's
    // extraction remainder (ExtractRemain), so a host can walk a page by
    // passing ExtractRemain() back in. The CreateString... members, text
    // turned into HTML, URL and script text, are written here too.
    QString CreateString(const QString& InputString, bool Bold = false, bool Italic = false,
                         bool Underline = false);
    QString CreateStringBold(const QString& InputString);
    QString CreateStringItalic(const QString& InputString);
    QString CreateStringUnderline(const QString& InputString);
    QString CreateStringJavaScript(const QString& InputString);
    QString CreateStringURL(const QString& InputString);
    QString ExtractTag(const QString& InputString);
    QString ExtractSingleTag(const QString& InputString, const QString& Tag,
                             bool TrimOutput = true, bool IncludeTag = false);
    QString ExtractDoubleTag(const QString& InputString, const QString& Tag,
                             bool TrimOutput = true, bool IncludeTag = false);
    qint32 ExtractTagValues(const QString& InputString, QStringList& Names, QStringList& Values,
                            qint32 MaxValues = 10);
    QString ExtractTagValue(const QString& InputString, const QString& Name);
    QString ExtractMetaTag(const QString& InputString, const QString& Tag);
    bool ExtractMetaTagValues(const QString& Tag, QString& Name, QString& Content);
    qint32 ExtractAllDoubleTagValues(const QString& InputString, const QString& TagName,
                                     const QString& TagAttribute, QStringList& Values,
                                     qint32 MaxValues = 100);
    qint32 ExtractAllSingleTagValues(const QString& InputString, const QString& TagName,
                                     const QString& TagAttribute, QStringList& Values,
                                     qint32 MaxValues = 100);
    QString ExtractContent(const QString& InputString, bool RemoveDouble = true,
                           bool RemoveSpecials = true);
    QString ExtractRemain() const { return m_ExtractRemain; }
    void ExtractReset();
    QString RemoveComments(const QString& InputString, bool TrimBlanks = false);
    QString RemoveBetweenTags(const QString& InputString, const QString& Tag,
                              const QString& TagEnd = QString(), bool TrimBlanks = false);
    QString RemoveDoubleTag(const QString& InputString, const QString& Tag,
                            const QString& SubTag = QString(), bool TrimBlanks = false);

    // Colours (Quarn2011WebHelpColours.cpp): values with red in the lowest
    // byte, -1 for no colour.
    QString ColourActualToHex(qint32 Colour);
    QString ColourActualToName(qint32 Colour);
    qint32 ColourHexToActual(const QString& Colour);
    QString ColourHexToName(const QString& Colour);
    QString ColourNameToHex(const QString& Colour);
    qint32 ColourNameToActual(const QString& Colour);

    // Work files and download clock (Quarn2011WebHelpWorkFiles.cpp). The
    // generated pages go into ten work files in DirectoryHelp, in rotation,
    // which the control deletes when it ends. The clock counts tenths of a
    // second from ClockStart; while it runs, DownloadTime reports it.
    qint32 WorkFileNext() const { return m_WorkFileNext; }
    void setWorkFileNext(qint32 value);
    QString WorkFileRoot() const { return m_WorkFileRoot; }
    void setWorkFileRoot(const QString& value);
    void ClockStart();
    // ClockTime, then the clock stops.
    QString ClockStop();
    // Seconds with one decimal ("1.3"), in the locale's number format; ""
    // while the clock is stopped or before its first millisecond.
    QString ClockTime();
    // WorkFileNext + 1; above 9, 0. Announces nothing.
    void WorkFileNextIncrement();
    // DirectoryHelp/WorkFileRoot + n + ".html" for n from 0 to 9; "" for any
    // other number or while the folder or the root is empty.
    QString WorkFilePath(qint32 FileNumber);
    // Deletes the ten work files of this instance, as far as they exist.
    void WorkFilesKill();

    // One-shot FTP (Quarn2011WebHelpFTP.cpp). Each member opens a connection
    // of its own in active mode, does its one transfer or login test and
    // closes it again; the arguments are used exactly as given. On failure
    // ErrorMessage names the file the transfer starts from (the remote file
    // of a download, the local one of an upload); on success it keeps what
    // the caller put in. An existing local file is replaced.
    bool FTPGetAsciiFile(const QString& Host, const QString& UserID, const QString& Password,
                         const QString& RemoteFile, const QString& LocalFile,
                         QString& ErrorMessage);
    bool FTPGetBinaryFile(const QString& Host, const QString& UserID, const QString& Password,
                          const QString& RemoteFile, const QString& LocalFile,
                          QString& ErrorMessage);
    bool FTPPutAsciiFile(const QString& Host, const QString& UserID, const QString& Password,
                         const QString& LocalFile, const QString& RemoteFile,
                         QString& ErrorMessage);
    bool FTPPutBinaryFile(const QString& Host, const QString& UserID, const QString& Password,
                          const QString& LocalFile, const QString& RemoteFile,
                          QString& ErrorMessage);
    bool FTPTest(const QString& Host, const QString& UserID, const QString& Password,
                 QString& ErrorMessage);

    // Control utilities and settings (Quarn2011WebHelpUtilities.cpp)
    QString BuildURL(const QString& Domain, const QString& Directory = QString(),
                     const QString& FileName = QString());
    QString FileExtensionChange(const QString& FilePath, const QString& Extension);
    bool FileInternet(const QString& FilePath);
    QString FilePathFromURL(const QString& FilePath);
    QString FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes = false);
    // True for an existing file whose text holds "<HTML" and "</HTML"; a read
    // error is kept in LastFileError.
    bool FileHTML(const QString& FilePath);
    // True when an Internet address answers with data within TimeOut
    // seconds, without a redirect; a test pull of at most 1024 bytes.
    bool FileExistsInternet(const QString& FilePath, qint32 TimeOut = 30);
    QString ControlToolTip() const { return m_ControlToolTip; }
    void setControlToolTip(const QString& value);
    QString DecimalDelimiter() const { return m_DecimalDelimiter; }
    void setDecimalDelimiter(const QString& value);
    QString DirectoryHelp() const { return m_DirectoryHelp; }
    void setDirectoryHelp(const QString& value);
    QString DirectoryHelpRemote() const { return m_DirectoryHelpRemote; }
    void setDirectoryHelpRemote(const QString& value);
    QString DirectoryRun() const { return m_DirectoryRun; }
    void setDirectoryRun(const QString& value);
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool value);
    QPixmap Icon() const { return m_Icon; }
    void setIcon(const QPixmap& value);
    QString ProgramName() const { return m_ProgramName; }
    void setProgramName(const QString& value);
    QString RegistryApp() const { return m_RegistryApp; }
    void setRegistryApp(const QString& value);
    bool TestHyperlink() const { return m_TestHyperlink; }
    void setTestHyperlink(bool value);
    bool TestImage() const { return m_TestImage; }
    void setTestImage(bool value);
    // The control's edge in screen twips: its own, its containers' up to its
    // form, and the form's (the form's border and caption not counted).
    qint32 ControlAbsoluteLeft(QWidget* ControlObject);
    qint32 ControlAbsoluteTop(QWidget* ControlObject);
    // The international dialling code of the user's country; 1 when unknown.
    qint32 CountryCode();
    // KillFiles of Mask with both its options at their defaults.
    bool KillSelectedFiles(const QString& Mask, QString& ErrorMessage);
    // The error text of the last help-page file read or written; "" after a
    // read without error.
    QString LastFileError() const { return m_LastFileError; }
    bool MenuPresent(platform::Form& FormToTest);
    void RepaintOff(QWidget* PaintObject);
    void RepaintOn(QWidget* PaintObject);
    // KeyArea is a platform::RegistryRootKey; ValueType 1 stores a string, 4
    // a 32-bit number, any other type only creates the key.
    void SetKeyValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName,
                     const QVariant& Value, qint32 ValueType = 1);
    void ShowAboutBox();
    // ControlType is a QBTabStopType; any other value changes nothing.
    void TabStopsSet(platform::Form& FormToAdjust, qint32 ControlType, bool Enabled);

    // Base operations shared with the register control (Quarn2011WebHelpBase.cpp).
    // As the register control's, but the error texts name whole paths and
    // trim their message, DirectoryMake takes "\" as a separator too,
    // TrimCrLf keeps tabs, ReadFile keeps its error in LastFileError, and the
    // settings live under RegistryApp in the registry alone, without a
    // backup file.
    QString AddMissingBackslash(const QString& InputString);
    QString AddMissingSlash(const QString& InputString);
    QString RemoveLastBackslash(const QString& InputString);
    QString RemoveLastSlash(const QString& InputString);
    QString BuildPath(const QString& Directory, const QString& FilePath);
    QString FileDirectory(const QString& FilePath);
    QString FileName(const QString& FilePath);
    QString FileNameOnly(const QString& FilePath);
    QString FileExtension(const QString& FilePath);
    QString FilePathSimplify(const QString& FilePath, const QString& Directory);
    QString FilePathShorten(const QString& FilePath, const QString& Delimiter = QString(),
                            qint32 MaxLength = 30, qint32 StartKeep = 2, qint32 SlashesStart = 2,
                            qint32 SlashesEnd = 2);
    bool FileExists(const QString& FilePath);
    bool DirectoryExists(const QString& Directory);
    bool DirectoryChange(const QString& Directory, QString& ErrorMessage);
    bool DirectoryMake(const QString& Directory, QString& ErrorMessage);
    bool KillFile(const QString& FilePath, QString& ErrorMessage);
    bool KillFiles(const QString& FilePath, QString& ErrorMessage, bool NotExistError = true,
                   bool ClearAttributes = true);
    bool KillTempFiles(const QString& TempTag, QString& ErrorMessage);
    QString WinTempPath();
    QString WinTempFile(const QString& TempTag = QString(), const QString& DefaultFile = QString());
    QString ErrorMessageDoesNotExist(const QString& argMessage, const QString& argFile);
    QString ErrorMessageNotDefined(const QString& argMessage);
    QString ErrorMessageShortenFile(const QString& Message1, const QString& FilePath,
                                    const QString& Message2 = QString());

    QString FormatErrorMessage(qint32 ErrorNumber);
    void WaitMilliSeconds(qint32 MilliSeconds);
    void WaitSeconds(qint32 Seconds);
    QString MinutesSeconds(qint32 Seconds);
    QString HoursMinutes(qint32 Minutes);
    QString HoursMinutesSeconds(qint32 Seconds);
    bool IsTime(const QString& InputString, const QString& TimeDelimiter = QStringLiteral(":"));
    QString TrimCrLf(const QString& InputString);
    // "Connected" while the machine is online, else ""; ConnectFlags gets the
    // connection's kind.
    QString IsConnected(qint32& ConnectFlags);
    // KeyArea is a platform::RegistryRootKey; "" when the value cannot be read.
    QVariant QueryValue(qint32 KeyArea, const QString& KeyName, const QString& ValueName);

    // The whole file; "" and the error's text in LastFileError when it cannot
    // be read.
    QString ReadFile(const QString& FilePath);
    bool WriteFile(const QString& FilePath, const QString& Output, QString& ErrorMessage);

    void AdjustFormPosition(platform::Form& FormToAdjust);
    void AlignLabel(QWidget* LabelToAlign, QWidget* AnchorControl, bool AlignRight = true);
    qint32 CaptionHeight();
    qint32 DialogWidth();
    qint32 SizableWidth();
    qint32 MenuHeight();
    qint32 FormMarginX();
    qint32 FormMarginY();
    qint32 ScreenLeft();
    qint32 ScreenTop();
    qint32 ScreenWidth();
    qint32 ScreenHeight();
    void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns,
                                QList<qint32>& ColumnWidths, bool CalculateWidths = true,
                                qint32 ColumnSpace = 2);

    // Captioned ProgramName + " Error", " Information", " Query", " Warning".
    void MessageError(const QString& ErrorMessage);
    void MessageInfo(const QString& ErrorMessage);
    void MessageWarn(const QString& ErrorMessage);
    // Buttons: a button set and default button (260 asks Yes or No, No first);
    // returns the button pressed, 1 (OK) to 7 (No).
    qint32 MessageQuery(const QString& ErrorMessage, qint32 Buttons);
    void ShowQuarnAboutBox(const QString& Program, qint32 AppMajor, qint32 AppMinor,
                           qint32 AppRevision, const QString& CreationDate,
                           const QString& Description = QString(),
                           const QString& Disclaimer = QString(), qint32 Top = -1,
                           qint32 Left = -1);

    // While RegistryApp is "", reads give their Default and saves and
    // deletes do nothing.
    QString RegistryGetSetting(const QString& Section, const QString& Key,
                               const QString& Default = QString());
    qint32 RegistryGetSettingLong(const QString& Section, const QString& Key, qint32 Default = 0);
    bool RegistryGetSettingBoolean(const QString& Section, const QString& Key,
                                   bool Default = false);
    double RegistryGetSettingDouble(const QString& Section, const QString& Key,
                                    double Default = 0.0);
    void RegistrySaveSetting(const QString& Section, const QString& Key, const QString& Value);
    void RegistrySaveSettingLong(const QString& Section, const QString& Key, qint32 Value);
    void RegistrySaveSettingBoolean(const QString& Section, const QString& Key, bool Value);
    void RegistrySaveSettingDouble(const QString& Section, const QString& Key, double Value);
    void RegistryDeleteKey(const QString& Section, const QString& Key);
    void RegistryDeleteSection(const QString& Section);

    // HTML editor (Quarn2011WebHelpEditor.cpp). EditActionCaption,
    // EditHeight, EditLeft, EditTop and EditWidth are second names of the
    // EditHTML values of the same ending.
    QString EditHTMLActionCaption() const { return m_EditHTMLActionCaption; }
    void setEditHTMLActionCaption(const QString& value);
    QString EditActionCaption() const { return m_EditHTMLActionCaption; }
    void setEditActionCaption(const QString& value);
    qint32 EditHTMLColour() const { return m_EditHTMLColour; }
    void setEditHTMLColour(qint32 value);
    QString EditHTMLEMailOptions() const { return m_EditHTMLEMailOptions; }
    void setEditHTMLEMailOptions(const QString& value);
    QString EditHTMLFontColour() const { return m_EditHTMLFontColour; }
    void setEditHTMLFontColour(const QString& value);
    QString EditHTMLFontFace() const { return m_EditHTMLFontFace; }
    void setEditHTMLFontFace(const QString& value);
    QString EditHTMLFontSize() const { return m_EditHTMLFontSize; }
    void setEditHTMLFontSize(const QString& value);
    QString EditFrameCaption() const { return m_EditFrameCaption; }
    void setEditFrameCaption(const QString& value);
    QString EditHTMLGeneralName() const { return m_EditHTMLGeneralName; }
    void setEditHTMLGeneralName(const QString& value);
    QString EditHTMLGeneralParam1() const { return m_EditHTMLGeneralParam1; }
    void setEditHTMLGeneralParam1(const QString& value);
    QString EditHTMLGeneralParam2() const { return m_EditHTMLGeneralParam2; }
    void setEditHTMLGeneralParam2(const QString& value);
    QString EditHTMLGeneralParam3() const { return m_EditHTMLGeneralParam3; }
    void setEditHTMLGeneralParam3(const QString& value);
    QString EditHTMLGeneralValue1() const { return m_EditHTMLGeneralValue1; }
    void setEditHTMLGeneralValue1(const QString& value);
    QString EditHTMLGeneralValue2() const { return m_EditHTMLGeneralValue2; }
    void setEditHTMLGeneralValue2(const QString& value);
    QString EditHTMLGeneralValue3() const { return m_EditHTMLGeneralValue3; }
    void setEditHTMLGeneralValue3(const QString& value);
    qint32 EditHTMLHeight() const { return m_EditHTMLHeight; }
    void setEditHTMLHeight(qint32 value);
    qint32 EditHeight() const { return m_EditHTMLHeight; }
    void setEditHeight(qint32 value);
    QString EditHelp() const { return m_EditHelp; }
    void setEditHelp(const QString& value);
    QString EditHTMLImageBorder() const { return m_EditHTMLImageBorder; }
    void setEditHTMLImageBorder(const QString& value);
    QString EditHTMLImageHeight() const { return m_EditHTMLImageHeight; }
    void setEditHTMLImageHeight(const QString& value);
    QString EditHTMLImageOptions() const { return m_EditHTMLImageOptions; }
    void setEditHTMLImageOptions(const QString& value);
    QString EditHTMLImageWidth() const { return m_EditHTMLImageWidth; }
    void setEditHTMLImageWidth(const QString& value);
    QString EditHTMLInsertDirectory() const { return m_EditHTMLInsertDirectory; }
    void setEditHTMLInsertDirectory(const QString& value);
    bool EditHTMLInsertFile() const { return m_EditHTMLInsertFile; }
    void setEditHTMLInsertFile(bool value);
    qint32 EditHTMLLeft() const { return m_EditHTMLLeft; }
    void setEditHTMLLeft(qint32 value);
    qint32 EditLeft() const { return m_EditHTMLLeft; }
    void setEditLeft(qint32 value);
    QString EditHTMLLineColour() const { return m_EditHTMLLineColour; }
    void setEditHTMLLineColour(const QString& value);
    QString EditHTMLLineHeight() const { return m_EditHTMLLineHeight; }
    void setEditHTMLLineHeight(const QString& value);
    QString EditHTMLLineOptions() const { return m_EditHTMLLineOptions; }
    void setEditHTMLLineOptions(const QString& value);
    QString EditHTMLLineWidth() const { return m_EditHTMLLineWidth; }
    void setEditHTMLLineWidth(const QString& value);
    QString EditHTMLLinkOptions() const { return m_EditHTMLLinkOptions; }
    void setEditHTMLLinkOptions(const QString& value);
    qint32 EditHTMLListItems() const { return m_EditHTMLListItems; }
    void setEditHTMLListItems(qint32 value);
    QString EditHTMLListOptions() const { return m_EditHTMLListOptions; }
    void setEditHTMLListOptions(const QString& value);
    QString EditHTMLRefreshCaption() const { return m_EditHTMLRefreshCaption; }
    void setEditHTMLRefreshCaption(const QString& value);
    QString EditHTMLTableBlank() const { return m_EditHTMLTableBlank; }
    void setEditHTMLTableBlank(const QString& value);
    qint32 EditHTMLTableColumns() const { return m_EditHTMLTableColumns; }
    void setEditHTMLTableColumns(qint32 value);
    QString EditHTMLTableFont() const { return m_EditHTMLTableFont; }
    void setEditHTMLTableFont(const QString& value);
    QString EditHTMLTableOptions() const { return m_EditHTMLTableOptions; }
    void setEditHTMLTableOptions(const QString& value);
    qint32 EditHTMLTablePadding() const { return m_EditHTMLTablePadding; }
    void setEditHTMLTablePadding(qint32 value);
    qint32 EditHTMLTableRows() const { return m_EditHTMLTableRows; }
    void setEditHTMLTableRows(qint32 value);
    qint32 EditHTMLTableSpacing() const { return m_EditHTMLTableSpacing; }
    void setEditHTMLTableSpacing(qint32 value);
    qint32 EditHTMLTop() const { return m_EditHTMLTop; }
    void setEditHTMLTop(qint32 value);
    qint32 EditTop() const { return m_EditHTMLTop; }
    void setEditTop(qint32 value);
    qint32 EditHTMLWidth() const { return m_EditHTMLWidth; }
    void setEditHTMLWidth(qint32 value);
    qint32 EditWidth() const { return m_EditHTMLWidth; }
    void setEditWidth(qint32 value);
    QString EditStyleBGAttach() const { return m_EditStyleBGAttach; }
    void setEditStyleBGAttach(const QString& value);
    QString EditStyleBGColour() const { return m_EditStyleBGColour; }
    void setEditStyleBGColour(const QString& value);
    QString EditStyleBGImage() const { return m_EditStyleBGImage; }
    void setEditStyleBGImage(const QString& value);
    QString EditStyleBGPosition() const { return m_EditStyleBGPosition; }
    void setEditStyleBGPosition(const QString& value);
    QString EditStyleBGRepeat() const { return m_EditStyleBGRepeat; }
    void setEditStyleBGRepeat(const QString& value);
    QString EditStyleBorder() const { return m_EditStyleBorder; }
    void setEditStyleBorder(const QString& value);
    QString EditStyleBorderColour() const { return m_EditStyleBorderColour; }
    void setEditStyleBorderColour(const QString& value);
    QString EditStyleBorderStyle() const { return m_EditStyleBorderStyle; }
    void setEditStyleBorderStyle(const QString& value);
    QString EditStyleBorderWidth() const { return m_EditStyleBorderWidth; }
    void setEditStyleBorderWidth(const QString& value);
    QString EditStyleClear() const { return m_EditStyleClear; }
    void setEditStyleClear(const QString& value);
    QString EditStyleColour() const { return m_EditStyleColour; }
    void setEditStyleColour(const QString& value);
    QString EditStyleFloat() const { return m_EditStyleFloat; }
    void setEditStyleFloat(const QString& value);
    QString EditStyleFontDecoration() const { return m_EditStyleFontDecoration; }
    void setEditStyleFontDecoration(const QString& value);
    QString EditStyleFontFamily() const { return m_EditStyleFontFamily; }
    void setEditStyleFontFamily(const QString& value);
    QString EditStyleFontSize() const { return m_EditStyleFontSize; }
    void setEditStyleFontSize(const QString& value);
    QString EditStyleFontStyle() const { return m_EditStyleFontStyle; }
    void setEditStyleFontStyle(const QString& value);
    QString EditStyleFontWeight() const { return m_EditStyleFontWeight; }
    void setEditStyleFontWeight(const QString& value);
    QString EditStyleHeight() const { return m_EditStyleHeight; }
    void setEditStyleHeight(const QString& value);
    QString EditStyleLeft() const { return m_EditStyleLeft; }
    void setEditStyleLeft(const QString& value);
    QString EditStyleLetterSpacing() const { return m_EditStyleLetterSpacing; }
    void setEditStyleLetterSpacing(const QString& value);
    QString EditStyleLineHeight() const { return m_EditStyleLineHeight; }
    void setEditStyleLineHeight(const QString& value);
    QString EditStyleMargin() const { return m_EditStyleMargin; }
    void setEditStyleMargin(const QString& value);
    QString EditStylePadding() const { return m_EditStylePadding; }
    void setEditStylePadding(const QString& value);
    QString EditStylePosition() const { return m_EditStylePosition; }
    void setEditStylePosition(const QString& value);
    QString EditStyleTextAlign() const { return m_EditStyleTextAlign; }
    void setEditStyleTextAlign(const QString& value);
    QString EditStyleTextIdent() const { return m_EditStyleTextIdent; }
    void setEditStyleTextIdent(const QString& value);
    QString EditStyleTop() const { return m_EditStyleTop; }
    void setEditStyleTop(const QString& value);
    QString EditStyleVerticalAlign() const { return m_EditStyleVerticalAlign; }
    void setEditStyleVerticalAlign(const QString& value);
    QString EditStyleVisibility() const { return m_EditStyleVisibility; }
    void setEditStyleVisibility(const QString& value);
    QString EditStyleWidth() const { return m_EditStyleWidth; }
    void setEditStyleWidth(const QString& value);
    QString EditStyleWordSpacing() const { return m_EditStyleWordSpacing; }
    void setEditStyleWordSpacing(const QString& value);
    QString EditStyleZIndex() const { return m_EditStyleZIndex; }
    void setEditStyleZIndex(const QString& value);
    // Entries of the histories (1 to 50) and of the inserts (1 to 10); any
    // other entry reads "" and drops what it is given, yet a set is always
    // announced.
    QString EditHTMLEMailAddresses(qint16 X) const { return m_EditHTMLEMailAddresses.value(X); }
    void setEditHTMLEMailAddresses(qint16 X, const QString& value);
    QString EditHTMLEMailNames(qint16 X) const { return m_EditHTMLEMailNames.value(X); }
    void setEditHTMLEMailNames(qint16 X, const QString& value);
    QString EditHTMLImageNames(qint16 X) const { return m_EditHTMLImageNames.value(X); }
    void setEditHTMLImageNames(qint16 X, const QString& value);
    QString EditHTMLImageURLs(qint16 X) const { return m_EditHTMLImageURLs.value(X); }
    void setEditHTMLImageURLs(qint16 X, const QString& value);
    QString EditHTMLLinkNames(qint16 X) const { return m_EditHTMLLinkNames.value(X); }
    void setEditHTMLLinkNames(qint16 X, const QString& value);
    QString EditHTMLLinkTargets(qint16 X) const { return m_EditHTMLLinkTargets.value(X); }
    void setEditHTMLLinkTargets(qint16 X, const QString& value);
    QString EditHTMLLinkTitles(qint16 X) const { return m_EditHTMLLinkTitles.value(X); }
    void setEditHTMLLinkTitles(qint16 X, const QString& value);
    QString EditHTMLLinkURLs(qint16 X) const { return m_EditHTMLLinkURLs.value(X); }
    void setEditHTMLLinkURLs(qint16 X, const QString& value);
    QString EditHTMLInserts(qint16 X) const { return m_EditHTMLInserts.value(X); }
    void setEditHTMLInserts(qint16 X, const QString& value);
    QString EditHTMLInsertNames(qint16 X) const { return m_EditHTMLInsertNames.value(X); }
    void setEditHTMLInsertNames(qint16 X, const QString& value);
    // The editor's parameters, at most 200 pairs (more are dropped), and the
    // caption of its Parameters button; neither member announces anything.
    void EditHTMLParametersClear(const QString& Caption = QString());
    void EditHTMLParametersAdd(const QString& Name, const QString& Value);
    // The editor options, histories and inserts from and to one section of
    // the settings store under RegistryApp; a save replaces the section
    // (Quarn2011WebHelpEditorSettings.cpp).
    void RegistryGetSettingsEdit(const QString& Section);
    void RegistrySaveSettingsEdit(const QString& Section);
    // Hides one editor button by its hide name ("Link", "Save As", ...):
    // blanks round it and dots after it are dropped, case does not count,
    // and at most 100 names are kept.
    void DialogHTMLFragmentHide(const QString& Button);
    // Shows every editor button again.
    void DialogHTMLFragmentHideClear();
    // One editing pass over a fragment in the modal editor window. Without
    // OK the text comes back as given and the arguments stay as they were;
    // with OK the four texts take the window's last values. A run asked for
    // while the editor window is open returns InputString at once.
    QString DialogHTMLFragment(const QString& InputString, qint32 Top, qint32 Left);
    QString DialogHTMLFragment(const QString& InputString, qint32 Top, qint32 Left,
                               QString& FontFace, QString& FontSize, QString& FontColour,
                               QString& DirectoryFragment);
    // As DialogHTMLFragment, sized by Height and Width, with the histories and
    // inserts when FullEdit, captioned Title; the closing rectangle comes back
    // through Top, Left, Height and Width, OK or not.
    QString DialogHTMLFragmentFull(const QString& InputString, qint32& Top, qint32& Left,
                                   qint32& Height, qint32& Width, bool FullEdit = false,
                                   const QString& Title = QString());
    QString DialogHTMLFragmentFull(const QString& InputString, qint32& Top, qint32& Left,
                                   qint32& Height, qint32& Width, bool FullEdit,
                                   const QString& Title, QString& FontFace, QString& FontSize,
                                   QString& FontColour, QString& DirectoryFragment);
    // Edits a file (a path, or a "file:" address) in the editor window and
    // writes the text back when it changed; the outcome is EditFileReturn:
    // 0 written, 1 unchanged, 2 no text, 8 refused or failed.
    void EditHTMLFile(const QString& FilePath, bool CreateNew = true);
    void EditCSSFile(const QString& FilePath, bool CreateNew = true);
    void EditASCIIFile(const QString& FilePath, bool CreateNew = true);
    qint32 EditFileReturn() const { return m_EditFileReturn; }
    qint32 EditHTMLFileReturn() const { return m_EditFileReturn; }
    bool EditActionPressed() const { return m_EditActionPressed; }
    bool EditHTMLActionPressed() const { return m_EditActionPressed; }
    // Replaces FindString by ReplaceString in a text file, all occurrences or
    // the first NumberChanges, and writes the file only when the text changed.
    // False with Error when the file cannot be read or written.
    bool EditFileReplace(const QString& FilePath, const QString& FindString,
                         const QString& ReplaceString, bool MatchCase, bool MatchWholeWords,
                         bool& Changed, QString& Error, qint32 NumberChanges = -1);

    // Dialog launchers and standard dialogs (Quarn2011WebHelpDialogs.cpp)
    // Top and Left are where the dialog opens, in screen twips; it is moved
    // into the work area. Every launcher but DialogHTMLGeneralTag and
    // DialogHTMLLine raises DialogOpen before its dialog is made and
    // DialogClose once it is gone, also after a cancel; a control that goes
    // while its dialog is open ends the dialog and raises nothing more.
    bool DialogOnTop() const { return m_DialogOnTop; }
    void setDialogOnTop(bool value);
    // The chosen colour, red in the lowest byte; -1 when cancelled.
    qint32 DialogColour(qint32 Top, qint32 Left);
    QString DialogDefaultFilter() const;
    // The chosen folder, "" when cancelled. The chooser starts at InitDir
    // without the blanks around it and one trailing "/" (the root stays
    // "/"), or where it likes for an empty InitDir. Flags are taken for the
    // callers' sake and change nothing.
    QString DialogDirectory(qint32 Top, qint32 Left, const QString& Title = QString(),
                            const QString& InitDir = QString(), qint32 Flags = 0);
    // True while DialogDirectory's chooser is open.
    bool DialogDirectoryBusy() const { return m_DialogDirectoryBusy; }
    // "All Files|*.*|" and a pair of the first extension's name and the
    // patterns of the extensions given ("txt" stands for "*.txt").
    QString DialogExtensionFilter(const QString& Extension, const QString& Extension2 = QString(),
                                  const QString& Extension3 = QString()) const;
    // The chosen path, "" when cancelled; the control's DirectoryRun is the
    // start folder when neither FileName nor InitDir gives one.
    QString DialogFileOpen(const QString& Filter, qint32 Top, qint32 Left,
                           const QString& FileName = QString(), const QString& InitDir = QString(),
                           const QString& DefaultExt = QString(), qint32 FilterIndex = 1);
    QString DialogFileSave(const QString& Filter, qint32 Top, qint32 Left,
                           const QString& FileName = QString(), const QString& InitDir = QString(),
                           const QString& DefaultExt = QString(), qint32 FilterIndex = 1);
    // True after OK, which writes the three texts as typed; a cancel leaves
    // them as passed.
    bool DialogFont(QString& Face, QString& Size, QString& Colour, qint32 Top, qint32 Left);
    // The chosen start tag ("<B>"), face or size, "" when cancelled; the row
    // equal to Default (letter case aside) is selected at the start, for
    // face and size else the first row.
    QString DialogFontAttribute(const QString& Default, qint32 Top, qint32 Left);
    QString DialogFontFace(const QString& Default, qint32 Top, qint32 Left);
    QString DialogFontSize(const QString& Default, qint32 Top, qint32 Left);
    QString DialogGraphicsFilter() const;
    QString DialogHTMLFilter() const;
    // True after OK, which writes the tag name and the parameters in capitals
    // and the values trimmed; a cancel leaves them as passed.
    bool DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName, QString& Param1,
                              QString& Value1, QString& Param2, QString& Value2, QString& Param3,
                              QString& Value3);
    // The same with fewer parameter rows, the others starting empty.
    bool DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName);
    bool DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName, QString& Param1,
                              QString& Value1);
    bool DialogHTMLGeneralTag(qint32 Top, qint32 Left, QString& TagName, QString& Param1,
                              QString& Value1, QString& Param2, QString& Value2);
    // True after OK, which writes the three texts trimmed and the options
    // "C" (centred) and "P" (in a paragraph); a cancel leaves them as passed.
    // Each letter of LineOptions ticks its box in either case.
    bool DialogHTMLLine(qint32 Top, qint32 Left, QString& LineColour, QString& LineHeight,
                        QString& LineWidth, QString& LineOptions);
    // The entity of the chosen character ("&amp;"), "" when cancelled; the
    // row of the character Default is selected at the start.
    QString DialogSpecialCharacter(const QString& Default, qint32 Top, qint32 Left);
    QString DialogTextFilter() const;
    // The Top that GetControlPosition arrives with, one per dialog, so that
    // the host can tell which dialog is about to open.
    struct GetControlPositionMarker {
        // The HTML editor on a help page or a fragment.
        static constexpr qint32 Editor = -38965;
        static constexpr qint32 OpenURL = -34465;
        static constexpr qint32 PageProperties = -38265;
        static constexpr qint32 Search = -94165;
    };

    // Page and table generators (Quarn2011WebHelpPages.cpp)
    QString PageAnchorBottom() const { return m_PageAnchorBottom; }
    void setPageAnchorBottom(const QString& value);
    QString PageAnchorTop() const { return m_PageAnchorTop; }
    void setPageAnchorTop(const QString& value);
    QString PageAuthor() const { return m_PageAuthor; }
    void setPageAuthor(const QString& value);
    QString PageBackground() const { return m_PageBackground; }
    void setPageBackground(const QString& value);
    QString PageBackgroundColour() const { return m_PageBackgroundColour; }
    void setPageBackgroundColour(const QString& value);
    QString PageBodyPrefix() const { return m_PageBodyPrefix; }
    void setPageBodyPrefix(const QString& value);
    QString PageBodySuffix() const { return m_PageBodySuffix; }
    void setPageBodySuffix(const QString& value);
    QString PageCompany() const { return m_PageCompany; }
    void setPageCompany(const QString& value);
    QString PageDescription() const { return m_PageDescription; }
    void setPageDescription(const QString& value);
    QString PageFont() const { return m_PageFont; }
    void setPageFont(const QString& value);
    QString PageFontColour() const { return m_PageFontColour; }
    void setPageFontColour(const QString& value);
    QString PageFontFace() const { return m_PageFontFace; }
    void setPageFontFace(const QString& value);
    QString PageFontSize() const { return m_PageFontSize; }
    void setPageFontSize(const QString& value);
    QString PageFooter() const { return m_PageFooter; }
    void setPageFooter(const QString& value);
    QString PageHeader() const { return m_PageHeader; }
    void setPageHeader(const QString& value);
    QString PageKeywords() const { return m_PageKeywords; }
    void setPageKeywords(const QString& value);
    QString PageLinkActiveColour() const { return m_PageLinkActiveColour; }
    void setPageLinkActiveColour(const QString& value);
    QString PageLinkColour() const { return m_PageLinkColour; }
    void setPageLinkColour(const QString& value);
    QString PageLinkVisibleColour() const { return m_PageLinkVisibleColour; }
    void setPageLinkVisibleColour(const QString& value);
    QString PageMeta() const { return m_PageMeta; }
    void setPageMeta(const QString& value);
    qint32 PagePageWidth() const { return m_PagePageWidth; }
    void setPagePageWidth(qint32 value);
    qint32 PageRefresh() const { return m_PageRefresh; }
    void setPageRefresh(qint32 value);
    QString PageRefreshURL() const { return m_PageRefreshURL; }
    void setPageRefreshURL(const QString& value);
    QString PageRobots() const { return m_PageRobots; }
    void setPageRobots(const QString& value);
    QString PageSubTitle() const { return m_PageSubTitle; }
    void setPageSubTitle(const QString& value);
    bool PageTableAddExcel() const { return m_PageTableAddExcel; }
    void setPageTableAddExcel(bool value);
    QString PageTableAddLeft() const { return m_PageTableAddLeft; }
    void setPageTableAddLeft(const QString& value);
    QString PageTableAddRight() const { return m_PageTableAddRight; }
    void setPageTableAddRight(const QString& value);
    bool PageTableAddSeparate() const { return m_PageTableAddSeparate; }
    void setPageTableAddSeparate(bool value);
    QString PageTableAlign() const { return m_PageTableAlign; }
    void setPageTableAlign(const QString& value);
    QString PageTableBackground() const { return m_PageTableBackground; }
    void setPageTableBackground(const QString& value);
    QString PageTableBGColor() const { return m_PageTableBGColor; }
    void setPageTableBGColor(const QString& value);
    QString PageTableBodyColor() const { return m_PageTableBodyColor; }
    void setPageTableBodyColor(const QString& value);
    QString PageTableBodyColor2() const { return m_PageTableBodyColor2; }
    void setPageTableBodyColor2(const QString& value);
    QWHPatternType PageTableBodyPattern() const { return m_PageTableBodyPattern; }
    void setPageTableBodyPattern(QWHPatternType value);
    bool PageTableBold() const { return m_PageTableBold; }
    void setPageTableBold(bool value);
    qint32 PageTableBorder() const { return m_PageTableBorder; }
    void setPageTableBorder(qint32 value);
    QString PageTableBorderColor() const { return m_PageTableBorderColor; }
    void setPageTableBorderColor(const QString& value);
    qint32 PageTableCellPadding() const { return m_PageTableCellPadding; }
    void setPageTableCellPadding(qint32 value);
    qint32 PageTableCellSpacing() const { return m_PageTableCellSpacing; }
    void setPageTableCellSpacing(qint32 value);
    qint32 PageTableColumnRecord() const { return m_PageTableColumnRecord; }
    void setPageTableColumnRecord(qint32 value);
    bool PageTableCreateAll() const { return m_PageTableCreateAll; }
    void setPageTableCreateAll(bool value);
    bool PageTableCreateAllSeparate() const { return m_PageTableCreateAllSeparate; }
    void setPageTableCreateAllSeparate(bool value);
    QWHSpaceType PageTableHeaderAbove() const { return m_PageTableHeaderAbove; }
    void setPageTableHeaderAbove(QWHSpaceType value);
    QString PageTableHeaderAlign() const { return m_PageTableHeaderAlign; }
    void setPageTableHeaderAlign(const QString& value);
    QWHSpaceType PageTableHeaderBelow() const { return m_PageTableHeaderBelow; }
    void setPageTableHeaderBelow(QWHSpaceType value);
    QString PageTableHeaderBGColor() const { return m_PageTableHeaderBGColor; }
    void setPageTableHeaderBGColor(const QString& value);
    bool PageTableHeaderBold() const { return m_PageTableHeaderBold; }
    void setPageTableHeaderBold(bool value);
    bool PageTableHeaderItalic() const { return m_PageTableHeaderItalic; }
    void setPageTableHeaderItalic(bool value);
    bool PageTableHeaderLinksBold() const { return m_PageTableHeaderLinksBold; }
    void setPageTableHeaderLinksBold(bool value);
    bool PageTableHeaderLinksItalic() const { return m_PageTableHeaderLinksItalic; }
    void setPageTableHeaderLinksItalic(bool value);
    QString PageTableHeaderLinksSize() const { return m_PageTableHeaderLinksSize; }
    void setPageTableHeaderLinksSize(const QString& value);
    bool PageTableHeaderRepeat() const { return m_PageTableHeaderRepeat; }
    void setPageTableHeaderRepeat(bool value);
    QString PageTableHeaderRNName() const { return m_PageTableHeaderRNName; }
    void setPageTableHeaderRNName(const QString& value);
    bool PageTableHeaderSpace() const { return m_PageTableHeaderSpace; }
    void setPageTableHeaderSpace(bool value);
    QString PageTableHeaderVAlign() const { return m_PageTableHeaderVAlign; }
    void setPageTableHeaderVAlign(const QString& value);
    bool PageTableIgnoreBlankColumns() const { return m_PageTableIgnoreBlankColumns; }
    void setPageTableIgnoreBlankColumns(bool value);
    bool PageTableIgnoreBlankRows() const { return m_PageTableIgnoreBlankRows; }
    void setPageTableIgnoreBlankRows(bool value);
    bool PageTableItalic() const { return m_PageTableItalic; }
    void setPageTableItalic(bool value);
    QString PageTableOrderDownTT() const { return m_PageTableOrderDownTT; }
    void setPageTableOrderDownTT(const QString& value);
    QString PageTableOrderUpTT() const { return m_PageTableOrderUpTT; }
    void setPageTableOrderUpTT(const QString& value);
    bool PageTableOrderUseNames() const { return m_PageTableOrderUseNames; }
    void setPageTableOrderUseNames(bool value);
    bool PageTableRecordNumber() const { return m_PageTableRecordNumber; }
    void setPageTableRecordNumber(bool value);
    bool PageTableRecordNumberBold() const { return m_PageTableRecordNumberBold; }
    void setPageTableRecordNumberBold(bool value);
    bool PageTableRecordNumberItalic() const { return m_PageTableRecordNumberItalic; }
    void setPageTableRecordNumberItalic(bool value);
    bool PageTableRecordNumberSort() const { return m_PageTableRecordNumberSort; }
    void setPageTableRecordNumberSort(bool value);
    QWHSpaceType PageTableSeparateAbove() const { return m_PageTableSeparateAbove; }
    void setPageTableSeparateAbove(QWHSpaceType value);
    QWHSpaceType PageTableSeparateBelow() const { return m_PageTableSeparateBelow; }
    void setPageTableSeparateBelow(QWHSpaceType value);
    QWHSpaceType PageTableSeparateBetween() const { return m_PageTableSeparateBetween; }
    void setPageTableSeparateBetween(QWHSpaceType value);
    QString PageTableSeparateHeaderField() const { return m_PageTableSeparateHeaderField; }
    void setPageTableSeparateHeaderField(const QString& value);
    bool PageTableSeparateHeaderLinks() const { return m_PageTableSeparateHeaderLinks; }
    void setPageTableSeparateHeaderLinks(bool value);
    bool PageTableSeparateHeaderNav() const { return m_PageTableSeparateHeaderNav; }
    void setPageTableSeparateHeaderNav(bool value);
    qint32 PageTableSeparateRecordOffset() const { return m_PageTableSeparateRecordOffset; }
    void setPageTableSeparateRecordOffset(qint32 value);
    bool PageTableSeparateSortName() const { return m_PageTableSeparateSortName; }
    void setPageTableSeparateSortName(bool value);
    bool PageTableSeparateSortValue() const { return m_PageTableSeparateSortValue; }
    void setPageTableSeparateSortValue(bool value);
    QString PageTableSeparateTTTo() const { return m_PageTableSeparateTTTo; }
    void setPageTableSeparateTTTo(const QString& value);
    bool PageTableSpace() const { return m_PageTableSpace; }
    void setPageTableSpace(bool value);
    QString PageTableSpaceHTML() const { return m_PageTableSpaceHTML; }
    void setPageTableSpaceHTML(const QString& value);
    QString PageTableTags() const { return m_PageTableTags; }
    void setPageTableTags(const QString& value);
    bool PageTableTotal() const { return m_PageTableTotal; }
    void setPageTableTotal(bool value);
    QWHSpaceType PageTableTotalAbove() const { return m_PageTableTotalAbove; }
    void setPageTableTotalAbove(QWHSpaceType value);
    QWHSpaceType PageTableTotalBelow() const { return m_PageTableTotalBelow; }
    void setPageTableTotalBelow(QWHSpaceType value);
    bool PageTableTotalBold() const { return m_PageTableTotalBold; }
    void setPageTableTotalBold(bool value);
    bool PageTableTotalBreak() const { return m_PageTableTotalBreak; }
    void setPageTableTotalBreak(bool value);
    QWHSpaceType PageTableTotalBreakAbove() const { return m_PageTableTotalBreakAbove; }
    void setPageTableTotalBreakAbove(QWHSpaceType value);
    QWHSpaceType PageTableTotalBreakBelow() const { return m_PageTableTotalBreakBelow; }
    void setPageTableTotalBreakBelow(QWHSpaceType value);
    QString PageTableTotalBreakColour() const { return m_PageTableTotalBreakColour; }
    void setPageTableTotalBreakColour(const QString& value);
    QString PageTableTotalBreakLegend() const { return m_PageTableTotalBreakLegend; }
    void setPageTableTotalBreakLegend(const QString& value);
    bool PageTableTotalBreakSplit() const { return m_PageTableTotalBreakSplit; }
    void setPageTableTotalBreakSplit(bool value);
    QString PageTableTotalColour() const { return m_PageTableTotalColour; }
    void setPageTableTotalColour(const QString& value);
    qint32 PageTableTotalColumn() const { return m_PageTableTotalColumn; }
    void setPageTableTotalColumn(qint32 value);
    QString PageTableTotalFormat() const { return m_PageTableTotalFormat; }
    void setPageTableTotalFormat(const QString& value);
    qint32 PageTableTotalFormatMaxPlaces() const { return m_PageTableTotalFormatMaxPlaces; }
    void setPageTableTotalFormatMaxPlaces(qint32 value);
    bool PageTableTotalItalic() const { return m_PageTableTotalItalic; }
    void setPageTableTotalItalic(bool value);
    QString PageTableTotalLegend() const { return m_PageTableTotalLegend; }
    void setPageTableTotalLegend(const QString& value);
    bool PageTableTotalSort() const { return m_PageTableTotalSort; }
    void setPageTableTotalSort(bool value);
    QWHSpaceType PageTableTotalSortAbove() const { return m_PageTableTotalSortAbove; }
    void setPageTableTotalSortAbove(QWHSpaceType value);
    QWHSpaceType PageTableTotalSortBelow() const { return m_PageTableTotalSortBelow; }
    void setPageTableTotalSortBelow(QWHSpaceType value);
    QString PageTableTotalSortColour() const { return m_PageTableTotalSortColour; }
    void setPageTableTotalSortColour(const QString& value);
    QString PageTableTotalSortLegend() const { return m_PageTableTotalSortLegend; }
    void setPageTableTotalSortLegend(const QString& value);
    bool PageTableTotalSortSplit() const { return m_PageTableTotalSortSplit; }
    void setPageTableTotalSortSplit(bool value);
    QString PageTableVAlign() const { return m_PageTableVAlign; }
    void setPageTableVAlign(const QString& value);
    bool PageTableZeroBlank() const { return m_PageTableZeroBlank; }
    void setPageTableZeroBlank(bool value);
    QString PageTitle() const { return m_PageTitle; }
    void setPageTitle(const QString& value);
    // The options of column X, 1 to 100 (Quarn2011WebHelpTables.cpp).
    // A read of any other X gives False or "" (PageTableColumnColor
    // "#FFFFFF"); a write there stores nothing. Every write announces.
    bool PageTableColumnBreak(qint16 X) const;
    void setPageTableColumnBreak(qint16 X, bool value);
    QString PageTableColumnColor(qint16 X) const;
    void setPageTableColumnColor(qint16 X, const QString& value);
    bool PageTableColumnExpose(qint16 X) const;
    void setPageTableColumnExpose(qint16 X, bool value);
    bool PageTableColumnHide(qint16 X) const;
    void setPageTableColumnHide(qint16 X, bool value);
    QString PageTableColumnLink(qint16 X) const;
    void setPageTableColumnLink(qint16 X, const QString& value);
    QString PageTableColumnLinkTT(qint16 X) const;
    void setPageTableColumnLinkTT(qint16 X, const QString& value);
    QString PageTableColumnOrder(qint16 X) const;
    void setPageTableColumnOrder(qint16 X, const QString& value);
    bool PageTableColumnSort(qint16 X) const;
    void setPageTableColumnSort(qint16 X, bool value);
    bool PageTableColumnSubRecord(qint16 X) const;
    void setPageTableColumnSubRecord(qint16 X, bool value);
    bool PageTableColumnTotal(qint16 X) const;
    void setPageTableColumnTotal(qint16 X, bool value);
    QString PageTableColumnTotalFormat(qint16 X) const;
    void setPageTableColumnTotalFormat(qint16 X, const QString& value);
    bool PageTableColumnTotalTime(qint16 X) const;
    void setPageTableColumnTotalTime(qint16 X, bool value);
    QString PageTableColumnWidth(qint16 X) const;
    void setPageTableColumnWidth(qint16 X, const QString& value);
    // Appends a header link (at most 100: then False with "Only 100 Header
    // Links are allowed."). Options And 15 names its bars (1 above, 2 below
    // the header row, 4 above, 8 below the repeated one), 0 all four; Row,
    // 1 next to the table body, is kept inside 1 to 100. Texts stored as
    // given. None of the header-link members announces.
    bool PageTableHeaderLinksAdd(const QString& Name, const QString& Link, QString& Error,
                                 const QString& ToolTip = QString(), bool Right = true,
                                 qint32 Options = 0, qint32 Row = 1);
    // No links, no formats; the bars below the header row and above the
    // repeated one.
    void PageTableHeaderLinksClear();
    // Appends a format of the links of Row in the bars of Position (0 for
    // all); False, nothing stored, once 50 are stored.
    bool PageTableHeaderLinksFormat(qint32 Row, qint32 Position, const QString& Size, bool Bold,
                                    bool Italic,
                                    const QString& NoLinkColour = QStringLiteral("GRAY"),
                                    bool CentreAll = false);
    void PageTableHeaderLinksShow(bool Above, bool Below, bool AboveRepeat, bool BelowRepeat);
    void PageTableHeaderNavNames(const QString& FirstName, const QString& PreviousName,
                                 const QString& NextName, const QString& LastName,
                                 const QString& AllName = QStringLiteral("All"));
    // The rows of the header-link bars: 0 without links, else the highest
    // Row of the links.
    qint32 PageCreateTableMaxSubHeader() const;
    // The links of the separate page being built (the last one's after a
    // run; "" once a new run starts).
    QString LinkSeparateAll() const { return m_LinkSeparateAll; }
    QString LinkSeparateFirst() const { return m_LinkSeparateFirst; }
    QString LinkSeparateLast() const { return m_LinkSeparateLast; }
    QString LinkSeparateNext() const { return m_LinkSeparateNext; }
    QString LinkSeparatePrevious() const { return m_LinkSeparatePrevious; }
    // The value of the separate page's field whose name, letters only and
    // in lower case, is FieldName's; "" outside a separate page, for a name
    // without letters and for one that no field has.
    QString SeparatePageValue(const QString& FieldName) const;
    // Gives every page and table option its default (the options of columns
    // 1 to 100 too), empties PageBody, the page fonts and the header links,
    // chooses the bars below the header row and above the repeated one and
    // names the navigation "First", "Previous", "Next", "Last", "All",
    // without announcing.
    void PageReset();
    // The BODY element of the first page that CreatePage built while it was
    // empty.
    QString PageBody() const { return m_PageBody; }
    // One field of a page part's font (a QWHFontType, 0 to 10; 7 to 10 are
    // kept but no page reads them). Any other FontType stores nothing.
    // Nothing is announced: the fonts are not persisted.
    void PageFontBoldSet(QWHFontType FontType, bool Bold);
    void PageFontColourSet(QWHFontType FontType, const QString& Colour);
    void PageFontFaceSet(QWHFontType FontType, const QString& Name);
    void PageFontItalicSet(QWHFontType FontType, bool Italic);
    void PageFontSizeSet(QWHFontType FontType, const QString& Size);
    // Starts a page from the page options: the help-page template emptied,
    // then given the Page values (PageRefreshURL also as the refresh target),
    // PageBody emptied; nothing announced.
    void PageInitialise();

    // Pages in one call (Quarn2011WebHelpPages.cpp). A FilePath holding "/"
    // is used as it is; a bare name goes into DirectoryHelp. Each raises
    // PageCreateProgress "Starting", "Saving", the save's own three and
    // "Finished" (Records 0), with PageCreated and PageCreated2 after the
    // save. False with ErrorMessage set when the path will not do (nothing
    // raised) or when the page was built but not written (PageCreated and
    // PageCreated2 raised, ErrorFound True, no "Finished"); ErrorMessage is
    // not touched on success. Title and Body are markup, written as given.
    bool PageCreateSimple(const QString& FilePath, const QString& Title, const QString& Body,
                          QString& ErrorMessage, bool Centre = false);
    // The items are List(1) to List(NumberList); an item that List does not
    // hold counts as "".
    bool PageCreateList(const QString& FilePath, const QString& Title, qint32 NumberList,
                        const QString& ListHeader, const QString& ListFooter,
                        const QStringList& List, QString& ErrorMessage, bool OrderedList = true,
                        bool Space = false);
    // A page whose Title and Body sit in a one-cell table, framed when
    // BoxWidth is 1 or more; no sub-title, header or footer, and the window
    // title is PageTitle.
    bool PageCreateSimpleBoxed2(const QString& FilePath, const QString& Title,
                                const QString& Body, const QString& PageWidth, bool PageCentre,
                                const QString& PageColour, QString& ErrorMessage,
                                qint32 BoxWidth = 0, const QString& BoxColour = QString());
    bool PageCreateSimpleBoxed(const QString& FilePath, const QString& Page,
                               const QString& PageWidth, QString& ErrorMessage,
                               qint32 BoxWidth = 0, const QString& BoxColour = QString());

    // A table of NumberRows by NumberColumns (CellValues and CellTags from
    // (1, 1), ColumnNames and ColumnRight from 1) as a family of pages in
    // FilePath's folder (Quarn2011WebHelpTableRun.cpp): the CSV copy, the
    // record-order twin, the main page, the sorted pages and the separate
    // pages as the table options ask. An empty FilePath builds the main page
    // into HelpPart1 to HelpPart3 alone and saves nothing. StopFlag is
    // cleared at the start only, so a stop pressed anywhere in the run ends
    // it at its next stop point with "Interrupted by User". A page that
    // could not be written does not end the run: every page is tried, then
    // the result is False with the first failed save's text. A call from
    // inside a running table run's events is refused with "A page generator
    // is already running." and raises nothing. ErrorMessage is not touched
    // on success.
    bool PageCreateTable(const QString& FilePath, const QString& Title, qint32 NumberRows,
                         qint32 NumberColumns, const QStringList& ColumnNames,
                         const QList<bool>& ColumnRight, const platform::StringTable& CellValues,
                         const platform::StringTable& CellTags, QString& ErrorMessage);
    // PageCreateTable with no extra cell attributes.
    bool PageCreateTableNoTags(const QString& FilePath, const QString& Title, qint32 NumberRows,
                               qint32 NumberColumns, const QStringList& ColumnNames,
                               const QList<bool>& ColumnRight,
                               const platform::StringTable& CellValues, QString& ErrorMessage);

    // Index sorts (Quarn2011WebHelpSorts.cpp): Pointers(1 to NumberSort),
    // indexes into the values, are reordered so that they walk the values
    // in order, equal values by pointer; both descending without SortUp.
    // SortProgress reports "Sort Started", "...Sorting" after each pass (the
    // event loop runs first), "Sort Finished"; a stop after a pass ends the
    // sort with "Sort Interrupted". Each sort forgets an earlier stop request
    // unless a table run is under way. Texts compare without regard to case;
    // an invalid date comes before every valid one. A sort started from
    // inside a running sort's events does nothing.
    void SortDate(const QList<QDateTime>& DateValues, QList<qint32>& Pointers, qint32 NumberSort,
                  bool SortUp = true);
    void SortNumeric(const QList<double>& NumericValues, QList<qint32>& Pointers,
                     qint32 NumberSort, bool SortUp = true);
    void SortText(const QStringList& TextValues, QList<qint32>& Pointers, qint32 NumberSort,
                  bool SortUp = true);

signals:
    // A persisted property changed (the host's saved properties are stale).
    void propertyChanged(const QString& name);
    // The end of a print of this control's browser, as the browser reports
    // it; a PrintPage that the browser refused at once ends so too. Not one
    // of the control's events: a host that prints copies waits for it.
    void printFinished(bool Success, const QString& ErrorText);

    // Events of the control, in their published order. An argument that the
    // control reads back after the event is a non-const reference; the host's
    // changes to the others go nowhere. Connect them directly.
    void BackState(bool& Enable);
    void BeforeNavigate2(const QString& URL, const QString& TargetFrameName, bool& Cancel);
    // Declared for hosts; never raised.
    void Click();
    void DblClick();
    void DialogClose(const QString& Name);
    void DialogOpen(const QString& Name);
    void DocumentComplete(const QString& URL, const QString& Title);
    void DownloadBegin();
    void DownloadComplete();
    void DownloadTime(const QString& Seconds);
    void ForwardState(bool& Enable);
    // Top arrives as the asking dialog's marker; both in twips on the screen.
    void GetControlPosition(qint32& Top, qint32& Left);
    void HelpPageBegin(QString& URL);
    // HelpPageCurrent becomes URL as the host leaves it.
    void HelpPageComplete(QString& URL, const QString& Title);
    void HyperlinkMissing(const QString& FilePath);
    void ImageMissing(const QString& FilePath);
    // Button 1 left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl, 4 Alt; X and
    // Y in twips from the control's top left corner.
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void NavigateComplete2(const QString& URL);
    void NewWindow2();
    void PageCreateBody(QString& Body);
    void PageCreated(const QString& FilePath);
    void PageCreated2(const QString& FilePath, bool NewFile, bool ErrorFound, qint64 BytesWritten);
    void PageCreateProgress(const QString& Message, qint32 Records);
    void PageCreateTableTitle(const QString& TitleType, QString& Title, QString& Body,
                              const QString& SortBy, bool SortUp, qint32 RecordNumber);
    // CellValues is addressed (row, column) from (1, 1).
    void PageCreateTableSeparate(qint32& NumberRows, qint32& NumberColumns,
                                 QStringList& ColumnNames, platform::StringTable& CellValues);
    void PageCreateTableSeparatePage(qint32 PageNumber, qint32 NumberPages,
                                     QString& PageSubHeader, QString& PageHeaderNav,
                                     QString& SortBy, bool& SortUp);
    void PageCreateTableTotalFormat(qint32 Column, const QString& ColumnName, QString& Total);
    // Declared for hosts; never raised.
    void EditHTMLRefresh(const QString& HTMLPage);
    void ProgressChange(float PercentComplete);
    void PullError(qint32 ErrorCode, const QString& ErrorMessage);
    void PullProgress(qint32 StatusCode, const QString& StatusMessage, float PercentComplete);
    void RefreshComplete(const QString& URL, const QString& Title);
    // Declared for hosts; never raised.
    void SearchFile(const QString& FilePath, const QString& Title, const QString& Body,
                    const QString& Keywords, const QString& Description);
    void SortExternal(qint32 NumberValues, QStringList& Values, QList<qint32>& Pointers,
                      bool SortUp, bool& Sorted);
    void SortExternalFull(const QString& SortType, qint32 NumberValues, QStringList& Values,
                          QList<qint32>& Pointers, bool SortUp, bool& Sorted);
    void SortProgress(const QString& Message, qint32 Passes);
    // The browser's status text, or one of the control's own texts, which
    // begin "Web Help - ".
    void StatusTextChange(const QString& Text);
    void TitleChange(const QString& Text);
    void ToolbarClick(const QString& Button, bool& Kill);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tests read private state through it.
    friend struct Quarn2011WebHelpTestAccess;

    // Life cycle: private
    void UserControl_Initialize();
    void UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void UserControl_Terminate();
    void createConstituentControls();
    // Ends what this instance still has running, so that nothing calls into
    // it once it is gone.
    void endRunningWork();
    void announce(const char* name);

    // The constituent controls, in their nesting: picBrowser holds fraStop
    // (with picGauge, picGauge2 inside it, and cmdStop), picToolbar (with the
    // address row and the buttons) and brwBrowser.
    platform::PictureBox* picTest = nullptr;
    platform::SystemInformation* SysInfo2 = nullptr;
    Quarn2011Properties* QZProperty = nullptr;
    // Makes QZProperty (Quarn2011WebHelpToolbarActions.cpp, beside its use).
    void PropertyListCreate();
    QTimer* tmrHelp = nullptr;
    QTimer* tmrClock = nullptr;
    platform::PictureBox* picBrowser = nullptr;
    QGroupBox* fraStop = nullptr;
    platform::PictureBox* picGauge = nullptr;
    platform::PictureBox* picGauge2 = nullptr;
    QPushButton* cmdStop = nullptr;
    platform::PictureBox* picToolbar = nullptr;
    platform::Label* lblURL = nullptr;
    QLineEdit* txtURL = nullptr;
    QPushButton* cmdURL = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdStop2 = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdHome = nullptr;
    QPushButton* cmdIndex = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdProperties = nullptr;
    QPushButton* cmdFull = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdClose = nullptr;
    // Element 0 is a hidden template; elements 1 to 100 are the custom buttons.
    QList<QPushButton*> cmdButton;
    platform::AbstractBrowserComponent* brwBrowser = nullptr;

    // Persisted properties: private
    struct PersistedProperty;
    // Who gives a persisted value its new-instance value.
    enum class NewInstanceBy : quint8 { InitProperties, HelpPageInitialise, PageReset, Creation };
    static std::span<const PersistedProperty> persistedProperties();
    // Gives the values that `by` sets their new-instance values, unannounced.
    void giveNewInstanceValues(NewInstanceBy by);
    void storePersisted(const PersistedProperty& row, const QVariant& value);
    void writePersisted(const PersistedProperty& row, platform::PropertyBag& PropBag) const;

    // Toolbar and custom buttons: private
    bool m_ToolbarAddressButton = false;
    bool m_ToolbarAddressLocked = false;
    bool m_ToolbarAddressVisible = false;
    qint32 m_ToolbarButtonHeight = 0;
    qint32 m_ToolbarButtonMargin = 0;
    qint32 m_ToolbarButtonSpace = 0;
    qint32 m_ToolbarButtonWidth = 0;
    QString m_ToolbarFormat;
    qint32 m_ToolbarHeight = 0;
    bool m_ToolbarVisible = false;
    // The custom buttons' names in the order they were added; the k-th is
    // cmdButton element k.
    QStringList m_ButtonNames;
    // The built-in buttons: what each is called and does.
    struct ToolbarButton;
    // Watches the toolbar and every button for the host's mouse events.
    QObject* m_ToolbarMouseFilter = nullptr;
    static std::span<const ToolbarButton> toolbarButtons();
    // What the last layout laid: row top, button height and width.
    qint32 m_ToolbarLaidTop = 0;
    qint32 m_ToolbarLaidHeight = 0;
    qint32 m_ToolbarLaidWidth = 0;
    QPushButton* toolbarButton(const QString& name) const;
    bool ToolbarButtonFromName(const QString& Button, QPushButton*& Control) const;
    bool ButtonAddNew(const QString& Name, const QString& ToolTip, QString& ErrorMessage);
    // Element 0 of cmdButton and the built-in buttons, made alike.
    void createToolbarButtons();
    // A hidden button like the template, wired to the click protocol and the
    // mouse events.
    QPushButton* newToolbarButton(const char* name, const QString& toolTip);
    // The one click handler of every toolbar button.
    void toolbarButton_Click(QPushButton* button);
    // The host's MouseDown, MouseMove or MouseUp for a mouse event on a
    // toolbar button or the toolbar's background.
    void toolbarMouse(const QWidget* source, const QMouseEvent& event);
    // The actions of the buttons that have steps of their own
    // (Quarn2011WebHelpToolbarActions.cpp).
    void ToolbarHomeAction();
    void ToolbarIndexAction();
    void ToolbarOpenAction();
    void ToolbarEditAction();
    void ToolbarPropertiesAction();
    void ToolbarSearchAction();
    // Print: no host waits for the end of this print, so its failure is
    // shown here, once.
    void ToolbarPrintAction();
    void toolbarPrintFinished(bool Success, const QString& ErrorText);
    // Hands the page to the browser's print: "" when it took it, else why not.
    QString PrintPageStart();
    // Home's and Index's steps for a page that is set: an address or a path
    // is navigated to directly, a bare name loaded as a help page.
    void toolbarGoToPage(const QString& Page);

    // Browser pane and navigation: private
    // Connects the browser's events and the address box to their handlers.
    void connectBrowserPane();
    // The keyboard focus goes to the browser (a platform refusal is skipped).
    void focusBrowser();
    void brwBrowser_BeforeNavigate2(QString& URL, QString& TargetFrameName, bool& Cancel);
    void brwBrowser_NavigateComplete2(const QString& URL);
    void brwBrowser_DocumentComplete(const QString& URL);
    void brwBrowser_DownloadBegin();
    void brwBrowser_DownloadComplete();
    void brwBrowser_ProgressChange(qint32 Progress, qint32 ProgressMax);
    void brwBrowser_StatusTextChange(const QString& Text);
    void brwBrowser_TitleChange(const QString& Text);
    void brwBrowser_CommandStateChange(qint32 Command, bool Enable);
    void brwBrowser_NewWindow2(QString& URL, bool& Cancel);
    void refreshBrowser(qint32 level);
    // The address box: Enter (KeyAscii 13) loads the typed address.
    void txtURL_KeyPress(qint16& KeyAscii);
    void cmdURL_Click();
    QString m_LastStatusText;
    QString m_LastTitleText;
    // -2 and -1, so that the browser's first report always counts as a change.
    qint32 m_LastProgress = -2;
    qint32 m_LastProgressMax = -1;
    bool m_RefreshPending = false;
    QString m_HomePage;
    // The toolbar's own print runs: its end is said by the toolbar.
    bool m_ToolbarPrinting = false;

    // Help pages and index: private
    // The outcome of the last HelpPageSaveInternal, for the page generators'
    // PageCreated2 (a generator turns ErrorFound into its own False). Every
    // save clears NewFile and ErrorFound; a refusal sets ErrorFound, and one
    // before the page is built leaves BytesWritten as it was.
    struct HelpPageSaveResult {
        // The file was written.
        bool NewFile = false;
        // The save was refused or its write failed.
        bool ErrorFound = false;
        // Characters of the page that the last save built.
        qint64 BytesWritten = 0;
    };
    HelpPageSaveResult m_HelpPageSaveResult;
    // The whole page of the three parts (those not empty once trimmed of
    // blanks and line ends) in the help-page template; PageCreateProgress
    // reports its start, the page writer and its end. The search results
    // page is built with it too.
    QString HelpPageInternalBuild(const QString& Part1, const QString& Part2, const QString& Part3);
    // The same into Page, in the memory Page holds where that is enough.
    void HelpPageBuildInto(QString& Page, const QString& Part1, const QString& Part2,
                           const QString& Part3);
    // CreatePage of the text that Pieces make one after the other, into Page.
    void CreatePageInto(QString& Page, std::span<const QStringView> Pieces);
    // HelpPageLoadInternal's steps after its checks, which the search results
    // page shares: the page of the three parts with the robots value
    // "NoIndex" becomes HelpPageInternal and goes into the next work file,
    // which the help timer then shows. A failed write arms nothing (that
    // slot may hold a page of an earlier use) and puts ErrorPrefix and the
    // writer's text into ErrorMessage.
    void HelpPageShowInWorkFile(const QString& Part1, const QString& Part2, const QString& Part3,
                                const QString& ErrorPrefix, QString& ErrorMessage);
    // The help folder with "/" at its end; false with "Property
    // [DirectoryHelp] ..." when it is not set or not there.
    bool DirectoryHelpChecked(QString& Folder, QString& ErrorMessage);
    // Has the help timer navigate to Path HelpDelay ms from now.
    void helpTimerArm(const QString& Path);
    void tmrHelp_Timer();
    // HelpRefreshURL and the refresh target with it, unannounced: what the
    // page generators call when they copy their template into the Help
    // values.
    void storeHelpRefreshURL(const QString& value);
    // The address that the refresh META of a built page points at: the value
    // HelpRefreshURL was last given, or, while HelpPageSaveInternal saves a
    // page that refreshes itself, that page's file name.
    QString m_HelpRefreshTarget;
    // The next completed top-level document is a help page.
    bool m_HelpPageLoading = false;
    QString m_HelpPageNext;
    QString m_HelpPageCurrent;
    QString m_HelpPageInternal;
    // Page printing: set before a page is loaded, cleared by the completion
    // of the top-level document.
    bool m_PageWaiting = false;
    // A PrintSelectedPages run is on; the help timer holds its navigations
    // back meanwhile, and m_HelpPageHeld says that one waits for the end.
    bool m_PrintSelectedRunning = false;
    bool m_HelpPageHeld = false;
    // The wait of the running PrintSelectedPages; null while none waits.
    QPointer<QEventLoop> m_PrintSelectedLoop;
    // The page list's two-way exchange sort; false when the Stop button
    // ended it or the control went during its yields.
    bool PrintSelectedPagesSort(QStringList& Pages);
    // Runs the event loop until done() holds, timeoutMs have passed or, with
    // stopEnds, StopPressed is set; true when done() holds. False also when
    // the control went meanwhile.
    bool PrintSelectedPagesWait(const std::function<bool()>& done, qint32 timeoutMs, bool stopEnds);
    QString m_HelpAuthor;
    QString m_HelpBackground;
    QString m_HelpBackgroundColour;
    QString m_HelpCompany;
    qint32 m_HelpDelay = 0;
    QString m_HelpDescription;
    QString m_HelpFont;
    QString m_HelpKeywords;
    QString m_HelpLinkActiveColour;
    QString m_HelpLinkColour;
    QString m_HelpLinkVisibleColour;
    QString m_HelpMeta;
    qint32 m_HelpPageWidth = 0;
    QString m_HelpPart1;
    QString m_HelpPart2;
    QString m_HelpPart3;
    qint32 m_HelpRefresh = 0;
    QString m_HelpRefreshURL;
    bool m_HelpRemote = false;
    QString m_HelpRobots;
    QString m_HelpTitle;
    QString m_IndexPage;
    // The help index: entries 1 to m_IndexCount of five parallel lists, with
    // room for m_IndexCapacity, made in steps of 500.
    qint32 m_IndexCount = 0;
    qint32 m_IndexCapacity = 0;
    QStringList m_IndexHyperlink;
    QStringList m_IndexName;
    QList<bool> m_IndexIndent;
    QStringList m_IndexExtra;
    QStringList m_IndexCharacter;

    // Search over help pages: private
    bool m_SearchBody = false;
    bool m_SearchHeader = false;
    QString m_SearchLast;
    QWHSearchLocation m_SearchLocation = qwhSearchNone;
    QString m_SearchMask;
    bool m_SearchMatchCase = false;
    bool m_SearchNoRobots = false;
    QString m_SearchPage;
    QString m_SearchPart1;
    QString m_SearchPart3;
    bool m_SearchRemote = false;
    QString m_SearchRemotePrefix;
    QString m_SearchRemoteSuffix;
    bool m_SearchRemoveHTML = false;
    QString m_SearchResults;
    QString m_SearchResultsLines;
    bool m_SearchTitle = false;
    bool m_SearchWholeWords = false;
    // One help page of the search cache. The prepared texts are what the
    // counting searches: the text normalised, a blank at each end (for whole
    // words), as written or case-folded; each is made once, when a search
    // first needs it, as it depends on the page alone.
    struct SearchPageRecord {
        QString FileName;
        QString FilePath;
        QString Author;
        QString Keywords;
        QString Description;
        QString Title;
        QString Body;
        QString Head;
        bool ExactTitle = false;
        qint32 TitleHits = 0;
        // The content hits, then the page's score; 64 bits, so that large
        // counts times the title weight do not wrap.
        qint64 Score = 0;
        enum Part : quint8 { TitlePart, HeadPart, BodyPart, BodyTextPart, PartCount };
        std::array<QString, PartCount * 2> Prepared;
        std::array<bool, PartCount * 2> PreparedReady{};
    };
    struct SearchCacheData {
        qint32 PageCount = 0;
        // A load ran to its end; Search loads only while this is false.
        bool Loaded = false;
        // Pages 1 to PageCount; element 0 unused.
        QList<SearchPageRecord> Pages;
    };
    SearchCacheData m_SearchCache;
    // A search, load or scoring runs; another one from inside its yields or
    // its dialog is refused, and a SearchClear waits for its end.
    bool m_SearchRunning = false;
    bool m_SearchClearPending = false;
    // The steps of SearchLoad and SearchResultsCreate, which Search runs
    // inside its own guard.
    bool searchLoadRun(const QString& Mask, QString& ErrorMessage);
    bool searchResultsRun(const QString& SearchString, bool MatchCase, bool WholeWords,
                          QString& ErrorMessage);
    // Starts a run: the guard on until the returned object goes, which ends
    // the run unless the control went meanwhile.
    QScopeGuard<std::function<void()>> searchRunStart();
    // Ends a run: the guard off and a SearchClear asked for meanwhile done.
    void searchRunEnded();
    // The prepared text of one part of a page (see SearchPageRecord).
    static const QString& searchPrepared(SearchPageRecord& page, SearchPageRecord::Part part,
                                         bool MatchCase);
    // Reads a batch of pages from First on into the cache, on worker
    // threads; the last page read.
    qint32 searchReadAhead(qint32 First);
    // Prepares Parts of a batch of pages from First on, on worker threads
    // (pure text work on pages of their own); the last page prepared.
    qint32 searchPrepareAhead(qint32 First, const QList<SearchPageRecord::Part>& Parts,
                              bool MatchCase);

    // URL download: private
    // What one pull keeps; times on the monotonic clock, in milliseconds.
    struct PullState {
        bool busy = false;
        bool cancelled = false;
        bool redirected = false;
        qint64 bytesRead = 0;
        QString lastError;
        // -1 finished, 0 not finished, else an error code.
        qint32 resultCode = 0;
        QString lastTitle;
        qint32 lastTime = 0;
        QString lastFile;
        QString lastType;
        qint64 startTime = 0;
        qint64 activityTime = 0;
        qint32 timeout = 0;
        qint32 timeoutInactive = 0;
        qint64 stopAfterBytes = 0;
        QString contents;
    };
    void UserControl_AsyncReadProgress(const platform::AsyncReadReport& AsyncProp);
    void UserControl_AsyncReadComplete(const platform::AsyncReadReport& AsyncProp);
    void PullExtractTitle(const QString& FilePath);
    bool PullFinishAscii(const QString& FilePath);
    bool PullMoveToPath(const QString& FilePath);
    // The check before PullPath is replaced: code 106 when it may not go.
    bool PullPathReplaceable();
    void pullFailed(qint32 code, const QString& message);
    void setPullBusy(bool busy);
    // Everything a pull leaves but the busy flag back at its start.
    void forgetLastPull();
    // The last pull's file is named and exists; else ErrorMessage says not.
    bool lastPullFileFound(QString& ErrorMessage);
    qint64 pullClock() const;
    // Makes the container's reader and connects its reports.
    void connectPull();
    // Ends a pull's wait and its read without raising anything.
    void endRunningPull();
    PullState m_PullState;
    // The container's asynchronous reads.
    platform::UrlReader* m_UrlReader = nullptr;
    // The wait of the running Pull; null while none waits.
    QPointer<QEventLoop> m_PullLoop;
    // A Pull runs, from its start to its return; a second one is refused.
    bool m_PullRunning = false;
    QString m_PullName;
    qint32 m_PullOptions = 0;
    QString m_PullPath;
    qint64 m_PullStopAfterBytes = 0;
    qint32 m_PullTimeout = 0;
    qint32 m_PullTimeoutInactive = 0;
    QString m_PullType;
    QString m_PullURL;

    // Stop frame: private
    void cmdStop_Click();
    // The stop request that long operations test after yielding to the
    // message loop; the Stop button and Cancel set it.
    bool m_StopFlag = false;
    bool m_StopPressed = false;
    // Twips between the toolbar and the browser while the stop frame shows.
    qint32 m_BrowserOffset = 0;

    // HTML writing: private
    // The missing-file test of CreateImage and the link writers.
    Quarn2011WebHelpHelperSubs::LocalFileTest
    localFileTest(bool on, void (Quarn2011WebHelp::*event)(const QString&));
    QString m_LineSeparator = QStringLiteral("\r\n");
    QString m_PartSeparator = QStringLiteral("\r\n\r\n");
    // The text that CreateTable hands to the table builder.
    QString m_CreateTableText;
    // What the page builder reads of the control.
    Quarn2011WebHelpHTML::HelpPageTemplate helpPageTemplate() const;
    // A yielding CreateIndex or CSV write runs; a second one from inside its
    // yields is refused.
    bool m_CreateIndexRunning = false;
    bool m_WriteCSVRunning = false;

    // Extraction and clean-up: private
    QString m_ExtractRemain;

    // Colours: private

    // Work files and download clock: private
    void WorkFileKill(qint32 n);
    void tmrClock_Timer();
    bool m_ClockRunning = false;
    qint32 m_WorkFileNext = 0;
    QString m_WorkFileRoot;
    // Readings of the millisecond clock at ClockStart, and the last elapsed
    // time worked out, in tenths of a second.
    qint64 m_ClockStartReading = 0;
    qint32 m_ClockTenths = 0;
    // The millisecond clock the download clock reads; a monotonic one, which
    // tests replace.
    std::function<qint64()> m_ClockMilliseconds;

    // One-shot FTP: private

    // Control utilities and settings: private
    QString m_ControlToolTip;
    QString m_DecimalDelimiter;
    QString m_DirectoryHelp;
    QString m_DirectoryHelpRemote;
    QString m_DirectoryRun;
    QPixmap m_Icon;
    QString m_ProgramName;
    QString m_RegistryApp;
    bool m_TestHyperlink = false;
    bool m_TestImage = false;
    // Saves Value under RegistryApp only when both hold more than blanks, so
    // an empty setting never overwrites a stored one.
    void RegistrySaveSettingIfSet(const QString& Section, const QString& Key,
                                  const QString& Value);
    QString m_LastFileError;

    // Base operations shared with the register control: private
    // The settings store of the registry members, under RegistryApp.
    common::SettingsStore settingsStore() const;

    // HTML editor: private
    // The help-page editor's window rectangle in twips; left and top -1: none.
    qint32 m_HelpEditLeft = -1;
    qint32 m_HelpEditTop = -1;
    qint32 m_HelpEditWidth = 0;
    qint32 m_HelpEditHeight = 0;
    // The outcome of the last editor run, whether its action button was
    // pressed, and the file of the running or last file run.
    qint32 m_EditFileReturn = 0;
    bool m_EditActionPressed = false;
    QString m_EditFilePath;
    // The three file members, each with its event name, window type and
    // layout mode.
    struct EditFileKind {
        const char* eventName;
        const char* editType;
        const char* mode;
    };
    // EditHTMLFile, EditCSSFile, EditASCIIFile, in this order.
    static const EditFileKind kEditFileKinds[3];
    void EditFileRun(const EditFileKind& kind, const QString& FilePath, bool CreateNew);
    // The one fragment run behind the two fragment members and the help-page
    // editor.
    enum class FragmentRunKind { Plain, Full, HelpPage };
    QString EditFragmentRun(FragmentRunKind kind, const QString& InputString, qint32& Top,
                            qint32& Left, qint32& Height, qint32& Width, bool FullEdit,
                            const QString& Title, QString& FontFace, QString& FontSize,
                            QString& FontColour, QString& DirectoryFragment);
    // A new editor window of type EditType, a child of the host's window,
    // held in frmHTMLFragment; released once its modal show has returned.
    frmQuarn2011WebHelpHTMLFragment* EditFormCreate(const QString& EditType);
    void EditFormRelease();
    // The help-page editor: the toolbar's Edit action runs it on the shown
    // page. From its second run on the window takes the last run's size.
    QString DialogHTMLFragmentHelpPage(const QString& InputString, qint32 Top, qint32 Left,
                                       const QString& Title, QString& FontFace,
                                       QString& FontSize, QString& FontColour,
                                       QString& DirectoryFragment);
    // After Text could not be written to Path: says so and offers the save
    // dialog once, so that the edited text can go to another file. True when
    // it was written there.
    bool EditWriteRescue(const QString& Path, const QString& Text);
    // The find-and-replace settings handed from one editor run to the next.
    QString m_FindText;
    QString m_FindToText;
    QString m_ReplaceText;
    bool m_FindMatchCase = false;
    bool m_FindWholeWords = false;
    QString m_EditHTMLActionCaption;
    qint32 m_EditHTMLColour = 0;
    QString m_EditHTMLEMailOptions;
    QString m_EditHTMLFontColour;
    QString m_EditHTMLFontFace;
    QString m_EditHTMLFontSize;
    QString m_EditFrameCaption;
    QString m_EditHTMLGeneralName;
    QString m_EditHTMLGeneralParam1;
    QString m_EditHTMLGeneralParam2;
    QString m_EditHTMLGeneralParam3;
    QString m_EditHTMLGeneralValue1;
    QString m_EditHTMLGeneralValue2;
    QString m_EditHTMLGeneralValue3;
    qint32 m_EditHTMLHeight = 0;
    QString m_EditHelp;
    QString m_EditHTMLImageBorder;
    QString m_EditHTMLImageHeight;
    QString m_EditHTMLImageOptions;
    QString m_EditHTMLImageWidth;
    QString m_EditHTMLInsertDirectory;
    bool m_EditHTMLInsertFile = false;
    qint32 m_EditHTMLLeft = 0;
    QString m_EditHTMLLineColour;
    QString m_EditHTMLLineHeight;
    QString m_EditHTMLLineOptions;
    QString m_EditHTMLLineWidth;
    QString m_EditHTMLLinkOptions;
    qint32 m_EditHTMLListItems = 0;
    QString m_EditHTMLListOptions;
    QString m_EditHTMLRefreshCaption;
    QString m_EditHTMLTableBlank;
    qint32 m_EditHTMLTableColumns = 0;
    QString m_EditHTMLTableFont;
    QString m_EditHTMLTableOptions;
    qint32 m_EditHTMLTablePadding = 0;
    qint32 m_EditHTMLTableRows = 0;
    qint32 m_EditHTMLTableSpacing = 0;
    qint32 m_EditHTMLTop = 0;
    qint32 m_EditHTMLWidth = 0;
    QString m_EditStyleBGAttach;
    QString m_EditStyleBGColour;
    QString m_EditStyleBGImage;
    QString m_EditStyleBGPosition;
    QString m_EditStyleBGRepeat;
    QString m_EditStyleBorder;
    QString m_EditStyleBorderColour;
    QString m_EditStyleBorderStyle;
    QString m_EditStyleBorderWidth;
    QString m_EditStyleClear;
    QString m_EditStyleColour;
    QString m_EditStyleFloat;
    QString m_EditStyleFontDecoration;
    QString m_EditStyleFontFamily;
    QString m_EditStyleFontSize;
    QString m_EditStyleFontStyle;
    QString m_EditStyleFontWeight;
    QString m_EditStyleHeight;
    QString m_EditStyleLeft;
    QString m_EditStyleLetterSpacing;
    QString m_EditStyleLineHeight;
    QString m_EditStyleMargin;
    QString m_EditStylePadding;
    QString m_EditStylePosition;
    QString m_EditStyleTextAlign;
    QString m_EditStyleTextIdent;
    QString m_EditStyleTop;
    QString m_EditStyleVerticalAlign;
    QString m_EditStyleVisibility;
    QString m_EditStyleWidth;
    QString m_EditStyleWordSpacing;
    QString m_EditStyleZIndex;
    // The editor's histories and inserts, entries 1 to 50 and 1 to 10.
    QStringList m_EditHTMLEMailAddresses = QStringList(51);
    QStringList m_EditHTMLEMailNames = QStringList(51);
    QStringList m_EditHTMLImageNames = QStringList(51);
    QStringList m_EditHTMLImageURLs = QStringList(51);
    QStringList m_EditHTMLLinkNames = QStringList(51);
    QStringList m_EditHTMLLinkTargets = QStringList(51);
    QStringList m_EditHTMLLinkTitles = QStringList(51);
    QStringList m_EditHTMLLinkURLs = QStringList(51);
    QStringList m_EditHTMLInserts = QStringList(11);
    QStringList m_EditHTMLInsertNames = QStringList(11);
    // Stores entry X when the list has it, and announces `name` in any case.
    void setEditListEntry(QStringList& list, qint16 X, const QString& value, const char* name);
    // The parameter list: pairs 1 to the count; what the editor runs hand on.
    qint32 EditHTMLParameterCount() const { return m_EditHTMLParameterCount; }
    QString EditHTMLParameterName(qint32 N) const;
    QString EditHTMLParameterValue(qint32 N) const;
    QString EditHTMLParametersCaption() const { return m_EditHTMLParametersCaption; }
    qint32 m_EditHTMLParameterCount = 0;
    QStringList m_EditHTMLParameterNames = QStringList(201);
    QStringList m_EditHTMLParameterValues = QStringList(201);
    QString m_EditHTMLParametersCaption;
    // The editor buttons to hide: slots 1 to m_HiddenButtonCount, upper case.
    QStringList m_HiddenButtons = QStringList(101);
    qint32 m_HiddenButtonCount = 0;
    bool DialogHTMLFragmentNotHidden(const QString& Name) const;

    // The editor window of the run in progress, and what the control hands
    // it and takes back (webhelp/editor/Quarn2011WebHelpEditorBridge.cpp).
    QPointer<frmQuarn2011WebHelpHTMLFragment> frmHTMLFragment;
    // Holds `window` in frmHTMLFragment and takes its return events.
    void EditFormAttach(frmQuarn2011WebHelpHTMLFragment* window);
    void EditFormSetup(const QString& Mode, qint32 Top, qint32 Left,
                       const QString& DirectoryFragment, qint32 Height, qint32 Width);
    void EditFormLoadSettings(bool FullEdit);
    void EditFormLoadParameters();
    void EditFormSaveSettings();
    void frmHTMLFragment_EMailReturn(qint32 Index, const QString& Address, const QString& Name);
    void frmHTMLFragment_ImageReturn(qint32 Index, const QString& URL, const QString& Name);
    void frmHTMLFragment_LinkReturn(qint32 Index, const QString& URL, const QString& Name,
                                    const QString& Title, const QString& Target);
    void frmHTMLFragment_InsertReturn(qint32 Index, const QString& Name, const QString& Insert);

    // Dialog launchers and standard dialogs: private
    bool m_DialogDirectoryBusy = false;
    bool m_DialogOnTop = false;
    // The launchers' dialogs that are open, innermost last; endRunningWork
    // ends them, also those that have no owner.
    QList<QPointer<QDialog>> m_LauncherDialogs;
    void endLauncherDialogs();
    // A launcher of a dialog form: DialogOpen with `name` (none for a null
    // name); a new Dialog, owned by the control when `owned`, placed at Top
    // and Left, given the control's icon, DialogOnTop and ProgramName,
    // filled by `fill`, moved into the work area and shown; `take` reads its
    // results when its ReturnValue is non-zero; the form goes, then
    // DialogClose. A control that went while the dialog was open raises
    // nothing more.
    // A launcher of a standard dialog: DialogOpen with `name`, then `run`,
    // then DialogClose; `run`'s result, or `cancelled` when the host let the
    // control go in its DialogOpen handler. Nothing is raised for a control
    // that went meanwhile.
    template <class Run>
    auto announced(const char* name, const Run& run, decltype(run()) cancelled)
        -> decltype(run());
    template <class Dialog, class Fill, class Take>
    void launchDialog(const char* name, bool owned, qint32 Top, qint32 Left, const Fill& fill,
                      const Take& take);

    // Dialog placement: private (Quarn2011WebHelpDialogs.cpp)
    // Where a dialog of the control opens, in screen twips. The host is
    // asked first: GetControlPosition with Top preset to Marker and Left as
    // passed in. A host that leaves Top at the marker has not answered; then
    // Top is the form's top on the screen (its outer frame) plus the
    // control's top within the form plus CaptionHeight, plus MenuHeight when
    // that form shows a menu, and Left the form's left plus the control's
    // left within it; the opener's AdjustFormPosition keeps the dialog on
    // the work area. A control that is not on a platform::Form counts as
    // standing at 0, 0.
    void DialogPosition(qint32& Top, qint32& Left, qint32 Marker);
    // The one rule for a dialog opened from a toolbar button: DialogPosition
    // with Marker, then 120 twips below the toolbar and 1200 twips left of
    // Button's left edge (a hidden button's edge counts as it stands). The
    // Open, Edit and Properties actions (cmdOpen, cmdEdit, cmdProperties),
    // the editor's file runs (cmdEdit) and Search (cmdSearch) place their
    // dialogs with it.
    void DialogPositionUnderButton(QWidget* Button, qint32 Marker, qint32& Top, qint32& Left);

    // Search dialog: private (Quarn2011WebHelpDialogs.cpp)
    // Search's preset of its dialog from the search properties: the phrase
    // (SearchLast), the six option boxes, the matches to show (First 100,
    // 25 or 10 for SearchResultsLines of at least that, else All) and the
    // location. SearchLocation 1 or 2 chooses the local help or the
    // Internet, hides the location frame, moves the phrase and option frames
    // up and sets the caption; 3 keeps the frames and chooses the local help,
    // then the Internet when SearchRemote is set. Ends with SetFormSize.
    void SearchDialogPreset(frmQuarn2011WebHelpSearch& form);

    // Page and table generators: private
    // The record fields that SeparatePageValue answers for while a separate
    // page is built.
    qint32 m_SeparatePageFields = 0;
    QString m_PageBody;
    // The fonts of the page parts by QWHFontType, slots 0 to 10.
    static constexpr qint32 kPageFontSlots = 11;
    std::array<Quarn2011WebHelpPageParts::PageFont, kPageFontSlots> m_PageFontTable;
    // The slot of FontType; null for one outside 0 to 10.
    Quarn2011WebHelpPageParts::PageFont* pageFontSlot(QWHFontType FontType);
    // The slot whose colour, face and size a part takes: the table header's
    // falls back to the table's while it sets none of the three.
    const Quarn2011WebHelpPageParts::PageFont& pageFontFaces(qint32 FontType) const;
    // The full path of a page: FilePath itself when it holds "/", else the
    // name in DirectoryHelp; false with the error text when it will not do.
    bool PageCreateFilePath(const QString& FilePath, QString& FullPath, QString& ErrorMessage);
    // The markup that opens and closes a page part in its font.
    QString PageFontStart(qint32 FontType) const;
    QString PageFontEnd(qint32 FontType) const;
    // Text as a paragraph in the part's font; "" for "".
    QString PageCreateBlock(const QString& Text, qint32 FontType) const;
    // The title block (Title, or PageTitle when Title is blank) in the title
    // font; HelpTitle becomes its plain text on one line. "" without a title.
    QString PageCreatePageTitle(const QString& Title);
    // The pieces of every generator. Start: the path resolved and made
    // CurrentCreatePage, "Starting", PageInitialise; false with ErrorMessage
    // set and nothing raised when the path will not do.
    bool PageCreateStart(const QString& FilePath, qint32 Records, QString& FullPath,
                         QString& ErrorMessage);
    // HelpPart1 of the title, sub-title and header blocks, HelpPart3 of the
    // footer block.
    void PageCreateTemplateParts(const QString& Title);
    // "Saving", the save, then PageCreated and PageCreated2 with the save's
    // outcome as it stood when the save returned, then "Finished". False
    // with the save's text when it refused the page or failed to write it.
    bool PageCreateSave(const QString& FullPath, qint32 Records, QString& ErrorMessage);
    // One page of the simple, list and boxed generators: Body gives
    // HelpPart2 once the options of the "Starting" handlers are in;
    // TemplateParts false leaves HelpPart1 and HelpPart3 empty.
    bool PageCreateFramed(const QString& FilePath, const QString& Title, bool TemplateParts,
                          const std::function<QString()>& Body, QString& ErrorMessage);

    // Index sorts: private (Quarn2011WebHelpSorts.cpp)
    // Passes of the running sort, which SortProgress reports.
    qint32 m_SortPassCount = 0;
    // A sort runs; one started from inside its events is refused.
    bool m_SortRunning = false;
    // A table run is under way (the table generator sets it): its sorts
    // leave StopFlag as it is, so that a stop pressed anywhere in the run
    // reaches the run's next stop point.
    bool m_PageTableRunning = false;
    // The last sort ended with "Sort Interrupted", its pointers part sorted.
    bool m_SortInterrupted = false;
    // The sorts of a table run: StopFlag stays as it is.
    void SortDateInRun(const QList<QDateTime>& DateValues, QList<qint32>& Pointers,
                       qint32 NumberSort, bool SortUp);
    void SortNumericInRun(const QList<double>& NumericValues, QList<qint32>& Pointers,
                          qint32 NumberSort, bool SortUp);
    void SortTextInRun(const QStringList& TextValues, QList<qint32>& Pointers, qint32 NumberSort,
                       bool SortUp);
    // The same with keys made once for a column's two pages: Keys is made
    // from TextValues when it does not stand in the order of Pointers (as
    // its last sort left them), and stays in the order this sort leaves.
    void SortTextKeysInRun(Quarn2011WebHelpSort::TextSortKeys& Keys, const QStringList& TextValues,
                           QList<qint32>& Pointers, qint32 NumberSort, bool SortUp);
    // One sort: SortStart, the passes (from two values on), which call their
    // argument after each pass and end when it returns true, and SortFinish
    // unless they ended so.
    using SortPasses = std::function<bool(const std::function<bool()>& passDone)>;
    void SortRun(qint32 NumberSort, bool ClearStopFlag, const SortPasses& passes);
    void SortStart(bool ClearStopFlag);
    // After a pass: the event loop runs, the pass is counted and reported;
    // true when a stop was requested.
    bool SortProgressStep();
    void SortFinish();

    // Table generator options: private (Quarn2011WebHelpTables.cpp)
    // Element X holds column X; element 0 is not used.
    std::array<Quarn2011WebHelpTableOptions::ColumnOptions,
               Quarn2011WebHelpTableOptions::kColumns + 1>
        m_PageTableColumns;
    QList<Quarn2011WebHelpTableOptions::HeaderLink> m_HeaderLinkTable;
    QList<Quarn2011WebHelpTableOptions::HeaderLinkFormat> m_HeaderLinkFormatTable;
    Quarn2011WebHelpTableOptions::HeaderLinkShow m_HeaderLinkShow;
    Quarn2011WebHelpTableOptions::SeparateNavNames m_SeparateNavNames;
    struct ColumnOption;
    static std::span<const ColumnOption> columnOptions();
    template <class T> T columnOption(qsizetype option, qint16 X) const;
    template <class T> void setColumnOption(qsizetype option, qint16 X, const T& value);
    // Every column's options their PageReset values.
    void PageTableColumnsReset();

    // Table work tables, rows and cells: private (Quarn2011WebHelpTableRows.cpp)
    // The link targets of the separate page being built.
    QString m_LinkSeparateAll;
    QString m_LinkSeparateFirst;
    QString m_LinkSeparateLast;
    QString m_LinkSeparateNext;
    QString m_LinkSeparatePrevious;
    // The working state of the table run under way; none between runs.
    std::unique_ptr<Quarn2011WebHelpTableWork::TableWorkState> m_TableWork;
    // Makes the run's working state, NumberColumns columns all shown.
    void PageCreateTableWorkStart(qint32 NumberColumns);
    bool PageTableColumnHidden(qint32 Column) const;
    // The record-number cell leads every row.
    bool PageTableRecordNumberShown() const;
    // Opens the next row: its cells (the record-number cell when shown, then
    // the columns not hidden) emptied. The cells of the row.
    qint32 PageCreateTableNewRow(qint32& RowCounter, qint32 NumberColumns,
                                 platform::StringTable& Texts, platform::StringTable& Tags);
    // The next cell of Row of the sorted page, emptied.
    void PageCreateTableAddCell(qint32 Row, qint32& CellCounter);
    // The rows that a separator of SpaceType takes.
    static qint32 PageCreateTableSpaceRowCount(QWHSpaceType SpaceType);
    // Appends the separator rows of SpaceType, one cell spanning the row.
    void PageCreateTableSpaceRows(qint32& RowCounter, qint32 NumberColumns,
                                  platform::StringTable& Texts, platform::StringTable& Tags,
                                  QWHSpaceType SpaceType, const QString& TopColour,
                                  const QString& BottomColour, const QString& GapColour);
    // The VALIGN and ALIGN attribute texts of body and header cells.
    void PageCreateTableAlignments(QString& BodyVAlign, QString& HeaderVAlign, QString& BodyAlign,
                                   QString& HeaderAlign) const;
    // One cell's text and attributes from Text: a zero blanked, bold and
    // italic, PageTableAddLeft and PageTableAddRight with AddLeftRight; empty
    // attributes take the alignment texts (ALIGN before the column's own
    // right alignment), others stay as they are.
    void PageCreateTableCell(const QString& Text, QString& CellText, QString& CellTags,
                             bool RightAligned, const QString& AlignText, const QString& VAlignText,
                             bool AddLeftRight);
    void PageCreateTableBodyColour(QString& CellTags) const;
    void PageCreateTableBodyColour2(QString& CellTags) const;
    // A body cell's background: the host's, else the column's, else the
    // body pattern's by PatternRow and Cell.
    void PageCreateTableCellColour(platform::StringTable& Tags, qint32 Row, qint32 PatternRow,
                                   qint32 Cell, qint32 Column) const;
    // The same on one cell's attributes.
    void PageCreateTableCellColourTags(QString& Tags, qint32 PatternRow, qint32 Cell,
                                       qint32 Column) const;
    // Whether a cell at PatternRow, Cell and Column can take a background at
    // all; one that cannot keeps its attributes as they are.
    bool PageCreateTableCellColours(qint32 PatternRow, qint32 Cell, qint32 Column) const;
    // The body pattern's colour for PatternRow and Cell, or none.
    const QString* PageCreateTableBodyColourOf(qint32 PatternRow, qint32 Cell) const;
    // The column's colour on a cell that has none.
    void PageCreateTableColumnColour(platform::StringTable& Tags, qint32 Row, qint32 Cell,
                                     qint32 Column) const;
    // The header text of Column, each "<BR>" line linked to the page sorted
    // by it (up or down) when the column is sortable.
    QString PageCreateTableHeaderCell(qint32 Column, const QStringList& ColumnNames,
                                      const QString& PagePath, bool LinkUp, const QString& Anchor);
    // The file name of the page that FilePath's table sorted by Column gives.
    QString PageCreateTableSortFileName(const QString& FilePath, const QStringList& ColumnNames,
                                        qint32 Column, const QString& Suffix,
                                        const QString& Anchor) const;
    // The record-number header text, linked to PagePath's file; "" without
    // PageTableHeaderRNName.
    QString PageCreateTableRNHeaderCell(const QString& PagePath, const QString& ToolTip,
                                        const QString& Anchor);
    // The header row between its separators. On the main page the header
    // texts linking down and up are kept by cell and the attributes before
    // the header colour go to Plain.
    void PageCreateTableHeaderRow(bool MainPage, qint32& RowCounter, qint32& HeaderRow,
                                  qint32 NumberColumns, const QStringList& ColumnNames,
                                  QStringList& HeaderTextDown, QStringList& HeaderTextUp,
                                  platform::StringTable& Texts, platform::StringTable& Tags,
                                  platform::StringTable& Plain, const QString& RecordLinkPath,
                                  const QString& SortLinkPath, const QString& HeaderAlign,
                                  const QString& HeaderVAlign, const QString& Anchor);
    // PageCreateTableTitle, then HelpPart1 of the top anchor and the title,
    // sub-title, header and body blocks.
    void PageCreateTableTitles(const QString& TitleType, const QString& Title, const QString& Body,
                               const QString& SortBy, bool SortUp, const QString& TopAnchorText,
                               qint32 RecordNumber);
    // Releases the run's working state; no separate-page fields are left.
    void PageCreateTableClear();

    // Header-link bars: private (Quarn2011WebHelpTableRows.cpp)
    // Appends the rows of the bar at Position (1 to 4) to the work table;
    // Plain is left alone on a sorted page. CellsPerRow counts the cells of
    // a full row.
    void PageCreateTableHeaderLinks(bool SortedPage, bool SeparatePage, qint32 Position,
                                    const QString& CSVPath, qint32& RowCounter, qint32 CellsPerRow,
                                    platform::StringTable& Texts, platform::StringTable& Tags,
                                    platform::StringTable& Plain);
    QString PageCreateTableHeaderLinkText(const QString& Text, const QString& Size);
    // The title, sub-title and header blocks (and Body's when it is not
    // empty) after Lead, with a blank line before each that follows
    // something.
    QString PageCreateTitleBlocks(const QString& Lead, const QString& Title, const QString& Body);

    // Totals: private (Quarn2011WebHelpTableTotals.cpp)
    // The three kinds of total row, each with its separators, colour and
    // legend.
    enum class TableTotalKind : quint8 { Grand, Break, Sort };
    // The plain text's value: its leading number as the value read takes it,
    // 0 for an empty text.
    static double ValueFromHTML(const QString& Text);
    // "" for 0 seconds or less, else h:mm:ss or m:ss.
    static QString HoursMinutesSecondsBlank(qint32 Seconds);
    // The sums of the current sort group to 0; with All every sum.
    void PageCreateTableTotalsReset(bool All);
    // One cell into the grand sums and, with SortLevel, the sort group's.
    void PageCreateTableTotalsAdd(qint32 Column, const QString& CellText, bool SortLevel);
    // A cell of a page sorted by a sub-record column into the sort group's
    // sums and, with Grand, the grand ones (a record's values count once).
    void PageCreateTableTotalsAddSorted(qint32 Column, const QString& CellText, bool Grand);
    // A column that is summed as numbers (numeric wins over time), or as
    // durations; columns after the 100th are neither.
    bool PageTableColumnNumericTotal(qint32 Column) const;
    bool PageTableColumnTimeTotal(qint32 Column) const;
    // The total format of every column, "auto" resolved over its values.
    void PageCreateTableTotalFormats(qint32 NumberRows, qint32 NumberColumns,
                                     const platform::StringTable& CellValues);
    // The legend into the cell LegendStart of a total row whose first total
    // cell is FirstTotalCell, spanning the cells up to it.
    void PageCreateTableTotalCell(qint32 FirstTotalCell, const QString& Legend,
                                  QString& CellText, QString& CellTags);
    // The total of Column as the kind's row shows it, before the host's say.
    QString PageCreateTableTotalText(TableTotalKind Kind, qint32 Column) const;
    // One total row of Kind between its separators; Plain takes the cells'
    // attributes before any colour (record-order pages; null on a sorted
    // page). Below false leaves out the separator below; AboveTopColour is
    // the top colour of the separator above. After a break every shown
    // column starts its next break from the running sums.
    void PageCreateTableTotalGroup(TableTotalKind Kind, qint32& RowCounter, qint32 NumberColumns,
                                   const QStringList& ColumnNames, const QList<bool>& ColumnRight,
                                   platform::StringTable& Texts, platform::StringTable& Tags,
                                   platform::StringTable* Plain, bool Below = true,
                                   const QString& AboveTopColour = QString());

    // Record-order pages: private (Quarn2011WebHelpTableMainPage.cpp)
    // One record-order page of Run into the main work tables and HelpPart1
    // to HelpPart3: the main page (SortUp) or its twin, whose records run
    // from the last to the first. RecordLinkPath is where its record-number
    // header links. False with "No Data in Table" or "Interrupted by User",
    // the work state then released.
    bool PageCreateTableRecordPage(const Quarn2011WebHelpTableWork::TableRun& Run,
                                   const QString& PagePath, bool SortUp,
                                   const QString& RecordLinkPath, QString& ErrorMessage);
    // The TABLE tag's attributes of every table page.
    QString PageCreateTableAttributes() const;

    // Sorted pages: private (Quarn2011WebHelpTableSorted.cpp)
    // Some column from 1 to NumberColumns (and 100) is sortable.
    bool PageCreateTableSortable(qint32 NumberColumns) const;
    // The column's name in messages and titles: its text on one line, plain.
    static QString PageCreateTableDisplayName(const QStringList& ColumnNames, qint32 Column);
    // The "_U" and "_D" pages of every visible sortable column, from the
    // main page's work tables; a page on disk is kept unless RebuildAll.
    // False with the save's text or "Interrupted by User", the work state
    // then released.
    bool PageCreateTableSortedPages(const Quarn2011WebHelpTableWork::TableRun& Run,
                                    bool RebuildAll, QString& ErrorMessage);
    // A sorted page's rows as its table is made from them.
    class SortedPageRows;
    // HelpPageSaveInternal for a page of the table run, its outcome in
    // Result; the first text of a page built but not written is kept in the
    // work state for the run's result. False when the save refused the page.
    bool PageCreateTableSave(const QString& PagePath, QString& ErrorMessage,
                             HelpPageSaveResult& Result);
    // PageCreated and PageCreated2 of a page left on disk as it was.
    void PageCreateTableReportKept(const QString& PagePath);

    // The table run: private (Quarn2011WebHelpTableRun.cpp)
    // Gives the message loop its turn, then tests StopFlag: True (with
    // "Interrupted by User" and the work state released) when it is set.
    bool PageCreateTableStopped(QString& ErrorMessage);

    // Separate record pages: private (Quarn2011WebHelpTableSeparate.cpp)
    // The pages of records 1 to NumberRows next to FilePath, the main page.
    // False with the save's text or "Interrupted by User", the work state
    // then released.
    bool PageCreateTableSeparatePages(const QString& FilePath, const QString& Title,
                                      qint32 NumberRows, qint32 NumberColumns,
                                      const QStringList& ColumnNames,
                                      const platform::StringTable& CellValues,
                                      QString& ErrorMessage);
    // The page file that a generator is writing (CurrentCreatePage).
    QString m_CurrentCreatePage;
    QString m_PageAnchorBottom;
    QString m_PageAnchorTop;
    QString m_PageAuthor;
    QString m_PageBackground;
    QString m_PageBackgroundColour;
    QString m_PageBodyPrefix;
    QString m_PageBodySuffix;
    QString m_PageCompany;
    QString m_PageDescription;
    QString m_PageFont;
    QString m_PageFontColour;
    QString m_PageFontFace;
    QString m_PageFontSize;
    QString m_PageFooter;
    QString m_PageHeader;
    QString m_PageKeywords;
    QString m_PageLinkActiveColour;
    QString m_PageLinkColour;
    QString m_PageLinkVisibleColour;
    QString m_PageMeta;
    qint32 m_PagePageWidth = 0;
    qint32 m_PageRefresh = 0;
    QString m_PageRefreshURL;
    QString m_PageRobots;
    QString m_PageSubTitle;
    bool m_PageTableAddExcel = false;
    QString m_PageTableAddLeft;
    QString m_PageTableAddRight;
    bool m_PageTableAddSeparate = false;
    QString m_PageTableAlign;
    QString m_PageTableBackground;
    QString m_PageTableBGColor;
    QString m_PageTableBodyColor;
    QString m_PageTableBodyColor2;
    QWHPatternType m_PageTableBodyPattern = qwhPatternNone;
    bool m_PageTableBold = false;
    qint32 m_PageTableBorder = 0;
    QString m_PageTableBorderColor;
    qint32 m_PageTableCellPadding = 0;
    qint32 m_PageTableCellSpacing = 0;
    qint32 m_PageTableColumnRecord = 0;
    bool m_PageTableCreateAll = false;
    bool m_PageTableCreateAllSeparate = false;
    QWHSpaceType m_PageTableHeaderAbove = qwhSpaceNone;
    QString m_PageTableHeaderAlign;
    QWHSpaceType m_PageTableHeaderBelow = qwhSpaceNone;
    QString m_PageTableHeaderBGColor;
    bool m_PageTableHeaderBold = false;
    bool m_PageTableHeaderItalic = false;
    bool m_PageTableHeaderLinksBold = false;
    bool m_PageTableHeaderLinksItalic = false;
    QString m_PageTableHeaderLinksSize;
    bool m_PageTableHeaderRepeat = false;
    QString m_PageTableHeaderRNName;
    bool m_PageTableHeaderSpace = false;
    QString m_PageTableHeaderVAlign;
    bool m_PageTableIgnoreBlankColumns = false;
    bool m_PageTableIgnoreBlankRows = false;
    bool m_PageTableItalic = false;
    QString m_PageTableOrderDownTT;
    QString m_PageTableOrderUpTT;
    bool m_PageTableOrderUseNames = false;
    bool m_PageTableRecordNumber = false;
    bool m_PageTableRecordNumberBold = false;
    bool m_PageTableRecordNumberItalic = false;
    bool m_PageTableRecordNumberSort = false;
    QWHSpaceType m_PageTableSeparateAbove = qwhSpaceNone;
    QWHSpaceType m_PageTableSeparateBelow = qwhSpaceNone;
    QWHSpaceType m_PageTableSeparateBetween = qwhSpaceNone;
    QString m_PageTableSeparateHeaderField;
    bool m_PageTableSeparateHeaderLinks = false;
    bool m_PageTableSeparateHeaderNav = false;
    qint32 m_PageTableSeparateRecordOffset = 0;
    bool m_PageTableSeparateSortName = false;
    bool m_PageTableSeparateSortValue = false;
    QString m_PageTableSeparateTTTo;
    bool m_PageTableSpace = false;
    QString m_PageTableSpaceHTML;
    QString m_PageTableTags;
    bool m_PageTableTotal = false;
    QWHSpaceType m_PageTableTotalAbove = qwhSpaceNone;
    QWHSpaceType m_PageTableTotalBelow = qwhSpaceNone;
    bool m_PageTableTotalBold = false;
    bool m_PageTableTotalBreak = false;
    QWHSpaceType m_PageTableTotalBreakAbove = qwhSpaceNone;
    QWHSpaceType m_PageTableTotalBreakBelow = qwhSpaceNone;
    QString m_PageTableTotalBreakColour;
    QString m_PageTableTotalBreakLegend;
    bool m_PageTableTotalBreakSplit = false;
    QString m_PageTableTotalColour;
    qint32 m_PageTableTotalColumn = 0;
    QString m_PageTableTotalFormat;
    qint32 m_PageTableTotalFormatMaxPlaces = 0;
    bool m_PageTableTotalItalic = false;
    QString m_PageTableTotalLegend;
    bool m_PageTableTotalSort = false;
    QWHSpaceType m_PageTableTotalSortAbove = qwhSpaceNone;
    QWHSpaceType m_PageTableTotalSortBelow = qwhSpaceNone;
    QString m_PageTableTotalSortColour;
    QString m_PageTableTotalSortLegend;
    bool m_PageTableTotalSortSplit = false;
    QString m_PageTableVAlign;
    bool m_PageTableZeroBlank = false;
    QString m_PageTitle;
};

#pragma once

#include "webhelp/core/Quarn2011WebHelpTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;
class Quarn2011Properties;

namespace platform {
class AbstractBrowserComponent;
class Label;
class PictureBox;
class PropertyBag;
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

    // Life cycle (Quarn2011WebHelp.cpp), called by the host's container: a
    // new placement runs InitProperties, a saved one ReadProperties; Resize
    // runs at every size change; WriteProperties whenever the host saves.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(platform::PropertyBag& PropBag);
    void UserControl_Resize();
    void UserControl_WriteProperties(platform::PropertyBag& PropBag);

    // Persisted properties (Quarn2011WebHelpProperties.cpp)

    // Toolbar and custom buttons (Quarn2011WebHelpToolbar.cpp; the layout in
    // Quarn2011WebHelpLayout.cpp)

    // Browser pane and navigation (Quarn2011WebHelpBrowser.cpp)
    // Stops the browser and every long operation of the control.
    void Cancel();

    // Help pages and index (Quarn2011WebHelpHelpPages.cpp)

    // Search over help pages (Quarn2011WebHelpSearch.cpp)

    // URL download (Quarn2011WebHelpPull.cpp)

    // Stop frame (Quarn2011WebHelpStop.cpp)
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

    // Work files and download clock (Quarn2011WebHelpWorkFiles.cpp)

    // One-shot FTP (Quarn2011WebHelpFTP.cpp)

    // Control utilities and settings (Quarn2011WebHelpUtilities.cpp)
    QString BuildURL(const QString& Domain, const QString& Directory = QString(),
                     const QString& FileName = QString());
    QString FileExtensionChange(const QString& FilePath, const QString& Extension);
    bool FileInternet(const QString& FilePath);
    QString FilePathFromURL(const QString& FilePath);
    QString FilePathFromURLCharacters(const QString& FilePath, bool ConvertSlashes = false);

    // Base operations shared with the register control (Quarn2011WebHelpBase.cpp)

    // HTML editor (Quarn2011WebHelpEditor.cpp)

    // Dialog launchers and standard dialogs (Quarn2011WebHelpDialogs.cpp)

    // Page and table generators (Quarn2011WebHelpPages.cpp)

signals:
    // A persisted property changed (the host's saved properties are stale).
    void propertyChanged(const QString& name);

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
    void HelpPageComplete(const QString& URL, const QString& Title);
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

    // Toolbar and custom buttons: private

    // Browser pane and navigation: private
    QString m_LastStatusText;
    // -2 and -1, so that the browser's first report always counts as a change.
    qint32 m_LastProgress = -2;
    qint32 m_LastProgressMax = -1;
    bool m_RefreshPending = false;

    // Help pages and index: private
    // The next completed top-level document is a help page.
    bool m_HelpPageLoading = false;
    QString m_HelpPageNext;
    QString m_HelpPageCurrent;
    QString m_HelpPageInternal;

    // Search over help pages: private

    // URL download: private

    // Stop frame: private
    void cmdStop_Click();
    // The stop request that long operations test after yielding to the
    // message loop; the Stop button and Cancel set it.
    bool m_StopFlag = false;
    bool m_StopPressed = false;
    // Twips between the toolbar and the browser while the stop frame shows.
    qint32 m_BrowserOffset = 0;

    // HTML writing: private
    QString m_LineSeparator = QStringLiteral("\r\n");
    QString m_PartSeparator = QStringLiteral("\r\n\r\n");
    // The text that CreateTable hands to the table builder.
    QString m_CreateTableText;

    // Extraction and clean-up: private
    QString m_ExtractRemain;

    // Colours: private

    // Work files and download clock: private
    bool m_ClockRunning = false;

    // One-shot FTP: private

    // Control utilities and settings: private

    // Base operations shared with the register control: private

    // HTML editor: private
    // The help-page editor's window rectangle in twips; left and top -1: none.
    qint32 m_HelpEditLeft = -1;
    qint32 m_HelpEditTop = -1;
    qint32 m_HelpEditWidth = 0;
    qint32 m_HelpEditHeight = 0;
    // The find-and-replace settings handed from one editor run to the next.
    QString m_FindText;
    QString m_FindToText;
    QString m_ReplaceText;
    bool m_FindMatchCase = false;
    bool m_FindWholeWords = false;

    // Dialog launchers and standard dialogs: private
    bool m_DialogDirectoryBusy = false;

    // Page and table generators: private
    // The record fields that SeparatePageValue answers for while a separate
    // page is built.
    qint32 m_SeparatePageFields = 0;
};

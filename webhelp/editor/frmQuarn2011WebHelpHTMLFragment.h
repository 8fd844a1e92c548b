#pragma once

#include "platform/forms/Form.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/editor/HTMLFragmentCommandText.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

class QAction;
class QFont;
class QGroupBox;
class QMenu;
class QPushButton;
class QShowEvent;

namespace platform {
class EditBox;
class Label;
class PictureBox;
} // namespace platform

// The editor window's button flags, one per button or group: true shows it.
// The host's hidden-button list sets them before the window shows; the
// layout reads them.
struct HTMLFragmentButtonFlags {
    bool ButtonVisibleSaveAs = false;
    bool ButtonVisibleLoadInsert = false;
    bool ButtonVisiblePara = false;
    bool ButtonVisibleEndPara = false;
    bool ButtonVisibleBreak = false;
    bool ButtonVisibleB = false;
    bool ButtonVisibleI = false;
    bool ButtonVisibleU = false;
    bool ButtonVisibleAtt = false;
    bool ButtonVisibleCentre = false;
    bool ButtonVisibleSp = false;
    bool ButtonVisibleAnd = false;
    bool ButtonVisibleFont = false;
    bool ButtonVisibleColour1 = false;
    bool ButtonVisibleColour2 = false;
    bool ButtonVisibleSize = false;
    bool ButtonVisiblePlus1 = false;
    bool ButtonVisibleMinus1 = false;
    bool ButtonVisibleComment = false;
    bool ButtonVisibleLink = false;
    bool ButtonVisibleRef = false;
    bool ButtonVisibleImage = false;
    bool ButtonVisibleLine = false;
    bool ButtonVisibleTable = false;
    bool ButtonVisibleList = false;
    bool ButtonVisibleGeneral = false;
    bool ButtonVisibleEMail = false;
    bool ButtonVisibleEncode = false;
    bool ButtonVisibleFind = false;
    bool ButtonVisibleInsert = false;
    bool ButtonVisibleParameters = false;
};

// The name under which a host hides a button, and the flag it clears, in
// the order in which the window's setup asks for them.
struct HTMLFragmentHideRow {
    const char* hideName;
    bool HTMLFragmentButtonFlags::*flag;
};
inline constexpr HTMLFragmentHideRow kHTMLFragmentHideNames[] = {
    {"Save As", &HTMLFragmentButtonFlags::ButtonVisibleSaveAs},
    {"Load/Insert", &HTMLFragmentButtonFlags::ButtonVisibleLoadInsert},
    {"P", &HTMLFragmentButtonFlags::ButtonVisiblePara},
    {"/P", &HTMLFragmentButtonFlags::ButtonVisibleEndPara},
    {"BR", &HTMLFragmentButtonFlags::ButtonVisibleBreak},
    {"B", &HTMLFragmentButtonFlags::ButtonVisibleB},
    {"I", &HTMLFragmentButtonFlags::ButtonVisibleI},
    {"U", &HTMLFragmentButtonFlags::ButtonVisibleU},
    {"Att", &HTMLFragmentButtonFlags::ButtonVisibleAtt},
    {"Centre", &HTMLFragmentButtonFlags::ButtonVisibleCentre},
    {"sp", &HTMLFragmentButtonFlags::ButtonVisibleSp},
    {"&", &HTMLFragmentButtonFlags::ButtonVisibleAnd},
    {"Font", &HTMLFragmentButtonFlags::ButtonVisibleFont},
    {"Colour1", &HTMLFragmentButtonFlags::ButtonVisibleColour1},
    {"Colour2", &HTMLFragmentButtonFlags::ButtonVisibleColour2},
    {"Size", &HTMLFragmentButtonFlags::ButtonVisibleSize},
    {"+1", &HTMLFragmentButtonFlags::ButtonVisiblePlus1},
    {"-1", &HTMLFragmentButtonFlags::ButtonVisibleMinus1},
    {"Comment", &HTMLFragmentButtonFlags::ButtonVisibleComment},
    {"Link", &HTMLFragmentButtonFlags::ButtonVisibleLink},
    {"Ref", &HTMLFragmentButtonFlags::ButtonVisibleRef},
    {"Image", &HTMLFragmentButtonFlags::ButtonVisibleImage},
    {"Line", &HTMLFragmentButtonFlags::ButtonVisibleLine},
    {"Table", &HTMLFragmentButtonFlags::ButtonVisibleTable},
    {"List", &HTMLFragmentButtonFlags::ButtonVisibleList},
    {"General Tag", &HTMLFragmentButtonFlags::ButtonVisibleGeneral},
    {"E-Mail Addr", &HTMLFragmentButtonFlags::ButtonVisibleEMail},
    {"JS Encode", &HTMLFragmentButtonFlags::ButtonVisibleEncode},
    {"Find/Replace", &HTMLFragmentButtonFlags::ButtonVisibleFind},
    {"Inserts", &HTMLFragmentButtonFlags::ButtonVisibleInsert},
    {"Parameters", &HTMLFragmentButtonFlags::ButtonVisibleParameters},
};

// The HTML editor window of the web-help control: one edit box and a column
// of command buttons, in three modes (EditType "H" HTML, "C" style sheet,
// "A" plain text). The control makes one window per run, fills the public
// fields, shows it modally and reads the fields back after it closed; the
// fields outlive the closing. The style dialogs' last values are the
// fields of HTMLFragmentStyleFields.
class frmQuarn2011WebHelpHTMLFragment : public platform::Form,
                                         public HTMLFragmentButtonFlags,
                                         public HTMLFragmentStyleFields {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpHTMLFragment(QWidget* owner = nullptr);
    ~frmQuarn2011WebHelpHTMLFragment() override;

    // Run control and results.
    QString EditType;
    bool FullEdit = false;
    bool SaveSaveAs = false;
    QString SavePath;
    QString DirectoryFragment;
    QString ReturnDirectoryFragment;
    QString FilePathLoadSave;
    // -1 after OK, 0 when the window closed any other way.
    qint32 ReturnValue = 0;
    QString ReturnString;
    bool ActionPressed = false;
    qint32 SaveTop = 0;
    qint32 SaveLeft = 0;
    qint32 SaveWidth = 0;
    qint32 SaveHeight = 0;
    bool DialogOnTop = false;
    QString DirectoryRun;
    QString ProgramName;
    bool EditHTMLInsertFile = false;
    QString EditHTMLInsertDirectory;
    qint32 NumberParameters = 0;
    QString ReturnParameterName;
    qint32 ReturnPosition = 0;

    // The last values of the editor's dialogs.
    QString ReturnEMailName;
    QString ReturnEMailOptions;
    QString ReturnEMailAddress;
    QString ReturnLinkURL;
    QString ReturnLinkName;
    QString ReturnLinkOptions;
    QString ReturnLinkTarget;
    QString ReturnLinkTitle;
    QString ReturnImageURL;
    QString ReturnImageName;
    QString ReturnImageHeight;
    QString ReturnImageWidth;
    QString ReturnImageBorder;
    QString ReturnImageOptions;
    QString ReturnReferenceName;
    QString ReturnLineColour;
    QString ReturnLineHeight;
    QString ReturnLineWidth;
    QString ReturnLineOptions;
    qint32 ReturnListItems = 0;
    QString ReturnListOptions;
    QString ReturnTableBlank;
    qint32 ReturnTableColumns = 0;
    QString ReturnTableFont;
    QString ReturnTableOptions;
    qint32 ReturnTablePadding = 0;
    qint32 ReturnTableRows = 0;
    qint32 ReturnTableSpacing = 0;
    QString ReturnFontFace;
    QString ReturnFontSize;
    QString ReturnFontColour;
    QString ReturnGeneralStart;
    QString ReturnGeneralEnd;
    QString ReturnGeneralName;
    QString ReturnGeneralParam1;
    QString ReturnGeneralParam2;
    QString ReturnGeneralParam3;
    QString ReturnGeneralValue1;
    QString ReturnGeneralValue2;
    QString ReturnGeneralValue3;
    // A colour value: red in the low byte, then green and blue.
    qint32 ReturnColour = 0;
    QString ReturnFind;
    QString ReturnFindTo;
    QString ReturnReplace;
    QString ReturnFindMode;
    bool ReturnFindCase = false;
    bool ReturnFindWords = false;

    // The histories take at most 50 entries, and only those whose URL (or
    // address) or name is not empty; inserts are slots 1 to 10, parameters
    // 1 to 200; other indexes store nothing.
    void AddImage(const QString& URL, const QString& Name);
    void AddInsert(qint32 Index, const QString& Name, const QString& Insert);
    void AddEMail(const QString& Address, const QString& Name);
    void AddLink(const QString& URL, const QString& Name, const QString& Title,
                 const QString& Target);
    void AddParameter(qint32 Index, const QString& Name, const QString& Value);

    // The background of the swatch picColour, a colour value as ReturnColour.
    void setSwatchColour(qint32 colour);
    qint32 SwatchColour() const;

    // The controls, named as designed. cmdSave is a control array: element
    // 1 from the start, element 2 made by the first activation with
    // SaveSaveAs (index 0 is unused).
    QPushButton* cmdOK = nullptr;
    QList<QPushButton*> cmdSave;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdStartPara = nullptr;
    QPushButton* cmdEndPara = nullptr;
    QPushButton* cmdBreak = nullptr;
    QPushButton* cmdBold = nullptr;
    QPushButton* cmdItalic = nullptr;
    QPushButton* cmdUnderline = nullptr;
    QPushButton* cmdAttributes = nullptr;
    QPushButton* cmdCentre = nullptr;
    QPushButton* cmdSpace = nullptr;
    QPushButton* cmdSpecial = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmdFontColour = nullptr;
    QPushButton* cmdFontColour2 = nullptr;
    QPushButton* cmdSize = nullptr;
    QPushButton* cmdFontIncrease = nullptr;
    QPushButton* cmdFontDecrease = nullptr;
    QPushButton* cmdComment = nullptr;
    QPushButton* cmdLink = nullptr;
    QPushButton* cmdReference = nullptr;
    QPushButton* cmdImage = nullptr;
    QPushButton* cmdLine = nullptr;
    QPushButton* cmdTable = nullptr;
    QPushButton* cmdList = nullptr;
    QPushButton* cmdGeneral = nullptr;
    QPushButton* cmdEMail = nullptr;
    QPushButton* cmdEncode = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdFragment = nullptr;
    QPushButton* cmdParameters = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdAction = nullptr;
    QPushButton* cmdBackground = nullptr;
    QPushButton* cmdLayout = nullptr;
    QPushButton* cmdLayers = nullptr;
    QPushButton* cmdAddRule = nullptr;
    QGroupBox* fraFragment = nullptr;
    platform::Label* lblHelp = nullptr;
    platform::Label* lblTest = nullptr;
    platform::EditBox* rtfFragment = nullptr;
    platform::PictureBox* picColour = nullptr;
    QMenu* mnuPopup = nullptr;

    // The window's controls as designed, at their size after loading.
    static std::span<const platform::ControlRow> controlRows();

    // One layout run as a pure function: what it reads, and per control what
    // it sets (a value left empty is not touched). Twips throughout.
    struct LayoutMetrics {
        qint32 SizableWidth = 0;
        qint32 FormMarginX = 120;
        qint32 FormMarginY = 90;
        qint32 CaptionHeight = 0;
    };
    struct LayoutInput {
        qint32 Width = 0;
        qint32 Height = 0;
        QString EditType;
        bool FullEdit = false;
        bool SaveSaveAs = false;
        qint32 NumberParameters = 0;
        HTMLFragmentButtonFlags Flags;
        // The help line's height when wrapped at a width; empty for an
        // empty help text.
        std::function<qint32(qint32 width)> HelpHeight;
        // The Refresh and action captions' heights wrapped at 1200 twips;
        // empty for an empty caption.
        std::optional<qint32> RefreshCaptionHeight;
        std::optional<qint32> ActionCaptionHeight;
        // Where the Inserts button stands before the run: a hidden one is
        // not moved, and a hidden Parameters button parks on it.
        qint32 FragmentTop = 0;
        LayoutMetrics Metrics;
    };
    struct LayoutPlace {
        std::optional<qint32> Left;
        std::optional<qint32> Top;
        std::optional<qint32> Width;
        std::optional<qint32> Height;
        std::optional<bool> Visible;
        std::optional<QString> Caption;
    };
    // Keyed by control name; element 2 of cmdSave is "cmdSave(2)".
    using Layout = QMap<QString, LayoutPlace>;
    static Layout Arrange(const LayoutInput& input);

    // The window's metrics and state as the next layout run reads them.
    LayoutInput layoutInput() const;

    // The display colours of the bracket check, as colour values.
    static constexpr qint32 CheckHTMLBlack = 0x000000;
    static constexpr qint32 CheckHTMLBlue = 0xFF0000;
    static constexpr qint32 CheckHTMLRed = 0x0000FF;
    // One stretch of the text in one colour; positions as the edit box
    // counts them, from 0.
    struct CheckHTMLRun {
        qint32 start = 0;
        qint32 length = 0;
        qint32 colour = CheckHTMLBlack;
        friend bool operator==(const CheckHTMLRun&, const CheckHTMLRun&) = default;
    };
    // How the angle brackets of `text` nest, as the bracket check colours
    // them: runs of one colour each, in order, covering the whole text, no
    // two neighbours of the same colour. `text` holds one character per
    // line end, as the box counts.
    static QList<CheckHTMLRun> CheckHTMLColours(QStringView text);

signals:
    void ImageReturn(qint32 Index, QString URL, QString Name);
    void InsertReturn(qint32 Index, QString Name, QString Insert);
    void EMailReturn(qint32 Index, QString Address, QString Name);
    void LinkReturn(qint32 Index, QString URL, QString Name, QString Title, QString Target);
    void RefreshReturn(QString Text);
    void TagReturn(QString Tag);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(qint16& Cancel) override;
    void Form_Resize() override;
    void showEvent(QShowEvent* event) override;
    // The close box, the system menu and Alt+F4 ask before they throw away
    // a text changed since the window opened or last saved it.
    void closeEvent(QCloseEvent* event) override;

    // Where a dialog of the editor opens under `anchor` (screen twips); also
    // the place of the colour and file dialogs.
    void dialogPosition(QWidget* anchor, qint32& Top, qint32& Left) const;

    // Opens a dialog the command made with this window as owner and filled:
    // places it under `anchor`, hands it the icon, DialogOnTop and
    // ProgramName, moves it into the work area and shows it modally. The
    // command reads the result fields when the answer is non-zero.
    template <class Dialog>
    auto openDialog(Dialog& dialog, QWidget* anchor) -> decltype(dialog.ReturnValue)
    {
        qint32 Top = 0;
        qint32 Left = 0;
        dialogPosition(anchor, Top, Left);
        dialog.setTop(Top);
        dialog.setLeft(Left);
        dialog.setIcon(windowIcon());
        dialog.DialogOnTop = DialogOnTop;
        dialog.ProgramName = ProgramName;
        Quarn2011WebHelpHelperSubs::AdjustFormPosition(dialog);
        dialog.exec();
        return dialog.ReturnValue;
    }

    // The search of the find commands with the last request (ReturnFind and
    // the rest): True when a match was found and is selected, else the
    // selection stays. ReplaceAll replaces every match as one undo step.
    bool FindNext();
    void ReplaceAll();

private:
    struct EMailEntry {
        QString Address;
        QString Name;
    };
    struct LinkEntry {
        QString URL;
        QString Name;
        QString Title;
        QString Target;
    };
    struct ImageEntry {
        QString URL;
        QString Name;
    };
    struct NamedText {
        QString Name;
        QString Text;
    };

    void createEditorControls();
    QPushButton* createSaveAsButton();
    void createPopupMenu();
    void wrapHostCaption(QPushButton* button, const QFont& font);
    void syncHostCaptions();
    void applyLayout(const Layout& layout);
    void applyMinimumSize();
    void applyMode();
    qint32 captionHeight(const QString& caption) const;

    void cmdOK_Click();
    void cmdAction_Click();
    void cmdRefresh_Click();

    // The two ways text goes into the box; each is one undo step and leaves
    // the focus in the box.
    void WrapSelection(const QString& StartText, const QString& EndText);
    void InsertText(const QString& Text);

    void connectTagCommands();
    void cmdBold_Click();
    void cmdItalic_Click();
    void cmdUnderline_Click();
    void cmdCentre_Click();
    void cmdComment_Click();
    void cmdBreak_Click();
    void cmdStartPara_Click();
    void cmdEndPara_Click();
    void cmdSpace_Click();
    void cmdEncode_Click();
    void cmdFontDecrease_Click();
    void cmdFontIncrease_Click();
    void cmdFontColour_Click();
    void cmdFontColour2_Click();
    void wrapInFontColour(qint32 colour);

    void mnuPopupCheckHTML_Click();

    // The commands that open a dialog (frmQuarn2011WebHelpHTMLFragmentCommands.cpp).
    void connectDialogCommands();
    void cmdLink_Click();
    void cmdEMail_Click();
    void cmdImage_Click();
    void cmdReference_Click();
    void InsertReference();
    void cmdTable_Click();
    void cmdList_Click();
    void cmdLine_Click();
    void cmdFont_Click();
    void InsertFontTag();
    void cmdSize_Click();
    void cmdGeneral_Click();
    void cmdAttributes_Click();
    void cmdSpecial_Click();
    void cmdBackground_Click();
    void InsertFontRules();
    void cmdLayers_Click();
    void cmdLayout_Click();
    void cmdAddRule_Click();
    void InsertStyleRule();
    void cmdFragment_Click();
    void ShowInserts();
    void ShowInsertFiles();
    void cmdParameters_Click();
    // The fixed lines of a command outside full mode, joined by LineEnd.
    QString skeleton(std::span<const char* const> lines) const;
    void insertDeclarations(std::span<const HTMLFragmentCommandText::DeclarationRow> rows);
    // Find and replace, loading and saving, and the edit box's own keys and
    // context menu.
    void connectBoxCommands();
    void connectSaveAs(QPushButton* element);
    void cmdFind_Click();
    // Replaces the match that the last FindNext selected, or the next one;
    // Colour marks the replacement.
    void ReplaceNext(bool Colour);
    void cmdLoad_Click();
    void cmdSave_Click(qint16 Index);
    void rtfFragment_KeyDown(qint16& KeyCode, qint16& Shift);
    void rtfFragment_KeyPress(qint16& KeyAscii);
    void rtfFragment_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    bool keyRepeatFind(qint16 KeyCode);
    bool keyWrapBold(qint16 KeyCode);
    bool keyWrapItalic(qint16 KeyCode);
    bool keyWrapUnderline(qint16 KeyCode);
    bool keyOpenFind(qint16 KeyCode);
    bool keyLineBreak(qint16 KeyCode);
    bool keyInsert(qint16 KeyCode);
    void ShowEditorPopup(float X, float Y);
    void popupInsertItems();
    void mnuPopupCut_Click();
    void mnuPopupCopy_Click();
    void mnuPopupPaste_Click();
    void mnuPopupDelete_Click();
    void mnuPopupSelectAll_Click();

    QList<EMailEntry> m_EMails;
    QList<LinkEntry> m_Links;
    QList<ImageEntry> m_Images;
    QList<NamedText> m_Inserts = QList<NamedText>(11);
    QList<NamedText> m_Parameters = QList<NamedText>(201);
    bool FirstActivation = false;
    // The box's text as the window opened with it or last saved it.
    QString m_UnchangedText;
    QString LineEnd;
    bool KeyHandled = false;
    // What the last FindNext selected, and for which search.
    struct FoundMatch {
        qint32 start = 0;
        qint32 length = 0;
        QString text;
        QString find;
        QString findTo;
        bool matchCase = false;
        bool wholeWords = false;
    };
    std::optional<FoundMatch> m_LastFound;
    // Items 1 to 10 of the Insert submenu once it has been shown.
    QList<QAction*> m_PopupInsertItems;
    qint32 MinimumWidth = 0;
    qint32 MinimumHeight = 0;
};

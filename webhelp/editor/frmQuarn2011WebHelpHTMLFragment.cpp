/*
 * Builds and runs an editor window for a piece of HTML, plain text or style rules, with a text box
 * surrounded by buttons that a table describes. The constructor creates the widgets, Form_Load
 * resets the values and sizes, and the first show applies the mode chosen by EditType, FullEdit
 * and SaveSaveAs before the window appears. Each resize gathers the current measurements, passes
 * them to Arrange and applies the places it returns. The host reads the result from ReturnString
 * and ReturnValue after OK, and receives the address, link, image and insert lists through signals
 * at unload when FullEdit is set.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace {

using platform::Control;
using platform::ControlKind;
namespace Subs = Quarn2011WebHelpHelperSubs;
using F = frmQuarn2011WebHelpHTMLFragment;

// Short name for the table below; Form_Load also compares against it to pick the command buttons
// out of the rows and out of controls().
constexpr auto Button = ControlKind::CommandButton;

// The buttons at their size after loading; the layout places them.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraFragment", "HTML Code", 120, 120, 5865, 6840},
    {ControlKind::Label, "lblHelp", "Label1", 120, 360, 5625, 0, -1, "", "fraFragment",
     platform::WordWrap | platform::AutoSize},
    {ControlKind::RichTextBox, "rtfFragment", "", 120, 720, 5625, 6000, 0, "", "fraFragment"},
    {ControlKind::Label, "lblTest", "Label1", 0, 0, 1200, 0, -1, "", "",
     platform::WordWrap | platform::AutoSize | platform::Hidden},
    {Button, "cmdOK", "OK", 0, 240, 1440, 492, -1, "Accept the HTML fragment."},
    {Button, "cmdSave", "Save As...", 0, 960, 1440, 240, -1, "Save the fragment to file."},
    {Button, "cmdLoad", "Load/Insert...", 0, 0, 1440, 240, -1, "Load or insert a file."},
    {Button, "cmdStartPara", "P", 0, 0, 360, 240, -1, "Enter a paragraph start - <P>."},
    {Button, "cmdEndPara", "/P", 0, 0, 360, 240, -1, "Enter a paragraph end - </P>."},
    {Button, "cmdBreak", "BR", 0, 0, 360, 240, -1, "Enter a break - <BR>."},
    {Button, "cmdBold", "B", 0, 0, 360, 240, -1, "Mark the selected text bold."},
    {Button, "cmdItalic", "I", 0, 0, 360, 240, -1, "Mark the selected text italic."},
    {Button, "cmdUnderline", "U", 0, 0, 360, 240, -1, "Mark the selected text underlined."},
    {Button, "cmdAttributes", "Att", 0, 0, 360, 240, -1,
     "Mark the selected text with an attribute."},
    {Button, "cmdCentre", "Centre", 0, 0, 720, 240, -1, "Centre the selected text."},
    {Button, "cmdSpace", "sp", 0, 0, 360, 240, -1, "Enter a hard space."},
    {Button, "cmdSpecial", "&&..;", 0, 0, 360, 240, -1, "Enter a special character."},
    {Button, "cmdFont", "Font...", 0, 0, 720, 240, -1, "Select and use a font."},
    {Button, "cmdFontColour", "", 0, 0, 360, 240, -1, "Select and use a font colour."},
    {Button, "cmdFontColour2", "", 0, 0, 360, 240, -1, "Use the colour on this button."},
    {ControlKind::PictureBox, "picColour", "", 0, 0, 120, 120},
    {Button, "cmdSize", "Size...", 0, 0, 720, 240, -1, "Select and use a font size."},
    {Button, "cmdFontIncrease", "+1", 0, 0, 360, 240, -1, "Increase selected text size by 1."},
    {Button, "cmdFontDecrease", "-1", 0, 0, 360, 240, -1, "Decrease selected text size by 1."},
    {Button, "cmdComment", "Comment", 0, 0, 1440, 240},
    {Button, "cmdLink", "Link", 0, 0, 780, 240, -1, "Enter a hyperlink - <A HREF...>."},
    {Button, "cmdReference", "Ref", 0, 0, 660, 240, -1, "Enter a reference - <A NAME...>."},
    {Button, "cmdImage", "Image", 0, 0, 780, 240, -1, "Enter an image or graphic - <IMG SRC...>."},
    {Button, "cmdLine", "Line", 0, 0, 660, 240, -1, "Enter a horizontal line - <HR...>."},
    {Button, "cmdTable", "Table", 0, 0, 780, 240, -1, "Enter a table - <TABLE...>."},
    {Button, "cmdList", "List", 0, 0, 660, 240, -1, "Enter a list - <UL...>."},
    {Button, "cmdGeneral", "General Tag...", 0, 0, 1440, 240},
    {Button, "cmdEMail", "E-Mail Addr...", 0, 0, 1440, 240, -1,
     "Enter a mailto hyperlink - <A HREF=\"mailto:info@...\"...>."},
    {Button, "cmdEncode", "JS Encode...", 0, 0, 1440, 240, -1,
     "Encode the selected data as JavaScript."},
    {Button, "cmdFind", "Find/Replace...", 0, 0, 1440, 240, -1, "Find and replace strings."},
    {Button, "cmdFragment", "Inserts...", 0, 0, 1440, 240, -1,
     "Paste and create fragments of HTML."},
    {Button, "cmdParameters", "Parameters...", 0, 0, 1440, 240, -1,
     "Insert parameters into the HTML."},
    {Button, "cmdRefresh", "Refresh...", 0, 0, 1440, 360, -1, "", "", platform::Hidden},
    {Button, "cmdAction", "Command1", 0, 0, 1440, 360, -1, "", "", platform::Hidden},
    {Button, "cmdBackground", "Background...", 0, 0, 1440, 240},
    {Button, "cmdLayout", "Layout...", 0, 0, 1440, 240},
    {Button, "cmdLayers", "Layers...", 0, 0, 1440, 240},
    {Button, "cmdAddRule", "Add Rule...", 0, 0, 1440, 240},
};

// The context menu of the edit box; "-" is a separator, and a row with a
// parent drops down from that item.
struct MenuRow {
    // Becomes the object name of the action. createEditorControls finds mnuPopupCheckHTML by this
    // text and skips the connection when it is not there, so a renamed row loses its handler
    // without an error.
    const char* name;
    const char* caption;
    // Name of the row this one drops down from; the empty default puts the item in the top menu.
    // The parent row has to stand earlier in the table, because it is looked up among the actions
    // already created.
    const char* parent = "";
};
// Rows appear in the menu in table order, apart from those with a parent, which go into that
// item's submenu.
constexpr MenuRow kPopupMenu[] = {
    {"mnuPopupCut", "Cut"},
    {"mnuPopupCopy", "Copy"},
    {"mnuPopupPaste", "Paste"},
    {"mnuPopupDelete", "Delete"},
    {"mnuPopupSelectAllDel", "-"},
    {"mnuPopupCheckHTML", "Check HTML"},
    {"mnuPopupInsertDel", "-"},
    {"mnuPopupInsert", "Insert"},
    {"mnuPopupInsertSub", "Dummy", "mnuPopupInsert"},
    {"mnuPopupCheckHTMLDel", "-"},
    {"mnuPopupSelectAll", "Select All"},
};

// The dialog values that loading empties, besides those it gives a value.
constexpr QString F::*kEmptyAtLoad[] = {
    &F::ReturnEMailName,
    &F::ReturnEMailAddress,
    &F::ReturnLinkURL,
    &F::ReturnLinkName,
    &F::ReturnLinkTarget,
    &F::ReturnLinkTitle,
    &F::ReturnImageURL,
    &F::ReturnImageName,
    &F::ReturnImageHeight,
    &F::ReturnImageWidth,
    &F::ReturnImageOptions,
    &F::ReturnReferenceName,
    &F::ReturnTableFont,
    &F::ReturnFontSize,
    &F::ReturnFontColour,
    &F::ReturnGeneralStart,
    &F::ReturnGeneralEnd,
    &F::ReturnGeneralName,
    &F::ReturnGeneralParam1,
    &F::ReturnGeneralParam2,
    &F::ReturnGeneralParam3,
    &F::ReturnGeneralValue1,
    &F::ReturnGeneralValue2,
    &F::ReturnGeneralValue3,
    &F::ReturnStyleFontSize,
    &F::ReturnStyleFontStyle,
    &F::ReturnStyleFontWeight,
    &F::ReturnStyleFontDecoration,
    &F::ReturnStyleWordSpacing,
    &F::ReturnStyleLetterSpacing,
    &F::ReturnStyleLineHeight,
    &F::ReturnStyleTextAlign,
    &F::ReturnStyleVerticalAlign,
    &F::ReturnStyleTextIdent,
    &F::ReturnStyleColour,
    &F::ReturnStyleBGAttach,
    &F::ReturnStyleBGColour,
    &F::ReturnStyleBGImage,
    &F::ReturnStyleBGPosition,
    &F::ReturnStyleBGRepeat,
    &F::ReturnStyleBorder,
    &F::ReturnStyleBorderColour,
    &F::ReturnStyleBorderStyle,
    &F::ReturnStyleBorderWidth,
    &F::ReturnStyleClear,
    &F::ReturnStyleFloat,
    &F::ReturnStyleHeight,
    &F::ReturnStyleLeft,
    &F::ReturnStyleMargin,
    &F::ReturnStylePadding,
    &F::ReturnStylePosition,
    &F::ReturnStyleProperty,
    &F::ReturnStyleTop,
    &F::ReturnStyleValue,
    &F::ReturnStyleVisibility,
    &F::ReturnStyleWidth,
    &F::ReturnStyleZIndex,
    &F::ReturnFind,
    &F::ReturnFindTo,
    &F::ReturnReplace,
    &F::ReturnFindMode,
};

// What a mode hides at the first activation; the layout leaves these alone.
constexpr const char* kHiddenInText[] = {
    "cmdStartPara",    "cmdEndPara",      "cmdBreak",       "cmdBold",       "cmdItalic",
    "cmdUnderline",    "cmdAttributes",   "cmdCentre",      "cmdSpace",      "cmdSpecial",
    "cmdFont",         "cmdFontColour",   "cmdFontColour2", "picColour",     "cmdSize",
    "cmdFontIncrease", "cmdFontDecrease", "cmdComment",     "cmdLink",       "cmdReference",
    "cmdImage",        "cmdLine",         "cmdTable",       "cmdList",       "cmdGeneral",
    "cmdEMail",        "cmdEncode",       "cmdFragment",    "cmdBackground", "cmdLayout",
    "cmdLayers",       "cmdAddRule",
};
// cmdFont and cmdReference are absent here on purpose: style mode keeps both and gives them the
// new captions of kStyleLabels. Form_Load widens them to hold those captions.
constexpr const char* kHiddenInStyle[] = {
    "cmdStartPara",    "cmdEndPara",     "cmdBreak",  "cmdBold",   "cmdItalic",
    "cmdUnderline",    "cmdAttributes",  "cmdCentre", "cmdSpace",  "cmdSpecial",
    "cmdFontColour",   "cmdFontColour2", "picColour", "cmdSize",   "cmdFontIncrease",
    "cmdFontDecrease", "cmdLink",        "cmdImage",  "cmdLine",   "cmdTable",
    "cmdList",         "cmdGeneral",     "cmdEMail",  "cmdEncode", "cmdFragment",
};
// Used for every EditType other than "A" and "C", so these four buttons remain for style mode
// alone.
constexpr const char* kHiddenInHTML[] = {"cmdBackground", "cmdLayout", "cmdLayers", "cmdAddRule"};

// New wording for an existing button. The two tables are read by different loops, and each loop
// uses just the fields its own table fills.
struct Relabel {
    const char* name;
    const char* caption; // nullptr keeps the caption
    // nullptr in the full-edit rows, whose loop does not read it. The style loop sets the tip
    // without a test, so each style row has to give one.
    const char* toolTip;
};
// Applied by applyMode after the full-edit captions, so a name found in both tables ends with the
// wording given here.
constexpr Relabel kStyleLabels[] = {
    {"cmdReference", "Add Style", "Add a new style"},
    {"cmdFont", "Font Rules", "Select and add font rules."},
    {"cmdBackground", nullptr, "Select and add colour and background rules."},
    {"cmdLayout", nullptr, "Select and add margin, border, padding, height and width rules."},
    {"cmdLayers", nullptr, "Select and add layer and positioning rules."},
    {"cmdAddRule", nullptr, "Add a new rule."},
};
// Captions alone; Form_Activate applies these rows when FullEdit is set, before applyMode runs.
constexpr Relabel kFullEditLabels[] = {
    {"cmdLink", "Link...", nullptr},   {"cmdReference", "Ref...", nullptr},
    {"cmdLine", "Line...", nullptr},   {"cmdImage", "Image...", nullptr},
    {"cmdTable", "Table...", nullptr}, {"cmdList", "List...", nullptr},
};

// Limit for each of the image, e-mail and link lists separately, not for their sum. The list with
// 50 entries ignores further ones and keeps the oldest.
constexpr qint32 kHistoryMax = 50;
// Highest insert number. Numbers start at 1 and are used directly as the index, so m_Inserts needs
// eleven elements, with element 0 unused; Form_Unload reads up to index 10.
constexpr qint32 kInsertsMax = 10;
// Highest parameter number that AddParameter accepts, counted from 1 as for the inserts.
constexpr qint32 kParametersMax = 200;
// How long cmdRefresh_Click waits between sending the text and beeping.
constexpr qint32 kRefreshWaitMilliseconds = 1000;

// Takes a colour number with red in the lowest byte, then green, then blue, and drops the bits
// above. For example 255 gives pure red and 16711680, which is 0xFF0000, gives pure blue.
// SwatchColour does the reverse.
QColor colourOf(qint32 colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The font-colour button's picture: a letter over a bar of colours, drawn
// here so that it needs no image file.
QPixmap fontColourPicture()
{
    // The 12 rows are split into 9 for the letter and 3 for the bar. The transparent fill is
    // needed because a new pixmap starts with undefined contents, and it lets the button show
    // through.
    QPixmap picture(14, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 14, 9), Qt::AlignCenter, QStringLiteral("A"));
    const QColor bar[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        // The blocks start at x = 1, 5 and 9 and are 4 wide, so the bar covers columns 1 to 12 and
        // leaves one free column at either side.
        painter.fillRect(1 + i * 4, 9, 4, 3, bar[i]);
    }
    return picture;
}

} // namespace

// Creates the window and its widgets but sets no dialog values and makes no layout; both wait for
// Form_Load.
frmQuarn2011WebHelpHTMLFragment::frmQuarn2011WebHelpHTMLFragment(QWidget* owner)
    : platform::Form(owner)
{
    setObjectName(QStringLiteral("frmQuarn2011WebHelpHTMLFragment"));
    setBorderStyle(BorderSizable);
    // Sizable, with a maximise box but none to minimise; a dialog's window
    // type keeps it off the task bar. setCaption would load the form.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Create HTML Fragment"));
    setClientSize(7785, 7050);
    createEditorControls();
}

frmQuarn2011WebHelpHTMLFragment::~frmQuarn2011WebHelpHTMLFragment() = default;

// The span points into a constant array with static storage, so it stays valid without any form
// existing.
std::span<const platform::ControlRow> frmQuarn2011WebHelpHTMLFragment::controlRows()
{
    return kControls;
}

// createControls has to run first, since the rest finds each widget by its object name and uses
// the pointer without a test. A name missing from kControls would therefore fail here, while the
// form is being built.
void frmQuarn2011WebHelpHTMLFragment::createEditorControls()
{
    createControls(kControls);
    // Looks up one button and gives it the settings that all buttons of the table share.
    const auto button = [this](const char* name) {
        auto* widget = controlWidget<QPushButton>(QString::fromLatin1(name));
        // Clicks leave the focus and the selection in the edit box, and
        // Enter there never presses a button.
        widget->setAutoDefault(false);
        widget->setDefault(false);
        return widget;
    };
    cmdOK = button("cmdOK");
    // Element 0 is an empty place so that the indexes match the control array: 1 is the button
    // from the table, and Form_Activate appends 2 when SaveSaveAs asks for it. Code that walks the
    // list has to expect the null pointer.
    cmdSave = {nullptr, button("cmdSave")};
    cmdLoad = button("cmdLoad");
    cmdStartPara = button("cmdStartPara");
    cmdEndPara = button("cmdEndPara");
    cmdBreak = button("cmdBreak");
    cmdBold = button("cmdBold");
    cmdItalic = button("cmdItalic");
    cmdUnderline = button("cmdUnderline");
    cmdAttributes = button("cmdAttributes");
    cmdCentre = button("cmdCentre");
    cmdSpace = button("cmdSpace");
    cmdSpecial = button("cmdSpecial");
    cmdFont = button("cmdFont");
    cmdFontColour = button("cmdFontColour");
    cmdFontColour2 = button("cmdFontColour2");
    cmdSize = button("cmdSize");
    cmdFontIncrease = button("cmdFontIncrease");
    cmdFontDecrease = button("cmdFontDecrease");
    cmdComment = button("cmdComment");
    cmdLink = button("cmdLink");
    cmdReference = button("cmdReference");
    cmdImage = button("cmdImage");
    cmdLine = button("cmdLine");
    cmdTable = button("cmdTable");
    cmdList = button("cmdList");
    cmdGeneral = button("cmdGeneral");
    cmdEMail = button("cmdEMail");
    cmdEncode = button("cmdEncode");
    cmdFind = button("cmdFind");
    cmdFragment = button("cmdFragment");
    cmdParameters = button("cmdParameters");
    cmdRefresh = button("cmdRefresh");
    cmdAction = button("cmdAction");
    cmdBackground = button("cmdBackground");
    cmdLayout = button("cmdLayout");
    cmdLayers = button("cmdLayers");
    cmdAddRule = button("cmdAddRule");
    fraFragment = controlWidget<QGroupBox>(QStringLiteral("fraFragment"));
    lblHelp = controlWidget<platform::Label>(QStringLiteral("lblHelp"));
    lblTest = controlWidget<platform::Label>(QStringLiteral("lblTest"));
    rtfFragment = controlWidget<platform::EditBox>(QStringLiteral("rtfFragment"));
    picColour = controlWidget<platform::PictureBox>(QStringLiteral("picColour"));
    // A click on the swatch is a click on the button it sits on.
    picColour->setAttribute(Qt::WA_TransparentForMouseEvents);
    picColour->setFocusPolicy(Qt::NoFocus);

    QFont bold = cmdBold->font();
    bold.setBold(true);
    cmdBold->setFont(bold);
    QFont italic = cmdItalic->font();
    italic.setItalic(true);
    cmdItalic->setFont(italic);
    QFont underline = cmdUnderline->font();
    underline.setUnderline(true);
    cmdUnderline->setFont(underline);
    QFont okFont = cmdOK->font();
    okFont.setPointSizeF(9.75);
    cmdOK->setFont(okFont);
    cmdFontColour->setIcon(QIcon(fontColourPicture()));
    cmdFontColour->setIconSize(QSize(14, 12));
    // Buttons of 240 twips are 16 pixels high: a compact font and no style
    // padding keep their captions whole.
    clientArea()->setStyleSheet(QStringLiteral("QPushButton { padding: 0px 1px; font-size: 8pt; }"
                                               "QPushButton#cmdOK { font-size: 9.75pt; }"));
    // The measuring label wraps as the buttons' captions do.
    QFont compact = lblTest->font();
    // Has to match the 8pt of the style sheet above. With another size captionHeight would count
    // the wrong number of lines, and the two host buttons would come out too high or too low.
    compact.setPointSizeF(8);
    lblTest->setFont(compact);
    for (QPushButton* host : {cmdRefresh, cmdAction}) {
        wrapHostCaption(host, compact);
    }
    // Has to come before the search for mnuPopupCheckHTML below, which looks through the finished
    // menu.
    createPopupMenu();

    connect(cmdOK, &QPushButton::clicked, this, &F::cmdOK_Click);
    connect(cmdAction, &QPushButton::clicked, this, &F::cmdAction_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &F::cmdRefresh_Click);
    connectTagCommands();
    connectDialogCommands();
    connectBoxCommands();
    if (auto* check = mnuPopup->findChild<QAction*>(QStringLiteral("mnuPopupCheckHTML"))) {
        connect(check, &QAction::triggered, this, &F::mnuPopupCheckHTML_Click);
    }
}

// A push button draws its caption on one line; the host's captions may
// need two or more, so a wrapping label inside the button shows them and
// the button's own text, which Caption reads, is drawn transparent.
void frmQuarn2011WebHelpHTMLFragment::wrapHostCaption(QPushButton* button, const QFont& font)
{
    // The label is a child of the button, so it is deleted with it and moves with it. It lets
    // mouse events through, otherwise it would take the clicks meant for the button.
    auto* text = new QLabel(button);
    text->setObjectName(QStringLiteral("captionText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(font);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setStyleSheet(QStringLiteral("QPushButton { color: transparent; }"));
}

// Brings the wrapping labels in step with their buttons in text and size. applyLayout calls it
// last, when both have their new values.
void frmQuarn2011WebHelpHTMLFragment::syncHostCaptions()
{
    for (QPushButton* host : {cmdRefresh, cmdAction}) {
        if (auto* text = host->findChild<QLabel*>(QStringLiteral("captionText"))) {
            QString caption = host->text();
            // The label shows plain text, so the button's mnemonic marks have to be resolved by
            // hand. Double ampersands are parked as a control character while the single ones are
            // removed: "Save && &Exit" becomes "Save & Exit". Removing first would lose the
            // ampersand that should be shown.
            caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            caption.remove(QLatin1Char('&'));
            caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
            text->setText(caption);
            // Leaves 2 pixels free at the left and right and 1 at the top and bottom, so that the
            // text stays off the button's edge. A button of 96 by 24 gets a label of 92 by 22.
            text->setGeometry(host->rect().adjusted(2, 1, -2, -1));
        }
    }
}

// Turns the flat table into a menu tree in one pass. Each action belongs to mnuPopup, even one
// shown in a submenu, so a search from there finds any item by name.
void frmQuarn2011WebHelpHTMLFragment::createPopupMenu()
{
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    for (const MenuRow& row : kPopupMenu) {
        QMenu* menu = mnuPopup;
        if (*row.parent != '\0') {
            auto* parent = mnuPopup->findChild<QAction*>(QString::fromLatin1(row.parent));
            if (parent == nullptr) {
                // A row whose parent is unknown, or listed further down, is left out rather than
                // placed in the top menu.
                continue;
            }
            // The submenu is made when its first child arrives and reused for later ones. It is
            // given mnuPopup as parent because QAction::setMenu does not take ownership.
            if (parent->menu() == nullptr) {
                parent->setMenu(new QMenu(mnuPopup));
            }
            menu = parent->menu();
        }
        // A separator with a text shows it beside the line.
        const bool separator = qstrcmp(row.caption, "-") == 0;
        auto* item =
            new QAction(separator ? QString() : QString::fromLatin1(row.caption), mnuPopup);
        item->setObjectName(QString::fromLatin1(row.name));
        item->setSeparator(separator);
        menu->addAction(item);
    }
}

// Makes element 2 of cmdSave. It comes too late for the steps that prepare the table's buttons, so
// it repeats them: no auto default, no focus, registration and the click connection. It has the
// same object name as element 1, which is why applyLayout reaches it through the list.
QPushButton* frmQuarn2011WebHelpHTMLFragment::createSaveAsButton()
{
    auto* element = new QPushButton(QStringLiteral("As..."), clientArea());
    element->setObjectName(QStringLiteral("cmdSave"));
    element->setAutoDefault(false);
    element->setFocusPolicy(Qt::NoFocus);
    registerControl(element, ControlKind::CommandButton);
    connectSaveAs(element);
    return element;
}

// --- public methods ---

void frmQuarn2011WebHelpHTMLFragment::AddImage(const QString& URL, const QString& Name)
{
    // An image needs an address or a name; one of the two is enough. An entry with neither, or one
    // that arrives when the list is full, is dropped without notice. Duplicates are kept.
    if (m_Images.size() < kHistoryMax && (!URL.isEmpty() || !Name.isEmpty())) {
        m_Images.append({URL, Name});
    }
}

void frmQuarn2011WebHelpHTMLFragment::AddInsert(qint32 Index, const QString& Name,
                                                const QString& Insert)
{
    // Replaces whatever the slot held, so empty strings clear it. An index outside 1 to 10 is
    // ignored.
    if (Index >= 1 && Index <= kInsertsMax) {
        m_Inserts[Index] = {Name, Insert};
    }
}

void frmQuarn2011WebHelpHTMLFragment::AddEMail(const QString& Address, const QString& Name)
{
    // Same rule as AddImage: the address or the name has to be filled, and the list must have
    // room.
    if (m_EMails.size() < kHistoryMax && (!Address.isEmpty() || !Name.isEmpty())) {
        m_EMails.append({Address, Name});
    }
}

void frmQuarn2011WebHelpHTMLFragment::AddLink(const QString& URL, const QString& Name,
                                              const QString& Title, const QString& Target)
{
    // Title and Target do not count as content, so a link with just those two is dropped.
    if (m_Links.size() < kHistoryMax && (!URL.isEmpty() || !Name.isEmpty())) {
        m_Links.append({URL, Name, Title, Target});
    }
}

void frmQuarn2011WebHelpHTMLFragment::AddParameter(qint32 Index, const QString& Name,
                                                   const QString& Value)
{
    // Stores the text without changing NumberParameters, the count that decides whether
    // cmdParameters is shown. The caller has to set that as well.
    if (Index >= 1 && Index <= kParametersMax) {
        m_Parameters[Index] = {Name, Value};
    }
}

void frmQuarn2011WebHelpHTMLFragment::setSwatchColour(qint32 colour)
{
    // The palette is the storage for the chosen colour, not just its display: SwatchColour reads
    // it back from there. The background has to be filled automatically for Qt to paint the colour
    // at all.
    QPalette palette = picColour->palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    picColour->setPalette(palette);
    picColour->setAutoFillBackground(true);
}

qint32 frmQuarn2011WebHelpHTMLFragment::SwatchColour() const
{
    // Packs the colour with red lowest, the reverse of colourOf. Red 255, green 128 and blue 0
    // give 255 + 128 * 256 = 33023.
    const QColor colour = picColour->palette().color(QPalette::Window);
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// --- life cycle ---

void frmQuarn2011WebHelpHTMLFragment::Form_Load()
{
    // Loading clears FullEdit and SaveSaveAs, so a host has to set them after loading and before
    // the first show, where Form_Activate reads them. EditType is not reset and is already used
    // further down for the button widths, so it has to be set before loading.
    ActionPressed = false;
    lblTest->setVisible(false);
    FirstActivation = true;
    FullEdit = false;
    SaveSaveAs = false;
    SavePath.clear();

    // First values, taken before the layout has run. The width is taken again at the end of this
    // method, and the height is worked out anew in Form_Activate.
    MinimumWidth = Width();
    MinimumHeight = Height();

    ReturnValue = 0;
    ReturnPosition = 0;
    ReturnParameterName.clear();
    FilePathLoadSave.clear();
    // Goes through pointers to members, so a new text field is emptied by adding it to
    // kEmptyAtLoad. A field in neither that list nor the assignments below keeps its value from
    // before the load.
    for (QString F::*field : kEmptyAtLoad) {
        (this->*field).clear();
    }
    ReturnEMailOptions = QStringLiteral("BE");
    ReturnLinkOptions = QStringLiteral("B");
    ReturnImageBorder = QStringLiteral("0");
    ReturnLineColour = QStringLiteral("BLACK");
    ReturnLineHeight = QStringLiteral("4");
    ReturnLineWidth = QStringLiteral("60%");
    ReturnLineOptions = QStringLiteral("PC");
    ReturnListItems = 2;
    ReturnListOptions = QStringLiteral("L");
    ReturnTableBlank = QStringLiteral("&nbsp;");
    ReturnTableColumns = 2;
    ReturnTableOptions = QStringLiteral("FL");
    ReturnTablePadding = 5;
    ReturnTableRows = 2;
    ReturnTableSpacing = 5;
    ReturnFontFace = QStringLiteral("Arial, Helvetica");
    ReturnColour = 0;
    ReturnStyleFontFamily = QStringLiteral("Arial, Helvetica");
    ReturnFindCase = false;
    ReturnFindWords = false;
    LineEnd = QStringLiteral("\r\n");

    // Puts the buttons back to the sizes of the table, because Form_Activate halves the Save
    // button and style mode widens two others. This has to precede the widening below, which it
    // would otherwise undo.
    for (const platform::ControlRow& row : kControls) {
        if (row.kind != Button) {
            continue;
        }
        Control button(control(QString::fromLatin1(row.name)).object());
        button.setWidth(row.width);
        button.setHeight(row.height);
    }
    cmdRefresh->setVisible(false);
    cmdAction->setVisible(false);

    Control swatch(picColour);
    swatch.setWidth(120);
    swatch.setHeight(120);
    setSwatchColour(0);
    const Control target(cmdFontColour2);
    // Centres the 120 by 120 swatch on cmdFontColour2, which is 360 by 240 in the table: 120 in
    // from its left and 60 down from its top.
    swatch.setLeft(target.Left().value_or(0) + (360 - swatch.Width().value_or(0)) / 2);
    swatch.setTop(target.Top().value_or(0) + (240 - swatch.Height().value_or(0)) / 2);
    // The swatch lies over a sibling widget, so it has to be on top in the stacking order to be
    // seen.
    picColour->raise();

    // The measuring width for captionHeight, kept 240 narrower than the 1440 of the host buttons.
    Control(lblTest).setWidth(1200);
    // "Add Style" and "Font Rules" need more room than the 660 and 720 of the table. The widths
    // have to be set before the layout below reads the form.
    if (EditType == QLatin1String("C")) {
        Control(cmdReference).setWidth(1440);
        Control(cmdFont).setWidth(1440);
    }

    Quarn2011WebHelpSubs::TidyDialogButtons(*this);
    // Keeps the focus in the edit box when a button is clicked, so that commands still find the
    // selected text. Buttons created later, such as the second Save, have to do this for
    // themselves.
    for (const Control& each : controls()) {
        if (each.Kind() == Button) {
            each.widget()->setFocusPolicy(Qt::NoFocus);
        }
    }

    Form_Resize();
    // Read again because the layout has now run, so that the limit reflects the width the form has
    // afterwards.
    MinimumWidth = Width();
    applyMinimumSize();
}

void frmQuarn2011WebHelpHTMLFragment::showEvent(QShowEvent* event)
{
    // The first activation's work runs before the window maps, so that the
    // topmost flag reaches the window manager with the first map and the
    // first frame already shows the mode's buttons.
    if (!event->spontaneous()) {
        // A spontaneous show comes from the window system, for example when a minimised window is
        // restored, and needs no new set-up. Repeated shows from code are stopped by
        // FirstActivation.
        Form_Activate();
    }
    platform::Form::showEvent(event);
}

void frmQuarn2011WebHelpHTMLFragment::closeEvent(QCloseEvent* event)
{
    // Only the window system's close is spontaneous: OK and the host close
    // the window from code, and keep their own results.
    if (event->spontaneous() && ReturnValue != -1 && rtfFragment->Text() != m_UnchangedText &&
        Subs::MessageQuery(ProgramName,
                           QStringLiteral("The Text has been Changed. Discard the Changes?"),
                           platform::MessageBoxStyle::YesNo +
                               platform::MessageBoxStyle::DefaultButton2) != platform::ResultYes) {
        // Any answer but Yes keeps the window open with its text. No is the default button, so a
        // hasty Enter does not discard the changes.
        event->ignore();
        return;
    }
    platform::Form::closeEvent(event);
}

void frmQuarn2011WebHelpHTMLFragment::Form_Activate()
{
    // Runs once for each load, since Form_Load sets the flag again. Without this test a later show
    // would take edited text as the unchanged text.
    if (!FirstActivation) {
        return;
    }
    FirstActivation = false;
    // The text to compare with when the user closes the window. Taken here, it includes what the
    // host put in the box after loading, which therefore does not count as a change.
    m_UnchangedText = rtfFragment->Text();

    if (DialogOnTop) {
        setTopmost(true);
    }

    if (!FullEdit) {
        cmdFragment->setVisible(false);
    } else {
        cmdOK->setToolTip(QStringLiteral("Exit and save the file."));
        cmdSave[1]->setToolTip(QStringLiteral("Save the file."));
        // Comes before applyMode, so in style mode "Ref..." on cmdReference gives way to "Add
        // Style".
        for (const Relabel& row : kFullEditLabels) {
            Control(control(QString::fromLatin1(row.name)).object())
                .setCaption(QString::fromLatin1(row.caption));
        }
    }

    if (SaveSaveAs) {
        // The list has two elements until the second button is made. The test keeps a repeated
        // load from adding another one.
        if (cmdSave.size() < 3) {
            cmdSave.append(createSaveAsButton());
        }
        Control first(cmdSave[1]);
        first.setCaption(QStringLiteral("Save"));
        first.setToolTipText(QStringLiteral("Save the file."));
        // Two buttons of 720 share the 1440 that the single Save button took. Only the top is set
        // for the second one here; its left position is up to the layout.
        first.setWidth(720);
        first.setHeight(240);
        Control second(cmdSave[2]);
        second.setCaption(QStringLiteral("As..."));
        second.setToolTipText(QStringLiteral("Save to a new file."));
        second.setWidth(720);
        second.setHeight(240);
        second.setTop(first.Top().value_or(0));
        cmdSave[2]->setVisible(true);
    }

    // Sets the button both ways, since no mode's list mentions it.
    cmdParameters->setVisible(NumberParameters >= 1);
    // Has to come before the layout, which leaves alone the buttons a mode has hidden.
    applyMode();
    Form_Resize();

    const Control action(cmdAction);
    // The lowest allowed bottom edge is that of cmdAction, plus the title bar and margins. It uses
    // the button's position, so it is correct only after the layout above has placed it.
    MinimumHeight = platform::roundToLong(action.Top().value_or(0) + action.Height().value_or(0) +
                                          Subs::CaptionHeight() + Subs::FormMarginY() +
                                          2 * Subs::DialogWidth());
    applyMinimumSize();
}

void frmQuarn2011WebHelpHTMLFragment::applyMode()
{
    // Skips names without a widget, and leaves buttons that are not named as they are.
    const auto hide = [this](std::span<const char* const> names) {
        for (const char* name : names) {
            if (QWidget* widget = control(QString::fromLatin1(name)).widget()) {
                widget->setVisible(false);
            }
        }
    };
    // Text mode is "A" and style mode is "C". Any other value falls through to the HTML buttons,
    // so an unknown mode still gives a usable window.
    if (EditType == QLatin1String("A")) {
        hide(kHiddenInText);
    } else if (EditType == QLatin1String("C")) {
        hide(kHiddenInStyle);
        for (const Relabel& row : kStyleLabels) {
            Control button(control(QString::fromLatin1(row.name)).object());
            if (row.caption != nullptr) {
                button.setCaption(QString::fromLatin1(row.caption));
            }
            button.setToolTipText(QString::fromLatin1(row.toolTip));
        }
    } else {
        hide(kHiddenInHTML);
    }
}

void frmQuarn2011WebHelpHTMLFragment::Form_Unload(qint16& /*Cancel*/)
{
    // The geometry is kept at every unload, but the lists go back to the host just in full edit.
    SaveTop = Top();
    SaveLeft = Left();
    SaveWidth = Width();
    SaveHeight = Height();
    if (!FullEdit) {
        return;
    }
    // Copies: a handler may run a nested loop in which the lists change.
    const QList<EMailEntry> emails = m_EMails;
    for (qsizetype i = 0; i < emails.size(); ++i) {
        // The signals number the entries from 1 while the list counts from 0, so the first address
        // is sent as 1. The same holds for the links and images below.
        emit EMailReturn(qint32(i + 1), emails.at(i).Address, emails.at(i).Name);
    }
    const QList<LinkEntry> links = m_Links;
    for (qsizetype i = 0; i < links.size(); ++i) {
        const LinkEntry& link = links.at(i);
        emit LinkReturn(qint32(i + 1), link.URL, link.Name, link.Title, link.Target);
    }
    const QList<ImageEntry> images = m_Images;
    for (qsizetype i = 0; i < images.size(); ++i) {
        emit ImageReturn(qint32(i + 1), images.at(i).URL, images.at(i).Name);
    }
    const QList<NamedText> inserts = m_Inserts;
    // All ten slots are sent, empty ones too, so that the host also learns of inserts that were
    // cleared. Here the number is the index itself.
    for (qint32 i = 1; i <= kInsertsMax; ++i) {
        emit InsertReturn(i, inserts.at(i).Name, inserts.at(i).Text);
    }
}

void frmQuarn2011WebHelpHTMLFragment::Form_Resize()
{
    // Measuring, arranging and moving are separate steps: Arrange works from the gathered input,
    // and widgets are placed afterwards from its result.
    applyLayout(Arrange(layoutInput()));
}

void frmQuarn2011WebHelpHTMLFragment::applyMinimumSize()
{
    // The minimum is the outer size; the window system takes the client's.
    using platform::Metrics::systemMetric;
    // Converts the limits from twips to pixels and takes off the frame on both sides, and for the
    // height also the title bar. At 15 twips to the pixel and a frame of 4, a width of 7905 gives
    // 527 - 8 = 519. The lower bound of 0 keeps a small limit from turning negative.
    const int border = systemMetric(platform::Metrics::SM_CXFRAME);
    const int caption = systemMetric(platform::Metrics::SM_CYCAPTION);
    setMinimumSize(
        qMax(0, platform::Metrics::twipsToPixelsX(MinimumWidth) - 2 * border),
        qMax(0, platform::Metrics::twipsToPixelsY(MinimumHeight) - 2 * border - caption));
}

qint32 frmQuarn2011WebHelpHTMLFragment::captionHeight(const QString& caption) const
{
    // The hidden label wraps at its fixed width and grows to fit its text, so its height after the
    // change is the height the caption needs. The text stays in the label until the next
    // measurement.
    lblTest->setCaption(caption);
    return platform::roundToLong(Control(lblTest).Height().value_or(0));
}

frmQuarn2011WebHelpHTMLFragment::LayoutInput frmQuarn2011WebHelpHTMLFragment::layoutInput() const
{
    LayoutInput input;
    input.Width = Width();
    input.Height = Height();
    input.EditType = EditType;
    input.FullEdit = FullEdit;
    input.SaveSaveAs = SaveSaveAs;
    input.NumberParameters = NumberParameters;
    input.Flags = *this;
    if (!lblHelp->text().isEmpty()) {
        // Measured at the width this run gives the help line.
        input.HelpHeight = [label = lblHelp](qint32 width) {
            // Measuring really changes the width of lblHelp, and the label grows or shrinks with
            // it. The function holds a bare pointer to the label, so the input must not outlive
            // the form.
            Control help(label);
            help.setWidth(float(width));
            return platform::roundToLong(help.Height().value_or(0));
        };
    }
    // Caption heights are measured just for captions that have text. With an empty caption the
    // field keeps its default, as HelpHeight does when there is no help line.
    const QString refresh = Control(cmdRefresh).Caption().value_or(QString());
    if (!refresh.isEmpty()) {
        input.RefreshCaptionHeight = captionHeight(refresh);
    }
    const QString action = Control(cmdAction).Caption().value_or(QString());
    if (!action.isEmpty()) {
        input.ActionCaptionHeight = captionHeight(action);
    }
    input.FragmentTop = platform::roundToLong(Control(cmdFragment).Top().value_or(0));
    input.Metrics.SizableWidth = Subs::SizableWidth();
    input.Metrics.FormMarginX = Subs::FormMarginX();
    input.Metrics.FormMarginY = Subs::FormMarginY();
    input.Metrics.CaptionHeight = Subs::CaptionHeight();
    return input;
}

void frmQuarn2011WebHelpHTMLFragment::applyLayout(const Layout& layout)
{
    // Works through the places by control name. Each value is optional, and one that is not set
    // leaves that property of the control as it is.
    for (auto it = layout.cbegin(); it != layout.cend(); ++it) {
        // Both Save buttons carry the same object name, so the second has a key of its own and is
        // taken from the list. value(2) gives a null pointer when the list is shorter.
        QWidget* widget =
            it.key() == QLatin1String("cmdSave(2)") ? cmdSave.value(2) : control(it.key()).widget();
        if (widget == nullptr) {
            // Element 2 of cmdSave exists only with SaveSaveAs.
            continue;
        }
        Control place(widget);
        const LayoutPlace& to = it.value();
        if (to.Left) {
            place.setLeft(float(*to.Left));
        }
        if (to.Top) {
            place.setTop(float(*to.Top));
        }
        if (to.Width) {
            place.setWidth(float(*to.Width));
        }
        if (to.Height) {
            place.setHeight(float(*to.Height));
        }
        if (to.Caption) {
            place.setCaption(*to.Caption);
        }
        // Comes last, so that a control being shown already has its new place and caption.
        if (to.Visible) {
            widget->setVisible(*to.Visible);
        }
    }
    syncHostCaptions();
}

void frmQuarn2011WebHelpHTMLFragment::dialogPosition(QWidget* anchor, qint32& Top,
                                                     qint32& Left) const
{
    Quarn2011WebHelpDialogSubs::PopupPosition(*this, anchor, false, Top, Left);
}

// --- the buttons of this window ---

void frmQuarn2011WebHelpHTMLFragment::cmdOK_Click()
{
    // The text and the result have to be set before close(): with ReturnValue at -1 closeEvent
    // does not ask about discarding changes. Form_Load's 0 stands when the window is closed in
    // another way.
    ReturnString = rtfFragment->Text();
    ReturnValue = -1;
    close();
}

void frmQuarn2011WebHelpHTMLFragment::cmdAction_Click()
{
    // The click just leaves a flag for the host to look at; the window stays open. The flag stays
    // set until other code or the next load clears it.
    rtfFragment->setFocus();
    ActionPressed = true;
}

void frmQuarn2011WebHelpHTMLFragment::cmdRefresh_Click()
{
    rtfFragment->setFocus();
    // Sends the text as it stands in the box. ReturnString and ReturnValue are left alone, so a
    // refresh does not count as accepting the text.
    emit RefreshReturn(rtfFragment->Text());
    // Input goes on meanwhile: OK may close the window inside the wait, so
    // nothing of the window is touched after it.
    Subs::WaitMilliSeconds(kRefreshWaitMilliseconds);
    platform::waitMilliseconds(0);
    // A free function that needs no member of the form, so it can still be called if the window
    // was closed during the wait.
    platform::Beep();
}

/*
 * Asks for a search phrase, where to search and the options of a local search, and hands the
 * answers back in the Return fields. The constructor creates and connects the controls, then loads
 * the form, which fits the captions, fills cboShow and lays out the buttons. Turning on either
 * location button runs SetFormSize, which shows or hides the options frame and adjusts the height.
 * The Search button copies the controls into the Return fields and closes the dialog, so a caller
 * reads those fields after the show and not the controls.
 */
#include "webhelp/help/frmQuarn2011WebHelpSearch.h"

#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

using platform::Control;
using platform::ControlKind;

// Controls that name a frame are placed relative to that frame: txtSearch at 600 with height 288
// ends at 888, inside the 972 of fraSearch. lblShow stands at 0, 0 because Form_Load places it.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraWhere", "Local Help Directory or Internet", 120, 120, 4212, 732, 0,
     "Choose to search the local help or the Internet."},
    {ControlKind::OptionButton, "optLocal", "Search the Local Help", 120, 360, 1932, 252, 1, "",
     "fraWhere"},
    {ControlKind::OptionButton, "optInternet", "Search the Internet", 2280, 360, 1812, 252, 2, "",
     "fraWhere"},
    {ControlKind::Frame, "fraSearch", "Search", 120, 960, 4212, 972, 3},
    {ControlKind::Label, "lblSearch", "Enter the phrase to be found.", 120, 360, 2028, 192, 4, "",
     "fraSearch"},
    {ControlKind::TextBox, "txtSearch", "", 120, 600, 3972, 288, 5, "", "fraSearch"},
    {ControlKind::Frame, "fraOptions", "Search Options", 120, 2040, 4212, 1572, 6},
    {ControlKind::CheckBox, "chkMatch", "Match Case", 120, 360, 1332, 252, 7, "", "fraOptions"},
    {ControlKind::CheckBox, "chkWholeWords", "Find Whole Words Only", 1800, 360, 2172, 252, 8, "",
     "fraOptions"},
    {ControlKind::CheckBox, "chkHTML", "Remove HTML before Searching", 120, 600, 3972, 252, 9, "",
     "fraOptions"},
    {ControlKind::CheckBox, "chkSearchTitle", "Search Title", 120, 840, 1452, 252, 10, "",
     "fraOptions"},
    {ControlKind::CheckBox, "chkSearchHeader", "Header", 1800, 840, 972, 252, 11, "", "fraOptions"},
    {ControlKind::CheckBox, "chkSearchBody", "Body", 3240, 840, 852, 252, 12, "", "fraOptions"},
    {ControlKind::Label, "lblShow", "Matches to Show:", 0, 0, 1248, 192, 13, "", "fraOptions"},
    {ControlKind::ComboBox, "cboShow", "", 1800, 1200, 1572, 288, 14, "", "fraOptions"},
    {ControlKind::CommandButton, "cmdOK", "Search", 4560, 240, 972, 492, 15, "", "",
     platform::DefaultButton},
    DialogProtocol::CancelButtonRow(4560),
};

// Between the frames and the buttons right of them, as designed.
constexpr float kButtonGap = 4560 - (120 + 4212);

// The rows of cboShow and the matches each shows.
struct ShowRow {
    const char* caption;
    qint32 lines;
};
// The order matters: Form_Load adds the captions to cboShow in this order, and cmdOK_Click uses
// the row found there as an index into this table.
constexpr ShowRow kShowRows[] = {
    {"All", 0}, {"First 10", 10}, {"First 25", 25}, {"First 100", 100}};

// The sum is in the coordinates of the widget's parent, so compare it only between widgets with
// the same parent.
float bottomOf(QWidget* widget)
{
    const Control control(widget);
    return control.Top().value_or(0) + control.Height().value_or(0);
}

} // namespace

frmQuarn2011WebHelpSearch::frmQuarn2011WebHelpSearch(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpSearch", "Search", owner)
{
    createDialogControls(kControls);
    fraWhere = controlWidget<QGroupBox>(QStringLiteral("fraWhere"));
    optLocal = controlWidget<QRadioButton>(QStringLiteral("optLocal"));
    optInternet = controlWidget<QRadioButton>(QStringLiteral("optInternet"));
    fraSearch = controlWidget<QGroupBox>(QStringLiteral("fraSearch"));
    lblSearch = controlWidget<platform::Label>(QStringLiteral("lblSearch"));
    txtSearch = controlWidget<QLineEdit>(QStringLiteral("txtSearch"));
    fraOptions = controlWidget<QGroupBox>(QStringLiteral("fraOptions"));
    chkMatch = controlWidget<QCheckBox>(QStringLiteral("chkMatch"));
    chkWholeWords = controlWidget<QCheckBox>(QStringLiteral("chkWholeWords"));
    chkHTML = controlWidget<QCheckBox>(QStringLiteral("chkHTML"));
    chkSearchTitle = controlWidget<QCheckBox>(QStringLiteral("chkSearchTitle"));
    chkSearchHeader = controlWidget<QCheckBox>(QStringLiteral("chkSearchHeader"));
    chkSearchBody = controlWidget<QCheckBox>(QStringLiteral("chkSearchBody"));
    lblShow = controlWidget<platform::Label>(QStringLiteral("lblShow"));
    cboShow = controlWidget<QComboBox>(QStringLiteral("cboShow"));
    // Typed text stays in the edit field; it never becomes a row.
    cboShow->setInsertPolicy(QComboBox::NoInsert);
    // toggled also fires when code changes the choice, which clicked does not. It fires for the
    // button going off as well, so only the one going on is acted on and a switch resizes the form
    // once.
    connect(optLocal, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optLocal_Click();
        }
    });
    connect(optInternet, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optInternet_Click();
        }
    });
    // Load comes last because Form_Load uses the control pointers fetched above.
    Load();
}

void frmQuarn2011WebHelpSearch::Form_Load()
{
    // Closing the dialog without Search leaves this false.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    // Captions are fitted first, since the label's position below depends on its final width.
    FitWideCaptions();

    Control show(lblShow);
    const Control combo(cboShow);
    const float comboLeft = combo.Left().value_or(0);
    const float comboTop = combo.Top().value_or(0);
    const float comboHeight = combo.Height().value_or(0);
    const float width = show.Width().value_or(0);
    // The label ends one form margin left of the combo box and is centred on its height: with the
    // designed sizes its top is 1200 + (288 - 192) / 2 = 1248.
    show.setLeft(comboLeft - width - Quarn2011WebHelpHelperSubs::FormMarginX());
    show.setTop(comboTop + (comboHeight - show.Height().value_or(0)) / 2);

    // Clearing first keeps a repeated load from doubling the rows.
    cboShow->clear();
    for (const ShowRow& row : kShowRows) {
        cboShow->addItem(QString::fromLatin1(row.caption));
    }
    StandardLayout(cmdOK, fraOptions);
}

void frmQuarn2011WebHelpSearch::FitWideCaptions()
{
    // The two location choices share a row: a wider first caption pushes
    // the second along before the frames make room.
    Control local(optLocal);
    Control internet(optInternet);
    const float localWidth = local.Width().value_or(0);
    // How much the caption outgrows its button. A hint of 2100 twips against the designed 1932
    // gives 168, which moves optInternet from 2280 to 2448; a negative result changes nothing.
    const float grown =
        float(platform::Metrics::pixelsToTwipsX(optLocal->sizeHint().width())) - localWidth;
    if (grown > 0) {
        local.setWidth(localWidth + grown);
        internet.setLeft(internet.Left().value_or(0) + grown);
    }
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);

    // The stacked frames keep one width, the buttons their designed gap to
    // the right of it.
    QGroupBox* const frames[] = {fraWhere, fraSearch, fraOptions};
    float widest = 0;
    for (QGroupBox* frame : frames) {
        widest = std::max(widest, Control(frame).Width().value_or(0));
    }
    for (QGroupBox* frame : frames) {
        Control(frame).setWidth(widest);
    }
    // At the designed width this is 120 + 4212 + 228 = 4560; frames widened to 4500 move both
    // buttons to 4848.
    const float buttonsLeft = Control(fraWhere).Left().value_or(0) + widest + kButtonGap;
    Control(cmdOK).setLeft(buttonsLeft);
    Control(cmdCancel).setLeft(buttonsLeft);
}

void frmQuarn2011WebHelpSearch::SetFormSize()
{
    // With neither button checked the form takes the local layout.
    if (optInternet->isChecked()) {
        fraOptions->hide();
        FitHeightTo(fraSearch);
        const float phraseBottom = bottomOf(fraSearch);
        // The button only ever moves up here, until its bottom edge meets the frame's. With the
        // frame ending at 960 + 972 = 1932, a button 492 high goes to 1440.
        if (bottomOf(cmdCancel) > phraseBottom) {
            Control cancel(cmdCancel);
            cancel.setTop(phraseBottom - cancel.Height().value_or(0));
        }
    } else {
        fraOptions->show();
        FitHeightTo(fraOptions);
    }
}

void frmQuarn2011WebHelpSearch::optLocal_Click()
{
    SetFormSize();
}

void frmQuarn2011WebHelpSearch::optInternet_Click()
{
    SetFormSize();
}

void frmQuarn2011WebHelpSearch::cmdOK_Click()
{
    // The options are copied even when the Internet is chosen and their frame is hidden, so
    // ReturnRemote tells whether they apply.
    ReturnSearch = txtSearch->text();
    ReturnMatch = chkMatch->isChecked();
    ReturnWholeWords = chkWholeWords->isChecked();
    ReturnRemoveHTML = chkHTML->isChecked();
    ReturnSearchTitle = chkSearchTitle->isChecked();
    ReturnSearchHeader = chkSearchHeader->isChecked();
    ReturnSearchBody = chkSearchBody->isChecked();
    // A text typed into the edit field chooses no row, unless it is a row's.
    const int row = cboShow->findText(cboShow->currentText(), Qt::MatchExactly);
    // "First 25" is row 2 and gives 25; a typed "First 30" or an empty field finds no row and
    // gives 0, the same as "All".
    ReturnLines = row >= 0 && row < int(std::size(kShowRows)) ? kShowRows[row].lines : 0;
    ReturnRemote = optInternet->isChecked();
    ReturnValue = true;
    close();
}

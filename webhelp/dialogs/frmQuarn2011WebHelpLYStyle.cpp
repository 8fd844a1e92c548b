/*
 * Collects CSS margin, padding, size, float and border values in a form of two columns. The
 * constructor creates the controls from a table and fetches them by name; loading the form then
 * measures the note width, places each row, fills the drop-down boxes with presets and lays out
 * the whole. The border colour differs from the rest: it is a plain text box with a button that
 * opens a choice and a swatch beneath it. OK copies all ten texts to the return fields before
 * ReturnValue becomes true.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpLYStyle.h"

#include "webhelp/dialogs/CSSValuePresets.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::Control;
using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

constexpr const char kFrame[] = "fraSetup";
// The right column is the left one moved by 3480: 1800 + 3480 = 5280 for the boxes and 120 + 3480
// = 3600 for the notes. The labels of the right column start at kRightNotes too. Moving a column
// means changing both of its values by the same amount.
constexpr qint32 kLeftBoxes = 1800;
constexpr qint32 kRightBoxes = 5280;
constexpr qint32 kLeftNotes = 120;
constexpr qint32 kRightNotes = 3600;

// Width and height are left at 0; the row's final placing is done at load.
constexpr platform::ControlRow labelRow(const char* name, const char* caption, qint32 left,
                                        qint32 top)
{
    return {ControlKind::Label, name, caption, left, top, 0, 0, -1, "", kFrame};
}
// The width of 1692 makes the right column end at 5280 + 1692 = 6972, which leaves 120 to the
// frame's edge at 7092.
constexpr platform::ControlRow comboRow(const char* name, qint32 left, qint32 top, qint16 tabIndex)
{
    return {ControlKind::ComboBox, name, "", left, top, 1692, 288, tabIndex, "", kFrame};
}
// Its width is set at load; its height follows its wrapped text.
constexpr platform::ControlRow noteRow(const char* name, const char* caption, qint32 left,
                                       qint32 top)
{
    return {ControlKind::Label,
            name,
            caption,
            left,
            top,
            3372,
            0,
            -1,
            "",
            kFrame,
            platform::WordWrap | platform::AutoSize};
}

// The colour row shares its width between text box and button: the button starts at 5280 + 1332 -
// 12 = 6600, overlapping the box by 12, and ends at 6600 + 372 = 6972, flush with the drop-down
// boxes above. The border-width note has the longest text, so border-style follows it at 2640,
// while height follows the padding note at 2400. Tab indexes run down the left column first, then
// down the right.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, kFrame, "Margins, Borders, Padding, Height and Width", 120, 120, 7092,
     3852},
    {ControlKind::Label, "lblSetup",
     "Enter or Select the Margins, Borders, Padding and other Layout settings that are required.",
     120, 360, 6852, 384, -1, "", kFrame, platform::WordWrap},
    labelRow("lblMargin", "margin:", 120, 720),
    comboRow("cboMargin", kLeftBoxes, 720, 0),
    noteRow("lblMargins", "margin-top, margin-right, margin-bottom, margin-left can also be set.",
            kLeftNotes, 1080),
    labelRow("lblPadding", "padding:", 120, 1560),
    comboRow("cboPadding", kLeftBoxes, 1560, 1),
    noteRow("lblPaddings",
            "padding-top, padding-right, padding-bottom, padding-left can also be set.", kLeftNotes,
            1920),
    labelRow("lblHeight", "height:", 120, 2400),
    comboRow("cboHeight", kLeftBoxes, 2400, 2),
    labelRow("lblWidth", "width:", 120, 2760),
    comboRow("cboWidth", kLeftBoxes, 2760, 3),
    labelRow("lblFloat", "float:", 120, 3120),
    comboRow("cboFloat", kLeftBoxes, 3120, 4),
    labelRow("lblClear", "clear:", 120, 3480),
    comboRow("cboClear", kLeftBoxes, 3480, 5),
    labelRow("lblBorder", "border:", kRightNotes, 720),
    comboRow("cboBorder", kRightBoxes, 720, 6),
    noteRow("lblBorders", "border-top, border-right, border-bottom, border-left can also be set.",
            kRightNotes, 1080),
    labelRow("lblBorderWidth", "border-width:", kRightNotes, 1560),
    comboRow("cboBorderWidth", kRightBoxes, 1560, 7),
    noteRow("lblBorderWidths",
            "border-top-width, border-right-width, border-bottom-width, border-left-width can "
            "also be set.",
            kRightNotes, 1920),
    labelRow("lblBorderStyle", "border-style:", kRightNotes, 2640),
    comboRow("cboBorderStyle", kRightBoxes, 2640, 8),
    labelRow("lblColour", "border-color:", kRightNotes, 3000),
    {ControlKind::TextBox, "txtColour", "", kRightBoxes, 3000, 1332, 288, 9, "", kFrame},
    {ControlKind::CommandButton, "cmdColour", "...", kRightBoxes + 1332 - 12, 3000, 372, 252, -1,
     "Choose a new border colour.", kFrame},
    {ControlKind::PictureBox, "picColour", "", kRightBoxes, 3360, 1332, 90, -1, "", kFrame,
     platform::Border},
    DialogProtocol::OKButtonRow(7440,
                                "Choose the margins, borders, padding, width and height rules."),
    DialogProtocol::CancelButtonRow(7440),
    {ControlKind::CommandButton, "cmdClear", "Clear", 7440, 1680, 972, 252},
};

} // namespace

frmQuarn2011WebHelpLYStyle::frmQuarn2011WebHelpLYStyle(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpLYStyle", "Margins, Borders, Padding, Height and Width",
                     owner)
{
    // The controls have to exist before the lookups by name below; each name must match its row in
    // the table.
    createDialogControls(kControls);
    const auto label = [this](const char* name) {
        return controlWidget<platform::Label>(QString::fromLatin1(name));
    };
    const auto combo = [this](const char* name) {
        return controlWidget<QComboBox>(QString::fromLatin1(name));
    };
    fraSetup = controlWidget<QGroupBox>(QString::fromLatin1(kFrame));
    lblSetup = label("lblSetup");
    lblMargin = label("lblMargin");
    cboMargin = combo("cboMargin");
    lblMargins = label("lblMargins");
    lblPadding = label("lblPadding");
    cboPadding = combo("cboPadding");
    lblPaddings = label("lblPaddings");
    lblHeight = label("lblHeight");
    cboHeight = combo("cboHeight");
    lblWidth = label("lblWidth");
    cboWidth = combo("cboWidth");
    lblFloat = label("lblFloat");
    cboFloat = combo("cboFloat");
    lblClear = label("lblClear");
    cboClear = combo("cboClear");
    lblBorder = label("lblBorder");
    cboBorder = combo("cboBorder");
    lblBorders = label("lblBorders");
    lblBorderWidth = label("lblBorderWidth");
    cboBorderWidth = combo("cboBorderWidth");
    lblBorderWidths = label("lblBorderWidths");
    lblBorderStyle = label("lblBorderStyle");
    cboBorderStyle = combo("cboBorderStyle");
    lblColour = label("lblColour");
    txtColour = controlWidget<QLineEdit>(QStringLiteral("txtColour"));
    cmdColour = controlWidget<QPushButton>(QStringLiteral("cmdColour"));
    picColour = controlWidget<platform::PictureBox>(QStringLiteral("picColour"));
    cmdClear = controlWidget<QPushButton>(QStringLiteral("cmdClear"));
    // The lambda supplies the dialog, the button and the text box, which the clicked signal does
    // not carry. With this as context the connection ends together with the dialog.
    connect(cmdColour, &QPushButton::clicked, this,
            [this] { DialogSubs::ColourButtonChoose(*this, cmdColour, txtColour); });
    connect(cmdClear, &QPushButton::clicked, this, &frmQuarn2011WebHelpLYStyle::cmdClear_Click);
    Load();
}

void frmQuarn2011WebHelpLYStyle::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    DialogSubs::InstructionFit(lblSetup);
    // The notes reach from the margin label's designed left edge to the right
    // edge of its box.
    const Control margin(cboMargin);
    // With the designed values this is 1800 + 1692 - 120 = 3372, the width given in noteRow. It is
    // read before the place calls below, which may move the label. The right column gives the same
    // result, 5280 + 1692 - 3600, so one width serves all four notes.
    const float noteWidth = margin.Left().value_or(0) + margin.Width().value_or(0) -
                            Control(lblMargin).Left().value_or(0);
    // Handles one label and its drop-down box: places the pair, then fills the box with its
    // presets. The null argument stands where the colour row passes its button.
    const auto place = [this](platform::Label* label, QComboBox* box) {
        DialogSubs::BoxRowPlace(label, box, nullptr);
        CSSValuePresetsFill(*this, box);
    };
    place(lblMargin, cboMargin);
    place(lblPadding, cboPadding);
    place(lblHeight, cboHeight);
    place(lblWidth, cboWidth);
    place(lblFloat, cboFloat);
    place(lblClear, cboClear);
    place(lblBorder, cboBorder);
    // The width has to be set before the refresh, because the height depends on where the text
    // wraps. A narrower note needs more lines and so becomes taller.
    for (platform::Label* note : {lblMargins, lblPaddings, lblBorders, lblBorderWidths}) {
        Control(note).setWidth(noteWidth);
        note->refreshAutoSize();
    }
    place(lblBorderWidth, cboBorderWidth);
    place(lblBorderStyle, cboBorderStyle);
    // This row has a text box without presets and a button, so it cannot go through place. The
    // swatch takes its position from the text box and is therefore placed after it.
    DialogSubs::BoxRowPlace(lblColour, txtColour, cmdColour);
    DialogSubs::ColourSwatchPlace(picColour, txtColour);
    // Comes last, when the frame's contents have their final places and sizes.
    StandardLayout(cmdOK, fraSetup);
}

void frmQuarn2011WebHelpLYStyle::cmdClear_Click()
{
    cboMargin->setFocus();
    // Only the edit fields are emptied, so the presets can still be chosen. The colour is a line
    // edit and is cleared separately below.
    for (QComboBox* box : {cboMargin, cboPadding, cboHeight, cboWidth, cboFloat, cboClear,
                           cboBorder, cboBorderWidth, cboBorderStyle}) {
        box->setEditText(QString());
    }
    txtColour->clear();
}

void frmQuarn2011WebHelpLYStyle::cmdOK_Click()
{
    // The texts are passed on as they stand, typed or chosen, without a check of their CSS syntax.
    // A new property has to be added here, in cmdClear_Click and in Form_Load.
    ReturnStyleBorder = cboBorder->currentText();
    ReturnStyleBorderColour = txtColour->text();
    ReturnStyleBorderStyle = cboBorderStyle->currentText();
    ReturnStyleBorderWidth = cboBorderWidth->currentText();
    ReturnStyleClear = cboClear->currentText();
    ReturnStyleFloat = cboFloat->currentText();
    ReturnStyleHeight = cboHeight->currentText();
    ReturnStyleMargin = cboMargin->currentText();
    ReturnStylePadding = cboPadding->currentText();
    ReturnStyleWidth = cboWidth->currentText();
    // The caller takes this flag as the sign of OK, so it is set only after all the texts have
    // been copied.
    ReturnValue = true;
    close();
}

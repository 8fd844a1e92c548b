/*
 * Collects seven CSS positioning values in a modal form of label and drop-down rows. A table
 * describes the controls, the constructor creates them and fetches them by name, and loading the
 * form lines up the rows and fills each box with presets. All of this happens during construction,
 * so the caller sets the starting texts afterwards. OK copies the box texts to the return fields,
 * which the caller reads once ReturnValue is true.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpLAStyle.h"

#include "webhelp/dialogs/CSSValuePresets.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

constexpr const char kFrame[] = "fraSetup";

// Width and height are 0 here; BoxRowPlace handles the label together with its box at load.
constexpr platform::ControlRow labelRow(const char* name, const char* caption, qint32 top)
{
    return {ControlKind::Label, name, caption, 120, top, 0, 0, -1, "", kFrame};
}
constexpr platform::ControlRow comboRow(const char* name, qint32 top, qint16 tabIndex)
{
    return {ControlKind::ComboBox, name, "", 1800, top, 1692, 288, tabIndex, "", kFrame};
}

// The rows are 360 apart, from 960 for position to 960 + 6 * 360 = 3120 for visibility, whose box
// ends at 3408 inside the frame's height of 3492. A further row needs a taller frame. The tab
// indexes 0 to 6 follow the same order from top to bottom.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, kFrame, "Layers and Positioning", 120, 120, 3612, 3492},
    {ControlKind::Label, "lblSetup",
     "Enter or Select the Layer and Positioning settings that are required.", 120, 360, 3348, 384,
     -1, "", kFrame, platform::WordWrap},
    labelRow("lblPosition", "position:", 960),
    comboRow("cboPosition", 960, 0),
    labelRow("lblLeft", "left:", 1320),
    comboRow("cboLeft", 1320, 1),
    labelRow("lblTop", "top:", 1680),
    comboRow("cboTop", 1680, 2),
    labelRow("lblHeight", "height:", 2040),
    comboRow("cboHeight", 2040, 3),
    labelRow("lblWidth", "width:", 2400),
    comboRow("cboWidth", 2400, 4),
    labelRow("lblZIndex", "z-index:", 2760),
    comboRow("cboZIndex", 2760, 5),
    labelRow("lblVisibility", "visibility:", 3120),
    comboRow("cboVisibility", 3120, 6),
    DialogProtocol::OKButtonRow(3960, "Choose the layers and positioning rules."),
    DialogProtocol::CancelButtonRow(3960),
    {ControlKind::CommandButton, "cmdClear", "Clear", 3960, 1680, 972, 252},
};

} // namespace

frmQuarn2011WebHelpLAStyle::frmQuarn2011WebHelpLAStyle(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpLAStyle", "Layers and Positioning", owner)
{
    createDialogControls(kControls);
    const auto label = [this](const char* name) {
        return controlWidget<platform::Label>(QString::fromLatin1(name));
    };
    const auto combo = [this](const char* name) {
        return controlWidget<QComboBox>(QString::fromLatin1(name));
    };
    fraSetup = controlWidget<QGroupBox>(QString::fromLatin1(kFrame));
    lblSetup = label("lblSetup");
    lblPosition = label("lblPosition");
    cboPosition = combo("cboPosition");
    lblLeft = label("lblLeft");
    cboLeft = combo("cboLeft");
    lblTop = label("lblTop");
    cboTop = combo("cboTop");
    lblHeight = label("lblHeight");
    cboHeight = combo("cboHeight");
    lblWidth = label("lblWidth");
    cboWidth = combo("cboWidth");
    lblZIndex = label("lblZIndex");
    cboZIndex = combo("cboZIndex");
    lblVisibility = label("lblVisibility");
    cboVisibility = combo("cboVisibility");
    cmdClear = controlWidget<QPushButton>(QStringLiteral("cmdClear"));
    connect(cmdClear, &QPushButton::clicked, this, &frmQuarn2011WebHelpLAStyle::cmdClear_Click);
    // Must stay last: Form_Load uses the labels and boxes fetched above, which are null until
    // then.
    Load();
}

void frmQuarn2011WebHelpLAStyle::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    DialogSubs::InstructionFit(lblSetup);
    const std::pair<platform::Label*, QComboBox*> rows[] = {
        {lblPosition, cboPosition},    {lblLeft, cboLeft},   {lblTop, cboTop},
        {lblHeight, cboHeight},        {lblWidth, cboWidth}, {lblZIndex, cboZIndex},
        {lblVisibility, cboVisibility}};
    // A new property needs its pair in this list, or its box gets neither its place nor its
    // presets; cmdClear_Click and cmdOK_Click name the boxes separately.
    for (const auto& [label, box] : rows) {
        DialogSubs::BoxRowPlace(label, box, nullptr);
        CSSValuePresetsFill(*this, box);
    }
    StandardLayout(cmdOK, fraSetup);
}

void frmQuarn2011WebHelpLAStyle::cmdClear_Click()
{
    cboHeight->setFocus();
    for (QComboBox* box :
         {cboPosition, cboLeft, cboTop, cboHeight, cboWidth, cboZIndex, cboVisibility}) {
        // Empties only the edit field; the presets stay in the drop-down list.
        box->setEditText(QString());
    }
}

void frmQuarn2011WebHelpLAStyle::cmdOK_Click()
{
    // An editable box returns its edit text, so a value that is not among the presets comes back
    // as well. Nothing is checked or trimmed here.
    ReturnStyleHeight = cboHeight->currentText();
    ReturnStyleLeft = cboLeft->currentText();
    ReturnStylePosition = cboPosition->currentText();
    ReturnStyleTop = cboTop->currentText();
    ReturnStyleVisibility = cboVisibility->currentText();
    ReturnStyleWidth = cboWidth->currentText();
    ReturnStyleZIndex = cboZIndex->currentText();
    // Set after the texts and before closing, so a caller that sees true finds all seven filled
    // in.
    ReturnValue = true;
    close();
}

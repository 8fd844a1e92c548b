/*
 * Collects a text colour and the background settings of a CSS style in one dialog. The constructor
 * creates the controls from a table, looks them up by name and wires the buttons; loading then
 * places the rows and fills the choice boxes with presets. Colours and the image can be typed or
 * picked through a "..." button that works on the box beside it, so the boxes hold the state that
 * counts. OK copies their texts to the return members, while Clear empties them and leaves the
 * dialog open.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpBGStyle.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/CSSValuePresets.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::Control;
using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;
namespace Helper = Quarn2011WebHelpHelperSubs;

// Serves as the frame's own name, as the parent of the controls inside it and for the lookup, so
// the three cannot differ.
constexpr const char kFrame[] = "fraSetup";
// The box column stands 360 twips right of its design, so that the long
// labels fit the wider fonts of the desktop.
constexpr qint32 kBoxes = 2280;
// Shared by the colour boxes and their swatches, so that each swatch is designed as wide as its
// box.
constexpr qint32 kColourWidth = 1332;
// A "..." button overlaps its box's right edge by 12 twips.
constexpr qint32 kColourButton = kBoxes + kColourWidth - 12;

// Pairs of a shown name and its patterns, separated by "|"; within a pair, ";" joins several
// patterns, as for *.jpeg and *.jpg.
constexpr const char kImageFilter[] = "Gif Files (*.gif)|*.gif|Jpeg Files (*.jpeg)|*.jpeg; *.jpg|"
                                      "BitMap Files (*.bmp)|*.bmp|AllFiles|*.*";

constexpr platform::ControlRow labelRow(const char* name, const char* caption, qint32 top)
{
    return {ControlKind::Label, name, caption, 120, top, 0, 0, -1, "", kFrame};
}
// The width lines these boxes up with the right edge of the colour buttons: 2280 + 1692 = 3972,
// and the buttons start at 2280 + 1332 - 12 = 3600 and are 372 wide.
constexpr platform::ControlRow comboRow(const char* name, qint32 top, qint16 tabIndex)
{
    return {ControlKind::ComboBox, name, "", kBoxes, top, 1692, 288, tabIndex, "", kFrame};
}

// Tab indexes 0 to 5 follow the boxes down the frame, while the "..." buttons have -1. The buttons
// outside stand at 4560, which is 228 beyond the frame's end at 120 + 4212 = 4332.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, kFrame, "Colours and Backgrounds etc.", 120, 120, 4212, 3732},
    {ControlKind::Label, "lblSetup",
     "Enter or Select the Colours, Backgrounds and other associated settings that are required.",
     120, 360, 3972, 384, -1, "", kFrame, platform::WordWrap},
    labelRow("lblColour", "color:", 960),
    {ControlKind::TextBox, "txtColour", "", kBoxes, 960, kColourWidth, 288, 0, "", kFrame},
    {ControlKind::CommandButton, "cmdColour", "...", kColourButton, 960, 372, 252, -1,
     "Choose a new colour.", kFrame},
    {ControlKind::PictureBox, "picColour", "", kBoxes, 1320, kColourWidth, 90, -1, "", kFrame,
     platform::Border},
    labelRow("lblBackground", "background-color:", 1560),
    {ControlKind::TextBox, "txtBackground", "", kBoxes, 1560, kColourWidth, 288, 1, "", kFrame},
    {ControlKind::CommandButton, "cmdBackground", "...", kColourButton, 1560, 372, 252, -1,
     "Choose a new background colour.", kFrame},
    {ControlKind::PictureBox, "picBackground", "", kBoxes, 1920, kColourWidth, 90, -1, "", kFrame,
     platform::Border},
    {ControlKind::Label, "lblImage", "background-image:", 120, 2040, 0, 0, -1, "", kFrame,
     platform::AutoSize},
    {ControlKind::TextBox, "txtImage", "", 120, 2280, 3492, 288, 2, "", kFrame},
    {ControlKind::CommandButton, "cmdImage", "...", 3720, 2280, 372, 252, -1, "Choose a new image.",
     kFrame},
    labelRow("lblRepeat", "background-repeat:", 2640),
    comboRow("cboRepeat", 2640, 3),
    labelRow("lblAttach", "background-attachm't:", 3000),
    comboRow("cboAttach", 3000, 4),
    labelRow("lblPosition", "background-position:", 3360),
    comboRow("cboPosition", 3360, 5),
    DialogProtocol::OKButtonRow(4560, "Choose the colours and backgrounds rules."),
    DialogProtocol::CancelButtonRow(4560),
    {ControlKind::CommandButton, "cmdClear", "Clear", 4560, 1680, 972, 252},
};

} // namespace

frmQuarn2011WebHelpBGStyle::frmQuarn2011WebHelpBGStyle(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpBGStyle", "Colours and Backgrounds etc.", owner)
{
    createDialogControls(kControls);
    // These helpers state the widget type once for each kind of control. A name passed to them
    // must be one from kControls.
    const auto label = [this](const char* name) {
        return controlWidget<platform::Label>(QString::fromLatin1(name));
    };
    const auto text = [this](const char* name) {
        return controlWidget<QLineEdit>(QString::fromLatin1(name));
    };
    const auto button = [this](const char* name) {
        return controlWidget<QPushButton>(QString::fromLatin1(name));
    };
    const auto picture = [this](const char* name) {
        return controlWidget<platform::PictureBox>(QString::fromLatin1(name));
    };
    const auto combo = [this](const char* name) {
        return controlWidget<QComboBox>(QString::fromLatin1(name));
    };
    fraSetup = controlWidget<QGroupBox>(QString::fromLatin1(kFrame));
    lblSetup = label("lblSetup");
    lblColour = label("lblColour");
    txtColour = text("txtColour");
    cmdColour = button("cmdColour");
    picColour = picture("picColour");
    lblBackground = label("lblBackground");
    txtBackground = text("txtBackground");
    cmdBackground = button("cmdBackground");
    picBackground = picture("picBackground");
    lblImage = label("lblImage");
    txtImage = text("txtImage");
    cmdImage = button("cmdImage");
    lblRepeat = label("lblRepeat");
    cboRepeat = combo("cboRepeat");
    lblAttach = label("lblAttach");
    cboAttach = combo("cboAttach");
    lblPosition = label("lblPosition");
    cboPosition = combo("cboPosition");
    cmdClear = button("cmdClear");
    // Both colour buttons share one helper and differ in the button and box they hand to it. The
    // lambdas read the pointers at the click, not here.
    connect(cmdColour, &QPushButton::clicked, this,
            [this] { DialogSubs::ColourButtonChoose(*this, cmdColour, txtColour); });
    connect(cmdBackground, &QPushButton::clicked, this,
            [this] { DialogSubs::ColourButtonChoose(*this, cmdBackground, txtBackground); });
    connect(cmdImage, &QPushButton::clicked, this, &frmQuarn2011WebHelpBGStyle::cmdImage_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmQuarn2011WebHelpBGStyle::cmdClear_Click);
    // Has to stay last, because Form_Load uses the pointers set above.
    Load();
}

void frmQuarn2011WebHelpBGStyle::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    DialogSubs::InstructionFit(lblSetup);
    DialogSubs::BoxRowPlace(lblColour, txtColour, cmdColour);
    // Follows the placing of its box, which it takes as its reference.
    DialogSubs::ColourSwatchPlace(picColour, txtColour);
    DialogSubs::BoxRowPlace(lblBackground, txtBackground, cmdBackground);
    DialogSubs::ColourSwatchPlace(picBackground, txtBackground);
    // The image box reaches its button; its label stays above it.
    Control image(txtImage);
    // With the positions in kControls this is 3720 - 120 = 3600 instead of the designed 3492, so
    // the box ends where the button starts.
    image.setWidth(Control(cmdImage).Left().value_or(0) - image.Left().value_or(0));
    DialogSubs::BoxRowPlace(nullptr, txtImage, cmdImage);
    for (const auto& [label, box] :
         {std::pair{lblRepeat, cboRepeat}, std::pair{lblAttach, cboAttach},
          std::pair{lblPosition, cboPosition}}) {
        DialogSubs::BoxRowPlace(label, box, nullptr);
        CSSValuePresetsFill(*this, box);
    }
    StandardLayout(cmdOK, fraSetup);
}

void frmQuarn2011WebHelpBGStyle::cmdImage_Click()
{
    txtImage->setFocus();
    qint32 top = 0;
    qint32 left = 0;
    // Fills top and left, which are then passed to the file dialog as its position.
    DialogSubs::PopupPosition(*this, cmdImage, false, top, left);
    const QString chosen = Helper::DialogFileOpen(
        Icon(), QString::fromLatin1(kImageFilter), top, left, DirectoryRun,
        platform::trimBlanks(txtImage->text()), QStringLiteral("Choose Image File"),
        DirectoryFragment, QString(), 1);
    // An empty result means that no file was chosen, and the old text stays. Otherwise the box
    // gets what FileName returns for the path, not the path itself.
    if (!chosen.isEmpty()) {
        txtImage->setText(Helper::FileName(chosen));
    }
}

void frmQuarn2011WebHelpBGStyle::cmdClear_Click()
{
    txtColour->setFocus();
    txtColour->clear();
    txtBackground->clear();
    txtImage->clear();
    for (QComboBox* box : {cboRepeat, cboAttach, cboPosition}) {
        // Empties the edit field but keeps the presets in the drop-down list; clear() would remove
        // them too. Qt ignores this call on a combo box that is not editable.
        box->setEditText(QString());
    }
}

void frmQuarn2011WebHelpBGStyle::cmdOK_Click()
{
    // The texts go out as they stand, neither trimmed nor checked, and an empty box gives an empty
    // string. They are stored before close(), so the results are complete when the dialog goes
    // away.
    ReturnStyleColour = txtColour->text();
    ReturnStyleBGAttach = cboAttach->currentText();
    ReturnStyleBGColour = txtBackground->text();
    ReturnStyleBGImage = txtImage->text();
    ReturnStyleBGPosition = cboPosition->currentText();
    ReturnStyleBGRepeat = cboRepeat->currentText();
    ReturnValue = true;
    close();
}

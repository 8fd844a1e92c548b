/*
 * Lets the user type or choose a font face, size and colour and returns the three texts. The face
 * and colour rows belong to the base class, while the size row and the View button are handled
 * here. Form_Load lines the rows up and then places View against the finished frame. The size
 * button opens a chooser beside itself and writes the choice into the box; View and OK both read
 * the boxes directly, so typed and chosen values are treated alike.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::Control;
using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;
namespace Helper = Quarn2011WebHelpHelperSubs;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraSetup", "Font Face, Size and Colour", 120, 120, 3852, 2292, -1,
     "Set the font face, size and colour to be used."},
    {ControlKind::Label, "lblSetup",
     "Enter or Select the Font Face, Size and Colour that are required.", 120, 360, 3612, 384, -1,
     "", "fraSetup", platform::WordWrap},
    {ControlKind::Label, "lblFont", "Face:", 120, 960, 0, 0, -1, "", "fraSetup"},
    {ControlKind::TextBox, "txtFont", "", 720, 960, 2652, 288, 0, "", "fraSetup"},
    {ControlKind::CommandButton, "cmdFont", "...", 3360, 960, 372, 252, -1,
     "Choose a new font face.", "fraSetup"},
    {ControlKind::CommandButton, "cmdArial", "Arial", 720, 1320, 732, 252, -1, "Set font to Arial.",
     "fraSetup"},
    {ControlKind::CommandButton, "cmdTimes", "Times", 1560, 1320, 852, 252, -1,
     "Set font to Times New Roman.", "fraSetup"},
    {ControlKind::CommandButton, "cmdGaramond", "Garamond", 2520, 1320, 1212, 252, -1,
     "Set font to Garamond.", "fraSetup"},
    {ControlKind::Label, "lblSize", "Size:", 120, 1680, 0, 0, -1, "", "fraSetup"},
    {ControlKind::TextBox, "txtSize", "", 720, 1680, 372, 288, 1, "", "fraSetup"},
    {ControlKind::CommandButton, "cmdSize", "...", 1080, 1680, 372, 252, -1,
     "Choose a new font size.", "fraSetup"},
    {ControlKind::Label, "lblColour", "Colour:", 1560, 1680, 0, 0, -1, "", "fraSetup"},
    {ControlKind::TextBox, "txtColour", "", 2520, 1680, 852, 288, 2, "", "fraSetup"},
    {ControlKind::CommandButton, "cmdColour", "...", 3360, 1680, 372, 252, -1,
     "Choose a new colour for the font.", "fraSetup"},
    {ControlKind::PictureBox, "picColour", "", 2520, 2040, 852, 90, -1, "", "fraSetup",
     platform::Border},
    DialogProtocol::OKButtonRow(4200, "Choose the font set."),
    DialogProtocol::CancelButtonRow(4200),
    {ControlKind::CommandButton, "cmdView", "View", 4200, 2160, 972, 240, -1,
     "View the resultant HTML."},
};

} // namespace

frmQuarn2011WebHelpFont::frmQuarn2011WebHelpFont(QWidget* owner)
    : FontFaceColourDialog("frmQuarn2011WebHelpFont", "Font Face, Size and Colour", owner)
{
    createDialogControls(kControls);
    // The base class binds the frame, face and colour controls that Form_Load uses, which is why
    // they are absent from the list below. It needs the widgets to exist already, so it follows
    // createDialogControls.
    bindFaceAndColourRows();
    lblSetup = controlWidget<platform::Label>(QStringLiteral("lblSetup"));
    lblFont = controlWidget<platform::Label>(QStringLiteral("lblFont"));
    lblSize = controlWidget<platform::Label>(QStringLiteral("lblSize"));
    txtSize = controlWidget<QLineEdit>(QStringLiteral("txtSize"));
    cmdSize = controlWidget<QPushButton>(QStringLiteral("cmdSize"));
    lblColour = controlWidget<platform::Label>(QStringLiteral("lblColour"));
    cmdView = controlWidget<QPushButton>(QStringLiteral("cmdView"));
    connect(cmdSize, &QPushButton::clicked, this, &frmQuarn2011WebHelpFont::cmdSize_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmQuarn2011WebHelpFont::cmdView_Click);
    Load();
}

void frmQuarn2011WebHelpFont::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    DialogSubs::InstructionFit(lblSetup);
    DialogSubs::BoxRowPlace(lblFont, txtFont, cmdFont);
    DialogSubs::BoxRowPlace(lblSize, txtSize, cmdSize);
    DialogSubs::BoxRowPlace(lblColour, txtColour, cmdColour);
    // The swatch is placed by the colour box, so this comes after the call that lays out that
    // box's row.
    DialogSubs::ColourSwatchPlace(picColour, txtColour);
    Quarn2011WebHelpSubs::TidyDialogButtons(*this);
    // View ends level with the frame's bottom edge, and the form just beyond it.
    const Control frame(fraSetup);
    Control view(cmdView);
    // With the table's numbers the frame ends at 120 + 2292 = 2412, so a button 240 high gets its
    // top at 2172 instead of the table's 2160. This runs after the other layout calls so that it
    // reads the frame as they leave it, and before the two fits, which size the form by the
    // button's final place.
    view.setTop(frame.Top().value_or(0) + frame.Height().value_or(0) - view.Height().value_or(0));
    FitWidthTo(cmdView);
    FitHeightTo(cmdView);
}

QString frmQuarn2011WebHelpFont::ChooseFontSize(const QString& Default, qint32 Top, qint32 Left)
{
    // The member pointer tells ChooseFrom which result field of the size dialog to hand back.
    return ChooseFrom(Default, Top, Left, &frmQuarn2011WebHelpFontSize::ReturnFontSize);
}

void frmQuarn2011WebHelpFont::cmdSize_Click()
{
    txtSize->setFocus();
    qint32 top = 0;
    qint32 left = 0;
    // The position is worked out from the button and passed on, so that the chooser opens next to
    // it.
    DialogSubs::PopupPosition(*this, cmdSize, true, top, left);
    const QString size = ChooseFontSize(txtSize->text(), top, left);
    // A cancel and the chooser's empty row both give an empty text, and both leave the box as it
    // was. To remove a size the user clears the box by hand.
    if (!size.isEmpty()) {
        txtSize->setText(size);
    }
}

void frmQuarn2011WebHelpFont::cmdView_Click()
{
    // The tag is built from the boxes as they stand, not from the Return fields, which are not
    // filled until OK. The dialog stays open.
    Helper::MessageInfo(ProgramName, Quarn2011WebHelpSubs::CreateFontStart(
                                         txtFont->text(), txtSize->text(), txtColour->text()));
}

void frmQuarn2011WebHelpFont::cmdOK_Click()
{
    // The texts are neither trimmed nor checked, so the caller must be ready for empty or unusual
    // values.
    ReturnFontFace = txtFont->text();
    ReturnFontSize = txtSize->text();
    ReturnFontColour = txtColour->text();
    ReturnValue = true;
    close();
}

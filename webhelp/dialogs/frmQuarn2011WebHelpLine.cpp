/*
 * Asks for the width, height and colour of a horizontal rule and turns them into an HR tag,
 * optionally wrapped in CENTER and P. The constructor builds the controls from one table, keeps
 * pointers to them and then calls Load; Form_Load does the layout. OK refuses no input: it trims
 * the texts, stores them with the finished HTML and the option letters, sets ReturnValue and
 * closes, so the caller finds the results in the members afterwards.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// The constructor looks the widgets up by the names in this table, so a name changed here must
// change there too. The button position 3240 is the frame's left edge 120 plus its width 2892 plus
// a gap of 228; a wider frame needs a larger number.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraFormat", "Height, Width and Colour", 120, 120, 2892, 2292},
    {ControlKind::Label, "lblHeight", "Height:", 120, 360, 0, 0, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtHeight", "", 840, 360, 852, 288, 0, "", "fraFormat"},
    {ControlKind::Label, "lblWidth", "Width:", 120, 720, 0, 0, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtWidth", "", 840, 720, 852, 288, 1, "", "fraFormat"},
    {ControlKind::Label, "lblColour", "Colour:", 120, 1080, 0, 0, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtColour", "", 840, 1080, 852, 288, 2, "", "fraFormat"},
    {ControlKind::CommandButton, "cmdColour", "...", 1680, 1080, 372, 252, -1,
     "Choose a new colour for the line.", "fraFormat"},
    {ControlKind::PictureBox, "picColour", "", 840, 1398, 852, 60, -1, "", "fraFormat"},
    {ControlKind::CheckBox, "chkPara", "Put <P>...</P> Around the Line", 120, 1680, 2652, 252, 3,
     "", "fraFormat"},
    {ControlKind::CheckBox, "chkCentre", "Centre the Line", 120, 1920, 2532, 252, 4, "",
     "fraFormat"},
    DialogProtocol::OKButtonRow(3240, "Create the HTML for the line."),
    DialogProtocol::CancelButtonRow(3240),
};

} // namespace

frmQuarn2011WebHelpLine::frmQuarn2011WebHelpLine(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpLine", "Line", owner)
{
    createDialogControls(kControls);
    fraFormat = controlWidget<QGroupBox>(QStringLiteral("fraFormat"));
    lblHeight = controlWidget<platform::Label>(QStringLiteral("lblHeight"));
    txtHeight = controlWidget<QLineEdit>(QStringLiteral("txtHeight"));
    lblWidth = controlWidget<platform::Label>(QStringLiteral("lblWidth"));
    txtWidth = controlWidget<QLineEdit>(QStringLiteral("txtWidth"));
    lblColour = controlWidget<platform::Label>(QStringLiteral("lblColour"));
    txtColour = controlWidget<QLineEdit>(QStringLiteral("txtColour"));
    cmdColour = controlWidget<QPushButton>(QStringLiteral("cmdColour"));
    picColour = controlWidget<platform::PictureBox>(QStringLiteral("picColour"));
    chkPara = controlWidget<QCheckBox>(QStringLiteral("chkPara"));
    chkCentre = controlWidget<QCheckBox>(QStringLiteral("chkCentre"));
    connect(cmdColour, &QPushButton::clicked, this, &frmQuarn2011WebHelpLine::cmdColour_Click);
    // Comes last because Form_Load works through the pointers fetched above.
    Load();
}

void frmQuarn2011WebHelpLine::Form_Load()
{
    // Cleared on loading, so that a dialog left without OK reports false.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Quarn2011WebHelpHelperSubs::AlignLabel(lblHeight, txtHeight);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblWidth, txtWidth);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblColour, txtColour);
    DialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraFormat);
    // The button is designed lower than the colour box (252 against 288) and takes the box's
    // height here, to stand level beside it.
    platform::Control(cmdColour).setHeight(platform::Control(txtColour).Height().value_or(0));
    DialogSubs::ColourSwatchPlace(picColour, txtColour);
}

void frmQuarn2011WebHelpLine::cmdColour_Click()
{
    DialogSubs::ColourButtonChoose(*this, cmdColour, txtColour);
}

void frmQuarn2011WebHelpLine::cmdOK_Click()
{
    ReturnLineColour = platform::trimBlanks(txtColour->text());
    ReturnLineHeight = platform::trimBlanks(txtHeight->text());
    ReturnLineWidth = platform::trimBlanks(txtWidth->text());
    ReturnLine = QStringLiteral("<HR");
    // The pairs refer to the members filled above and copy no text. Their order is the order of
    // the attributes in the tag; an empty value leaves its attribute out.
    const std::pair<const char*, const QString&> attributes[] = {
        {"WIDTH", ReturnLineWidth}, {"HEIGHT", ReturnLineHeight}, {"COLOR", ReturnLineColour}};
    for (const auto& [name, value] : attributes) {
        if (!value.isEmpty()) {
            ReturnLine += DialogSubs::AttributeText(QString::fromLatin1(name), value);
        }
    }
    ReturnLine += QLatin1Char('>');
    ReturnLineOptions.clear();
    // Centring comes before the paragraph, so P ends up outside CENTER and "C" before "P". With
    // three empty boxes and both options ticked the result is <P><CENTER><HR></CENTER></P> and the
    // letters are "CP".
    if (chkCentre->isChecked()) {
        ReturnLineOptions += QLatin1Char('C');
        ReturnLine = QStringLiteral("<CENTER>") + ReturnLine + QStringLiteral("</CENTER>");
    }
    if (chkPara->isChecked()) {
        ReturnLineOptions += QLatin1Char('P');
        ReturnLine = QStringLiteral("<P>") + ReturnLine + QStringLiteral("</P>");
    }
    ReturnValue = true;
    close();
}

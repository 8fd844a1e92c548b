/*
 * Lets the user type or pick the twelve CSS values of a style rule and hands them back as plain
 * texts. One table describes the controls; the constructor creates them, looks them up by name
 * into the members and then loads the form. Loading pairs labels with boxes by their position in
 * two parallel lists, fills the drop-down boxes with presets and settles the layout. The boxes
 * hold the working state until OK copies them into the Return fields, which the caller should read
 * only if ReturnValue is true.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpFontStyle.h"

#include "webhelp/dialogs/CSSValuePresets.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// Serves both as the frame's own name and as the container named by the rows inside it, so the two
// cannot drift apart.
constexpr const char kFrame[] = "fraSetup";

// A value row of a drop-down box: its label left of it at load.
constexpr platform::ControlRow labelRow(const char* name, const char* caption, qint32 top)
{
    return {ControlKind::Label, name, caption, 120, top, 0, 0, -1, "", kFrame};
}
// Rows are 360 twips apart and a box is 288 high, which leaves 72 between boxes. The right edge,
// 1920 + 1692 = 3612, matches that of the colour button, 3240 + 372.
constexpr platform::ControlRow comboRow(const char* name, qint32 top, qint16 tabIndex)
{
    return {ControlKind::ComboBox, name, "", 1920, top, 1692, 288, tabIndex, "", kFrame};
}

// The names here are the keys for the lookups in the constructor, so a renamed row needs the same
// change there; the compiler does not notice a mismatch. Tab indexes 0 to 11 belong to the twelve
// value boxes.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, kFrame, "Font Family, Size, Colour etc.", 120, 120, 4212, 5892},
    {ControlKind::Label, "lblSetup",
     "Enter or Select the Font Family, Size, Colour and other rules that are required.", 120, 360,
     3972, 384, -1, "", kFrame, platform::WordWrap},
    // The family row starts 240 twips right of its design, and Garamond is
    // narrower, so that the label fits the wider fonts of the desktop.
    labelRow("lblFont", "font-family:", 960),
    {ControlKind::TextBox, "txtFont", "", 1320, 960, 2412, 288, 0, "", kFrame},
    {ControlKind::CommandButton, "cmdFont", "...", 3720, 960, 372, 252, -1,
     "Choose a new font face.", kFrame},
    {ControlKind::CommandButton, "cmdArial", "Arial", 1320, 1320, 732, 252, -1,
     "Set font to Arial.", kFrame},
    {ControlKind::CommandButton, "cmdTimes", "Times", 2160, 1320, 852, 252, -1,
     "Set font to Times New Roman.", kFrame},
    {ControlKind::CommandButton, "cmdGaramond", "Garamond", 3120, 1320, 972, 252, -1,
     "Set font to Garamond.", kFrame},
    labelRow("lblSize", "font-size:", 1680),
    comboRow("cboSize", 1680, 1),
    labelRow("lblStyle", "font-style:", 2040),
    comboRow("cboStyle", 2040, 2),
    labelRow("lblWeight", "font-weight:", 2400),
    comboRow("cboWeight", 2400, 3),
    labelRow("lblDecoration", "text-decoration:", 2760),
    comboRow("cboDecoration", 2760, 4),
    labelRow("lblWordSpacing", "word-spacing:", 3120),
    comboRow("cboWordSpacing", 3120, 5),
    labelRow("lblLetterSpacing", "letter-spacing:", 3480),
    comboRow("cboLetterSpacing", 3480, 6),
    labelRow("lblLineHeight", "line-height:", 3840),
    comboRow("cboLineHeight", 3840, 7),
    labelRow("lblTextAlign", "text-align:", 4200),
    comboRow("cboTextAlign", 4200, 8),
    labelRow("lblVerticalAlign", "vertical-align:", 4560),
    comboRow("cboVerticalAlign", 4560, 9),
    // The text-indent row comes last in the tab order, after the colour.
    labelRow("lblTextIdent", "text-indent:", 4920),
    comboRow("cboTextIdent", 4920, 11),
    labelRow("lblColour", "color:", 5280),
    {ControlKind::TextBox, "txtColour", "", 1920, 5280, 1332, 288, 10, "", kFrame},
    {ControlKind::CommandButton, "cmdColour", "...", 3240, 5280, 372, 252, -1,
     "Choose a new colour for the font.", kFrame},
    {ControlKind::PictureBox, "picColour", "", 1920, 5640, 1332, 90, -1, "", kFrame,
     platform::Border},
    DialogProtocol::OKButtonRow(4560, "Choose the font rules."),
    DialogProtocol::CancelButtonRow(4560),
    {ControlKind::CommandButton, "cmdClear", "Clear", 4560, 1680, 972, 252},
};

} // namespace

frmQuarn2011WebHelpFontStyle::frmQuarn2011WebHelpFontStyle(QWidget* owner)
    : FontFaceColourDialog("frmQuarn2011WebHelpFontStyle", "Font Family, Size, Colour etc.", owner)
{
    createDialogControls(kControls);
    // The family and colour boxes, their buttons, the swatch and the frame are inherited members,
    // so this constructor assigns only the others. The controls must exist before any lookup by
    // name.
    bindFaceAndColourRows();
    const auto label = [this](const char* name) {
        return controlWidget<platform::Label>(QString::fromLatin1(name));
    };
    const auto combo = [this](const char* name) {
        return controlWidget<QComboBox>(QString::fromLatin1(name));
    };
    lblSetup = label("lblSetup");
    lblFont = label("lblFont");
    lblSize = label("lblSize");
    cboSize = combo("cboSize");
    lblStyle = label("lblStyle");
    cboStyle = combo("cboStyle");
    lblWeight = label("lblWeight");
    cboWeight = combo("cboWeight");
    lblDecoration = label("lblDecoration");
    cboDecoration = combo("cboDecoration");
    lblWordSpacing = label("lblWordSpacing");
    cboWordSpacing = combo("cboWordSpacing");
    lblLetterSpacing = label("lblLetterSpacing");
    cboLetterSpacing = combo("cboLetterSpacing");
    lblLineHeight = label("lblLineHeight");
    cboLineHeight = combo("cboLineHeight");
    lblTextAlign = label("lblTextAlign");
    cboTextAlign = combo("cboTextAlign");
    lblVerticalAlign = label("lblVerticalAlign");
    cboVerticalAlign = combo("cboVerticalAlign");
    lblTextIdent = label("lblTextIdent");
    cboTextIdent = combo("cboTextIdent");
    lblColour = label("lblColour");
    cmdClear = controlWidget<QPushButton>(QStringLiteral("cmdClear"));
    connect(cmdClear, &QPushButton::clicked, this, &frmQuarn2011WebHelpFontStyle::cmdClear_Click);
    // Comes last because Form_Load uses the member pointers set above.
    Load();
}

// The order is a contract with the label list in Form_Load, which is matched to this one by index.
QList<QComboBox*> frmQuarn2011WebHelpFontStyle::combos() const
{
    return {cboSize,          cboStyle,      cboWeight,    cboDecoration,    cboWordSpacing,
            cboLetterSpacing, cboLineHeight, cboTextAlign, cboVerticalAlign, cboTextIdent};
}

void frmQuarn2011WebHelpFontStyle::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    DialogSubs::InstructionFit(lblSetup);
    DialogSubs::BoxRowPlace(lblFont, txtFont, cmdFont);
    // Must have the same length and order as combos(). The loop counts the boxes, so a box added
    // without its label would read past the end of this list, and a swapped pair would put a label
    // beside the wrong box.
    const QList<platform::Label*> labels = {
        lblSize,          lblStyle,      lblWeight,    lblDecoration,    lblWordSpacing,
        lblLetterSpacing, lblLineHeight, lblTextAlign, lblVerticalAlign, lblTextIdent};
    const QList<QComboBox*> boxes = combos();
    for (qsizetype row = 0; row < boxes.size(); ++row) {
        // These rows have no button beside the box, hence the null pointer.
        DialogSubs::BoxRowPlace(labels[row], boxes[row], nullptr);
        CSSValuePresetsFill(*this, boxes[row]);
    }
    DialogSubs::BoxRowPlace(lblColour, txtColour, cmdColour);
    DialogSubs::ColourSwatchPlace(picColour, txtColour);
    StandardLayout(cmdOK, fraSetup);
}

// Empties the boxes but leaves the dialog open and the Return fields as they were; the cleared
// values reach the caller only through OK.
void frmQuarn2011WebHelpFontStyle::cmdClear_Click()
{
    txtFont->setFocus();
    txtFont->clear();
    for (QComboBox* box : combos()) {
        // Only the edit text is emptied. QComboBox::clear() would remove the preset items as well.
        box->setEditText(QString());
    }
    txtColour->clear();
}

// Copies the texts without trimming or checking them. For an editable box currentText() is the
// text in its edit field, so a typed value that is not among the presets comes back too.
void frmQuarn2011WebHelpFontStyle::cmdOK_Click()
{
    ReturnStyleFontFamily = txtFont->text();
    ReturnStyleFontSize = cboSize->currentText();
    ReturnStyleFontStyle = cboStyle->currentText();
    ReturnStyleFontWeight = cboWeight->currentText();
    ReturnStyleFontDecoration = cboDecoration->currentText();
    ReturnStyleWordSpacing = cboWordSpacing->currentText();
    ReturnStyleLetterSpacing = cboLetterSpacing->currentText();
    ReturnStyleLineHeight = cboLineHeight->currentText();
    ReturnStyleTextAlign = cboTextAlign->currentText();
    ReturnStyleVerticalAlign = cboVerticalAlign->currentText();
    ReturnStyleTextIdent = cboTextIdent->currentText();
    ReturnStyleColour = txtColour->text();
    // Set after the texts and before close(), so whoever sees true finds the fields filled.
    ReturnValue = true;
    close();
}

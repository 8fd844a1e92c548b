/*
 * Collects a find or replace request and hands it back without searching itself. The constructor
 * ties the three action buttons to one handler, each with its own mode letter, and Form_Load
 * resets the result and sets the arrow label midway between the two find boxes. The handler
 * refuses an empty find text and keeps the dialog open; otherwise it copies the boxes into the
 * Return fields, sets ReturnValue and closes.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpFind.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::Control;
using platform::ControlKind;

// NoFlags on the Cancel row replaces that helper's default flags, which keeps the button from
// answering Esc.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraFind", "Find", 120, 120, 4332, 1572},
    {ControlKind::Label, "lblFind", "Enter the Find and Optional 'Find To' Strings.", 120, 360, 0,
     0, -1, "", "fraFind", platform::AutoSize},
    {ControlKind::TextBox, "txtFind", "", 120, 600, 2532, 288, 0, "", "fraFind"},
    {ControlKind::Label, "lblTo", "-->", 2760, 600, 0, 0, -1, "", "fraFind", platform::AutoSize},
    {ControlKind::TextBox, "txtFindTo", "", 3000, 600, 1212, 288, 1, "", "fraFind"},
    {ControlKind::CheckBox, "chkCase", "Match Case", 120, 960, 1452, 252, 2, "", "fraFind"},
    {ControlKind::CheckBox, "chkWord", "Find Whole Words Only", 120, 1200, 2292, 252, 3, "",
     "fraFind"},
    {ControlKind::Frame, "fraReplace", "Replace", 120, 1800, 4332, 972},
    {ControlKind::Label, "lblReplace", "Enter the Replace String.", 120, 360, 0, 0, -1, "",
     "fraReplace", platform::AutoSize},
    {ControlKind::TextBox, "txtReplace", "", 120, 600, 4092, 288, 4, "", "fraReplace"},
    {ControlKind::CommandButton, "cmdFind", "Find", 4680, 240, 972, 492, -1,
     "Click to find the next string."},
    DialogProtocol::CancelButtonRow(4680, 960, platform::NoFlags),
    {ControlKind::CommandButton, "cmdReplace", "Replace", 4680, 1920, 972, 372, -1,
     "Click to the find the next string and replace it."},
    {ControlKind::CommandButton, "cmdReplaceAll", "Rep'e All", 4680, 2400, 972, 372, -1,
     "Click to replace all strings."},
};

} // namespace

frmQuarn2011WebHelpFind::frmQuarn2011WebHelpFind(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpFind", "Find and Replace", owner)
{
    createDialogControls(kControls);
    fraFind = controlWidget<QGroupBox>(QStringLiteral("fraFind"));
    lblFind = controlWidget<platform::Label>(QStringLiteral("lblFind"));
    txtFind = controlWidget<QLineEdit>(QStringLiteral("txtFind"));
    lblTo = controlWidget<platform::Label>(QStringLiteral("lblTo"));
    txtFindTo = controlWidget<QLineEdit>(QStringLiteral("txtFindTo"));
    chkCase = controlWidget<QCheckBox>(QStringLiteral("chkCase"));
    chkWord = controlWidget<QCheckBox>(QStringLiteral("chkWord"));
    fraReplace = controlWidget<QGroupBox>(QStringLiteral("fraReplace"));
    lblReplace = controlWidget<platform::Label>(QStringLiteral("lblReplace"));
    txtReplace = controlWidget<QLineEdit>(QStringLiteral("txtReplace"));
    cmdFind = controlWidget<QPushButton>(QStringLiteral("cmdFind"));
    cmdReplace = controlWidget<QPushButton>(QStringLiteral("cmdReplace"));
    cmdReplaceAll = controlWidget<QPushButton>(QStringLiteral("cmdReplaceAll"));
    const std::pair<QPushButton*, char> actions[] = {
        {cmdFind, 'F'}, {cmdReplace, 'R'}, {cmdReplaceAll, 'A'}};
    // The lambda takes its own copy of the letter, because the array and the loop's bindings are
    // gone by the time a button is clicked.
    for (const auto& [button, mode] : actions) {
        connect(button, &QPushButton::clicked, this,
                [this, mode = QLatin1Char(mode)] { cmdAction_Click(mode); });
    }
    Load();
}

void frmQuarn2011WebHelpFind::Form_Load()
{
    // The mode and the two check results are not reset here, so they have a meaning just when
    // ReturnValue is true.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    ReturnFind.clear();
    ReturnFindTo.clear();
    ReturnReplace.clear();
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblTo, txtFindTo, false);
    const Control find(txtFind);
    const float findRight = find.Left().value_or(0) + find.Width().value_or(0);
    const float gap = Control(txtFindTo).Left().value_or(0) - findRight;
    Control to(lblTo);
    // Half of the space left over in the gap goes on each side of the arrow. With the table's
    // numbers txtFind ends at 120 + 2532 = 2652 and txtFindTo starts at 3000, a gap of 348; an
    // arrow 200 wide would start at 2652 + 74 = 2726. Its real width is read from the control, as
    // the table gives 0 for an AutoSize label.
    to.setLeft(findRight + (gap - to.Width().value_or(0)) / 2);
    StandardLayout(cmdFind, fraReplace);
}

void frmQuarn2011WebHelpFind::cmdAction_Click(QChar Mode)
{
    // Focus moves first, so that after the error message the user is back in the box that needs a
    // text.
    txtFind->setFocus();
    // Blanks are a find text of their own: nothing is trimmed.
    if (txtFind->text().isEmpty()) {
        Quarn2011WebHelpHelperSubs::MessageError(ProgramName,
                                                 QStringLiteral("Must Enter a Find String."));
        return;
    }
    ReturnFind = txtFind->text();
    ReturnFindTo = txtFindTo->text();
    // An empty text here can mean a plain find or a replacement by nothing, so the caller must
    // tell them apart by ReturnFindMode.
    ReturnReplace = Mode == QLatin1Char('F') ? QString() : txtReplace->text();
    ReturnFindMode = Mode;
    ReturnFindCase = chkCase->isChecked();
    ReturnFindWords = chkWord->isChecked();
    ReturnValue = true;
    close();
}

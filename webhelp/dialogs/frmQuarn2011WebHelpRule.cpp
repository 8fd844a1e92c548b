#include "webhelp/dialogs/frmQuarn2011WebHelpRule.h"

#include "platform/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraName", "Add Style", 120, 120, 3132, 972},
    {ControlKind::Label, "lblName", "Enter the Name for the new Style.", 120, 360, 0, 0, -1, "",
     "fraName", platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 120, 600, 2892, 288, 0, "", "fraName"},
    DialogProtocol::OKButtonRow(3480, "Create the new style."),
    DialogProtocol::CancelButtonRow(3480, 840),
};

} // namespace

frmQuarn2011WebHelpRule::frmQuarn2011WebHelpRule(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpRule", "Add Style", owner)
{
    createDialogControls(kControls);
    fraName = controlWidget<QGroupBox>(QStringLiteral("fraName"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    Load();
}

void frmQuarn2011WebHelpRule::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraName);
}

void frmQuarn2011WebHelpRule::cmdOK_Click()
{
    txtName->setFocus();
    const QString name = platform::trimBlanks(txtName->text());
    if (name.isEmpty()) {
        Quarn2011WebHelpHelperSubs::MessageError(ProgramName,
                                                 QStringLiteral("Must Enter a new Style."));
        return;
    }
    ReturnReferenceName = name;
    ReturnReference = name + QStringLiteral(" \t{\r\n}\r\n\r\n");
    ReturnValue = true;
    close();
}

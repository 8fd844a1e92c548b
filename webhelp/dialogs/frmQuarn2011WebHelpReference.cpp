#include "webhelp/dialogs/frmQuarn2011WebHelpReference.h"

#include "platform/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraName", "Reference", 120, 120, 3132, 972},
    {ControlKind::Label, "lblName", "Enter the Name for the Reference.", 120, 360, 0, 0, -1, "",
     "fraName", platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 120, 600, 2892, 288, 0, "", "fraName"},
    DialogProtocol::OKButtonRow(3480, "Create the HTML for the link."),
    DialogProtocol::CancelButtonRow(3480, 840),
};

} // namespace

frmQuarn2011WebHelpReference::frmQuarn2011WebHelpReference(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpReference", "Reference", owner)
{
    createDialogControls(kControls);
    fraName = controlWidget<QGroupBox>(QStringLiteral("fraName"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    Load();
}

void frmQuarn2011WebHelpReference::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraName);
}

void frmQuarn2011WebHelpReference::cmdOK_Click()
{
    txtName->setFocus();
    const QString name = platform::trimBlanks(txtName->text());
    if (name.isEmpty()) {
        Quarn2011WebHelpHelperSubs::MessageError(ProgramName,
                                                 QStringLiteral("Must Enter a Reference."));
        return;
    }
    ReturnReferenceName = name;
    ReturnReference = Quarn2011WebHelpHTML::CreateAnchor(name);
    ReturnValue = true;
    close();
}

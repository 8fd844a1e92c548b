/*
 * Lets the user pick one entry of a list filled by the caller and returns the number stored with
 * it. The number travels as item data because sorting separates a row's position from it: the
 * first row may well carry number 3.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpParams.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraName", "Parameters", 120, 120, 3132, 2412},
    {ControlKind::Label, "lblName", "Choose the Parameter.", 120, 360, 0, 0, -1, "", "fraName",
     platform::AutoSize},
    {ControlKind::ListBox, "lisNames", "", 120, 600, 2892, 1692, 0, "", "fraName"},
    DialogProtocol::OKButtonRow(3480, "Click to choose the parameter."),
    DialogProtocol::CancelButtonRow(3480),
};

} // namespace

frmQuarn2011WebHelpParams::frmQuarn2011WebHelpParams(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpParams", "Choose Parameter Value", owner)
{
    createDialogControls(kControls);
    fraName = controlWidget<QGroupBox>(QStringLiteral("fraName"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    lisNames = controlWidget<QListWidget>(QStringLiteral("lisNames"));
    Load();
}

void frmQuarn2011WebHelpParams::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    StandardLayout(cmdOK, fraName);
}

void frmQuarn2011WebHelpParams::cmdOK_Click()
{
    // With no row selected ReturnParameter is left untouched, 0 from the start, and the dialog
    // still ends as OK. The caller must therefore expect 0 along with a true ReturnValue.
    const qint32 row = Quarn2011WebHelpDialogSubs::ListIndex(lisNames);
    if (row >= 0) {
        // Item data that cannot be read as a number gives 0, the same as no selection.
        ReturnParameter = lisNames->item(row)->data(Qt::UserRole).toInt();
    }
    ReturnValue = true;
    close();
}

/*
 * Asks for a style name through NameDialog and returns an empty style rule for it.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpRule.h"

namespace {

constexpr auto kControls =
    NameDialog::NameRows("Add Style", "Enter the Name for the new Style.", "Create the new style.");

} // namespace

frmQuarn2011WebHelpRule::frmQuarn2011WebHelpRule(QWidget* owner)
    : NameDialog("frmQuarn2011WebHelpRule", "Add Style", kControls, owner)
{
}

void frmQuarn2011WebHelpRule::cmdOK_Click()
{
    const QString name = TrimmedName(QStringLiteral("Must Enter a new Style."));
    // Without a name the dialog stays open and neither result changes.
    if (name.isEmpty()) {
        return;
    }
    ReturnReferenceName = name;
    // The braces stand on separate lines, ready for properties to be inserted between them; the
    // closing blank line separates the rule from the next.
    ReturnReference = name + QStringLiteral(" \t{\r\n}\r\n\r\n");
    ReturnValue = true;
    close();
}

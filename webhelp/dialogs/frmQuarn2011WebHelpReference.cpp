/*
 * Asks for a name and turns it into a named anchor; the box and its layout come from NameDialog,
 * and this class supplies the texts and the OK action.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpReference.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"

namespace {

constexpr auto kControls = NameDialog::NameRows("Reference", "Enter the Name for the Reference.",
                                                "Create the HTML for the link.");

} // namespace

frmQuarn2011WebHelpReference::frmQuarn2011WebHelpReference(QWidget* owner)
    : NameDialog("frmQuarn2011WebHelpReference", "Reference", kControls, owner)
{
}

void frmQuarn2011WebHelpReference::cmdOK_Click()
{
    // The text passed is the message for a missing name. An empty result means there is nothing to
    // build, so the dialog stays open and the results keep their values.
    const QString name = TrimmedName(QStringLiteral("Must Enter a Reference."));
    if (name.isEmpty()) {
        return;
    }
    ReturnReferenceName = name;
    ReturnReference = Quarn2011WebHelpHTML::CreateAnchor(name);
    ReturnValue = true;
    close();
}

/*
 * Builds a dialog that asks for one name, fits it to its captions when it loads, and gives derived
 * forms the trimmed name or reports that it is missing.
 */
#include "webhelp/dialogs/NameDialog.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

NameDialog::NameDialog(const char* name, const char* caption,
                       std::span<const platform::ControlRow> rows, QWidget* owner)
    : DialogProtocol(name, caption, owner)
{
    createDialogControls(rows);
    fraName = controlWidget<QGroupBox>(QStringLiteral("fraName"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    // Comes last because Form_Load lays out the frame and the controls fetched above.
    Load();
}

void NameDialog::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    FitToCaptions();
}

void NameDialog::FitToCaptions()
{
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraName);
}

QString NameDialog::TrimmedName(const QString& missing)
{
    // The focus moves before the message, so the user is back in the name box once the message is
    // closed.
    txtName->setFocus();
    const QString name = platform::trimBlanks(txtName->text());
    if (name.isEmpty()) {
        Quarn2011WebHelpHelperSubs::MessageError(ProgramName, missing);
    }
    return name;
}

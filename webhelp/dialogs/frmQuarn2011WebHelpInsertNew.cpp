#include "webhelp/dialogs/frmQuarn2011WebHelpInsertNew.h"

#include "platform/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

using platform::ControlKind;
namespace Helper = Quarn2011WebHelpHelperSubs;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraName", "New Insert", 120, 120, 3132, 972},
    {ControlKind::Label, "lblName", "Enter the Name for the Insert.", 120, 360, 0, 0, -1, "",
     "fraName", platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 120, 600, 2892, 288, 0, "", "fraName"},
    DialogProtocol::OKButtonRow(3480, "Click to accept the name."),
    DialogProtocol::CancelButtonRow(3480, 840),
};

// The name becomes a file name in the insert folder: it must not reach
// another folder or make a hidden file.
bool nameStaysInFolder(const QString& name)
{
    if (name.startsWith(QLatin1Char('.'))) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') ||
               c.category() == QChar::Other_Control;
    });
}

} // namespace

frmQuarn2011WebHelpInsertNew::frmQuarn2011WebHelpInsertNew(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpInsertNew", "New Insert", owner)
{
    createDialogControls(kControls);
    fraName = controlWidget<QGroupBox>(QStringLiteral("fraName"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    Load();
}

void frmQuarn2011WebHelpInsertNew::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraName);
}

void frmQuarn2011WebHelpInsertNew::cmdOK_Click()
{
    txtName->setFocus();
    const QString name = platform::trimBlanks(txtName->text());
    if (name.isEmpty()) {
        Helper::MessageError(ProgramName, QStringLiteral("Must Enter a Name."));
        return;
    }
    if (!nameStaysInFolder(name)) {
        Helper::MessageError(ProgramName,
                             QStringLiteral("Name must not hold \"/\", \"\\\" or control "
                                            "characters, nor begin with \".\"."));
        return;
    }
    if (ParentForm != nullptr) {
        const QListWidget* used = ParentForm->lisInsert;
        for (qint32 row = 0; row < used->count(); ++row) {
            if (platform::equalsNoCase(used->item(row)->text(), name)) {
                Helper::MessageError(ProgramName, QStringLiteral("Name has already been used."));
                return;
            }
        }
    }
    ReturnName = name;
    ReturnValue = true;
    close();
}

/*
 * Fills the Open URL dialog from a control table and hands the answer back through public fields.
 * Browse only changes the text box; OK copies the text into ReturnURL, sets ReturnValue and
 * closes, so a caller reads both fields once exec() has returned.
 */
#include "webhelp/browsing/frmQuarn2011WebHelpOpenURL.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ControlKind;
namespace Subs = Quarn2011WebHelpHelperSubs;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraURL", "Open URL", 120, 120, 4212, 1332},
    {ControlKind::Label, "lblURL", "Enter the Internet Address of the document to open.", 120, 360,
     3600, 192, -1, "", "fraURL"},
    {ControlKind::TextBox, "txtURL", "Text1", 120, 600, 3972, 288, 0, "", "fraURL"},
    {ControlKind::CommandButton, "cmdURL", "Browse...", 2640, 960, 1452, 240, 1, "", "fraURL"},
    DialogProtocol::OKButtonRow(4560, ""),
    DialogProtocol::CancelButtonRow(4560),
};

} // namespace

frmQuarn2011WebHelpOpenURL::frmQuarn2011WebHelpOpenURL(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpOpenURL", "Open URL", owner)
{
    // The lookups by name find only what this call has made, and Form_Load passes fraURL to
    // StandardLayout, so the pointers are filled before Load().
    createDialogControls(kControls);
    fraURL = controlWidget<QGroupBox>(QStringLiteral("fraURL"));
    lblURL = controlWidget<platform::Label>(QStringLiteral("lblURL"));
    txtURL = controlWidget<QLineEdit>(QStringLiteral("txtURL"));
    cmdURL = controlWidget<QPushButton>(QStringLiteral("cmdURL"));
    connect(cmdURL, &QPushButton::clicked, this, &frmQuarn2011WebHelpOpenURL::cmdURL_Click);
    Load();
}

void frmQuarn2011WebHelpOpenURL::Form_Load()
{
    // Cleared on loading, so a dialog left without OK reads as not answered.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraURL);
}

void frmQuarn2011WebHelpOpenURL::cmdURL_Click()
{
    txtURL->setFocus();
    // Moves the file dialog one title bar down and right, so this dialog's own caption stays
    // visible: with a caption of 300, a form at 1000, 2000 opens it at 1300, 2300.
    const qint32 caption = Subs::CaptionHeight();
    const QString path =
        Subs::DialogFileOpen(Icon(), Subs::DialogDefaultFilter(), Top() + caption, Left() + caption,
                             DirectoryRun, txtURL->text(), QString(), QString(), QString(), 1);
    if (!path.isEmpty()) {
        txtURL->setText(path);
    }
}

void frmQuarn2011WebHelpOpenURL::cmdOK_Click()
{
    ReturnURL = txtURL->text();
    ReturnValue = true;
    close();
}

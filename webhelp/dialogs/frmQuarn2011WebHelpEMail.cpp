/*
 * Builds the mailto dialog and turns its boxes into the HTML of a link. The constructor creates
 * the widgets from kControls, binds them by name and loads the form, which starts with an empty,
 * hidden history. AddEMail puts earlier address and name pairs into m_History and the list, and
 * selecting a row copies its pair back into the boxes. OK trims the boxes, assembles the anchor
 * around the styled text, wraps it in a script if asked, and leaves the results in the Return
 * fields for the caller.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpEMail.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// The names are the keys that the constructor looks up, so a row and its controlWidget call must
// change together. A row that names a frame is placed relative to it: lisPrevious starts at 360
// inside fraPrevious and ends at 360 + 2172 = 2532, within the frame's height of 2652.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraLink", "E-Mail Address, Name and Options", 120, 120, 4932, 2292},
    {ControlKind::Label, "lblLink", "Enter the E-Mail Address.", 120, 360, 0, 0, -1, "", "fraLink",
     platform::AutoSize},
    {ControlKind::TextBox, "txtEMail", "", 120, 600, 4692, 288, 0, "", "fraLink"},
    {ControlKind::Label, "lblName", "Enter the Name for the E-Mail Address if Different.", 120,
     1080, 0, 0, -1, "", "fraLink", platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 120, 1320, 4692, 288, 1, "", "fraLink"},
    {ControlKind::CheckBox, "chkBold", "Show the Name in Bold", 120, 1680, 2052, 252, 2, "",
     "fraLink"},
    {ControlKind::CheckBox, "chkItalic", "In Italic", 2760, 1680, 1212, 252, 3, "", "fraLink"},
    {ControlKind::CheckBox, "chkEncode", "Encode E-Mail Address Using Java Script", 120, 1920, 4692,
     252, 4, "", "fraLink"},
    {ControlKind::Frame, "fraPrevious", "Previous E-Mails", 120, 2520, 4932, 2652},
    {ControlKind::ListBox, "lisPrevious", "", 120, 360, 4692, 2172, 5, "", "fraPrevious"},
    DialogProtocol::OKButtonRow(5280, "Create the HTML for the link."),
    DialogProtocol::CancelButtonRow(5280),
};

} // namespace

frmQuarn2011WebHelpEMail::frmQuarn2011WebHelpEMail(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpEMail", "E-Mail Address", owner)
{
    createDialogControls(kControls);
    fraLink = controlWidget<QGroupBox>(QStringLiteral("fraLink"));
    lblLink = controlWidget<platform::Label>(QStringLiteral("lblLink"));
    txtEMail = controlWidget<QLineEdit>(QStringLiteral("txtEMail"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    chkBold = controlWidget<QCheckBox>(QStringLiteral("chkBold"));
    chkItalic = controlWidget<QCheckBox>(QStringLiteral("chkItalic"));
    chkEncode = controlWidget<QCheckBox>(QStringLiteral("chkEncode"));
    fraPrevious = controlWidget<QGroupBox>(QStringLiteral("fraPrevious"));
    lisPrevious = controlWidget<QListWidget>(QStringLiteral("lisPrevious"));
    connect(lisPrevious, &QListWidget::itemSelectionChanged, this,
            &frmQuarn2011WebHelpEMail::lisPrevious_Click);
    // Loading comes last because Form_Load works on the pointers bound above.
    Load();
}

void frmQuarn2011WebHelpEMail::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    // The history and the list are emptied in the same load, so that no row outlives its entry.
    m_History.Clear();
    DialogSubs::FitCaptions(*this);
    DialogHistory::FrameFit(fraLink, fraPrevious, lisPrevious);
    StandardLayout(cmdOK, fraLink);
    fraPrevious->setVisible(false);
    lisPrevious->clear();
}

void frmQuarn2011WebHelpEMail::AddEMail(const QString& Address, const QString& Name)
{
    m_History.Add(lisPrevious, {Address, Name});
}

void frmQuarn2011WebHelpEMail::lisPrevious_Click()
{
    // The signal also fires when a selection is removed, so there may be no entry; both boxes then
    // keep their text. Index 0 is the address and 1 the name, the order in which AddEMail stores
    // them.
    const std::optional<QStringList> entry = m_History.Click(lisPrevious, txtEMail);
    if (!entry) {
        return;
    }
    txtEMail->setText(entry->at(0));
    txtName->setText(entry->at(1));
}

void frmQuarn2011WebHelpEMail::cmdOK_Click()
{
    ReturnEMailAddress = platform::trimBlanks(txtEMail->text());
    ReturnEMailName = platform::trimBlanks(txtName->text());
    ReturnEMailOptions.clear();
    // The placeholder goes into the link target alone; ReturnEMailAddress stays empty, so the
    // caller can still tell that nothing was entered.
    const QString address =
        ReturnEMailAddress.isEmpty() ? QString::fromLatin1(PlaceholderAddress) : ReturnEMailAddress;
    ReturnEMail = QStringLiteral("<A HREF=\"mailto:") + address + QStringLiteral("\">");
    if (chkEncode->isChecked()) {
        ReturnEMailOptions += QLatin1Char('E');
    }
    const QString text = ReturnEMailName.isEmpty() ? ReturnEMailAddress : ReturnEMailName;
    ReturnEMail += DialogSubs::TextBoldItalic(text, chkBold->isChecked(), chkItalic->isChecked(),
                                              ReturnEMailOptions);
    ReturnEMail += QStringLiteral("</A>");
    // This has to follow the closing tag, since the script must write the whole anchor.
    if (chkEncode->isChecked()) {
        ReturnEMail = Quarn2011WebHelpHTML::CreateStringJavaScript(ReturnEMail);
    }
    ReturnValue = true;
    close();
}

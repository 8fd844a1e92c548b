/*
 * Collects the parts of a hyperlink and builds its A element, with an optional list of earlier
 * links to start from. Entries added through AddLink go into m_History together with the list box;
 * selecting a row copies its four texts back into the input boxes, where they can still be edited.
 * OK reads just the boxes and check boxes, never the list, so a chosen entry counts only through
 * what it put there. The history frame starts hidden, and the caller must show it after
 * construction.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpLink.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// The history frame starts at 3720, below the link frame, which ends at 120 + 3492 = 3612. Both
// are 4932 wide, and the buttons stand at 120 + 4932 + 228 = 5280. The constructor finds the
// widgets by the names given here.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraLink", "Link, Name, Title and Options", 120, 120, 4932, 3492},
    {ControlKind::Label, "lblLink", "Enter or Select URL for the Link.", 120, 360, 0, 0, -1, "",
     "fraLink", platform::AutoSize},
    {ControlKind::TextBox, "txtLink", "", 120, 600, 4332, 288, 0, "", "fraLink"},
    {ControlKind::CommandButton, "cmdLink", "...", 4440, 600, 372, 252, -1, "", "fraLink"},
    {ControlKind::CheckBox, "chkFullLink", "Show the Full URL in the Link", 120, 960, 4332, 252, 1,
     "", "fraLink"},
    {ControlKind::Label, "lblName", "Enter the Name for the Link.", 120, 1320, 0, 0, -1, "",
     "fraLink", platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 120, 1560, 4692, 288, 2, "", "fraLink"},
    {ControlKind::CheckBox, "chkBold", "Show the Name in Bold", 120, 1920, 2052, 252, 3, "",
     "fraLink"},
    {ControlKind::CheckBox, "chkItalic", "In Italic", 2760, 1920, 1212, 252, 4, "", "fraLink"},
    {ControlKind::Label, "lblTitle",
     "Enter the optional Title for the Link.  (Acts as a Tool Tip!)", 120, 2280, 0, 0, -1, "",
     "fraLink", platform::AutoSize},
    {ControlKind::TextBox, "txtTitle", "", 120, 2520, 4692, 288, 5, "", "fraLink"},
    {ControlKind::Label, "lblTarget", "Enter the optional Target for the Link.", 120, 2880, 0, 0,
     -1, "", "fraLink", platform::AutoSize},
    {ControlKind::TextBox, "txtTarget", "", 120, 3120, 4692, 288, 6, "", "fraLink"},
    {ControlKind::Frame, "fraPrevious", "Previous Links", 120, 3720, 4932, 2652},
    {ControlKind::ListBox, "lisPrevious", "", 120, 360, 4692, 2172, 7, "", "fraPrevious"},
    DialogProtocol::OKButtonRow(5280, "Create the HTML for the link."),
    DialogProtocol::CancelButtonRow(5280),
};

} // namespace

frmQuarn2011WebHelpLink::frmQuarn2011WebHelpLink(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpLink", "Link", owner)
{
    createDialogControls(kControls);
    fraLink = controlWidget<QGroupBox>(QStringLiteral("fraLink"));
    lblLink = controlWidget<platform::Label>(QStringLiteral("lblLink"));
    txtLink = controlWidget<QLineEdit>(QStringLiteral("txtLink"));
    cmdLink = controlWidget<QPushButton>(QStringLiteral("cmdLink"));
    chkFullLink = controlWidget<QCheckBox>(QStringLiteral("chkFullLink"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    chkBold = controlWidget<QCheckBox>(QStringLiteral("chkBold"));
    chkItalic = controlWidget<QCheckBox>(QStringLiteral("chkItalic"));
    lblTitle = controlWidget<platform::Label>(QStringLiteral("lblTitle"));
    txtTitle = controlWidget<QLineEdit>(QStringLiteral("txtTitle"));
    lblTarget = controlWidget<platform::Label>(QStringLiteral("lblTarget"));
    txtTarget = controlWidget<QLineEdit>(QStringLiteral("txtTarget"));
    fraPrevious = controlWidget<QGroupBox>(QStringLiteral("fraPrevious"));
    lisPrevious = controlWidget<QListWidget>(QStringLiteral("lisPrevious"));
    connect(cmdLink, &QPushButton::clicked, this, &frmQuarn2011WebHelpLink::cmdLink_Click);
    // The selection signal, unlike a click signal, also reports rows reached with the arrow keys
    // or selected by code. It fires as well when the selection is removed, so the handler must
    // cope with having no entry.
    connect(lisPrevious, &QListWidget::itemSelectionChanged, this,
            &frmQuarn2011WebHelpLink::lisPrevious_Click);
    Load();
}

// Brings the dialog to its state without a history: no entries, an empty list and a hidden frame.
// It runs within the constructor through Load, so entries must be added after construction.
void frmQuarn2011WebHelpLink::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    m_History.Clear();
    DialogSubs::FitCaptions(*this);
    DialogHistory::FrameFit(fraLink, fraPrevious, lisPrevious);
    // The layout is given the link frame and not the history frame, which is hidden below; a
    // caller that shows the history has to enlarge the form itself.
    StandardLayout(cmdOK, fraLink);
    DialogSubs::BrowseButtonPlace(cmdLink, txtLink);
    fraPrevious->setVisible(false);
    lisPrevious->clear();
}

void frmQuarn2011WebHelpLink::AddLink(const QString& URL, const QString& Name, const QString& Title,
                                      const QString& Target)
{
    // The order of the four texts is a contract with lisPrevious_Click, which reads them back by
    // position 0 to 3.
    m_History.Add(lisPrevious, {URL, Name, Title, Target});
}

void frmQuarn2011WebHelpLink::lisPrevious_Click()
{
    // No entry comes back when there is nothing to take over; the boxes then keep what the user
    // typed.
    const std::optional<QStringList> entry = m_History.Click(lisPrevious, txtLink);
    if (!entry) {
        return;
    }
    // All four boxes are overwritten, so an entry without a title or target also empties a box
    // filled before.
    txtLink->setText(entry->at(0));
    txtName->setText(entry->at(1));
    txtTitle->setText(entry->at(2));
    txtTarget->setText(entry->at(3));
}

void frmQuarn2011WebHelpLink::cmdLink_Click()
{
    // The filter text is made of pairs of caption and pattern, separated by bars; a new file type
    // needs both parts.
    DialogSubs::FileButtonChoose(*this, cmdLink, txtLink, QStringLiteral("Choose Link File"),
                                 QStringLiteral("HTML Files|*.html; *.htm|AllFiles|*.*"),
                                 DirectoryFragment, DirectoryRun);
}

void frmQuarn2011WebHelpLink::cmdOK_Click()
{
    ReturnLinkName = platform::trimBlanks(txtName->text());
    ReturnLinkTarget = platform::trimBlanks(txtTarget->text());
    ReturnLinkTitle = platform::trimBlanks(txtTitle->text());
    // The tick for the full URL changes the address itself here and is also recorded as "F" below,
    // so that the caller can restore the box another time.
    ReturnLinkURL =
        DialogSubs::LinkURL(platform::trimBlanks(txtLink->text()), chkFullLink->isChecked());
    // The placeholder goes into the tag alone; ReturnLinkURL stays empty, so the caller can still
    // tell that no URL was given. With the target "_top" and no title the start tag becomes <A
    // HREF="url" TARGET="_top">.
    ReturnLink = QStringLiteral("<A HREF=\"") +
                 (ReturnLinkURL.isEmpty() ? QStringLiteral("url") : ReturnLinkURL) +
                 QLatin1Char('"');
    if (!ReturnLinkTarget.isEmpty()) {
        ReturnLink += DialogSubs::AttributeText(QStringLiteral("TARGET"), ReturnLinkTarget);
    }
    if (!ReturnLinkTitle.isEmpty()) {
        ReturnLink += DialogSubs::AttributeText(QStringLiteral("TITLE"), ReturnLinkTitle);
    }
    ReturnLink += QLatin1Char('>');
    // Emptied first, since the letters are appended and a second OK would otherwise repeat them.
    // "F" must be added before TextBoldItalic receives the string for the bold and italic letters:
    // a full URL with a bold name gives "FB".
    ReturnLinkOptions.clear();
    if (chkFullLink->isChecked()) {
        ReturnLinkOptions += QLatin1Char('F');
    }
    ReturnLink += DialogSubs::TextBoldItalic(ReturnLinkName, chkBold->isChecked(),
                                             chkItalic->isChecked(), ReturnLinkOptions);
    ReturnLink += QStringLiteral("</A>");
    ReturnValue = true;
    close();
}

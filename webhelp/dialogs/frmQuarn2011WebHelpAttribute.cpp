/*
 * Lets the user choose a text attribute, such as bold, and returns its start and end tags. The
 * caller has the list filled from the shared table; OK then splits the selected row at its TAB, so
 * it depends on the row format used for filling. Without a selection OK reports an error and the
 * dialog stays open.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraCharacters", "Attributes", 120, 120, 3372, 2532, -1,
     "Choose the attribute."},
    {ControlKind::ListBox, "lisAttribute", "", 120, 360, 3132, 2052, 0, "", "fraCharacters"},
    DialogProtocol::OKButtonRow(3720, "Click to choose the attribute."),
    DialogProtocol::CancelButtonRow(3720),
};

} // namespace

frmQuarn2011WebHelpAttribute::frmQuarn2011WebHelpAttribute(QWidget* owner)
    : PickListDialog("frmQuarn2011WebHelpAttribute", "Choose Attribute", owner)
{
    createDialogControls(kControls);
    fraCharacters = controlWidget<QGroupBox>(QStringLiteral("fraCharacters"));
    lisAttribute = controlWidget<QListWidget>(QStringLiteral("lisAttribute"));
    // Comes before Load(), so that the base class knows its list when the form loads.
    setPickList(lisAttribute);
    Load();
}

void frmQuarn2011WebHelpAttribute::Form_Load()
{
    PickListDialog::Form_Load();
    StandardLayout(cmdOK, fraCharacters);
}

void frmQuarn2011WebHelpAttribute::AttributeListAdd(const QString& Default)
{
    QList<std::pair<QString, QString>> rows;
    for (const AttributeRow& row : AttributeList) {
        rows.append({QString::fromLatin1(row.StartTag), QString::fromLatin1(row.Label)});
    }
    addTwoColumnRows(rows, Default);
}

void frmQuarn2011WebHelpAttribute::cmdOK_Click()
{
    if (Quarn2011WebHelpDialogSubs::ListIndex(lisAttribute) < 0) {
        Quarn2011WebHelpHelperSubs::MessageError(ProgramName,
                                                 QStringLiteral("Select an Attribute."));
        return;
    }
    const QString row = Quarn2011WebHelpDialogSubs::ListText(lisAttribute);
    ReturnAttribute = row.section(QLatin1Char('\t'), 0, 0);
    // For the row "<B>", TAB, "Bold" the start tag is "<B>"; mid(1) leaves "B>", and the end tag
    // becomes "</B>".
    ReturnAttribute2 = QStringLiteral("</") + ReturnAttribute.mid(1);
    ReturnValue = -1;
    close();
}

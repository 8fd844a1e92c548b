/*
 * Builds the start and end tag of an arbitrary HTML element from a name and three optional
 * parameter and value pairs. The constructor creates the controls from a table and binds them, and
 * loading aligns the labels and sizes the form. OK does the real work: it refuses an empty name,
 * then normalises the boxes into the Return fields and assembles the tag texts from those fields,
 * not from the raw boxes.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Takes the row by value, so the shared OK and Cancel rows can be given a tab index here without
// affecting other dialogs. It is constexpr because the table that calls it is.
constexpr ControlRow inTabOrder(ControlRow row, qint16 tabIndex)
{
    row.tabIndex = tabIndex;
    return row;
}

// Tab runs through the name, then parameter and value row by row, then OK and Cancel. The value
// column ends at 2520 + 1332 = 3852, the right edge of the name box, 1080 + 2772.
constexpr ControlRow kControls[] = {
    {ControlKind::Frame, "fraFormat", "General Tag", 120, 120, 3972, 2052},
    {ControlKind::Label, "lblName", "Tag Name:", 120, 360, 816, 192, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtName", "", 1080, 360, 2772, 288, 0, "", "fraFormat"},
    {ControlKind::Label, "lblParam", "Parameters", 1080, 720, 840, 192, -1, "", "fraFormat"},
    {ControlKind::Label, "lblValues", "Values", 2520, 720, 504, 192, -1, "", "fraFormat"},
    {ControlKind::Label, "lblNumber1", "1:", 840, 960, 120, 192, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtParam1", "", 1080, 960, 1332, 288, 1, "", "fraFormat"},
    {ControlKind::TextBox, "txtValue1", "", 2520, 960, 1332, 288, 2, "", "fraFormat"},
    {ControlKind::Label, "lblNumber2", "2:", 840, 1320, 120, 192, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtParam2", "", 1080, 1320, 1332, 288, 3, "", "fraFormat"},
    {ControlKind::TextBox, "txtValue2", "", 2520, 1320, 1332, 288, 4, "", "fraFormat"},
    {ControlKind::Label, "lblNumber3", "3:", 840, 1680, 120, 192, -1, "", "fraFormat"},
    {ControlKind::TextBox, "txtParam3", "", 1080, 1680, 1332, 288, 5, "", "fraFormat"},
    {ControlKind::TextBox, "txtValue3", "", 2520, 1680, 1332, 288, 6, "", "fraFormat"},
    inTabOrder(DialogProtocol::OKButtonRow(4320, "Create the HTML for the tag."), 7),
    inTabOrder(DialogProtocol::CancelButtonRow(4320), 8),
};

} // namespace

frmQuarn2011WebHelpGeneral::frmQuarn2011WebHelpGeneral(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpGeneral", "General Tag", owner)
{
    createDialogControls(kControls);
    fraFormat = controlWidget<QGroupBox>(QStringLiteral("fraFormat"));
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    lblNumber1 = controlWidget<platform::Label>(QStringLiteral("lblNumber1"));
    lblNumber2 = controlWidget<platform::Label>(QStringLiteral("lblNumber2"));
    lblNumber3 = controlWidget<platform::Label>(QStringLiteral("lblNumber3"));
    txtParam1 = controlWidget<QLineEdit>(QStringLiteral("txtParam1"));
    txtParam2 = controlWidget<QLineEdit>(QStringLiteral("txtParam2"));
    txtParam3 = controlWidget<QLineEdit>(QStringLiteral("txtParam3"));
    txtValue1 = controlWidget<QLineEdit>(QStringLiteral("txtValue1"));
    txtValue2 = controlWidget<QLineEdit>(QStringLiteral("txtValue2"));
    txtValue3 = controlWidget<QLineEdit>(QStringLiteral("txtValue3"));
    // Form_Load passes the bound labels and boxes on, so the binding has to be complete here.
    Load();
}

void frmQuarn2011WebHelpGeneral::Form_Load()
{
    // Leaving the dialog by any way other than a successful OK keeps this false.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Quarn2011WebHelpHelperSubs::AlignLabel(lblName, txtName);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblNumber1, txtParam1);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblNumber2, txtParam2);
    Quarn2011WebHelpHelperSubs::AlignLabel(lblNumber3, txtParam3);
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    // No button tidy here: Tab reaches OK and Cancel too.
    FitWidthTo(cmdOK);
    FitHeightTo(fraFormat);
}

void frmQuarn2011WebHelpGeneral::cmdOK_Click()
{
    const QString name = platform::trimBlanks(txtName->text());
    // A name of blanks counts as empty after trimming. The return below leaves the dialog open and
    // the Return fields untouched, so the user can correct the name and press OK again.
    if (name.isEmpty()) {
        txtName->setFocus();
        Quarn2011WebHelpHelperSubs::MessageError(
            ProgramName,
            Quarn2011WebHelpHelperSubs::ErrorMessageNotDefined(QStringLiteral("Tag Name")));
        return;
    }
    // The references tie each row to its Return fields, so the loop below writes straight into the
    // members.
    const struct {
        QLineEdit* param;
        QLineEdit* value;
        QString& returnParam;
        QString& returnValue;
    } rows[] = {
        {txtParam1, txtValue1, ReturnGeneralParam1, ReturnGeneralValue1},
        {txtParam2, txtValue2, ReturnGeneralParam2, ReturnGeneralValue2},
        {txtParam3, txtValue3, ReturnGeneralParam3, ReturnGeneralValue3},
    };
    ReturnGeneralName = name.toUpper();
    // The tag stays open while the rows add their attributes. For the name "font" with "size" and
    // "3" in row 1 and the other rows empty, it grows from "<FONT" by the attribute text for SIZE
    // and 3, then gets its ">"; the end tag is "</FONT>".
    ReturnGeneralStart = QLatin1Char('<') + ReturnGeneralName;
    for (const auto& row : rows) {
        row.returnParam = platform::trimBlanks(row.param->text()).toUpper();
        // Cleared first, so that a value typed without a parameter is dropped. Rows are
        // independent: row 3 counts even when rows 1 and 2 are empty, and a parameter with an
        // empty value still goes to AttributeText.
        row.returnValue.clear();
        if (!row.returnParam.isEmpty()) {
            row.returnValue = platform::trimBlanks(row.value->text());
            ReturnGeneralStart +=
                Quarn2011WebHelpDialogSubs::AttributeText(row.returnParam, row.returnValue);
        }
    }
    ReturnGeneralStart += QLatin1Char('>');
    ReturnGeneralEnd = QStringLiteral("</") + ReturnGeneralName + QLatin1Char('>');
    ReturnValue = true;
    close();
}

/*
 * Generates the skeleton of an HTML list from a number of items and a few switches. Form_Load sets
 * the default count; OK first validates the count and returns with a message, leaving the dialog
 * open, if it is blank, not numeric or too large. Only then are the Return members written, the
 * option letters collected and the text built line by line, so a refused OK changes no result.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpList.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using platform::ControlKind;
namespace Helper = Quarn2011WebHelpHelperSubs;

// The buttons stand at 120 + 3252 + 228 = 3600, just right of the frame. Neither list type is
// selected by this table or by the constructor; that is left to the caller.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraList", "List Type and Items", 120, 120, 3252, 2172},
    {ControlKind::OptionButton, "optUL", "Create an Unordered (<UL>) List", 120, 360, 2892, 252, 0,
     "", "fraList"},
    {ControlKind::OptionButton, "optOL", "Create an Ordered (<OL>) List", 120, 600, 2892, 252, 1,
     "", "fraList"},
    {ControlKind::Label, "lblItems", "Items:", 120, 960, 0, 0, -1, "", "fraList"},
    {ControlKind::TextBox, "txtItems", "", 960, 960, 372, 288, 2, "", "fraList"},
    {ControlKind::CheckBox, "chkFill", "Fill Each Item with Item1, Item2 etc.", 120, 1320, 2892,
     252, 3, "", "fraList"},
    {ControlKind::CheckBox, "chkAddP", "Add a </P> to Each Item", 120, 1560, 3012, 252, 4, "",
     "fraList"},
    {ControlKind::CheckBox, "chkNoList", "Only Generate the <LI> Items", 120, 1800, 3012, 252, 5,
     "", "fraList"},
    DialogProtocol::OKButtonRow(3600, "Create the HTML for the list."),
    DialogProtocol::CancelButtonRow(3600),
};

const QLatin1String kCrLf("\r\n");

} // namespace

frmQuarn2011WebHelpList::frmQuarn2011WebHelpList(QWidget* owner)
    : DialogProtocol("frmQuarn2011WebHelpList", "List", owner)
{
    createDialogControls(kControls);
    fraList = controlWidget<QGroupBox>(QStringLiteral("fraList"));
    optUL = controlWidget<QRadioButton>(QStringLiteral("optUL"));
    optOL = controlWidget<QRadioButton>(QStringLiteral("optOL"));
    lblItems = controlWidget<platform::Label>(QStringLiteral("lblItems"));
    txtItems = controlWidget<QLineEdit>(QStringLiteral("txtItems"));
    chkFill = controlWidget<QCheckBox>(QStringLiteral("chkFill"));
    chkAddP = controlWidget<QCheckBox>(QStringLiteral("chkAddP"));
    chkNoList = controlWidget<QCheckBox>(QStringLiteral("chkNoList"));
    Load();
}

void frmQuarn2011WebHelpList::Form_Load()
{
    ReturnValue = false;
    DialogProtocol::Form_Load();
    Helper::AlignLabel(lblItems, txtItems);
    // Set on loading, so a caller that wants another count must write it after construction.
    txtItems->setText(QStringLiteral("2"));
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    StandardLayout(cmdOK, fraList);
}

void frmQuarn2011WebHelpList::cmdOK_Click()
{
    // The focus moves before the checks, so that after an error message the user is back in the
    // box to correct.
    txtItems->setFocus();
    const QString text = txtItems->text();
    if (platform::trimBlanks(text).isEmpty()) {
        Helper::MessageError(ProgramName, QStringLiteral("Must Enter the Number of Items."));
        return;
    }
    if (!platform::isNumeric(text)) {
        Helper::MessageError(ProgramName, QStringLiteral("Number of Items must be Numeric."));
        return;
    }
    // A count beyond 32 bits is only refused when positive; a negative one
    // gives no items, as 0 does.
    const std::optional<qint32> count = platform::leadingLong(text);
    // The limit itself is allowed: 10000 passes and 10001 is refused. A text such as 3000000000
    // has no 32-bit value and is refused by its sign, while -3000000000 passes and becomes 0
    // below.
    const bool tooMany = count ? *count > MaximumItems : platform::leadingNumber(text).value > 0;
    if (tooMany) {
        Helper::MessageError(ProgramName, QStringLiteral("Number of Items must not be more than ") +
                                              QString::number(MaximumItems) + QLatin1Char('.'));
        return;
    }
    // A negative count within 32 bits is kept as it is, so -3 is returned as -3 although the loop
    // then makes no items.
    ReturnListItems = count.value_or(0);

    // With neither type selected this is false and the list is unordered.
    const bool ordered = optOL->isChecked();
    const bool fill = chkFill->isChecked();
    const bool addP = chkAddP->isChecked();
    const bool itemsOnly = chkNoList->isChecked();
    // The letters have a fixed order, whatever the order of the boxes on the form; with everything
    // ticked and an ordered list the result is "LPNO".
    ReturnListOptions.clear();
    if (fill) {
        ReturnListOptions += QLatin1Char('L');
    }
    if (addP) {
        ReturnListOptions += QLatin1Char('P');
    }
    if (itemsOnly) {
        ReturnListOptions += QLatin1Char('N');
    }
    if (ordered) {
        ReturnListOptions += QLatin1Char('O');
    }

    QString list;
    if (!itemsOnly) {
        list += Quarn2011WebHelpHTML::CreateListStart(ordered) + kCrLf + kCrLf;
    }
    // With filling and paragraph ends the first item is "  <LI>Item1</P>" followed by two line
    // ends, which leaves a blank line between items. Without paragraph ends one line end follows
    // and the items stand directly below each other.
    for (qint32 item = 1; item <= ReturnListItems; ++item) {
        list += QStringLiteral("  <LI>");
        if (fill) {
            list += QStringLiteral("Item") + QString::number(item);
        }
        if (addP) {
            list += QStringLiteral("</P>") + kCrLf;
        }
        list += kCrLf;
    }
    if (!itemsOnly) {
        // Keeps a blank line between the last item and the end tag: items with </P> already end in
        // one, the others need this extra line end.
        if (!addP) {
            list += kCrLf;
        }
        list += Quarn2011WebHelpHTML::CreateListEnd(ordered) + kCrLf + kCrLf;
    }
    ReturnList = list;
    ReturnValue = true;
    close();
}

/*
 * Offers the fixed sizes of FontSizeList and returns the text of the chosen row, in the same way
 * as the font face chooser. The list is handed to the pick-list base class before loading, and
 * Form_Load fills it.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraSize", "Font Sizes", 120, 120, 2652, 2292, -1,
     "Choose the font size."},
    {ControlKind::ListBox, "lisFonts", "", 120, 360, 2412, 1812, 0, "", "fraSize"},
    DialogProtocol::OKButtonRow(3000, "Click to choose the font size."),
    DialogProtocol::CancelButtonRow(3000),
};

} // namespace

frmQuarn2011WebHelpFontSize::frmQuarn2011WebHelpFontSize(QWidget* owner)
    : PickListDialog("frmQuarn2011WebHelpFontSize", "Choose Font Size", owner)
{
    createDialogControls(kControls);
    fraSize = controlWidget<QGroupBox>(QStringLiteral("fraSize"));
    lisFonts = controlWidget<QListWidget>(QStringLiteral("lisFonts"));
    setPickList(lisFonts);
    Load();
}

void frmQuarn2011WebHelpFontSize::Form_Load()
{
    PickListDialog::Form_Load();
    // Rows keep the order of FontSizeList; sorting them as text would put 10 ahead of 8.
    for (const char* size : FontSizeList) {
        lisFonts->addItem(QString::fromLatin1(size));
    }
    StandardLayout(cmdOK, fraSize);
}

void frmQuarn2011WebHelpFontSize::cmdOK_Click()
{
    // Without a selected row the text is empty, yet ReturnValue still reports OK.
    ReturnFontSize = Quarn2011WebHelpDialogSubs::ListText(lisFonts);
    ReturnValue = -1;
    close();
}

/*
 * Offers the screen's font faces in a sorted list and returns the text of the chosen row.
 * FontFaceList filters the names, Form_Load adds them to the list, and the pick-list base class is
 * told which list it serves before the form loads.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"

#include "platform/runtime/Runtime.h"
#include "platform/forms/Screen.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraName", "Font Faces", 120, 120, 2652, 2292, -1,
     "Choose the font name."},
    {ControlKind::ListBox, "lisFonts", "", 120, 360, 2412, 1812, 0, "", "fraName"},
    DialogProtocol::OKButtonRow(3000, "Click to choose the font name."),
    DialogProtocol::CancelButtonRow(3000),
};

} // namespace

QStringList FontFaceList(const QStringList& screenFonts)
{
    // A name such as Draft.TMP is dropped, as the match ignores letter case. The fixed pair is
    // appended last, so the result has at least one row even without screen fonts.
    QStringList rows;
    for (const QString& name : screenFonts) {
        if (platform::indexOfNoCase(name, u".tmp") < 0) {
            rows.append(name);
        }
    }
    rows.append(QStringLiteral("Arial, Helvetica"));
    return rows;
}

frmQuarn2011WebHelpFontName::frmQuarn2011WebHelpFontName(QWidget* owner)
    : PickListDialog("frmQuarn2011WebHelpFontName", "Choose Font Face", owner)
{
    createDialogControls(kControls);
    fraName = controlWidget<QGroupBox>(QStringLiteral("fraName"));
    lisFonts = controlWidget<QListWidget>(QStringLiteral("lisFonts"));
    setPickList(lisFonts);
    Load();
}

void frmQuarn2011WebHelpFontName::Form_Load()
{
    PickListDialog::Form_Load();
    for (const QString& name : FontFaceList(platform::Screen::fonts())) {
        Quarn2011WebHelpDialogSubs::ListAddSorted(lisFonts, name);
    }
    StandardLayout(cmdOK, fraName);
}

void frmQuarn2011WebHelpFontName::cmdOK_Click()
{
    // OK is accepted without a selection, so the caller has to test the text as well as
    // ReturnValue.
    ReturnFontName = Quarn2011WebHelpDialogSubs::ListText(lisFonts);
    ReturnValue = -1;
    close();
}

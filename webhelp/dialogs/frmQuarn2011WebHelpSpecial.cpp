/*
 * Shows a two-column list of characters and their HTML entities and returns the entity of the
 * chosen row. The caller fills the list with EntityTableAdd after construction; OK cuts the entity
 * back out of the row's text, so the TAB between the columns is part of the contract between the
 * two.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

using platform::ControlKind;

constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraCharacters", "Special Characters", 120, 120, 2652, 2292, -1,
     "Choose the special characters."},
    {ControlKind::ListBox, "lisCharacters", "", 120, 360, 2412, 1812, 0, "", "fraCharacters"},
    DialogProtocol::OKButtonRow(3000, "Click to choose the special character."),
    DialogProtocol::CancelButtonRow(3000),
};

} // namespace

frmQuarn2011WebHelpSpecial::frmQuarn2011WebHelpSpecial(QWidget* owner)
    : PickListDialog("frmQuarn2011WebHelpSpecial", "Choose Special Characters", owner)
{
    createDialogControls(kControls);
    fraCharacters = controlWidget<QGroupBox>(QStringLiteral("fraCharacters"));
    lisCharacters = controlWidget<QListWidget>(QStringLiteral("lisCharacters"));
    // The base class has to know its list before Load and before addTwoColumnRows, which is called
    // without naming one.
    setPickList(lisCharacters);
    Load();
}

void frmQuarn2011WebHelpSpecial::Form_Load()
{
    PickListDialog::Form_Load();
    StandardLayout(cmdOK, fraCharacters);
}

void frmQuarn2011WebHelpSpecial::EntityTableAdd(const QString& Default)
{
    const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
    // Keeps the index within the table: a Count below 0 adds no rows, and one above Rows is cut to
    // Rows.
    const qint32 count = std::clamp(table.Count, 0, Quarn2011WebHelpSubs::EntityTableData::Rows);
    QList<std::pair<QString, QString>> rows;
    for (qint32 i = 0; i < count; ++i) {
        rows.append({table.Characters[i], table.Entities[i]});
    }
    addTwoColumnRows(rows, Default);
}

void frmQuarn2011WebHelpSpecial::cmdOK_Click()
{
    if (Quarn2011WebHelpDialogSubs::ListIndex(lisCharacters) < 0) {
        Quarn2011WebHelpHelperSubs::MessageError(ProgramName,
                                                 QStringLiteral("Select a Character."));
        return;
    }
    const QString row = Quarn2011WebHelpDialogSubs::ListText(lisCharacters);
    // For the row "&", TAB, "&amp;" the TAB is at 1 and the text from 2 on is taken. In a row
    // without a TAB the search gives -1, so the whole text is returned.
    ReturnCharacter = row.mid(row.indexOf(QLatin1Char('\t')) + 1);
    // A number here, not a bool as in the sibling dialogs; test it for being nonzero rather than
    // for 1.
    ReturnValue = -1;
    close();
}

#pragma once

#include "webhelp/dialogs/PickListDialog.h"

class QGroupBox;
class QListWidget;

// "Choose Special Characters": the user picks a row of a character, a TAB
// and its entity, which the caller adds (one per EntityTable pair) and may
// select. OK needs a selected row; a double-click chooses one.
class frmQuarn2011WebHelpSpecial : public PickListDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpSpecial(QWidget* owner = nullptr);

    // The entity: the row's text after its first TAB ("&amp;").
    QString ReturnCharacter;

    QGroupBox* fraCharacters = nullptr;
    QListWidget* lisCharacters = nullptr;

    // Adds one row per EntityTable pair in table order and lays them out in
    // two columns; the row whose character equals Default without regard to
    // case is selected, none for an empty Default.
    void EntityTableAdd(const QString& Default = QString());

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};

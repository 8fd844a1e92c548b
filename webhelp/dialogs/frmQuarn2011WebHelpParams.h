#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QGroupBox;
class QListWidget;

namespace platform {
class Label;
}

// "Choose Parameter Value": the user picks one parameter name of the edited
// text. The caller adds the names with ListAddSorted, each with the
// parameter's number (from 1) as item data, and selects a row; OK returns
// that number, not the row's position.
class frmQuarn2011WebHelpParams : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpParams(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The selected row's item data; 0 when no row was selected.
    qint32 ReturnParameter = 0;

    QGroupBox* fraName = nullptr;
    platform::Label* lblName = nullptr;
    QListWidget* lisNames = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};

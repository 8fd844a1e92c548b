#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// "Add Style": the name (the selector) of a new style rule and an empty rule
// for it. The caller fills the name box; OK needs a name.
class frmQuarn2011WebHelpRule : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpRule(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The empty rule: the name, a blank, a TAB, "{", CR LF, "}", CR LF, CR LF.
    QString ReturnReference;
    // The name, trimmed; otherwise as typed.
    QString ReturnReferenceName;

    QGroupBox* fraName = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};

#pragma once

#include "webhelp/dialogs/NameDialog.h"

// "Add Style": the name (the selector) of a new style rule and an empty rule
// for it. The caller fills the name box; OK needs a name.
class frmQuarn2011WebHelpRule : public NameDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpRule(QWidget* owner = nullptr);

    // The empty rule: the name, a blank, a TAB, "{", CR LF, "}", CR LF, CR LF.
    QString ReturnReference;
    // The name, trimmed; otherwise as typed.
    QString ReturnReferenceName;

private:
    void cmdOK_Click() override;
};

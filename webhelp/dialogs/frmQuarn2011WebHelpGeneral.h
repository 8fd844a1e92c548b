#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// "General Tag": the start and end tag of any element with up to three
// attributes. The caller fills the name box and the three rows of parameter
// and value boxes; OK needs a name and writes the tags. Unlike the other
// dialogs, its buttons stay in the tab order.
class frmQuarn2011WebHelpGeneral : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpGeneral(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The name and the parameters trimmed and in capitals; each value
    // trimmed, its case kept, and "" for a row without a parameter.
    QString ReturnGeneralName;
    QString ReturnGeneralParam1;
    QString ReturnGeneralParam2;
    QString ReturnGeneralParam3;
    QString ReturnGeneralValue1;
    QString ReturnGeneralValue2;
    QString ReturnGeneralValue3;
    // "<NAME" with one attribute for each row that has a parameter, then ">".
    QString ReturnGeneralStart;
    // "</NAME>".
    QString ReturnGeneralEnd;

    QGroupBox* fraFormat = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    platform::Label* lblNumber1 = nullptr;
    platform::Label* lblNumber2 = nullptr;
    platform::Label* lblNumber3 = nullptr;
    QLineEdit* txtParam1 = nullptr;
    QLineEdit* txtParam2 = nullptr;
    QLineEdit* txtParam3 = nullptr;
    QLineEdit* txtValue1 = nullptr;
    QLineEdit* txtValue2 = nullptr;
    QLineEdit* txtValue3 = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};

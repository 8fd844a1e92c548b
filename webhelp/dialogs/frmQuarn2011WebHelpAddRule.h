#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QGroupBox;
class QLineEdit;
class QListWidget;

namespace platform {
class Label;
}

// "Add Rule": one declaration of a style rule. The user picks a property
// from the list, reads its help and types the value; the editor writes the
// declaration from the two results. The caller selects a row (ListSelectText
// on lisRules) and then sets txtValue; choosing a row empties the value.
class frmQuarn2011WebHelpAddRule : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpAddRule(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The value as typed, untrimmed; may be empty.
    QString ReturnStyleValue;
    // The chosen property; "" for the empty row.
    QString ReturnStyleProperty;

    QGroupBox* fraSetup = nullptr;
    platform::Label* lblHelp = nullptr;
    QListWidget* lisRules = nullptr;
    platform::Label* lblProperty = nullptr;
    QLineEdit* txtProperty = nullptr;
    platform::Label* lblValue = nullptr;
    QLineEdit* txtValue = nullptr;
    platform::Label* lblHelpProperty = nullptr;

protected:
    void Form_Load() override;

private:
    void lisRules_Click();
    void cmdOK_Click() override;
};

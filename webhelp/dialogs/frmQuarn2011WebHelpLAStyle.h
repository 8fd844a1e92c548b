#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QComboBox;
class QGroupBox;

namespace platform {
class Label;
}

// "Layers and Positioning": the positioning properties of one style rule,
// each an editable drop-down box offering its CSSValuePresets. The caller
// sets the texts of the seven boxes; after OK every text comes back as
// typed, an empty one leaving its property out. Clear empties them all.
class frmQuarn2011WebHelpLAStyle : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpLAStyle(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    QString ReturnStyleHeight;
    QString ReturnStyleLeft;
    QString ReturnStylePosition;
    QString ReturnStyleTop;
    QString ReturnStyleVisibility;
    QString ReturnStyleWidth;
    QString ReturnStyleZIndex;

    QGroupBox* fraSetup = nullptr;
    platform::Label* lblSetup = nullptr;
    platform::Label* lblPosition = nullptr;
    QComboBox* cboPosition = nullptr;
    platform::Label* lblLeft = nullptr;
    QComboBox* cboLeft = nullptr;
    platform::Label* lblTop = nullptr;
    QComboBox* cboTop = nullptr;
    platform::Label* lblHeight = nullptr;
    QComboBox* cboHeight = nullptr;
    platform::Label* lblWidth = nullptr;
    QComboBox* cboWidth = nullptr;
    platform::Label* lblZIndex = nullptr;
    QComboBox* cboZIndex = nullptr;
    platform::Label* lblVisibility = nullptr;
    QComboBox* cboVisibility = nullptr;
    QPushButton* cmdClear = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdClear_Click();
    void cmdOK_Click() override;
};

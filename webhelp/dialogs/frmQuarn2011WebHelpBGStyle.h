#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
class PictureBox;
} // namespace platform

// "Colours and Backgrounds etc.": the colour and background properties of
// one style rule. The two colours are boxes with a swatch and a colour
// button, the image a file name with a browse button, the others editable
// drop-down boxes offering their CSSValuePresets. The caller sets the texts
// of the six boxes and the two folders; after OK every text comes back as
// typed, an empty one leaving its property out. Clear empties them all.
class frmQuarn2011WebHelpBGStyle : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpBGStyle(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    QString ReturnStyleColour;
    QString ReturnStyleBGAttach;
    QString ReturnStyleBGColour;
    // A file name alone, as the browse writes it.
    QString ReturnStyleBGImage;
    QString ReturnStyleBGPosition;
    QString ReturnStyleBGRepeat;
    // In: where the image browse starts, when it is not empty.
    QString DirectoryFragment;
    // In: where it starts when DirectoryFragment and the image box are empty.
    QString DirectoryRun;

    QGroupBox* fraSetup = nullptr;
    platform::Label* lblSetup = nullptr;
    platform::Label* lblColour = nullptr;
    QLineEdit* txtColour = nullptr;
    QPushButton* cmdColour = nullptr;
    platform::PictureBox* picColour = nullptr;
    platform::Label* lblBackground = nullptr;
    QLineEdit* txtBackground = nullptr;
    QPushButton* cmdBackground = nullptr;
    platform::PictureBox* picBackground = nullptr;
    platform::Label* lblImage = nullptr;
    QLineEdit* txtImage = nullptr;
    QPushButton* cmdImage = nullptr;
    platform::Label* lblRepeat = nullptr;
    QComboBox* cboRepeat = nullptr;
    platform::Label* lblAttach = nullptr;
    QComboBox* cboAttach = nullptr;
    platform::Label* lblPosition = nullptr;
    QComboBox* cboPosition = nullptr;
    QPushButton* cmdClear = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdImage_Click();
    void cmdClear_Click();
    void cmdOK_Click() override;
};

#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
class PictureBox;
} // namespace platform

// "Margins, Borders, Padding, Height and Width": the box properties of one
// style rule in two columns, each an editable drop-down box offering its
// CSSValuePresets but the border colour, a box with a swatch and a colour
// button. Notes under four rows name the single-side properties. The caller
// sets the texts of the ten boxes; after OK every text comes back as typed,
// an empty one leaving its property out. Clear empties them all.
class frmQuarn2011WebHelpLYStyle : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpLYStyle(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    QString ReturnStyleBorder;
    QString ReturnStyleBorderColour;
    QString ReturnStyleBorderStyle;
    QString ReturnStyleBorderWidth;
    QString ReturnStyleClear;
    QString ReturnStyleFloat;
    QString ReturnStyleHeight;
    QString ReturnStyleMargin;
    QString ReturnStylePadding;
    QString ReturnStyleWidth;

    QGroupBox* fraSetup = nullptr;
    platform::Label* lblSetup = nullptr;
    platform::Label* lblMargin = nullptr;
    QComboBox* cboMargin = nullptr;
    platform::Label* lblMargins = nullptr;
    platform::Label* lblPadding = nullptr;
    QComboBox* cboPadding = nullptr;
    platform::Label* lblPaddings = nullptr;
    platform::Label* lblHeight = nullptr;
    QComboBox* cboHeight = nullptr;
    platform::Label* lblWidth = nullptr;
    QComboBox* cboWidth = nullptr;
    platform::Label* lblFloat = nullptr;
    QComboBox* cboFloat = nullptr;
    platform::Label* lblClear = nullptr;
    QComboBox* cboClear = nullptr;
    platform::Label* lblBorder = nullptr;
    QComboBox* cboBorder = nullptr;
    platform::Label* lblBorders = nullptr;
    platform::Label* lblBorderWidth = nullptr;
    QComboBox* cboBorderWidth = nullptr;
    platform::Label* lblBorderWidths = nullptr;
    platform::Label* lblBorderStyle = nullptr;
    QComboBox* cboBorderStyle = nullptr;
    platform::Label* lblColour = nullptr;
    QLineEdit* txtColour = nullptr;
    QPushButton* cmdColour = nullptr;
    platform::PictureBox* picColour = nullptr;
    QPushButton* cmdClear = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdClear_Click();
    void cmdOK_Click() override;
};

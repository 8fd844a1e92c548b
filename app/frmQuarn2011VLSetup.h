#pragma once

#include "platform/forms/Form.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Label;
}

// "Browser Caption,  Size etc.": the main window's caption (program title, an
// entered name or none, with or without the page title), its presentation
// size (none, the whole screen, a preset or an entered size, landscape or
// portrait), the browser's margins and whether the size is applied at start.
// OK stores into the program's settings values and sets ReturnValue.
class frmQuarn2011VLSetup : public platform::Form {
    Q_OBJECT

public:
    explicit frmQuarn2011VLSetup(QWidget* parent = nullptr);

    // True once OK has stored the values.
    bool ReturnValue = false;

    QGroupBox* fraCaption = nullptr;
    QRadioButton* optDefault = nullptr;
    QRadioButton* optNone = nullptr;
    QRadioButton* optName = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QCheckBox* chkAddPage = nullptr;
    QGroupBox* fraSize = nullptr;
    QCheckBox* chkOrient = nullptr;
    QRadioButton* optNoSize = nullptr;
    QRadioButton* opt640 = nullptr;
    QRadioButton* opt800 = nullptr;
    QRadioButton* opt1024 = nullptr;
    QRadioButton* opt1280 = nullptr;
    QRadioButton* opt1600 = nullptr;
    QRadioButton* optMax = nullptr;
    QRadioButton* optSize = nullptr;
    platform::Label* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    platform::Label* lblHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    QCheckBox* chkMargin = nullptr;
    QCheckBox* chkStartUp = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void Form_Load() override;

private:
    QRadioButton* option(const char* name) const;
    void optCaption_Click();
    void optSizeOption_Click();
    void UpdateSetupOptionStates(bool Enable);
    void cmdOK_Click();
    void cmdCancel_Click();
};

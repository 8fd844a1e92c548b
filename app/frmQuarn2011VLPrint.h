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

// "Print Current Web Page": the print method, the header and footer, the
// background and the number of copies. OK stores the choices in the
// program's print settings; Cancel and closing change nothing. Closing it any
// way hands its OK flag to the program (DialogOK).
class frmQuarn2011VLPrint : public platform::Form {
    Q_OBJECT

public:
    explicit frmQuarn2011VLPrint(QWidget* parent = nullptr);

    // The controls from the print settings, one after the other, so that
    // the enabled states follow each value as it is set.
    void LoadFromSettings();
    // The controls' enabled states from the chosen method and header options.
    void UpdatePrintOptionStates();

    // False when the dialog loads, True after OK.
    bool OK = false;

    QGroupBox* fraType = nullptr;
    QRadioButton* optCopy = nullptr;
    QRadioButton* optExplorer = nullptr;
    QGroupBox* fraPrint = nullptr;
    QRadioButton* optUserDefined = nullptr;
    QRadioButton* optDefault = nullptr;
    platform::Label* lblHeader = nullptr;
    QLineEdit* txtHeader = nullptr;
    platform::Label* lblFooter = nullptr;
    QLineEdit* txtFooter = nullptr;
    QPushButton* cmdReset = nullptr;
    QCheckBox* chkPrintHeaders = nullptr;
    QCheckBox* chkPrintBackground = nullptr;
    platform::Label* lblCopies = nullptr;
    QLineEdit* txtCopies = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(qint16& Cancel) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdReset_Click();
    void optCopy_Click();
    void optExplorer_Click();
    void optUserDefined_Click();
    void optDefault_Click();
    void chkPrintHeaders_Click();
    // The five controls that only a print through the browser uses.
    void setBrowserPrintEnabled(bool enabled);
};

#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// "Open URL": the user types an address or picks a local file with Browse.
//
// The toolbar's Open action shows it: a new form with txtURL emptied and
// the control's Icon, placed with DialogPositionUnderButton (cmdOpen,
// GetControlPositionMarker::OpenURL), DialogOnTop from the control's
// property, AdjustFormPosition, exec(); when ReturnValue is true and
// ReturnURL is not empty, LoadURL(ReturnURL), whose error text goes to
// MessageError. The dialog raises neither DialogOpen nor DialogClose.
class frmQuarn2011WebHelpOpenURL : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpOpenURL(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The address as typed: not trimmed, possibly empty.
    QString ReturnURL;
    // In: the run folder handed to Browse's file dialog.
    QString DirectoryRun;

    QGroupBox* fraURL = nullptr;
    platform::Label* lblURL = nullptr;
    QLineEdit* txtURL = nullptr;
    QPushButton* cmdURL = nullptr;

protected:
    void Form_Load() override;

private:
    // Browse: a file picked in the file dialog replaces the address; a
    // cancel keeps it.
    void cmdURL_Click();
    void cmdOK_Click() override;
};

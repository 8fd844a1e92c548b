#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// "Reference": a named anchor, the target of links inside a page. The
// caller fills the name box; OK needs a name.
class frmQuarn2011WebHelpReference : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpReference(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The name, trimmed.
    QString ReturnReferenceName;
    // The anchor's start tag, <A NAME="name">; no end tag.
    QString ReturnReference;

    QGroupBox* fraName = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};

#pragma once

#include "webhelp/dialogs/NameDialog.h"

// "Reference": a named anchor, the target of links inside a page. The
// caller fills the name box; OK needs a name.
class frmQuarn2011WebHelpReference : public NameDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpReference(QWidget* owner = nullptr);

    // The name, trimmed.
    QString ReturnReferenceName;
    // The anchor's start tag, <A NAME="name">; no end tag.
    QString ReturnReference;

private:
    void cmdOK_Click() override;
};

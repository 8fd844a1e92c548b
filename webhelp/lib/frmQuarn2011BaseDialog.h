#pragma once

#include "common/DialogHostForm.h"

// The web-help library's hidden host form of the standard dialogs.
class frmQuarn2011BaseDialog : public common::DialogHostForm {
    Q_OBJECT

public:
    frmQuarn2011BaseDialog();
};

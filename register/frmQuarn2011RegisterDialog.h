#pragma once

#include "common/DialogHostForm.h"

// The register library's hidden host form of the file dialogs.
class frmQuarn2011RegisterDialog : public common::DialogHostForm {
    Q_OBJECT

public:
    frmQuarn2011RegisterDialog();
};

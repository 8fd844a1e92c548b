/*
 * Builds the hidden dialog host by passing its base a fixed name.
 */
#include "webhelp/lib/frmQuarn2011BaseDialog.h"

frmQuarn2011BaseDialog::frmQuarn2011BaseDialog()
    : common::DialogHostForm(QStringLiteral("frmQuarn2011BaseDialog"))
{
}

/*
 * Gives the shared host form its object name and nothing more.
 */
#include "register/frmQuarn2011RegisterDialog.h"

frmQuarn2011RegisterDialog::frmQuarn2011RegisterDialog()
    : common::DialogHostForm(QStringLiteral("frmQuarn2011RegisterDialog"))
{
}

#include "app/frmQuarn2011TLMain.h"

// Interim: the copy window comes with the copy work.
void frmQuarn2011TLMain::mnuEditCopy_Click() {}

// Interim: the setup dialog comes with the window setup.
void frmQuarn2011TLMain::mnuPropertiesDialog_Click() {}

// Interim: the window keeps its saved size.
void frmQuarn2011TLMain::ApplyBrowserSize() {}

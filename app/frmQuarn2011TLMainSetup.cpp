#include "app/frmQuarn2011TLMain.h"

// Interim: the window keeps its saved size.
void frmQuarn2011TLMain::ApplyBrowserSize() {}

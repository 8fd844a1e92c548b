#include "app/frmQuarn2011TLMain.h"

// Interim: the print dialog and the print come with the printing work.
void frmQuarn2011TLMain::PrintCurrentPage(qint16 Index)
{
    Q_UNUSED(Index);
}

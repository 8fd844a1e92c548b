#include "app/frmQuarn2011TLMain.h"

// Interim: the caption stays the program title that the load sets.
void frmQuarn2011TLMain::RefreshCaption(qint32 Index)
{
    Q_UNUSED(Index);
}

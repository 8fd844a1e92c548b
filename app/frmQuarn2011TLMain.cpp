#include "app/frmQuarn2011TLMain.h"

frmQuarn2011TLMain::frmQuarn2011TLMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quarn 2011 Varnel Browser"));
    resize(1024, 768);
}

#include "app/frmQuarn2011TLMain.h"

#include "webhelp/core/Quarn2011WebHelp.h"

frmQuarn2011TLMain::frmQuarn2011TLMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quarn 2011 Varnel Browser"));
    resize(1024, 768);

    QZWeb = new Quarn2011WebHelp(this);
    QZWeb->setObjectName(QStringLiteral("QZWeb"));
    QZWeb->UserControl_InitProperties();
    QZWeb->setToolbarVisible(true);
    QZWeb->setToolbarAddressVisible(true);
    setCentralWidget(QZWeb);
}

// The control goes first, while the window its handlers may use still stands.
frmQuarn2011TLMain::~frmQuarn2011TLMain()
{
    delete QZWeb;
}

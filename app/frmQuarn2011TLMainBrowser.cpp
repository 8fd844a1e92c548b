#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2003HelpSubs.h"
#include "platform/forms/Controls.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QLineEdit>

using platform::Control;

// The program has one browser: the set-up always configures QZWeb(1) and its
// status boxes, and Index only names its work files and its tab place.
void frmQuarn2011TLMain::InitBrowserInstance(qint32 Index)
{
    Quarn2011WebHelp& browser = *QZWeb.at(1);

    // 1
    for (QLineEdit* box : {txtStatus.at(1), txtTimer.at(1), txtConnected.at(1)}) {
        Control(box).setTabStop(false);
        box->clear();
    }

    // 2 to 7: its own work files and an Internet search.
    browser.setProgramName(QZHelp->ProgramName());
    browser.setDirectoryRun(ProgramFolder());
    browser.setDirectoryHelp(Quarn2003HelpSubs::FindHelpDirectory(*QZHelp));
    browser.setSearchLocation(qwhSearchRemote);
    browser.setWorkFileRoot(BrowserWorkFileRoot(Index));
    browser.setToolbarVisible(true);

    // 8
    m_QZWebTabIndex = qint16(Index - 1);
    applyTabOrder();

    // 9: the Home button goes to the platform browser's start page.
    browser.setHomePage(
        browser.BrowserGetSetting(QStringLiteral("Main"), QStringLiteral("Start Page")));

    // 10
    Control(txtStatus.at(1)).setHeight(float(StatusBoxHeight));
    Control timer(txtTimer.at(1));
    timer.setWidth(float(StatusTimerWidth));
    timer.setHeight(float(StatusBoxHeight));
    Control connected(txtConnected.at(1));
    connected.setWidth(float(StatusConnectedWidth));
    connected.setHeight(float(StatusBoxHeight));
}

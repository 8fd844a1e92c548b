#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"

void Quarn2011WebHelp::setStopPressed(bool value)
{
    m_StopPressed = value;
    announce("StopPressed");
}

// The press itself is no change of the saved properties: nothing is announced.
void Quarn2011WebHelp::cmdStop_Click()
{
    if (brwBrowser) {
        brwBrowser->setFocus();
    }
    m_StopFlag = true;
    m_StopPressed = true;
}

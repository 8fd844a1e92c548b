/*
 * Announces a cancel, stops the browser if present and sets m_StopFlag regardless.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/AbstractBrowserComponent.h"

void Quarn2011WebHelp::Cancel()
{
    emit StatusTextChange(QStringLiteral("Cancel..."));
    if (brwBrowser) {
        brwBrowser->Stop();
    }
    m_StopFlag = true;
}

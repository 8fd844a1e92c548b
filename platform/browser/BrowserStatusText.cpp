/*
 * Merges link and load events into one stream of status texts, with a flag that remembers whether
 * a link's address was the last text sent.
 */
#include "platform/browser/BrowserStatusText.h"

namespace platform {

void BrowserStatusText::linkHovered(const QString& url)
{
    // With no link showing, an empty address would wipe a text such as "Done".
    if (url.isEmpty() && !m_showingLink) {
        return;
    }
    m_showingLink = !url.isEmpty();
    emit StatusTextChange(url);
}

void BrowserStatusText::loadBegan(const QString& url)
{
    m_showingLink = false;
    emit StatusTextChange(QStringLiteral("Opening page ") + url + QStringLiteral("..."));
}

void BrowserStatusText::loadEnded()
{
    m_showingLink = false;
    emit StatusTextChange(QStringLiteral("Done"));
}

void BrowserStatusText::pageNotShown()
{
    m_showingLink = false;
    emit StatusTextChange(QStringLiteral("The page could not be shown."));
}

} // namespace platform

/*
 * Turns link hovers and load ends into status texts.
 */
#include "platform/BrowserStatusText.h"

namespace platform {

void BrowserStatusText::linkHovered(const QString& url)
{
    // Without this, an empty hover would wipe "Done".
    if (url.isEmpty() && !m_showingLink) {
        return;
    }
    m_showingLink = !url.isEmpty();
    emit StatusTextChange(url);
}

void BrowserStatusText::loadEnded()
{
    m_showingLink = false;
    emit StatusTextChange(QStringLiteral("Done"));
}

} // namespace platform

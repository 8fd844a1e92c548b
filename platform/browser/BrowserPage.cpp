/*
 * Leaves navigation decisions to a callback and supplies no page for new windows.
 */
#include "platform/browser/BrowserPage.h"

namespace platform {

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent, NavigationCheck check)
    : QWebEnginePage(profile, parent), m_check(std::move(check))
{
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Without a check, every request is accepted.
    return m_check ? m_check(url, type, isMainFrame) : true;
}

QWebEnginePage* BrowserPage::createWindow(WebWindowType type)
{
    Q_UNUSED(type);
    // No page is offered for the window.
    return nullptr;
}

} // namespace platform

#include "platform/BrowserSchemes.h"

#include <QWebEngineUrlScheme>

namespace platform {

void registerBrowserSchemes()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Help pages link to "browser:<address>" to open an address in the browser
    // pane; the scheme must be known so that such links reach the navigation
    // check instead of failing as unknown protocols.
    QWebEngineUrlScheme scheme("browser");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace platform

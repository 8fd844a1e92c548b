/*
 * Loads about:blank in a short-lived browser component and runs the event loop until the page is
 * complete.
 */
#include "tests/support/browser/BrowserEngineEnvironment.h"

#include "platform/browser/BrowserComponent.h"
#include "tests/support/TestSupport.h"

#include <chrono>

namespace quarntest {

void BrowserEngineEnvironment::SetUp()
{
    AllowWarning allow(QStringLiteral("No suitable graphics backend found"));
    platform::BrowserComponent browser;
    browser.show();
    browser.Navigate(QStringLiteral("about:blank"));
    // Gives up after about 20 seconds. The result is not checked here.
    waitUntil(
        [&] {
            return browser.ReadyState() ==
                   platform::AbstractBrowserComponent::READYSTATE_COMPLETE;
        },
        std::chrono::seconds(20));
}

} // namespace quarntest

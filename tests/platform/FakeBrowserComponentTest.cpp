/*
 * Checks that the fake browser can stand in for the real one behind the factory. A browser is
 * created through the factory, its signals are written to one list in the order they arrive, and
 * two navigations are run: one that a handler cancels and one that completes. The list is then
 * compared whole, followed by the state the fake reports after the load.
 */
#include "platform/browser/AbstractBrowserComponent.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using platform::AbstractBrowserComponent;
using quarntest::FakeBrowserComponent;

// The layers above create their browser through the factory; their tests put
// the fake there, and it must behave like the real one where they rely on it.
TEST(FakeBrowserComponent, StandsInThroughTheFactoryWithTheRealEventOrder)
{
    platform::setBrowserComponentFactory(
        [](QWidget* parent) { return new FakeBrowserComponent(parent); });
    std::unique_ptr<AbstractBrowserComponent> browser(platform::createBrowserComponent(nullptr));
    // The factory is global to the process. It is reset as soon as the browser exists, so that a
    // failed check further down can't leave the fake installed for later tests.
    platform::setBrowserComponentFactory({});
    // The factory returns the abstract type; the cast proves that the fake was created and gives
    // access to its own members.
    auto* fake = dynamic_cast<FakeBrowserComponent*>(browser.get());
    ASSERT_NE(fake, nullptr);
    // The title is registered before the navigation, since TitleChange and LocationName report it
    // for this address.
    fake->setTitle(QStringLiteral("a.html"), QStringLiteral("Page A"));

    QStringList events;
    QObject::connect(fake, &AbstractBrowserComponent::BeforeNavigate2, fake,
                     [&](QString& url, QString&, bool& cancel) {
                         events << QStringLiteral("BeforeNavigate2 ") + url;
                         // cancel is a reference, so the handler's answer goes back to the
                         // navigation. This works only with a direct connection, which sender and
                         // receiver on one thread get.
                         cancel = url == QLatin1String("refused.html");
                     });
    QObject::connect(fake, &AbstractBrowserComponent::DownloadBegin, fake,
                     [&] { events << QStringLiteral("DownloadBegin"); });
    QObject::connect(
        fake, &AbstractBrowserComponent::NavigateComplete2, fake,
        [&](const QString& url) { events << QStringLiteral("NavigateComplete2 ") + url; });
    QObject::connect(fake, &AbstractBrowserComponent::TitleChange, fake,
                     [&](const QString& t) { events << QStringLiteral("TitleChange ") + t; });
    QObject::connect(fake, &AbstractBrowserComponent::DownloadComplete, fake,
                     [&] { events << QStringLiteral("DownloadComplete"); });
    QObject::connect(
        fake, &AbstractBrowserComponent::DocumentComplete, fake,
        [&](const QString& url) { events << QStringLiteral("DocumentComplete ") + url; });
    QObject::connect(fake, &AbstractBrowserComponent::StatusTextChange, fake,
                     [&](const QString& t) { events << QStringLiteral("StatusTextChange ") + t; });

    // A cancelled navigation stops after BeforeNavigate2: no download, status or completion event
    // follows it.
    fake->Navigate(QStringLiteral("refused.html"));
    fake->Navigate(QStringLiteral("a.html"));
    // Navigate returns with the load still under way. The rest arrives through the event loop,
    // which is why the test waits instead of checking at once.
    EXPECT_TRUE(fake->Busy());
    ASSERT_TRUE(quarntest::waitUntil([&] { return !fake->Busy(); }));
    EXPECT_EQ(events, (QStringList{QStringLiteral("BeforeNavigate2 refused.html"),
                                   QStringLiteral("BeforeNavigate2 a.html"),
                                   QStringLiteral("DownloadBegin"),
                                   QStringLiteral("StatusTextChange Opening page a.html..."),
                                   QStringLiteral("NavigateComplete2 a.html"),
                                   QStringLiteral("TitleChange Page A"),
                                   QStringLiteral("DownloadComplete"),
                                   QStringLiteral("DocumentComplete a.html"),
                                   QStringLiteral("StatusTextChange Done")}));
    EXPECT_EQ(fake->LocationURL(), QStringLiteral("a.html"));
    EXPECT_EQ(fake->LocationName(), QStringLiteral("Page A"));
    EXPECT_EQ(fake->ReadyState(), AbstractBrowserComponent::READYSTATE_COMPLETE);
    // The fake records each request, the refused one included, while LocationURL shows only the
    // page that was loaded.
    EXPECT_EQ(fake->navigations, (QStringList{QStringLiteral("refused.html"),
                                              QStringLiteral("a.html")}));
}

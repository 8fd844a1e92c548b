#include "app/frmQuarn2011VLCopy.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/support/browser/BrowserEngineEnvironment.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>

namespace {

const ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new quarntest::BrowserEngineEnvironment);

namespace G = Quarn2011TLGlobals;

// The copy window over the real engine: the fixture page's blue band at the
// top, white below it, reaches the clipboard with its colours.
TEST(CopyCaptureEngineTest, TheClipboardBitmapHoldsThePageAsShown)
{
    const G::StartupSettings saved = G::Settings;
    G::Settings.CaptureMarginLeft = 4;
    G::Settings.CaptureMarginTop = 4;
    G::Settings.CaptureMarginRight = 1;
    G::Settings.CaptureMarginBottom = 1;
    G::Settings.CaptureMaxWidth = 0;
    G::Settings.CaptureMaxHeight = 0;
    quarntest::BeepCounter beeps;

    frmQuarn2011VLCopy window;
    window.FormMargin = 30;
    window.setLeft(1500);
    window.setTop(1200);
    window.resize(804, 634);
    window.show();
    ASSERT_EQ(window.brwBrowser->size(), QSize(800, 600));
    const QString page = quarntest::fixture(QStringLiteral("browser/page.html"));
    window.brwBrowser->Navigate(QUrl::fromLocalFile(page).toString());
    ASSERT_TRUE(quarntest::waitUntil(
        [&] {
            return window.brwBrowser->ReadyState() ==
                       platform::AbstractBrowserComponent::READYSTATE_COMPLETE &&
                   window.brwBrowser->LocationURL().endsWith(QLatin1String("page.html"));
        },
        std::chrono::seconds(20)));

    // The engine paints a frame or two after it reports the load complete.
    const QRgb band = qRgb(0x30, 0x60, 0xc0);
    QImage image;
    ASSERT_TRUE(quarntest::waitUntil(
        [&] {
            window.cmdCopy->click();
            image = QGuiApplication::clipboard()->image();
            return image.size() == QSize(795, 595) && image.pixel(700, 100) == band;
        },
        std::chrono::seconds(20)))
        << image.width() << " x " << image.height();
    // The band is 200 pixels high from the browser's top, the bitmap's 4th row.
    EXPECT_EQ(image.pixel(700, 190), band);
    EXPECT_EQ(image.pixel(700, 200), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(700, 400), qRgb(255, 255, 255));
    EXPECT_GE(beeps.count(), 1);

    const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        image.save(QDir(dir).filePath(QStringLiteral("copied-bitmap.png")));
        window.grab().save(QDir(dir).filePath(QStringLiteral("copy-window.png")));
    }
    G::Settings = saved;
}

} // namespace

/*
 * Checks that a test rectangle replaces the real screen, in pixels and in twips, and that the real
 * one comes back afterwards.
 */
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace platform;

TEST(Screen, TestScreenInPixelsAndTwips)
{
    Metrics::setTwipsPerPixel(15, 15);
    Screen::setTestScreen(QRect(0, 0, 1280, 960), QRect(0, 40, 1280, 900));
    EXPECT_EQ(Screen::geometryTwips(), QRect(0, 0, 19200, 14400));
    EXPECT_EQ(Screen::workAreaTwips(), QRect(0, 600, 19200, 13500));
    Screen::setTestScreen(QRect(0, 0, 800, 600));
    EXPECT_EQ(Screen::workArea(), QRect(0, 0, 800, 600));
    // The new scale applies to a test screen already set: 800 x 12 = 9600.
    Metrics::setTwipsPerPixel(12, 12);
    EXPECT_EQ(Screen::geometryTwips(), QRect(0, 0, 9600, 7200));

    // The override is static and would outlast this test, so a null rectangle takes it away.
    Screen::setTestScreen(QRect());
    Metrics::setTwipsPerPixel(0, 0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Screen::geometry(), screen->geometry());
    EXPECT_EQ(Screen::workArea(), screen->availableGeometry());
}

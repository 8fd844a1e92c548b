// A program of the register control alone must not map the browser engine:
// the engine's libraries are most of a start-up's time and memory. Nor does it
// map libcurl before its first connection (nothing in this executable
// connects): with its own libraries it was a third of the rest. Qt Network,
// which only the web-help control's URL reader needs, stays out as well.
#include "register/Quarn2011Register.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

TEST(Quarn2011RegisterNoEngine, ProgramMapsNoBrowserEngine)
{
    Quarn2011Register control;
    control.WinTempPath();

    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    EXPECT_FALSE(mapped.contains(QLatin1String("libQt6WebEngine")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libQt6PrintSupport")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libplatform_browser")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libcurl")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libQt6Network")));
    // The check means something only while the program maps its own libraries.
    EXPECT_TRUE(mapped.contains(QLatin1String("libQorn2011Register")));
}

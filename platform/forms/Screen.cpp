/*
 * Reports the primary screen's areas and the font names, or the values tests have fixed. The twips
 * versions convert whatever the pixel versions return, so fixed areas reach them too.
 */
#include "platform/forms/Screen.h"

#include "platform/forms/Metrics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace platform::Screen {

namespace {

QRect g_testGeometry;
QRect g_testWorkArea;
std::optional<QStringList> g_testFonts;

// The size is converted on its own, not from the edges: at 15 twips per pixel 1920 x 1080 becomes
// 28800 x 16200.
QRect toTwips(const QRect& pixels)
{
    return QRect(Metrics::pixelsToTwipsX(pixels.x()), Metrics::pixelsToTwipsY(pixels.y()),
                 Metrics::pixelsToTwipsX(pixels.width()), Metrics::pixelsToTwipsY(pixels.height()));
}

} // namespace

QRect geometry()
{
    if (!g_testGeometry.isNull()) {
        return g_testGeometry;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect workArea()
{
    // The geometry decides, so a work area fixed without one has no effect.
    if (!g_testGeometry.isNull()) {
        return g_testWorkArea.isNull() ? g_testGeometry : g_testWorkArea;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect geometryTwips()
{
    return toTwips(geometry());
}

QRect workAreaTwips()
{
    return toTwips(workArea());
}

void setTestScreen(const QRect& geometry, const QRect& workArea)
{
    g_testGeometry = geometry;
    g_testWorkArea = workArea;
}

QStringList fonts()
{
    // An empty list that was set counts as fixed and is returned as it is.
    return g_testFonts ? *g_testFonts : QFontDatabase::families();
}

void setTestFonts(const std::optional<QStringList>& names)
{
    g_testFonts = names;
}

} // namespace platform::Screen

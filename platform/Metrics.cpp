/*
 * Converts between pixels and twips with a separate factor for each axis. A factor fixed above 0
 * wins; otherwise it is worked out from the primary screen on each call, so nothing is cached.
 * Results pass through roundToLong(), so exact halves go to the even neighbour.
 */
#include "platform/Metrics.h"

#include "platform/Runtime.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::Metrics {

namespace {

double g_fixedX = 0.0;
double g_fixedY = 0.0;

double screenTwipsPerPixel(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX()
                                            : screen->logicalDotsPerInchY())
                              : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

} // namespace

double twipsPerPixelX()
{
    return g_fixedX > 0 ? g_fixedX : screenTwipsPerPixel(true);
}

double twipsPerPixelY()
{
    return g_fixedY > 0 ? g_fixedY : screenTwipsPerPixel(false);
}

void setTwipsPerPixel(double x, double y)
{
    g_fixedX = x;
    g_fixedY = y;
}

qint32 pixelsToTwipsX(int pixels)
{
    return roundToLong(pixels * twipsPerPixelX());
}

qint32 pixelsToTwipsY(int pixels)
{
    return roundToLong(pixels * twipsPerPixelY());
}

int twipsToPixelsX(qint32 twips)
{
    // Rounding makes round trips inexact: at 15 twips per pixel, 100 twips give 7 pixels, which
    // convert back to 105.
    return roundToLong(twips / twipsPerPixelX());
}

int twipsToPixelsY(qint32 twips)
{
    return roundToLong(twips / twipsPerPixelY());
}

} // namespace platform::Metrics

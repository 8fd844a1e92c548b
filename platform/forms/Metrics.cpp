/*
 * Converts between pixels and twips and answers window metrics, in each case preferring a value
 * fixed through a setter over the default. The fixed values are shared by the whole process, so a
 * change affects later calls everywhere.
 */
#include "platform/forms/Metrics.h"

#include "platform/runtime/Runtime.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace platform::Metrics {

namespace {

double g_fixedX = 0.0;
double g_fixedY = 0.0;

QHash<int, int>& metricOverrides()
{
    static QHash<int, int> overrides;
    return overrides;
}

// Without a screen 96 DPI is assumed, giving 1440 / 96 = 15; a DPI that is not positive also
// yields 15, which avoids dividing by zero.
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

// Whole pixels lose the remainder: at 15 twips per pixel 1060 twips become 71 pixels, which
// convert back to 1065.
int twipsToPixelsX(double twips)
{
    return roundToLong(twips / twipsPerPixelX());
}

int twipsToPixelsY(double twips)
{
    return roundToLong(twips / twipsPerPixelY());
}

int systemMetric(int index)
{
    // Overrides come first, so they can also give a value to an index the switch does not list.
    const auto found = metricOverrides().constFind(index);
    if (found != metricOverrides().constEnd()) {
        return found.value();
    }
    switch (index) {
    case SM_CYCAPTION:
        return 20;
    case SM_CXDLGFRAME:
        return 3;
    case SM_CYMENU:
        return 20;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    default:
        return 0;
    }
}

void setSystemMetric(int index, int pixels)
{
    // Zero is stored as a real override; only a negative value removes one.
    if (pixels < 0) {
        metricOverrides().remove(index);
    } else {
        metricOverrides().insert(index, pixels);
    }
}

} // namespace platform::Metrics

#pragma once

#include <QtGlobal>

// Screen measures in twips (1440 to the inch). Twips per pixel come from the
// logical DPI (15 at 96 DPI); tests may fix them.
namespace platform::Metrics {

double twipsPerPixelX();
double twipsPerPixelY();
// Fixes the twips per pixel (0 returns to the screen's); for tests.
void setTwipsPerPixel(double x, double y);

qint32 pixelsToTwipsX(int pixels);
qint32 pixelsToTwipsY(int pixels);
int twipsToPixelsX(qint32 twips);
int twipsToPixelsY(qint32 twips);

} // namespace platform::Metrics

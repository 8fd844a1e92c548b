#pragma once

#include <QtGlobal>

// Screen measures in twips (1440 to the inch). Twips per pixel come from the
// logical DPI (15 at 96 DPI); tests may fix them.
//
// The window metrics that layouts add up (caption, frames, menu bar) are fixed
// pixel values of this layer rather than whatever the window manager of the
// day draws, so that a form laid out in twips has the same client area on
// every desktop and its saved size round-trips exactly:
//   caption height (4)        20 px
//   fixed dialog frame (7)     3 px
//   menu bar height (15)      20 px
//   sizable frame (32, 33)     4 px, across and down
// The numbers in brackets are the original platform's metric indexes.
namespace platform::Metrics {

double twipsPerPixelX();
double twipsPerPixelY();
// Fixes the twips per pixel (0 returns to the screen's); for tests.
void setTwipsPerPixel(double x, double y);

qint32 pixelsToTwipsX(int pixels);
qint32 pixelsToTwipsY(int pixels);
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);

enum SystemMetric : int {
    SM_CYCAPTION = 4,
    SM_CXDLGFRAME = 7,
    SM_CYMENU = 15,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
};

// The metric in pixels; 0 for an index the layer does not know.
int systemMetric(int index);
// Replaces one metric (a negative value restores the layer's own); for tests.
void setSystemMetric(int index, int pixels);

} // namespace platform::Metrics

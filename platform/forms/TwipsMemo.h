#pragma once

#include <climits>

namespace platform::detail {

// A position or size set in twips and the pixels it became. Reading back
// gives the twips that were set for as long as the pixels and the scale are
// unchanged, so layout arithmetic in twips reads back what it wrote (1060
// stays 1060 at 15 twips per pixel) instead of the nearest whole pixel.
struct TwipsMemo {
    double twips = 0.0;
    int pixels = INT_MIN;
    double scale = 0.0;

    double read(int currentPixels, double currentScale) const
    {
        if (currentPixels == pixels && currentScale == scale) {
            return twips;
        }
        return currentPixels * currentScale;
    }
    void write(double newTwips, int newPixels, double newScale)
    {
        twips = newTwips;
        pixels = newPixels;
        scale = newScale;
    }
};

} // namespace platform::detail

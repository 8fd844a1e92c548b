#pragma once

#include <QRect>

// The screen that the system's windows are placed on (the primary screen):
// its whole area and its work area (without the desktop's panels and docks),
// in pixels and in twips through the twips per pixel of Metrics. Tests may
// fix both areas, so that placement arithmetic is exact.
namespace platform::Screen {

QRect geometry();
QRect workArea();
QRect geometryTwips();
QRect workAreaTwips();

// Fixes the areas (in pixels) for tests; a null geometry returns to the
// screen's own. A null work area stands for the whole geometry.
void setTestScreen(const QRect& geometry, const QRect& workArea = {});

} // namespace platform::Screen

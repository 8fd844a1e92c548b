#pragma once

#include <QRect>
#include <QStringList>

#include <optional>

// The screen that the system's windows are placed on (the primary screen):
// its whole area and its work area (without the desktop's panels and docks),
// in pixels and in twips through the twips per pixel of Metrics, and the
// names of the fonts it can show. Tests may fix both areas, so that placement
// arithmetic is exact, and the font names.
namespace platform::Screen {

QRect geometry();
QRect workArea();
QRect geometryTwips();
QRect workAreaTwips();

// Fixes the areas (in pixels) for tests; a null geometry returns to the
// screen's own. A null work area stands for the whole geometry.
void setTestScreen(const QRect& geometry, const QRect& workArea = {});

// The font families installed, in the font database's order.
QStringList fonts();
// Fixes the font names for tests; nullopt returns to the installed ones.
void setTestFonts(const std::optional<QStringList>& names);

} // namespace platform::Screen

#pragma once

#include <QtGlobal>

namespace common {

// The form rectangle that RegistryGetPosition remembers for RegistrySavePosition
// (twips), one per control instance. A part that was never remembered is not
// saved from here.
struct FormRectangle {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    bool positionRemembered = false;
    bool sizeRemembered = false;
};

} // namespace common

#pragma once

#include "common/FormMetrics.h"

// The register library's module of window metrics and form set-up steps,
// which its forms call directly.
namespace Quarn2011RegisterSubs {

using common::ButtonFontsSet;
using common::CaptionAmpersandsRemove;
using common::CaptionHeight;
using common::DialogWidth;
using common::FormMarginX;
using common::FormMarginY;
using common::SizableWidth;
using common::TabStopsClear;
using common::ToolTipsComplete;

} // namespace Quarn2011RegisterSubs

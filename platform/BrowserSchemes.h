#pragma once

namespace platform {

// Registers the URL schemes of the browser component ("browser:") with the
// engine. Must run before the QApplication is created.
void registerBrowserSchemes();

} // namespace platform

#pragma once

class QWebEngineProfile;

// The one place where the browser engine is set up: its URL schemes, the
// profile every browser component uses, its scheme handler and settings.
namespace platform {

// Registers the URL schemes of the browser component ("browser:") with the
// engine. Must run before the QApplication is created.
void registerBrowserSchemes();

// The profile of every browser component, set up on first use (after the
// QApplication exists).
QWebEngineProfile* browserProfile();

} // namespace platform

#pragma once

#include <QString>

namespace platform {

// The browser component's own settings in the emulated registry, under
// HKEY_CURRENT_USER "SOFTWARE\Microsoft\Internet Explorer\" and the sub-key
// (such as "Main" or "PageSetup"); "" when the value is missing.
QString browserSetting(const QString& keyName, const QString& valueName);

} // namespace platform

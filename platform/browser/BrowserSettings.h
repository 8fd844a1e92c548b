#pragma once

#include <QString>

namespace platform {

// The key under HKEY_CURRENT_USER below which the browser component keeps its
// own settings, one sub-key each ("Main", "PageSetup"), with its final "\".
inline constexpr char BrowserSettingsKey[] = "SOFTWARE\\Microsoft\\Internet Explorer\\";

// A value of the browser component's settings under BrowserSettingsKey and
// the sub-key; "" when the value is missing.
QString browserSetting(const QString& keyName, const QString& valueName);

} // namespace platform

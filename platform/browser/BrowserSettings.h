#pragma once

#include <QString>

namespace platform {

// The key under HKEY_CURRENT_USER below which the browser component keeps its
// own settings, one sub-key each ("Main", "PageSetup"), with its final "\".
inline constexpr char BrowserSettingsKey[] = "SOFTWARE\\Microsoft\\Internet Explorer\\";

// A value of the browser component's settings under BrowserSettingsKey and
// the sub-key; "" when the value is missing. `stored` tells a missing value
// from an empty one.
QString browserSetting(const QString& keyName, const QString& valueName, bool* stored = nullptr);
// Whether the value is stored at all (also when it is empty).
bool browserSettingStored(const QString& keyName, const QString& valueName);
// Removes a value, so that it reads as never stored again.
void removeBrowserSetting(const QString& keyName, const QString& valueName);

// What the component prints above and below each page: the page-setup header
// and footer as stored, and for a value never stored these defaults; a value
// stored empty prints nothing.
inline constexpr char DefaultPrintHeader[] = "&w&bPage &p of &P";
inline constexpr char DefaultPrintFooter[] = "&u&b&d";
QString printHeader();
QString printFooter();

} // namespace platform

/*
 * Reads, tests and removes values of the browser component under the current user's registry key.
 * Reads go through one function, which also reports whether the value was stored; the page-setup
 * texts rely on that to choose between the stored text and a default.
 */
#include "platform/browser/BrowserSettings.h"

#include "platform/registry/Registry.h"

namespace platform {

namespace {

// The choice rests on the stored flag, not on the text, so a header stored as "" comes back as ""
// and not as the default.
QString pageSetup(const QString& valueName, const char* byDefault)
{
    bool stored = false;
    const QString value = browserSetting(QStringLiteral("PageSetup"), valueName, &stored);
    return stored ? value : QString::fromLatin1(byDefault);
}

} // namespace

QString browserSetting(const QString& keyName, const QString& valueName, bool* stored)
{
    return registryReadString(RegistryHive::CurrentUser,
                              QLatin1String(BrowserSettingsKey) + keyName, valueName, stored);
}

bool browserSettingStored(const QString& keyName, const QString& valueName)
{
    bool stored = false;
    browserSetting(keyName, valueName, &stored);
    return stored;
}

void removeBrowserSetting(const QString& keyName, const QString& valueName)
{
    RegistryKey key;
    if (key.open(RegistryHive::CurrentUser, QLatin1String(BrowserSettingsKey) + keyName)) {
        key.deleteValue(valueName);
    }
}

QString printHeader()
{
    return pageSetup(QStringLiteral("header"), DefaultPrintHeader);
}

QString printFooter()
{
    return pageSetup(QStringLiteral("footer"), DefaultPrintFooter);
}

} // namespace platform

/*
 * Reads browser settings from the current user's hive, appending keyName unchanged after the
 * prefix's final backslash.
 */
#include "platform/BrowserSettings.h"

#include "platform/Registry.h"

namespace platform {

QString browserSetting(const QString& keyName, const QString& valueName)
{
    return registryReadString(RegistryHive::CurrentUser,
                              QStringLiteral("SOFTWARE\\Microsoft\\Internet Explorer\\") + keyName,
                              valueName);
}

} // namespace platform

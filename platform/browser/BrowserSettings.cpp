#include "platform/browser/BrowserSettings.h"

#include "platform/Registry.h"

namespace platform {

QString browserSetting(const QString& keyName, const QString& valueName)
{
    return registryReadString(RegistryHive::CurrentUser,
                              QLatin1String(BrowserSettingsKey) + keyName, valueName);
}

} // namespace platform

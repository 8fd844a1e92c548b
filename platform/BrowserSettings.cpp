#include "platform/BrowserSettings.h"

namespace platform {

QString browserSetting(const QString& keyName, const QString& valueName)
{
    Q_UNUSED(keyName);
    Q_UNUSED(valueName);
    return {};
}

} // namespace platform

#pragma once

#include <QString>

// Pictures of the web-help control library, named after the constituent
// control that shows them (the built-in toolbar buttons, the sizing probe).
namespace Qorn2011WebHelpResources {

inline QString ControlPicture(const char* controlName)
{
    return QStringLiteral(":/Qorn2011WebHelp/%1.png").arg(QLatin1String(controlName));
}

} // namespace Qorn2011WebHelpResources

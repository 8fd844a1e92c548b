#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/SystemInformation.h"

#include <QPointer>

namespace Quarn2011WebHelpHelperSubs {

namespace {

QPointer<platform::SystemInformation>& sysInfoReference()
{
    thread_local QPointer<platform::SystemInformation> reference;
    return reference;
}

} // namespace

platform::SystemInformation* SysInfo()
{
    return sysInfoReference().data();
}

void setSysInfo(platform::SystemInformation* control)
{
    sysInfoReference() = control;
}

} // namespace Quarn2011WebHelpHelperSubs

#pragma once

namespace platform {
class SystemInformation;
}

// Helper procedures of the web-help control library that its forms and
// window-metric operations share.
namespace Quarn2011WebHelpHelperSubs {

// The system-information control that the window-metric operations ask for
// the work area: one reference per thread, shared by every control on it.
// Each control's initialisation points it at its own control, so it holds the
// most recently initialised one; null once that control is gone.
platform::SystemInformation* SysInfo();
void setSysInfo(platform::SystemInformation* control);

} // namespace Quarn2011WebHelpHelperSubs

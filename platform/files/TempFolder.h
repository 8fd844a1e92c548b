#pragma once

#include <QString>

namespace platform {

// The private per-user folder (mode 0700) under the system's temporary folder
// in which every temporary file of the system lives. Created on first use;
// the path has no trailing "/". Empty only when no such folder can be made.
QString privateTempFolder();

} // namespace platform

#pragma once

namespace common {

// Which control library a base operation runs for. The web-help copies differ
// from the register control's in small, listed ways (agent names, error texts
// with whole paths, no settings backup file); those differences are switched
// by this value, never by a second copy of the code.
enum class Variant { Register, WebHelp };

} // namespace common

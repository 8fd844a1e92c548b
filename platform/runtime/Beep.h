#pragma once

#include <functional>

namespace platform {

// The system's default sound, as a search that finds nothing gives it.
void Beep();
// Replaces what Beep does (tests count the beeps); an empty hook restores
// the sound.
using BeepHook = std::function<void()>;
void setBeepHook(BeepHook hook);

} // namespace platform

#pragma once

#include <functional>

namespace platform {

// The platform's beep, which tells the user that an input was refused.
void Beep();

// Puts a handler in place of the sound, so that tests can hear it; an empty
// function restores the sound.
void setBeepHandler(std::function<void()> handler);

} // namespace platform

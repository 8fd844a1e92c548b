#pragma once

#include <QtGlobal>

// Waits that keep the program alive: the event loop runs while they wait, so
// timers, events and input are handled (and may re-enter the caller). The
// time is measured on a monotonic clock; nothing spins.
namespace platform {

// Waits `milliseconds` (0 and below: handles what is pending and returns).
void waitMilliseconds(qint64 milliseconds);

// Milliseconds since an arbitrary fixed point, from the monotonic clock.
qint64 monotonicMilliseconds();

} // namespace platform

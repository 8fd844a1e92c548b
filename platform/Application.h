#pragma once

namespace platform {

// What must happen before the QApplication exists: the display platform, the
// browser engine's environment and its URL schemes. Both the program and the
// test main call it first thing in main().
enum class ApplicationKind { Program, Tests };
void prepareApplication(ApplicationKind kind);

// True when the program was asked to quit after its first event-loop turn
// (environment QUARN_QUIT_AFTER_START=1), which the headless smoke test uses.
bool quitAfterStart();

} // namespace platform

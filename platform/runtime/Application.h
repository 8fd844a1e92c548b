#pragma once

class QString;

namespace platform {

// What must happen before the QApplication exists: the display platform and
// whatever the libraries linked into the program need first (the browser
// engine's environment and URL schemes). Both the program and the test main
// call it first thing in main().
enum class ApplicationKind { Program, Tests };
void prepareApplication(ApplicationKind kind);

// A library that needs a step before the QApplication exists adds it from a
// static initialiser, so that a program pays for the step only when it links
// that library. Steps run in the order they were added.
using ApplicationPreparation = void (*)(ApplicationKind kind);
bool addApplicationPreparation(ApplicationPreparation step);

// True when the program was asked to quit after its first event-loop turn
// (environment QUARN_QUIT_AFTER_START=1), which the headless smoke test uses.
bool quitAfterStart();
// The page that the smoke test asks the program to show before it quits
// (environment QUARN_SMOKE_PAGE, a local file); "" for none.
QString smokeTestPage();

} // namespace platform

/*
 * Routes beeps to a replaceable handler, or to QApplication while none is set.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace platform {

namespace {
std::function<void()>& beepHandler()
{
    // Built on first use, whatever the static initialisation order.
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Beep()
{
    if (beepHandler()) {
        beepHandler()();
        return;
    }
    QApplication::beep();
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

} // namespace platform

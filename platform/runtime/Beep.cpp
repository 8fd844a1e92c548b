/*
 * Sends each beep to one replaceable hook kept in a function-local static, with Qt's application
 * beep as the fallback.
 */
#include "platform/runtime/Beep.h"

#include <QApplication>

namespace platform {

namespace {

BeepHook& hook()
{
    static BeepHook installed;
    return installed;
}

} // namespace

void Beep()
{
    if (hook()) {
        hook()();
    } else {
        QApplication::beep();
    }
}

void setBeepHook(BeepHook hook)
{
    platform::hook() = std::move(hook);
}

} // namespace platform

/*
 * Each reading asks Screen for the work area anew and narrows one edge or extent to float, so a
 * changed desktop shows at the next call.
 */
#include "platform/runtime/SystemInformation.h"

#include "platform/forms/Screen.h"

namespace platform {

float SystemInformation::WorkAreaLeft() const
{
    return float(Screen::workAreaTwips().left());
}

float SystemInformation::WorkAreaTop() const
{
    return float(Screen::workAreaTwips().top());
}

float SystemInformation::WorkAreaWidth() const
{
    return float(Screen::workAreaTwips().width());
}

float SystemInformation::WorkAreaHeight() const
{
    return float(Screen::workAreaTwips().height());
}

} // namespace platform

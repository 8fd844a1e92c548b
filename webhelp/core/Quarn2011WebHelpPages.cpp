/*
 * Restores the page and table settings through the persisted table.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

void Quarn2011WebHelp::PageReset()
{
    giveNewInstanceValues(NewInstanceBy::PageReset);
}

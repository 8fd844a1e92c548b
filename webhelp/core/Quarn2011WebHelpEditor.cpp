#include "webhelp/core/Quarn2011WebHelp.h"

// The names stay in their slots; the next names hidden overwrite them.
void Quarn2011WebHelp::DialogHTMLFragmentHideClear()
{
    m_HiddenButtonCount = 0;
}

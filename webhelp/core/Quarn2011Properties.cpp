/*
 * Hides itself on construction, so showing the parent never reveals it.
 */
#include "webhelp/core/Quarn2011Properties.h"

Quarn2011Properties::Quarn2011Properties(QWidget* parent) : QWidget(parent)
{
    hide();
}

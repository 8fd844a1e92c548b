// The actions of the built-in toolbar buttons that have steps of their own.
// Each runs after the host has let its button act through ToolbarClick, or
// from ButtonClick; until an action has its steps, a press raises
// ToolbarClick and moves the focus only.
#include "webhelp/core/Quarn2011WebHelp.h"

void Quarn2011WebHelp::ToolbarHomeAction() {}

void Quarn2011WebHelp::ToolbarIndexAction() {}

void Quarn2011WebHelp::ToolbarOpenAction() {}

void Quarn2011WebHelp::ToolbarEditAction() {}

void Quarn2011WebHelp::ToolbarPropertiesAction() {}

void Quarn2011WebHelp::ToolbarSearchAction() {}

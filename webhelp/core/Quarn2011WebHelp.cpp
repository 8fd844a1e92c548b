#include "webhelp/core/Quarn2011WebHelp.h"

Quarn2011WebHelp::Quarn2011WebHelp(QWidget* parent) : QWidget(parent) {}

#pragma once

#include <QPixmap>

// The program's own pictures, drawn here: the 16 x 16 pictures of the custom
// toolbar buttons and the window's icon.
namespace Quarn2011TLPictures {

QPixmap Copy();
QPixmap Properties();
QPixmap HelpOn();
QPixmap HelpOff();
QPixmap Tools();
QPixmap ProgramIcon();

} // namespace Quarn2011TLPictures

#pragma once

#include <QtGlobal>

class QWidget;

namespace platform {
class Form;
}

// Window metrics in twips and the small layout rules that place and size the
// forms of both control libraries.
namespace common {

// System metrics times the screen's twips per pixel (vertical for heights,
// horizontal for widths), rounded.
qint32 CaptionHeight();
qint32 DialogWidth();
qint32 SizableWidth();
qint32 MenuHeight();
// The two standard form margins.
qint32 FormMarginX();
qint32 FormMarginY();

// The primary screen's work area in twips, read afresh on every call.
qint32 ScreenLeft();
qint32 ScreenTop();
qint32 ScreenWidth();
qint32 ScreenHeight();

// Moves a form back inside the work area; its size never changes. The right
// and bottom edges are compared with ScreenWidth and ScreenHeight alone (not
// with the work area's far edges), then the left and top edges with
// ScreenLeft and ScreenTop, so a form larger than the work area ends at its
// left or top edge.
void AdjustFormPosition(platform::Form& FormToAdjust);

// Sizes the label to its caption, centres it vertically on the anchor and,
// with AlignRight, ends it one FormMarginX left of the anchor.
void AlignLabel(QWidget* LabelToAlign, QWidget* AnchorControl, bool AlignRight = true);

// The four set-up steps, each over every control of the form in the order
// of its control collection, deciding by kind.
void CaptionAmpersandsRemove(platform::Form& form);
void ButtonFontsSet(platform::Form& form);
void TabStopsClear(platform::Form& form);
void ToolTipsComplete(platform::Form& form);

// Runs the set-up steps on ControlRight's form and sizes it as a fixed dialog
// around the two controls, then moves it inside the work area.
void SetupFormQuarnSize(QWidget* ControlRight, QWidget* ControlBottom);

} // namespace common

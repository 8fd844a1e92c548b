/*
 * Converts system metrics to twips and applies the shared layout rules to forms and their
 * controls. SetupFormQuarnSize ties them together: it runs the four passes over the controls,
 * sizes the form around two of them and ends with AdjustFormPosition, which needs the final size.
 * Control properties arrive as optionals, and a missing one makes a step skip its work or use an
 * empty value. No state is kept between calls.
 */
#include "common/FormMetrics.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "platform/forms/Screen.h"

#include <QFont>

namespace common {

namespace {

using platform::Control;
using platform::ControlKind;
namespace Metrics = platform::Metrics;

// A metric of 20 pixels at 15 twips per pixel gives 300.
qint32 metricY(int index)
{
    return platform::roundToLong(Metrics::systemMetric(index) * Metrics::twipsPerPixelY());
}

qint32 metricX(int index)
{
    return platform::roundToLong(Metrics::systemMetric(index) * Metrics::twipsPerPixelX());
}

bool isOneOf(ControlKind kind, std::initializer_list<ControlKind> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A text box that reports no Locked value counts as unlocked.
bool isLockedTextBox(const Control& control)
{
    return control.Kind() == ControlKind::TextBox && control.Locked().value_or(false);
}

// The font read here is a copy, so the changes take effect only through setFont.
void setButtonFont(Control& button)
{
    if (std::optional<QFont> font = button.Font()) {
        font->setBold(false);
        font->setPointSizeF(10);
        button.setFont(*font);
    }
}

} // namespace

qint32 CaptionHeight()
{
    return metricY(Metrics::SM_CYCAPTION);
}

qint32 DialogWidth()
{
    return metricX(Metrics::SM_CXDLGFRAME);
}

qint32 SizableWidth()
{
    return metricX(Metrics::SM_CXFRAME);
}

qint32 MenuHeight()
{
    return metricY(Metrics::SM_CYMENU);
}

qint32 FormMarginX()
{
    return 120;
}

// Both values are whole pixels on their screens: 84 twips are 7 pixels at 12 twips per pixel, and
// 90 are 6 pixels at 15.
qint32 FormMarginY()
{
    return Metrics::twipsPerPixelX() == 12.0 ? 84 : 90;
}

qint32 ScreenLeft()
{
    return platform::Screen::workAreaTwips().left();
}

qint32 ScreenTop()
{
    return platform::Screen::workAreaTwips().top();
}

qint32 ScreenWidth()
{
    return platform::Screen::workAreaTwips().width();
}

qint32 ScreenHeight()
{
    return platform::Screen::workAreaTwips().height();
}

void AdjustFormPosition(platform::Form& FormToAdjust)
{
    const qint32 screenWidth = ScreenWidth();
    const qint32 screenHeight = ScreenHeight();
    // With a work area 15360 wide starting at 0, a form 6000 wide at 12000 moves to 9360. One
    // 16000 wide goes to -640 here and is brought back to 0 by the left-edge test below.
    if (FormToAdjust.Left() + FormToAdjust.Width() > screenWidth) {
        FormToAdjust.setLeft(screenWidth - FormToAdjust.Width());
    }
    if (FormToAdjust.Top() + FormToAdjust.Height() > screenHeight) {
        FormToAdjust.setTop(screenHeight - FormToAdjust.Height());
    }
    const qint32 screenLeft = ScreenLeft();
    if (FormToAdjust.Left() < screenLeft) {
        FormToAdjust.setLeft(screenLeft);
    }
    const qint32 screenTop = ScreenTop();
    if (FormToAdjust.Top() < screenTop) {
        FormToAdjust.setTop(screenTop);
    }
}

void AlignLabel(QWidget* LabelToAlign, QWidget* AnchorControl, bool AlignRight)
{
    Control label(LabelToAlign);
    const Control anchor(AnchorControl);
    if (label.isNull() || anchor.isNull()) {
        return;
    }
    // Switched on before the label is measured, so that its height and width are those of its
    // caption.
    label.setAutoSize(true);
    const std::optional<float> anchorTop = anchor.Top();
    const std::optional<float> anchorHeight = anchor.Height();
    const std::optional<float> labelHeight = label.Height();
    if (anchorTop && anchorHeight && labelHeight) {
        // An anchor at 600 with height 345 and a label 195 high give 600 + 75 = 675.
        label.setTop(*anchorTop + (*anchorHeight - *labelHeight) / 2);
    }
    if (AlignRight) {
        const std::optional<float> anchorLeft = anchor.Left();
        const std::optional<float> labelWidth = label.Width();
        if (anchorLeft && labelWidth) {
            label.setLeft(*anchorLeft - *labelWidth - FormMarginX());
        }
    }
}

void CaptionAmpersandsRemove(platform::Form& form)
{
    for (Control control : form.controls()) {
        if (!isOneOf(control.Kind(), {ControlKind::CommandButton, ControlKind::CheckBox,
                                      ControlKind::Frame, ControlKind::OptionButton,
                                      ControlKind::Label, ControlKind::MenuItem})) {
            continue;
        }
        // Every ampersand goes, a doubled one too: "R&&D" becomes "RD".
        if (std::optional<QString> caption = control.Caption()) {
            control.setCaption(caption->remove(QLatin1Char('&')));
        }
    }
}

void ButtonFontsSet(platform::Form& form)
{
    for (Control control : form.controls()) {
        if (control.Kind() != ControlKind::CommandButton) {
            continue;
        }
        const QString caption = control.Caption().value_or(QString());
        // The height limits keep the 10 point font off low buttons: an OK button of 345 twips
        // keeps the font it has.
        const float height = control.Height().value_or(0);
        if (caption == QLatin1String("...") && height >= 240) {
            setButtonFont(control);
        }
        if (caption == QLatin1String("OK") && height >= 360) {
            setButtonFont(control);
        }
    }
}

void TabStopsClear(platform::Form& form)
{
    // Text boxes that can be edited, and kinds not listed here, keep their tab stop.
    for (Control control : form.controls()) {
        if (isOneOf(control.Kind(), {ControlKind::CommandButton, ControlKind::CheckBox,
                                     ControlKind::OptionButton, ControlKind::VScrollBar}) ||
            isLockedTextBox(control)) {
            control.setTabStop(false);
        }
    }
}

void ToolTipsComplete(platform::Form& form)
{
    for (Control control : form.controls()) {
        // No value means the control has no tool tip at all and is passed over, while an empty one
        // may still be filled from the container.
        std::optional<QString> tip = control.ToolTipText();
        if (!tip) {
            continue;
        }
        if (tip->isEmpty() &&
            (isLockedTextBox(control) ||
             isOneOf(control.Kind(), {ControlKind::Label, ControlKind::CheckBox,
                                      ControlKind::CommandButton, ControlKind::OptionButton,
                                      ControlKind::Frame, ControlKind::PictureBox,
                                      ControlKind::Image}))) {
            // A form has no tool tip, so a control placed on it gets none here.
            *tip = control.Container().ToolTipText().value_or(QString());
        }
        // back() below needs a text that is not empty.
        if (tip->isEmpty()) {
            continue;
        }
        // A tip taken from a container that was completed earlier already ends in a mark and gets
        // no second one.
        const QChar last = tip->back();
        if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?')) {
            tip->append(QLatin1Char('.'));
        }
        control.setToolTipText(*tip);
    }
}

void SetupFormQuarnSize(QWidget* ControlRight, QWidget* ControlBottom)
{
    const Control right(ControlRight);
    const Control bottom(ControlBottom);
    // The form is found through ControlRight alone; ControlBottom is only measured.
    platform::Form* form = right.Parent();
    if (form == nullptr) {
        return;
    }
    // Goes first because ButtonFontsSet compares whole captions: "&OK" would not match "OK".
    CaptionAmpersandsRemove(*form);
    ButtonFontsSet(*form);
    TabStopsClear(*form);
    ToolTipsComplete(*form);
    // A dimension is set only when both of its measures exist; otherwise the form keeps the one it
    // has. A right control at 4320, 1212 wide, with borders of 45 gives 4320 + 1212 + 120 + 90 =
    // 5742.
    if (right.Left() && right.Width()) {
        form->setWidth(platform::roundToLong(*right.Left() + *right.Width() + FormMarginX() +
                                             2 * DialogWidth()));
    }
    if (bottom.Top() && bottom.Height()) {
        form->setHeight(platform::roundToLong(*bottom.Top() + *bottom.Height() + FormMarginY() +
                                              CaptionHeight() + 2 * DialogWidth()));
    }
    AdjustFormPosition(*form);
}

} // namespace common

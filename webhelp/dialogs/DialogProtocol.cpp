/*
 * Carries the steps the modal dialogs share: creating and connecting the standard buttons, sizing
 * the window around its controls, and running some steps once when it is first shown. A derived
 * constructor calls createDialogControls before loading, since the layout measures existing
 * controls. Form_Load then arms a flag, and the first Form_Activate uses it up and calls
 * Form_FirstActivate. Derived forms hook in through the virtual methods.
 */
#include "webhelp/dialogs/DialogProtocol.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QPushButton>

namespace {

using platform::Control;
namespace Subs = Quarn2011WebHelpHelperSubs;

} // namespace

DialogProtocol::DialogProtocol(const char* name, const char* caption, QWidget* owner)
    : platform::Form(owner)
{
    setObjectName(QString::fromLatin1(name));
    setBorderStyle(BorderFixedDialog);
    // setCaption would load the form before the derived one is built.
    setWindowTitle(QString::fromLatin1(caption));
}

void DialogProtocol::createDialogControls(std::span<const platform::ControlRow> rows)
{
    createControls(rows);
    for (const Control& control : controls()) {
        if (auto* button = qobject_cast<QPushButton*>(control.object())) {
            // A focused button would otherwise take Enter from the designed default.
            button->setAutoDefault(false);
        }
    }
    // Looked up only after createControls has made the rows; a form whose table lacks the button
    // gets null, hence the tests below.
    cmdOK = controlWidget<QPushButton>(QStringLiteral("cmdOK"));
    cmdCancel = controlWidget<QPushButton>(QStringLiteral("cmdCancel"));
    if (cmdOK != nullptr) {
        // The family is named as designed; fontconfig gives its stand-in.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(9.75);
        cmdOK->setFont(font);
        // cmdOK_Click is virtual, so the click reaches the derived form's override although it is
        // connected here.
        connect(cmdOK, &QPushButton::clicked, this, &DialogProtocol::cmdOK_Click);
    }
    if (cmdCancel != nullptr) {
        connect(cmdCancel, &QPushButton::clicked, this, &DialogProtocol::cmdCancel_Click);
    }
}

void DialogProtocol::FitWidthTo(QWidget* reference)
{
    const Control control(reference);
    // A side the control cannot report counts as 0. Left 240 and width 3000 give a right edge of
    // 3240, to which the margin and the frame on both sides are added.
    const float right = control.Left().value_or(0) + control.Width().value_or(0);
    setWidth(platform::roundToLong(right + Subs::FormMarginX() + 2 * Subs::DialogWidth()));
}

void DialogProtocol::FitHeightTo(QWidget* reference)
{
    const Control control(reference);
    const float bottom = control.Top().value_or(0) + control.Height().value_or(0);
    // Unlike the width, the height also needs the caption bar, because the reference is measured
    // from the top of the client area.
    setHeight(platform::roundToLong(bottom + Subs::CaptionHeight() + Subs::FormMarginY() +
                                    2 * Subs::DialogWidth()));
}

void DialogProtocol::StandardLayout(QWidget* widthReference, QWidget* heightReference)
{
    // Runs before the measuring, so that a reference moved by the tidying is measured where it
    // ends up.
    Quarn2011WebHelpSubs::TidyDialogButtons(*this);
    FitWidthTo(widthReference);
    FitHeightTo(heightReference);
}

void DialogProtocol::Form_Load()
{
    // The flag starts as false, so a form whose own Form_Load does not call this one never gets
    // its Form_FirstActivate.
    FirstActivation = true;
}

void DialogProtocol::Form_Activate()
{
    if (!FirstActivation) {
        return;
    }
    // Cleared before the steps run, so an activation they cause themselves does not start them
    // again.
    FirstActivation = false;
    Form_FirstActivate();
}

void DialogProtocol::Form_FirstActivate()
{
    OnTopRule();
}

void DialogProtocol::OnTopRule()
{
    // Only ever switches topmost on; with DialogOnTop unset the window's state is left alone.
    if (DialogOnTop) {
        setTopmost(true);
    }
}

void DialogProtocol::cmdCancel_Click()
{
    close();
}

#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QLineEdit>
#include <QPushButton>

using platform::Control;
namespace G = Quarn2011TLGlobals;

namespace {

constexpr qint32 kWindowSelectorMinimum = 492;
constexpr double kHelpPanePixels = 350;
constexpr double kHelpPaneMostShare = 0.3;
// Room a button leaves round its caption.
constexpr qint32 kCaptionPadding = 180;
constexpr qint32 kPopupLeftOfButton = 1000;
constexpr qint32 kPopupBelowToolbar = 120;

bool on(const QString& setting)
{
    return setting == QLatin1String("Y");
}

// A geometry value in whole twips; 0 for a control that is not there.
qint32 twips(std::optional<float> value)
{
    return platform::roundToLong(value.value_or(0));
}

} // namespace

qint32 frmQuarn2011TLMain::HelpPaneShare(qint32 OuterWidth, double TwipsPerPixelX)
{
    qint32 share = platform::roundToLong(kHelpPanePixels * TwipsPerPixelX);
    // The cap is a whole number of pixels, so the pane keeps to the pixel grid.
    const qint32 cap = platform::roundToLong(
        platform::roundToLong(OuterWidth * kHelpPaneMostShare / TwipsPerPixelX) * TwipsPerPixelX);
    return share > cap ? cap : share;
}

// One pass lays out the browser, the help pane beside it and the status row
// under it. A property write that the platform refuses (a negative size on a
// tiny window) is skipped and the pass goes on.
void frmQuarn2011TLMain::Form_Resize()
{
    // 1: a nested request, from a resize that a write below raised, is dropped.
    if (WindowState() == StateMinimized || ResizeRunning || QZWeb.value(1) == nullptr) {
        return;
    }
    ResizeRunning = true;
    const double twipsPerPixelX = platform::Metrics::twipsPerPixelX();
    Control browser(QZWeb.at(1));
    Control pane(QZHelp);
    Control selector(cmdBrowser.at(1));
    Control properties(cmdProperties);
    Control help(cmdHelp);
    const qint32 sizableWidth = m_QZRegister->SizableWidth();

    // 2
    StatusGap = twipsPerPixelX == 12.0 ? 24 : 30;

    // 3
    const qint32 margin = on(G::Settings.BrowserNoMargins) ? 0 : BrowserMargin;
    browser.setLeft(float(margin));
    browser.setTop(float(margin));

    // 4: the reserved slot at the right edge.
    const qint32 slotWidth = twips(properties.Width());
    help.setLeft(float(Width() - margin - 2 * sizableWidth - slotWidth));
    Control(cmdHelpClose).setLeft(float(twips(help.Left())));
    properties.setLeft(float(twips(help.Left()) - slotWidth - ButtonGap));

    // 5
    const qint32 helpWidth = on(G::Settings.ShowHelp) ? HelpPaneShare(Width(), twipsPerPixelX) : 0;

    // 6
    const qint32 browserLeft = twips(browser.Left());
    const qint32 browserTop = twips(browser.Top());
    const qint32 browserWidth = ScaleWidth() - browserLeft - margin - helpWidth;

    // 7
    FitButtonToCaption(*cmdBrowser.at(1), kWindowSelectorMinimum);
    const qint32 threshold = twips(selector.Left()) + twips(selector.Width()) + ButtonGap;

    // 8: the help pane reaches down beside the status row.
    qint32 browserHeight = ScaleHeight() - browserTop - margin;
    const qint32 helpHeight = browserHeight;
    if (on(G::Settings.ShowStatus)) {
        browserHeight -= StatusGap + twips(Control(txtStatus.at(1)).Height());
    }

    // 9
    if (on(G::Settings.ShowHelp)) {
        pane.setVisible(true);
        pane.setLeft(float(browserLeft + browserWidth + 2 * StatusGap));
        pane.setWidth(float(helpWidth - 2 * StatusGap));
        pane.setTop(float(browserTop));
        pane.setHeight(float(helpHeight));
    } else {
        pane.setVisible(false);
    }

    // 10: a window too narrow for the hidden row keeps the toolbar, as the
    // Properties menu can only be reached from it.
    QZWeb.at(1)->setToolbarVisible(twips(properties.Left()) <= threshold ||
                                   on(G::Settings.ShowToolbar));

    // 11 to 14
    for (QWidget* hidden : {static_cast<QWidget*>(cmdProperties), static_cast<QWidget*>(cmdHelp),
                            static_cast<QWidget*>(cmdHelpClose)}) {
        hidden->setVisible(false);
    }
    browser.setWidth(float(browserWidth));
    browser.setHeight(float(browserHeight));
    Control(picControl).setVisible(false);
    Control(imgControl).setVisible(false);
    ApplyAddressBar(1);

    // 15: status, connection and timer, one gap apart, under the browser.
    if (on(G::Settings.ShowStatus)) {
        Control status(txtStatus.at(1));
        Control timer(txtTimer.at(1));
        Control connected(txtConnected.at(1));
        status.setLeft(float(browserLeft));
        status.setTop(float(browserTop + browserHeight + StatusGap));
        status.setWidth(float(browserWidth - StatusTimerWidth - StatusConnectedWidth - StatusGap));
        const qint32 statusLeft = twips(status.Left());
        const qint32 statusTop = twips(status.Top());
        timer.setLeft(float(statusLeft + browserWidth - StatusTimerWidth + StatusGap));
        timer.setTop(float(statusTop));
        connected.setLeft(float(twips(timer.Left()) - StatusConnectedWidth - StatusGap));
        connected.setTop(float(statusTop));
    }

    // 16, 17
    ShowStatusBoxes(1, on(G::Settings.ShowStatus));
    ResizeRunning = false;
}

void frmQuarn2011TLMain::ApplyAddressBar(qint32 Index)
{
    Quarn2011WebHelp* browser = QZWeb.value(Index);
    if (browser == nullptr) {
        return;
    }
    if (on(G::Settings.ShowAddress)) {
        browser->setToolbarAddressVisible(true);
        browser->setToolbarAddressButton(true);
        browser->setToolbarAddressLocked(false);
    } else {
        browser->setToolbarAddressVisible(false);
    }
}

void frmQuarn2011TLMain::ShowStatusBoxes(qint32 Index, bool Show)
{
    for (const QList<QLineEdit*>* row : {&txtTimer, &txtConnected, &txtStatus}) {
        if (QLineEdit* box = row->value(Index)) {
            box->setVisible(Show);
        }
    }
}

// The hidden label measures the caption in the window's own font, the font
// the button shows it in.
void frmQuarn2011TLMain::FitButtonToCaption(QPushButton& Button, qint32 MinimumWidth)
{
    lblTest->setAutoSize(true);
    lblTest->setWordWrap(false);
    lblTest->setCaption(Button.text());
    lblTest->refreshAutoSize();
    qint32 width = platform::roundToLong(Control(lblTest).Width().value_or(0) + kCaptionPadding);
    if (!platform::isNumeric(Button.text()) && width < MinimumWidth) {
        width = MinimumWidth;
    }
    Control(&Button).setWidth(float(width));
}

qint32 frmQuarn2011TLMain::PopupLeft(qint16 Index, const QString& Button)
{
    Quarn2011WebHelp* browser = QZWeb.value(Index);
    if (browser == nullptr) {
        return 0;
    }
    return platform::roundToLong(Control(browser).Left().value_or(0) + Left() +
                                 browser->ToolbarButtonLeft(Button) - kPopupLeftOfButton);
}

qint32 frmQuarn2011TLMain::PopupTop(qint16 Index)
{
    Quarn2011WebHelp* browser = QZWeb.value(Index);
    if (browser == nullptr) {
        return 0;
    }
    return platform::roundToLong(Control(browser).Top().value_or(0) + Top() +
                                 m_QZRegister->CaptionHeight() + kPopupBelowToolbar);
}

/*
 * Runs the copy command: it readies the main window, opens a modal copy window on the page the
 * browser shows, then returns the help pane to its home topic and lays the window out again. The
 * copy window's place lives in globals, so it outlasts the window object, which is built anew for
 * each command. A first place is worked out from the browser, the help pane and this window only
 * while the stored width is 0.
 */
#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011VLCopy.h"
#include "platform/forms/Controls.h"
#include "platform/runtime/Runtime.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QLineEdit>

#include <algorithm>

using platform::Control;
namespace G = Quarn2011TLGlobals;

namespace {

// The member pointer picks which measure to read; a measure the control does not supply counts as
// 0.
double twipsOf(QWidget* widget, std::optional<float> (Control::*property)() const)
{
    return (Control(widget).*property)().value_or(0);
}

} // namespace

void frmQuarn2011TLMain::mnuEditCopy_Click()
{
    // 1
    if (G::Busy) {
        return;
    }
    // 2 to 6
    RefreshCaption(1);
    txtTimer.at(1)->clear();
    txtConnected.at(1)->clear();
    QZWeb.at(1)->setFocus();
    m_QZRegister->WaitSeconds(2);
    LoadHelpPage(QStringLiteral("TL2003Capture"));

    {
        // No owner: the copy window is a window of its own.
        frmQuarn2011VLCopy copy;
        // Topics the copy window asks for appear in this window's help pane, through the same
        // delayed request as its own.
        connect(&copy, &frmQuarn2011VLCopy::HelpTopic, this, &frmQuarn2011TLMain::LoadHelpPage);
        // 7
        copy.FormMargin = BrowserMargin;
        copy.SizableWidth = m_QZRegister->SizableWidth();
        copy.CaptionHeight = m_QZRegister->CaptionHeight();
        // 8
        if (G::CopyWindowWidth == 0) {
            // Must run before the four setters below, which read the globals it fills.
            CopyWindowFirstPlace();
        }
        // 9: the first of these loads the window.
        copy.setLeft(G::CopyWindowLeft);
        copy.setTop(G::CopyWindowTop);
        copy.setWidth(G::CopyWindowWidth);
        copy.setHeight(G::CopyWindowHeight);
        // 10, 11
        copy.brwBrowser->Navigate(QZWeb.at(1)->LocationURL());
        copy.setIcon(Icon());
        copy.setCaption(QStringLiteral("Copy Browser Window to Bitmap"));
        // 12, 13
        copy.exec();
    }

    // 14
    LoadHelpPage(QStringLiteral("TL2003Home"));
    Form_Resize();
}

void frmQuarn2011TLMain::CopyWindowFirstPlace()
{
    QWidget* browser = QZWeb.at(1);
    const double browserLeft = twipsOf(browser, &Control::Left);
    const double browserTop = twipsOf(browser, &Control::Top);
    const double browserWidth = twipsOf(browser, &Control::Width);
    const double browserHeight = twipsOf(browser, &Control::Height);
    const double sizable = m_QZRegister->SizableWidth();
    const double caption = m_QZRegister->CaptionHeight();

    const qint32 left = platform::roundToLong(Left() + browserLeft + BrowserMargin);
    const qint32 top = platform::roundToLong(Top() + caption + browserTop + BrowserMargin);
    qint32 width = platform::roundToLong(browserWidth + 2.0 * BrowserMargin + 2.0 * sizable);
    // What is left from the copy window's top to this window's bottom edge: with Top 1000, Height
    // 8000 and top 1730 that is 7270, and a browser 7000 high then cuts it to 7000.
    qint32 height = Top() + Height() - top;
    const qint32 browserHeightTwips = platform::roundToLong(browserHeight);
    height = std::min(height, browserHeightTwips);
    // The help pane's place counts whether it shows or not.
    qint32 widthLimit = platform::roundToLong(twipsOf(QZHelp, &Control::Left) - browserLeft);
    // With the browser at 100 and 9000 wide and the help pane at 7000, the limit is 6900.
    widthLimit = std::min(widthLimit, platform::roundToLong(browserWidth));
    width = std::min(width, widthLimit);

    G::CopyWindowLeft = left;
    G::CopyWindowTop = top;
    G::CopyWindowWidth = width;
    G::CopyWindowHeight = height;
}

/*
 * Opens the setup dialog over the main window and, when the dialog ends with its ReturnValue set,
 * brings the window to the chosen browser size. ApplyBrowserSize takes its numbers from the shared
 * settings, not from the dialog, and the layout, position and caption are renewed after it. The
 * help page changes with the dialog: one topic before it opens, another once it has closed.
 */
#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011VLSetup.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "platform/forms/Screen.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <algorithm>

namespace G = Quarn2011TLGlobals;

void frmQuarn2011TLMain::mnuPropertiesDialog_Click()
{
    // 1
    if (G::Busy) {
        return;
    }
    // 2
    LoadHelpPage(QStringLiteral("TL2003Dialog"));
    {
        // 3
        frmQuarn2011VLSetup setup(this);
        setup.Load();
        setup.setLeft(Left() + m_QZRegister->CaptionHeight());
        setup.setTop(Top() + m_QZRegister->CaptionHeight());
        setup.setIcon(Icon());
        setup.exec();
        // 4
        if (setup.ReturnValue) {
            // ApplyBrowserSize may return without touching the size, so Form_Resize is called here
            // in any case.
            ApplyBrowserSize();
            Form_Resize();
            m_QZRegister->AdjustFormPosition(*this);
            RefreshCaption(1);
        }
    }
    // 5
    LoadHelpPage(QStringLiteral("TL2003Home"));
    QZWeb.at(1)->setFocus();
}

void frmQuarn2011TLMain::ApplyBrowserSize()
{
    const qint32 width = G::Settings.BrowserWidth;
    const qint32 height = G::Settings.BrowserHeight;
    // A maximised or minimised window keeps its state; the window system
    // would not take the size.
    if (WindowState() != StateNormal) {
        return;
    }
    // Only -1 in both means the whole screen; a single -1 falls to the next test and changes
    // nothing.
    if (width == -1 && height == -1) {
        const QRect screen = platform::Screen::geometryTwips();
        setWidth(screen.width());
        setHeight(screen.height());
        return;
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    // The orientation decides which number is the width: 600 and 800 give 600 x 800 pixels for "P"
    // and 800 x 600 for any other value.
    const qint32 longSide = std::max(width, height);
    const qint32 shortSide = std::min(width, height);
    const bool portrait = G::Settings.BrowserOrient == QLatin1String("P");
    const double tx = platform::Metrics::twipsPerPixelX();
    const double ty = platform::Metrics::twipsPerPixelY();
    setWidth(platform::roundToLong(tx * (portrait ? shortSide : longSide)));
    setHeight(platform::roundToLong(ty * (portrait ? longSide : shortSide)));
}

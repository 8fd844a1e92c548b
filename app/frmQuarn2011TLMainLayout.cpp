#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using platform::Control;
namespace G = Quarn2011TLGlobals;

// Interim layout until the full layout rules land: the browser at the top
// left, the help pane beside it when shown, the status row under the browser.
void frmQuarn2011TLMain::Form_Resize()
{
    if (ResizeRunning || QZWeb.value(1) == nullptr) {
        return;
    }
    ResizeRunning = true;
    const bool help = G::Settings.ShowHelp == QLatin1String("Y");
    const bool status = G::Settings.ShowStatus == QLatin1String("Y");
    const qint32 margin = G::Settings.BrowserNoMargins == QLatin1String("Y") ? 0 : BrowserMargin;
    const qint32 top = platform::roundToLong(Control(cmdAdd).Top().value_or(0));
    const qint32 helpWidth = help ? platform::roundToLong(ScaleWidth() / 3.0) : 0;
    const qint32 browserWidth =
        std::max(0, ScaleWidth() - 2 * margin - (help ? helpWidth + margin : 0));
    const qint32 statusHeight = status ? StatusBoxHeight + margin : 0;
    const qint32 browserHeight = std::max(0, ScaleHeight() - top - margin - statusHeight);

    QZWeb.at(1)->setToolbarAddressVisible(G::Settings.ShowAddress == QLatin1String("Y"));
    Control browser(QZWeb.at(1));
    browser.setLeft(float(margin));
    browser.setTop(float(top));
    browser.setWidth(float(browserWidth));
    browser.setHeight(float(browserHeight));

    QZHelp->setVisible(help);
    if (help) {
        Control pane(QZHelp);
        pane.setLeft(float(margin + browserWidth + margin));
        pane.setTop(float(top));
        pane.setWidth(float(helpWidth));
        pane.setHeight(float(browserHeight));
    }

    const qint32 statusTop = top + browserHeight + margin;
    const qint32 connectedLeft = margin + browserWidth - StatusConnectedWidth;
    const qint32 timerLeft = connectedLeft - ButtonGap - StatusTimerWidth;
    const qint32 boxes[][3] = {
        {margin, std::max(0, timerLeft - ButtonGap - margin)},
        {timerLeft, StatusTimerWidth},
        {connectedLeft, StatusConnectedWidth},
    };
    QLineEdit* const row[] = {txtStatus.at(1), txtTimer.at(1), txtConnected.at(1)};
    for (int i = 0; i < 3; ++i) {
        row[i]->setVisible(status);
        Control box(row[i]);
        box.setLeft(float(boxes[i][0]));
        box.setTop(float(statusTop));
        box.setWidth(float(boxes[i][1]));
    }
    ResizeRunning = false;
}

// Interim: the button takes the minimum width until captions are measured.
void frmQuarn2011TLMain::FitButtonToCaption(QPushButton& Button, qint32 MinimumWidth)
{
    Control(&Button).setWidth(float(MinimumWidth));
}

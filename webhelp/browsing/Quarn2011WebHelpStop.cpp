#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

using platform::Control;

constexpr float kStopFrameTop = 600;
// Between the stop frame and the browser below it (twips).
constexpr float kBrowserGap = 120;
constexpr qint16 kDefaultPointer = 0;
constexpr qint16 kArrowPointer = 1;
constexpr qint16 kHourglassPointer = 11;

} // namespace

void Quarn2011WebHelp::StopShow(const QString& Heading)
{
    fraStop->show();
    fraStop->setTitle(Heading);
    Control frame(fraStop);
    const double controlWidth = width() * platform::Metrics::twipsPerPixelX();
    frame.setLeft(float((controlWidth - frame.Width().value_or(0)) / 2));
    frame.setTop(kStopFrameTop);
    picGauge->hide();
    // The hourglass on the host's form, which an override cursor would also
    // lay over the Stop button.
    Control(window()).setMousePointer(kHourglassPointer);
    Control(cmdStop).setMousePointer(kArrowPointer);
    m_StopFlag = false;
    m_StopPressed = false;
    m_BrowserOffset = platform::roundToLong(frame.Top().value_or(0) + frame.Height().value_or(0) +
                                            kBrowserGap - Control(picToolbar).Height().value_or(0));
    UserControl_Resize();
}

void Quarn2011WebHelp::StopHide()
{
    fraStop->hide();
    Control(window()).setMousePointer(kDefaultPointer);
    if (brwBrowser) {
        brwBrowser->show();
    }
    m_BrowserOffset = 0;
    UserControl_Resize();
}

void Quarn2011WebHelp::StopGaugeReset()
{
    picGauge->show();
    Control bar(picGauge2);
    bar.setLeft(0);
    bar.setTop(0);
    bar.setHeight(Control(picGauge).Height().value_or(0));
    picGauge2->hide();
}

void Quarn2011WebHelp::StopGaugeShow(float ShowFraction)
{
    picGauge2->show();
    // A negative width is refused and leaves the bar as it was.
    Control(picGauge2).setWidth(Control(picGauge).Width().value_or(0) * ShowFraction);
}

void Quarn2011WebHelp::setStopPressed(bool value)
{
    m_StopPressed = value;
    announce("StopPressed");
}

// The press itself is no change of the saved properties: nothing is announced.
void Quarn2011WebHelp::cmdStop_Click()
{
    focusBrowser();
    m_StopFlag = true;
    m_StopPressed = true;
}

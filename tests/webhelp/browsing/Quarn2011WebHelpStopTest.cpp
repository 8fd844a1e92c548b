/*
 * Checks the stop frame that the control shows during long operations: where StopShow puts it,
 * what StopHide restores and how the gauge inside it fills. The tests get their control from
 * makeHost, drive it mainly through the Stop calls, then read the child widgets by name and the
 * events gathered in the log. Positions read through Control are in twips and widget geometry is
 * in pixels, at 15 twips to a pixel.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "platform/forms/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using platform::Control;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

class Quarn2011WebHelpStopTest : public Quarn2011WebHelpTest {
protected:
    W& makeHost(int widthPixels, bool toolbarVisible)
    {
        W& control = placeOnForm(log, widthPixels);
        control.setToolbarVisible(toolbarVisible);
        // Emptied last, so that placing the control and showing the toolbar leave no entries. The
        // log is shared by the controls of one test, so this also separates the rows of a table.
        log.entries.clear();
        return control;
    }

    EventLog log;
};

} // namespace

TEST_F(Quarn2011WebHelpStopTest, ShowPlacesTheFrameAndPushesTheBrowserBelowIt)
{
    // 100 pixels are 1500 twips, so the centred frame starts at (1500 - 2892) / 2 = -696: the left
    // edge may be negative and is not held at 0.
    struct Case {
        const char* name;
        int widthPixels;
        bool toolbarVisible;
        float frameLeft;
        QRect browser;
    };
    // The frame is 2892 x 1092 at top 600; the toolbar 345 high when shown.
    static const Case cases[] = {
        // (9000 - 2892) / 2; 600 + 1092 + 120 - 345, the browser at 1812
        // twips, 120.8 pixels.
        {"wide, with the toolbar", 600, true, 3054, QRect(0, 121, 600, 279)},
        {"narrower than the frame", 100, true, -696, QRect(0, 121, 100, 279)},
        // Without a toolbar the browser keeps the top: the frame covers it.
        {"without the toolbar", 600, false, 3054, QRect(0, 0, 600, 400)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        W& control = makeHost(row.widthPixels, row.toolbarVisible);
        auto* frame = child<QGroupBox>(control, "fraStop");
        control.StopShow(u"Searching"_s);
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(frame->title(), u"Searching"_s);
        EXPECT_EQ(Control(frame).Left(), row.frameLeft);
        EXPECT_EQ(Control(frame).Top(), 600);
        // 120.8 pixels round to 121, which leaves 400 - 121 = 279 for the height.
        EXPECT_EQ(browserOf(control)->geometry(), row.browser);
        EXPECT_EQ(log.entries, QStringList{u"StatusTextChange Web Help - Resize"_s});
    }
}

TEST_F(Quarn2011WebHelpStopTest, ShowAndHideAroundALongOperation)
{
    W& control = makeHost(600, true);
    auto* frame = child<QGroupBox>(control, "fraStop");
    auto* stop = child<QPushButton>(control, "cmdStop");
    // Leaves traces of an earlier run, so that the checks after StopShow prove a reset and not
    // just the state of a new control.
    control.setStopPressed(true);
    control.Cancel();
    log.entries.clear();

    control.StopShow(u"Printing"_s);
    // The offset leaves out the toolbar: 1812 - 345 = 1467.
    EXPECT_EQ(Access::browserOffset(control), 1467);
    // The flags of the last run are gone, without telling the host.
    EXPECT_FALSE(control.StopPressed());
    EXPECT_FALSE(Access::stopFlag(control));
    EXPECT_EQ(log.starting(u"propertyChanged"_s), QStringList());
    EXPECT_TRUE(child<QWidget>(control, "picGauge")->isHidden());
    // The hourglass over the host's form, the arrow over Stop.
    EXPECT_EQ(hostForm->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(stop->cursor().shape(), Qt::ArrowCursor);
    // The cursors must be set on the widgets: an application-wide override would also replace the
    // arrow over Stop.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    stop->click();
    EXPECT_TRUE(control.StopPressed());
    EXPECT_TRUE(Access::stopFlag(control));

    {
        SCOPED_TRACE("a second show sets the heading and clears the flags again");
        control.StopShow(u"Again"_s);
        EXPECT_EQ(frame->title(), u"Again"_s);
        EXPECT_FALSE(control.StopPressed());
        EXPECT_EQ(Access::browserOffset(control), 1467);
        stop->click();
    }

    // Hidden by hand, so that StopHide has to bring the browser back itself.
    browserOf(control)->hide();
    control.StopHide();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(hostForm->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(browserOf(control)->isHidden());
    EXPECT_EQ(Access::browserOffset(control), 0);
    // With the offset at 0 only the toolbar is above the browser: 345 / 15 = 23 pixels, leaving
    // 377 of 400.
    EXPECT_EQ(browserOf(control)->geometry(), QRect(0, 23, 600, 377));
    // For the caller to read after the frame has gone.
    EXPECT_TRUE(control.StopPressed());
    EXPECT_TRUE(Access::stopFlag(control));
}

TEST_F(Quarn2011WebHelpStopTest, TheGaugeFillsTheFractionOfItsBox)
{
    W& control = makeHost(600, true);
    auto* box = child<QWidget>(control, "picGauge");
    auto* bar = child<QWidget>(control, "picGauge2");
    control.StopShow(u"Searching"_s);
    control.StopGaugeReset();
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(Control(bar).Left(), 0);
    EXPECT_EQ(Control(bar).Top(), 0);
    EXPECT_EQ(Control(bar).Height(), 132);

    struct Case {
        float fraction;
        float width;
    };
    // The box is 2652 twips wide.
    static const Case cases[] = {{0.5f, 1326}, {0, 0}, {1, 2652}, {2, 5304}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fraction);
        control.StopGaugeShow(row.fraction);
        // A fraction of 0 shows the bar too, with no width; only StopGaugeReset hides it.
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(Control(bar).Width(), row.width);
    }
    // Beyond 1 the box cuts the bar off: all of the box is filled.
    EXPECT_EQ(bar->geometry().intersected(box->rect()), box->rect());
    // No width below nothing: the bar stays as it was.
    control.StopGaugeShow(-0.5f);
    // 5304 is the width of the last row above, so that row has to stay last.
    EXPECT_EQ(Control(bar).Width(), 5304);

    control.StopGaugeReset();
    EXPECT_TRUE(bar->isHidden());
}

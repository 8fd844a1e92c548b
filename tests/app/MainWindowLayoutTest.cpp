/*
 * Checks how the main window places its browser, help pane, status row, toolbar, buttons and
 * popups at 15 twips per pixel. Most tests start the window, write options into the global
 * settings, ask for a layout pass through Access::resize and then read positions back in twips.
 * The options must be set before the pass, because the pass is what turns them into positions.
 * Expected values are built from the window's own gap, scale size and control sizes where these
 * can vary, and from fixed twips elsewhere. The share calculation and the caption fitting are
 * called directly, without a layout pass.
 */
#include "tests/app/MainWindowFixture.h"

#include <QPushButton>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
using platform::Control;

class MainWindowLayoutTest : public MainWindowLayoutFixture {
protected:
    // Needs a started window, since the fixture's pointer is empty before that. Callers use the
    // result unchecked, so the name has to be that of a button the window really has.
    QPushButton* button(const char* name) const
    {
        return window->controlWidget<QPushButton>(QString::fromLatin1(name));
    }
};

TEST_F(MainWindowLayoutTest, TheHelpPaneTakesItsShareBesideTheBrowser)
{
    struct Case {
        const char* name;
        const char* showHelp;
        const char* noMargins;
        // Widths are in twips: 15000 is 1000 pixels and 30000 is 2000. The expected pane is 60
        // twips narrower than the share of the outer width, so 4500 gives 4440 and 5250 gives
        // 5190, with or without margins.
        qint32 outerWidth;
        qint32 margin;
        qint32 paneWidth; // 0: the pane is hidden
    };
    // 30 % of a window 1000 pixels wide is less than 350 pixels; a window of
    // 2000 pixels gives the pane its 350.
    const Case cases[] = {
        {"shown", "Y", "N", 15000, 30, 4440},
        {"wide window", "Y", "N", 30000, 30, 5190},
        {"hidden", "N", "N", 15000, 30, 0},
        {"no margins", "Y", "Y", 15000, 0, 4440},
        {"no margins, hidden", "N", "Y", 15000, 0, 0},
    };
    TestMainWindow& w = startWide();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        G::Settings.ShowHelp = QString::fromLatin1(row.showHelp);
        G::Settings.BrowserNoMargins = QString::fromLatin1(row.noMargins);
        w.setWidth(row.outerWidth);
        // The pass is asked for explicitly because several rows keep the width at 15000 and change
        // the options alone, which gives the window no new size to react to.
        Access::resize(w);
        const qint32 gap = Access::statusGap(w);
        // A shown pane costs the browser its own width and two gaps; a hidden one costs nothing,
        // not even the gaps. With margins of 30 and no pane the browser is therefore the scale
        // width less 60.
        const qint32 share = row.paneWidth == 0 ? 0 : row.paneWidth + 2 * gap;

        EXPECT_EQ(twips(&browser(), &Control::Left), row.margin);
        EXPECT_EQ(twips(&browser(), &Control::Top), row.margin);
        EXPECT_EQ(twips(&browser(), &Control::Width), w.ScaleWidth() - 2 * row.margin - share);
        EXPECT_EQ(Control(&help()).Visible(), row.paneWidth > 0);
        if (row.paneWidth > 0) {
            EXPECT_EQ(twips(&help(), &Control::Width), row.paneWidth);
            EXPECT_EQ(twips(&help(), &Control::Left), twips(&browser(), &Control::Left) +
                                                          twips(&browser(), &Control::Width) +
                                                          2 * gap);
            // The pane ends a margin from the right and reaches the bottom margin.
            EXPECT_EQ(twips(&help(), &Control::Left) + twips(&help(), &Control::Width),
                      w.ScaleWidth() - row.margin);
            // The pane is measured with the row's own margin, so with margins off it starts at 0
            // and takes the full scale height.
            EXPECT_EQ(twips(&help(), &Control::Top), row.margin);
            EXPECT_EQ(twips(&help(), &Control::Height), w.ScaleHeight() - 2 * row.margin);
        }
    }
}

TEST_F(MainWindowLayoutTest, TheHelpShareIsThreeHundredAndFiftyPixelsAtMostThirtyPercent)
{
    struct Case {
        qint32 outerWidth;
        double twipsPerPixel;
        qint32 share;
    };
    // The smaller of the two limits wins. At 15 twips per pixel 350 pixels are 5250, which 30 %
    // reaches exactly at 17500. At 12 twips the cap is 4200, so 12000 gives its 30 %, 3600. 30 %
    // of 15010 is 4503, yet the share is 4500, a whole 300 pixels.
    const Case cases[] = {
        {15000, 15, 4500}, {30000, 15, 5250}, {17500, 15, 5250},
        {12000, 12, 3600}, {15010, 15, 4500}, {0, 15, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.outerWidth);
        EXPECT_EQ(Access::helpPaneShare(row.outerWidth, row.twipsPerPixel), row.share);
    }
}

TEST_F(MainWindowLayoutTest, TheStatusRowStandsUnderTheBrowserOrGivesItsRoomBack)
{
    TestMainWindow& w = startWide();
    G::Settings.ShowHelp = QStringLiteral("Y");
    G::Settings.BrowserNoMargins = QStringLiteral("N");
    QLineEdit* status = Access::statusBox(w, "txtStatus");
    QLineEdit* timer = Access::statusBox(w, "txtTimer");
    QLineEdit* connected = Access::statusBox(w, "txtConnected");
    // Off, then on again in the same window.
    for (const char* showStatus : {"N", "Y"}) {
        SCOPED_TRACE(showStatus);
        G::Settings.ShowStatus = QString::fromLatin1(showStatus);
        Access::resize(w);
        const qint32 gap = Access::statusGap(w);
        // The height between the two margins of 30, which the browser fills when the row is off.
        const qint32 full = w.ScaleHeight() - 2 * 30;
        const qint32 browserRight = 30 + twips(&browser(), &Control::Width);
        if (G::Settings.ShowStatus == QLatin1String("N")) {
            EXPECT_EQ(twips(&browser(), &Control::Height), full);
            for (QLineEdit* box : {status, timer, connected}) {
                EXPECT_FALSE(box->isVisible());
            }
            continue;
        }
        // The row takes 285 twips and one gap from the browser's height, and its boxes start one
        // gap below the browser's new bottom edge.
        EXPECT_EQ(twips(&browser(), &Control::Height), full - gap - 285);
        // The pane keeps its height beside the row.
        EXPECT_EQ(twips(&help(), &Control::Height), full);
        for (QLineEdit* box : {status, timer, connected}) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(twips(box, &Control::Top), 30 + full - gap - 285 + gap);
        }
        EXPECT_EQ(twips(status, &Control::Left), 30);
        // Status, connection, timer, one gap apart; the timer ends a gap
        // right of the browser.
        EXPECT_EQ(twips(connected, &Control::Left),
                  twips(status, &Control::Left) + twips(status, &Control::Width) + gap);
        EXPECT_EQ(twips(timer, &Control::Left), twips(connected, &Control::Left) + 1200 + gap);
        // The right end is fixed by the timer, 732 wide, and the connection box, 1200 wide, so the
        // status box gets what is left: the browser's width less 1932 and one gap.
        EXPECT_EQ(twips(timer, &Control::Left) + 732, browserRight + gap);
        EXPECT_EQ(twips(timer, &Control::Width), 732);
        EXPECT_EQ(twips(connected, &Control::Width), 1200);
    }
}

TEST_F(MainWindowLayoutTest, AMinimisedWindowIsLaidOutWhenRestored)
{
    TestMainWindow& w = startWide();
    G::Settings.ShowHelp = QStringLiteral("Y");
    Access::resize(w);
    ASSERT_TRUE(Control(&help()).Visible().value_or(false));

    G::Settings.ShowHelp = QStringLiteral("N");
    w.setWindowState(platform::Form::StateMinimized);
    Access::resize(w);
    // The pane still shows although the option is now off, so the pass did nothing while
    // minimised. The fallback passed to value_or is the failing answer here and below, so a
    // control without a visibility can't pass by accident.
    EXPECT_TRUE(Control(&help()).Visible().value_or(false));
    // Leaving early must not leave the running mark set, or every later pass would be dropped.
    EXPECT_FALSE(Access::resizeRunning(w));

    // No pass is asked for here: restoring the window has to bring the layout up to date by
    // itself.
    w.setWindowState(platform::Form::StateNormal);
    EXPECT_FALSE(Control(&help()).Visible().value_or(true));
    EXPECT_EQ(twips(&browser(), &Control::Width), w.ScaleWidth() - 60);
}

TEST_F(MainWindowLayoutTest, APassAskedForDuringAPassIsDropped)
{
    TestMainWindow& w = startWide();
    G::Settings.ShowHelp = QStringLiteral("Y");
    Access::resize(w);

    // A pass marked running drops the request and leaves the mark.
    G::Settings.ShowHelp = QStringLiteral("N");
    Access::setResizeRunning(w, true);
    Access::resize(w);
    EXPECT_TRUE(Control(&help()).Visible().value_or(false));
    EXPECT_TRUE(Access::resizeRunning(w));
    // The mark was set by hand and the dropped request left it alone, so it must be cleared here
    // for the real pass below to run.
    Access::setResizeRunning(w, false);

    // The browser's own layout, which a pass sets off, reports through its
    // status text; a pass asked for from there returns at once.
    int nested = 0;
    int depth = 0;
    int deepest = 0;
    const QMetaObject::Connection listening =
        QObject::connect(&browser(), &Quarn2011WebHelp::StatusTextChange, &w, [&](const QString&) {
            ++nested;
            ++depth;
            deepest = std::max(deepest, depth);
            // Stops the recursion at three levels, so that a pass that does nest fails the check
            // on the deepest level instead of overflowing the stack.
            if (depth < 3) {
                Access::resize(w);
            }
            --depth;
        });
    // The pane goes away in this pass, which changes the browser's width and so sets off its own
    // layout and the status text the listener waits for.
    Access::resize(w);
    // The listener holds references to this test's local counters, while the window lives on until
    // TearDown, so it has to be cut off before they go.
    QObject::disconnect(listening);
    EXPECT_GT(nested, 0);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(Access::resizeRunning(w));
    EXPECT_FALSE(Control(&help()).Visible().value_or(true));
}

TEST_F(MainWindowLayoutTest, TheToolbarHidesOnlyInAWindowWiderThanTheHiddenButtonRow)
{
    TestMainWindow& w = startWide();
    G::Settings.BrowserNoMargins = QStringLiteral("N");
    const qint32 selectorEnd = twips(button("cmdBrowser"), &Control::Left) +
                               twips(button("cmdBrowser"), &Control::Width) + 30;
    // The width at which the left of the reserved slot meets the selector's end.
    const qint32 sizable = Access::registerControl(w).SizableWidth();
    // Solves the position of cmdProperties, checked below, for the outer width: two slots of 360,
    // two sizable borders and 30 twice. At exactly this width the button's left equals selectorEnd
    // and the toolbar stays; 15 twips more make one pixel of room and it hides.
    const qint32 threshold = selectorEnd + 30 + 2 * sizable + 2 * 360 + 30;
    struct Case {
        const char* name;
        const char* showToolbar;
        qint32 outerWidth;
        bool visible;
    };
    const Case cases[] = {
        {"at the threshold", "N", threshold, true},
        {"one pixel wider", "N", threshold + 15, false},
        {"narrower", "N", threshold - 15, true},
        {"wide, switched on", "Y", threshold + 15, true},
        {"wide again", "N", 15000, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        G::Settings.ShowToolbar = QString::fromLatin1(row.showToolbar);
        w.setWidth(row.outerWidth);
        Access::resize(w);
        EXPECT_EQ(browser().ToolbarVisible(), row.visible);
        EXPECT_EQ(twips(button("cmdProperties"), &Control::Left),
                  row.outerWidth - 30 - 2 * sizable - 2 * 360 - 30);
        EXPECT_EQ(twips(button("cmdHelp"), &Control::Left),
                  row.outerWidth - 30 - 2 * sizable - 360);
        // Both buttons share one slot. Positions are checked in every row, since the pass places
        // these buttons even though they stay hidden.
        EXPECT_EQ(twips(button("cmdHelpClose"), &Control::Left),
                  twips(button("cmdHelp"), &Control::Left));
        for (const char* hidden : {"cmdProperties", "cmdHelp", "cmdHelpClose", "cmdBrowser"}) {
            EXPECT_FALSE(button(hidden)->isVisible());
        }
    }
}

TEST_F(MainWindowLayoutTest, TheAddressBarShownIsUnlockedWithItsButtonAndOneHiddenKeepsThem)
{
    struct Case {
        const char* showAddress;
        bool visible;
        bool button;
        bool locked;
    };
    // Each pass starts from a locked bar without its button.
    const Case cases[] = {
        {"Y", true, true, false},
        {"N", false, false, true},
        {"y", false, false, true},
    };
    TestMainWindow& w = startWide();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.showAddress);
        // Reset for every row, because the first one unlocks the bar and shows its button; carried
        // over, that state would fail the rows that expect the pass to leave both alone. The
        // lower-case "y" row shows that just a capital "Y" switches the bar on.
        browser().setToolbarAddressButton(false);
        browser().setToolbarAddressLocked(true);
        G::Settings.ShowAddress = QString::fromLatin1(row.showAddress);
        Access::resize(w);
        EXPECT_EQ(browser().ToolbarAddressVisible(), row.visible);
        EXPECT_EQ(browser().ToolbarAddressButton(), row.button);
        EXPECT_EQ(browser().ToolbarAddressLocked(), row.locked);
    }
}

TEST_F(MainWindowLayoutTest, AButtonIsFittedToItsCaptionWithTheMinimumForWords)
{
    struct Case {
        const char* caption;
        qint32 minimum;
        bool takesMinimum;
    };
    const Case cases[] = {
        {"Main", 5000, true},
        // A number keeps its measured width, also below the minimum.
        {"1234", 5000, false},
        {"A caption wider than its minimum", 300, false},
    };
    TestMainWindow& w = start();
    QPushButton* fitted = button("cmdAdd");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.caption);
        fitted->setText(QString::fromLatin1(row.caption));
        Access::fitButtonToCaption(w, *fitted, row.minimum);
        // Read after the call, when the label has been sized for this caption; 180 twips are added
        // around the text. A label without a width would read as -1 and give 179, which the next
        // check rejects.
        const qint32 measured = twips(&Access::measuringLabel(w), &Control::Width) + 180;
        EXPECT_GT(measured, 180);
        EXPECT_EQ(twips(fitted, &Control::Width), row.takesMinimum ? row.minimum : measured);
    }
}

TEST_F(MainWindowLayoutTest, PopupsOpenNearAToolbarButtonInScreenTwips)
{
    TestMainWindow& w = startWide();
    G::Settings.BrowserNoMargins = QStringLiteral("N");
    w.setLeft(1500);
    w.setTop(900);
    Access::resize(w);
    const qint32 printLeft = browser().ToolbarButtonLeft(QStringLiteral("Print"));
    // A position above 0 keeps the "Print" row distinct from the hidden button's -1.
    ASSERT_GT(printLeft, 0);
    struct Case {
        const char* button;
        qint32 index;
        qint32 left;
    };
    // The left is the margin, the window's left and the button's left, less 1000, so the hidden
    // button gives 30 + 1500 - 1 - 1000 = 529. Index 2 gives 0 whatever the button.
    const Case cases[] = {
        {"Print", 1, 30 + 1500 + printLeft - 1000},
        // A hidden button counts from its -1.
        {"Edit", 1, 30 + 1500 - 1 - 1000},
        {"Print", 2, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        // "Print" occurs twice, so the index is needed to tell which row failed.
        SCOPED_TRACE(row.index);
        EXPECT_EQ(Access::popupLeft(w, qint16(row.index), QString::fromLatin1(row.button)),
                  row.left);
    }
    // 1350 in all: the margin of 30, the window's top of 900, then 300 and 120 below it.
    EXPECT_EQ(Access::popupTop(w, 1), 30 + 900 + 300 + 120);
    EXPECT_EQ(Access::popupTop(w, 2), 0);
}

} // namespace
} // namespace quarntest

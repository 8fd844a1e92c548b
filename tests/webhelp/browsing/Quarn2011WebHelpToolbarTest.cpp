/*
 * Drives the help control's toolbar through its public members and checks the layout, the address
 * row, button presses, custom buttons and mouse reports. Most tests build a control of known pixel
 * size, change its settings and then read positions back in twips, usually as one string listing
 * the buttons from left to right. The press tests put the control on a host form, take a snapshot
 * of the browser, press a button and compare what changed and where the focus went. A test access
 * class reaches the custom button list and other internals. Layout runs and raised events are
 * checked through a log handed to the control at its creation.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/registry/PropertyBag.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using platform::Control;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// These four helpers return twips, not pixels: at 15 twips per pixel a button 24 pixels wide reads
// as 360. The cast drops const because Control wraps a plain QWidget pointer, and the widget is
// only read here. An empty value becomes -1, so a comparison with a real size or position fails
// visibly.
float leftOf(const QWidget* widget)
{
    return Control(const_cast<QWidget*>(widget)).Left().value_or(-1);
}
float topOf(const QWidget* widget)
{
    return Control(const_cast<QWidget*>(widget)).Top().value_or(-1);
}
float widthOf(const QWidget* widget)
{
    return Control(const_cast<QWidget*>(widget)).Width().value_or(-1);
}
float heightOf(const QWidget* widget)
{
    return Control(const_cast<QWidget*>(widget)).Height().value_or(-1);
}

// The toolbar buttons shown, from the left: "name@left", a custom button
// under its own name.
QString shownButtons(const W& control)
{
    QList<std::pair<float, QString>> shown;
    // The search covers the toolbar's whole subtree, so the address row's cmdURL turns up too and
    // has to be skipped below.
    const QWidget* toolbar = child<QWidget>(control, "picToolbar");
    for (const QPushButton* button : toolbar->findChildren<QPushButton*>()) {
        // isHidden() reads the button's own hidden flag, whereas isVisible() would also be false
        // while a parent is not shown. Most tests leave the control off screen, so isVisible()
        // would give an empty list.
        if (button->isHidden() || button->objectName() == u"cmdURL"_s) {
            continue;
        }
        // Custom buttons share the object name cmdButton, so their own names have to come from the
        // control's list.
        const QString name = button->objectName() == u"cmdButton"_s
                                 ? Access::customButtonName(control, button)
                                 : button->objectName();
        shown.append({leftOf(button), u"%1@%2"_s.arg(name).arg(leftOf(button))});
    }
    // Pairs sort by the left edge first and by the text second, so two buttons at the same place
    // still come out in a fixed order. findChildren follows the order of creation, which says
    // nothing about the position.
    std::sort(shown.begin(), shown.end());
    QStringList names;
    for (const auto& entry : shown) {
        names << entry.second;
    }
    return names.join(u' ');
}

// Returns row top, button height and button width, in that order. The values start at -1 so that
// an output the control fails to write cannot pass for the 0 that a hidden toolbar reports.
QList<qint32> sizePosition(const W& control)
{
    qint32 top = -1;
    qint32 height = -1;
    qint32 width = -1;
    control.ToolbarButtonSizePosition(top, height, width);
    return {top, height, width};
}

// Base for the toolbar tests. It supplies a control whose numbers are easy to work out: at 15
// twips per pixel, 600 x 400 pixels give 9000 x 6000 twips.
class Quarn2011WebHelpToolbarTest : public Quarn2011WebHelpTest {
protected:
    // A new instance 9000 x 6000 twips with its toolbar shown and the
    // default format's search button left out.
    std::unique_ptr<W> withToolbar(EventLog& log, int widthPixels = 600)
    {
        // The control writes to the caller's log as events occur, so tests declare the log before
        // the control and it is destroyed after it. Another width in pixels moves the right group:
        // its end lies 90 twips before the control's right edge, at 8910 for 600 pixels and at
        // 2910 for 200.
        auto control = create(log);
        control->UserControl_InitProperties();
        control->resize(widthPixels, 400);
        control->setSearchLocation(qwhSearchNone);
        control->setToolbarVisible(true);
        return control;
    }
};

} // namespace

// The positions follow from margin 60, width 360 and gap 120. Open takes 60 to 420, and a gap puts
// Back at 540. Forward follows without a gap at 900, ends at 1260, and the next gap puts Stop at
// 1380. Close ends at 8910, so it starts at 8550.
TEST_F(Quarn2011WebHelpToolbarTest, DefaultFormat)
{
    {
        SCOPED_TRACE("no index page, no search, no custom buttons");
        EventLog log;
        auto control = withToolbar(log);
        EXPECT_EQ(shownButtons(*control),
                  u"cmdOpen@60 cmdBack@540 cmdNext@900 cmdStop2@1380 cmdRefresh@1740 "
                  "cmdHome@2100 cmdPrint@2580 cmdFull@2940 cmdClose@8550"_s);
        auto* back = child<QPushButton>(*control, "cmdBack");
        EXPECT_EQ(topOf(back), 0);
        EXPECT_EQ(widthOf(back), 360);
        EXPECT_EQ(heightOf(back), 315);
        EXPECT_EQ(sizePosition(*control), (QList<qint32>{0, 315, 360}));
        // Without an index page the Index button is both disabled and missing from the row, and it
        // leaves no hole: Home ends at 2460 and Print follows after one gap at 2580.
        EXPECT_FALSE(child<QPushButton>(*control, "cmdIndex")->isEnabled());
        // The lowest toolbar that holds the buttons, the browser below it.
        EXPECT_EQ(heightOf(child<QWidget>(*control, "picToolbar")), 345);
        EXPECT_FALSE(child<QWidget>(*control, "picToolbar")->isHidden());
        // The toolbar's 345 twips are 23 pixels, which leaves 400 - 23 = 377 for the browser.
        EXPECT_EQ(browserOf(*control)->geometry(), QRect(0, 23, 600, 377));
        EXPECT_EQ(log.entries.last(), u"StatusTextChange Web Help - Resize"_s);
    }
    {
        SCOPED_TRACE("with an index page, the search and two custom buttons");
        EventLog log;
        auto control = withToolbar(log);
        control->setSearchLocation(qwhSearchLocal);
        Access::addCustomButton(*control, u"Mine"_s);
        Access::addCustomButton(*control, u"Yours"_s);
        control->setIndexPage(u"index.html"_s);
        // Index and Search now take the places after Home at 2460 and 2820, pushing Print to 3300.
        // Full ends at 4020, and after one more gap the custom buttons follow in the order they
        // were added, from 4140.
        EXPECT_EQ(shownButtons(*control),
                  u"cmdOpen@60 cmdBack@540 cmdNext@900 cmdStop2@1380 cmdRefresh@1740 "
                  "cmdHome@2100 cmdIndex@2460 cmdSearch@2820 cmdPrint@3300 cmdFull@3660 "
                  "Mine@4140 Yours@4500 cmdClose@8550"_s);
        EXPECT_TRUE(child<QPushButton>(*control, "cmdIndex")->isEnabled());
    }
}

// A format is a list of names parted by spaces, matched without regard to case. The first slash
// starts the right group, which keeps its written order but is packed against 8910, and a further
// slash takes no room. Unknown names take no room either, while the word Space adds 120 twips.
TEST_F(Quarn2011WebHelpToolbarTest, FormatGroupsNamesAndGaps)
{
    struct Case {
        const char* format;
        const char* shown;
    };
    // At the default margin (60), gap (120) and width (360) in a toolbar
    // 9000 wide, whose right group ends at 8910.
    static const Case cases[] = {
        {"Home / Close Back", "cmdHome@60 cmdClose@8190 cmdBack@8550"},
        {"back  HOME", "cmdBack@60 cmdHome@420"},
        {"Back Nothing Home", "cmdBack@60 cmdHome@420"},
        {"Back Back", "cmdBack@420"},
        {"Space Back space", "cmdBack@180"},
        {"  / Back", "cmdBack@8550"},
        {"Back / Space Close", "cmdBack@60 cmdClose@8550"},
        {"Back / Close Space", "cmdBack@60 cmdClose@8430"},
        {"Back / Home / Close", "cmdBack@60 cmdHome@8190 cmdClose@8550"},
        {"Edit Properties", "cmdEdit@60 cmdProperties@420"},
        {"forward Stop refresh Index Search Open Print Full",
         "cmdNext@60 cmdStop2@420 cmdRefresh@780 cmdIndex@1140 cmdSearch@1500 cmdOpen@1860 "
         "cmdPrint@2220 cmdFull@2580"},
        {"MINE / yours", "Mine@60 Yours@8550"},
        // A custom button named as a built-in one cannot be placed by name.
        {"Back Space", "cmdBack@60"},
        {"Nothing", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.format);
        EventLog log;
        auto control = withToolbar(log);
        Access::addCustomButton(*control, u"Mine"_s);
        Access::addCustomButton(*control, u"Yours"_s);
        // The public ButtonAddPicture refuses a name that matches a built-in button, so the test
        // access is needed to get a custom button called "back" into the list.
        Access::addCustomButton(*control, u"back"_s);
        control->setToolbarFormat(QString::fromLatin1(row.format));
        EXPECT_EQ(shownButtons(*control), QString::fromLatin1(row.shown));
    }
}

// The right group is filled from its right end towards the left and stops at the first name that
// does not fit, so the names nearest the slash are lost first. The left group keeps its places
// whatever the width.
TEST_F(Quarn2011WebHelpToolbarTest, RightGroupStopsBeforeTheLeftGroup)
{
    struct Case {
        const char* name;
        int widthPixels;
        const char* format;
        const char* shown;
    };
    // Left group Back Forward: its end is 60 + 720 + 120 = 900.
    static const Case cases[] = {
        {"room for all", 200, "Back Forward / Stop Refresh Home Close",
         "cmdBack@60 cmdNext@420 cmdStop2@1470 cmdRefresh@1830 cmdHome@2190 cmdClose@2550"},
        {"the leftmost names dropped", 150, "Back Forward / Stop Refresh Home Close",
         "cmdBack@60 cmdNext@420 cmdRefresh@1080 cmdHome@1440 cmdClose@1800"},
        {"a gap that reaches the left group", 100, "Back Forward / Home Space Space Space Close",
         "cmdBack@60 cmdNext@420 cmdClose@1050"},
        {"a button would start at the left group's end", 114, "Back Forward / Home Close",
         "cmdBack@60 cmdNext@420 cmdClose@1260"},
        {"no left group: the gap alone", 100, "/ Stop Home Refresh Close",
         "cmdHome@330 cmdRefresh@690 cmdClose@1050"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EventLog log;
        auto control = withToolbar(log, row.widthPixels);
        control->setToolbarFormat(QString::fromLatin1(row.format));
        EXPECT_EQ(shownButtons(*control), QString::fromLatin1(row.shown));
    }
}

// Requested button sizes act as wishes above a minimum of 360 twips by 21 pixels, and the toolbar
// height as a wish above what the buttons and the border need. Spare height is split evenly above
// and below the row.
TEST_F(Quarn2011WebHelpToolbarTest, ButtonSizesAndRowTop)
{
    struct Case {
        const char* name;
        double twipsPerPixel;
        qint32 buttonWidth;
        qint32 buttonHeight;
        qint32 toolbarHeight;
        QList<qint32> laid; // row top, height, width
        qint32 laidToolbarHeight;
    };
    // With buttons 400 high the toolbar needs 400 + 30 = 430. The minimum height follows the
    // screen density while the minimum width does not: at 12 twips per pixel 21 pixels are 252
    // twips, but the width stays 360.
    static const Case cases[] = {
        {"below the minimum", 15, 100, 100, 0, {0, 315, 360}, 345},
        {"zero", 15, 0, 0, 0, {0, 315, 360}, 345},
        {"above the minimum", 15, 500, 400, 0, {0, 400, 500}, 430},
        // need 345: (1000 - 345) / 2 = 327.5, to the even neighbour.
        {"a toolbar higher than its buttons", 15, 0, 0, 1000, {328, 315, 360}, 1000},
        {"a toolbar lower than its buttons", 15, 0, 0, 100, {0, 315, 360}, 345},
        // 5 x 12 + 16 x 12 and a border of 2 x 12.
        {"at 12 twips per pixel", 12, 0, 0, 0, {0, 252, 360}, 276},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The scale is a global setting, so it is set before the control is made. Creation, layout
        // and the readings below then share one scale.
        platform::Metrics::setTwipsPerPixel(row.twipsPerPixel, row.twipsPerPixel);
        EventLog log;
        auto control = withToolbar(log);
        control->setToolbarButtonWidth(row.buttonWidth);
        control->setToolbarButtonHeight(row.buttonHeight);
        control->setToolbarHeight(row.toolbarHeight);
        EXPECT_EQ(sizePosition(*control), row.laid);
        EXPECT_EQ(heightOf(child<QWidget>(*control, "picToolbar")), row.laidToolbarHeight);
        auto* home = child<QPushButton>(*control, "cmdHome");
        // The reported row and the placed button are compared with the same numbers, so the two
        // cannot drift apart unnoticed.
        EXPECT_EQ(topOf(home), row.laid[0]);
        EXPECT_EQ(heightOf(home), row.laid[1]);
        EXPECT_EQ(widthOf(home), row.laid[2]);
    }
}

// Hiding the toolbar gives up its height and the extra offset below it together. If the offset
// were still applied, the browser would start 20 pixels down with nothing above it.
TEST_F(Quarn2011WebHelpToolbarTest, HiddenToolbarLeavesTheBrowserThePane)
{
    EventLog log;
    auto control = withToolbar(log);
    // The offset is an internal value in twips, and changing it does not go through a setter, so
    // the resize handler is called to lay the control out again. The browser's top becomes (345 +
    // 300) / 15 = 43 pixels, which leaves 357 of the 400.
    Access::browserOffset(*control) = 300;
    control->UserControl_Resize();
    // The stop frame's room is kept below the toolbar.
    EXPECT_EQ(browserOf(*control)->geometry(), QRect(0, 43, 600, 357));

    control->setToolbarVisible(false);
    EXPECT_EQ(browserOf(*control)->geometry(), QRect(0, 0, 600, 400));
    EXPECT_TRUE(child<QWidget>(*control, "picToolbar")->isHidden());
    // The three zeros are written by the control, since the helper starts from -1.
    EXPECT_EQ(sizePosition(*control), (QList<qint32>{0, 0, 0}));
    EXPECT_EQ(widthOf(child<QWidget>(*control, "picBrowser")), 9000);
    EXPECT_EQ(heightOf(child<QWidget>(*control, "picBrowser")), 6000);
}

// The address row sits below the buttons and is laid out from both ends: the label from the left
// margin, the Go button from the right end, and the address box in whatever remains between them,
// with a gap of 120 on either side.
TEST_F(Quarn2011WebHelpToolbarTest, AddressRow)
{
    EventLog log;
    auto control = withToolbar(log);
    auto* label = child<QLabel>(*control, "lblURL");
    auto* address = child<QLineEdit>(*control, "txtURL");
    auto* go = child<QPushButton>(*control, "cmdURL");
    control->setToolbarAddressVisible(true);

    // 288 + 315 + 30 + 30.
    EXPECT_EQ(heightOf(child<QWidget>(*control, "picToolbar")), 663);
    EXPECT_EQ(sizePosition(*control), (QList<qint32>{0, 315, 360}));
    // 663 twips are 44.2 pixels, and the browser starts at the whole pixel 44.
    EXPECT_EQ(browserOf(*control)->geometry().top(), 44);
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(address->isHidden());
    EXPECT_FALSE(go->isHidden());
    // The buttons' row top 0 plus their height 315 plus 30 gives 345.
    EXPECT_EQ(topOf(address), 345);
    EXPECT_EQ(heightOf(address), 288);
    EXPECT_EQ(leftOf(label), 60);
    EXPECT_GT(widthOf(label), 0);
    // The label's height depends on the font, so its centre is compared with that of the address
    // box, within one pixel of 15 twips.
    EXPECT_NEAR(topOf(label) + heightOf(label) / 2, 345 + 288 / 2, 15);
    EXPECT_EQ(leftOf(address), 60 + widthOf(label) + 120);
    EXPECT_EQ(leftOf(go), 8910 - 492);
    EXPECT_EQ(topOf(go), 360);
    EXPECT_EQ(heightOf(go), 315);
    EXPECT_EQ(widthOf(address), leftOf(go) - leftOf(address) - 120);
    EXPECT_FALSE(address->isReadOnly());

    control->setToolbarAddressButton(false);
    control->setToolbarAddressLocked(true);
    EXPECT_TRUE(go->isHidden());
    // Without the Go button the box grows up to the right end at 8910, and the gap that parted the
    // two goes as well.
    EXPECT_EQ(widthOf(address), 8910 - leftOf(address));
    EXPECT_TRUE(address->isReadOnly());

    {
        SCOPED_TRACE("a format that places no button leaves the address box where it was");
        // The address row takes its top from the buttons placed in the same layout. With none
        // placed, the new row top of 168 is reported but the box stays at 345, and it moves to 513
        // once Back is placed again.
        control->setToolbarFormat(u"Nothing"_s);
        control->setToolbarHeight(1000);
        // (1000 - 663) / 2 = 168.5, to the even neighbour.
        EXPECT_EQ(sizePosition(*control)[0], 168);
        EXPECT_EQ(topOf(address), 345);
        control->setToolbarFormat(u"Back"_s);
        EXPECT_EQ(topOf(address), 168 + 315 + 30);
    }
    {
        SCOPED_TRACE("hidden again");
        control->setToolbarAddressVisible(false);
        EXPECT_TRUE(label->isHidden());
        EXPECT_TRUE(address->isHidden());
        EXPECT_TRUE(go->isHidden());
    }
}

// Checks that saving and reading back carries the format, button width, address row and lock, and
// that the layout is run from the restored values.
TEST_F(Quarn2011WebHelpToolbarTest, ARestoredInstanceIsLaidOutAsTheSavedOne)
{
    EventLog log;
    auto first = withToolbar(log);
    first->setToolbarFormat(u"Home Back / Close"_s);
    first->setToolbarButtonWidth(400);
    first->setToolbarAddressVisible(true);
    first->setToolbarAddressLocked(true);
    platform::PropertyBag bag;
    first->UserControl_WriteProperties(bag);

    EventLog secondLog;
    auto second = create(secondLog);
    second->resize(600, 400);
    // The second control skips the default initialisation and gets its settings from the bag. With
    // the saved width of 400, Back starts at 60 + 400 = 460 and Close at 8910 - 400 = 8510.
    second->UserControl_ReadProperties(bag);
    EXPECT_EQ(shownButtons(*second), u"cmdHome@60 cmdBack@460 cmdClose@8510"_s);
    EXPECT_FALSE(child<QWidget>(*second, "picToolbar")->isHidden());
    EXPECT_FALSE(child<QWidget>(*second, "txtURL")->isHidden());
    EXPECT_TRUE(child<QLineEdit>(*second, "txtURL")->isReadOnly());
    EXPECT_EQ(heightOf(child<QWidget>(*second, "picToolbar")), 663);
    // Leaving out the first entry, exactly one layout may appear, followed by the report that
    // reading is done. A layout for each restored property would add further Resize entries and
    // fail here.
    EXPECT_EQ(secondLog.entries.mid(1),
              (QStringList{u"StatusTextChange Web Help - Resize"_s,
                           u"StatusTextChange Web Help - Read Properties"_s}));
}

namespace {

// A shown control on a host form that has a text box of its own. The
// browser is at "a", with "about:blank" behind it and "b" ahead of it, so
// that Back and Forward both have a page to go to.
class Quarn2011WebHelpToolbarClickTest : public Quarn2011WebHelpToolbarTest {
protected:
    // Can be called again for each table row, and it replaces the control, edit and browser
    // pointers, so a reference from an earlier call must not be used afterwards.
    W& makeHost()
    {
        log.entries.clear();
        control = &placeOnForm(log);
        control->setSearchLocation(qwhSearchNone);
        control->setToolbarVisible(true);
        hostForm->resize(600, 450);
        edit = new QLineEdit(hostForm.get());
        edit->move(0, 420);
        edit->show();
        browser = browserOf(*control);
        QString error;
        for (const QString& url : {u"a"_s, u"b"_s}) {
            control->LoadURL(url, error);
            // Each load has to end before the next step, because GoBack needs both pages in the
            // history. The order about:blank, a, b and one step back leave the browser at "a".
            loadEnds();
        }
        control->GoBack();
        loadEnds();
        // The focus starts on the host's text box, so finding it in the browser later proves that
        // the control moved it. Clearing the log last keeps the announcement made by
        // setToolbarVisible above from being taken for one caused by a press.
        edit->setFocus();
        log.entries.clear();
        return *control;
    }
    void loadEnds()
    {
        quarntest::waitUntil([this] { return !browser->Busy(); });
    }
    // Where the keyboard focus is on the host form.
    QString focus() const
    {
        // QWidget::focusWidget() on the form gives the child that last took the focus even when
        // the window is not active, so the result does not depend on the desktop's window
        // handling.
        const QWidget* focused = hostForm->focusWidget();
        return focused == browser ? u"browser"_s : focused == edit ? u"host"_s : u"elsewhere"_s;
    }

    // What the browser and the toolbar have done, to compare with later.
    struct State {
        QString at;
        int stops = 0;
        QList<qint32> refreshLevels;
        int prints = 0;
        QStringList targetNavigations;
        bool toolbarVisible = false;
    };
    // Copies the values, so a snapshot taken before a press stays as it was while the browser goes
    // on.
    State state() const
    {
        return {browser->LocationURL(),     browser->stops,
                browser->refreshLevels,     browser->prints,
                browser->targetNavigations, control->ToolbarVisible()};
    }
    // Names the differences in a fixed order, joined by commas, and an empty string means nothing
    // changed. Since it compares addresses, a navigation that ends on the same page does not show
    // up.
    QString changesSince(const State& before)
    {
        // Navigation goes on after the click returns, so reading the state before the load ends
        // could still give the old address.
        loadEnds();
        const State now = state();
        QStringList changes;
        if (now.at != before.at) {
            changes << u"to "_s + now.at;
        }
        if (now.stops != before.stops) {
            changes << u"stop"_s;
        }
        if (now.refreshLevels != before.refreshLevels) {
            changes << u"refresh "_s + QString::number(now.refreshLevels.last());
        }
        if (now.prints != before.prints) {
            changes << u"print"_s;
        }
        if (now.targetNavigations != before.targetNavigations) {
            changes << u"navigate "_s + now.targetNavigations.last();
        }
        if (now.toolbarVisible != before.toolbarVisible) {
            // For good: the host's next save stores it.
            changes << (log.entries.contains(u"propertyChanged ToolbarVisible"_s)
                            ? u"toolbar hidden"_s
                            : u"toolbar hidden unannounced"_s);
        }
        return changes.join(u", "_s);
    }

    EventLog log;
    W* control = nullptr;
    QLineEdit* edit = nullptr;
    quarntest::FakeBrowserComponent* browser = nullptr;
};

} // namespace

// Follows one press through its steps: the control moves the focus to the browser, raises
// ToolbarClick with the button's public name, and acts unless the handler set kill. Edit differs
// in raising the event while the focus is still on the host.
TEST_F(Quarn2011WebHelpToolbarClickTest, ABuiltInButtonAsksTheHostThenActsAndMovesTheFocus)
{
    struct Case {
        const char* button;
        bool kill;
        const char* clickName;
        const char* focusAtEvent;
        const char* changes;
        const char* focusAfter;
        // The action's dialog comes up, and the user cancels it.
        bool cancelsDialog = false;
    };
    // The handler puts the focus back on the host, so the last column tells whether the control
    // moves it again afterwards. A vetoed Back, Forward, Print, Full, Close, Search or Open leaves
    // it on the host, while Stop, Refresh, Home, Index, Properties and Edit return it to the
    // browser even when vetoed. Full also leaves it on the host when it acts.
    static const Case cases[] = {
        {"cmdBack", false, "Back", "browser", "to about:blank", "browser"},
        {"cmdBack", true, "Back", "browser", "", "host"},
        {"cmdNext", false, "Forward", "browser", "to b", "browser"},
        {"cmdNext", true, "Forward", "browser", "", "host"},
        {"cmdStop2", false, "Stop", "browser", "stop", "browser"},
        {"cmdStop2", true, "Stop", "browser", "", "browser"},
        {"cmdRefresh", false, "Refresh", "browser", "refresh 3", "browser"},
        {"cmdRefresh", true, "Refresh", "browser", "", "browser"},
        {"cmdPrint", false, "Print", "browser", "print", "browser"},
        {"cmdPrint", true, "Print", "browser", "", "host"},
        {"cmdFull", false, "Full", "browser", "navigate a|_blank", "host"},
        {"cmdFull", true, "Full", "browser", "", "host"},
        {"cmdClose", false, "Close", "browser", "toolbar hidden", "browser"},
        {"cmdClose", true, "Close", "browser", "", "host"},
        // The buttons whose actions have steps of their own.
        {"cmdHome", true, "Home", "browser", "", "browser"},
        {"cmdIndex", true, "Index", "browser", "", "browser"},
        {"cmdProperties", true, "Properties", "browser", "", "browser"},
        {"cmdEdit", true, "Edit", "host", "", "browser"},
        // Without a search location the browser shows its search page.
        {"cmdSearch", false, "Search", "browser", "to about:blank", "browser"},
        {"cmdSearch", true, "Search", "browser", "", "host"},
        {"cmdOpen", false, "Open", "browser", "", "browser", true},
        {"cmdOpen", true, "Open", "browser", "", "host"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(u"%1, Kill %2"_s.arg(QLatin1String(row.button)).arg(row.kill).toStdString());
        W& control = makeHost();
        QStringList clicks;
        QObject::connect(&control, &W::ToolbarClick, &control,
                         [&](const QString& name, bool& kill) {
                             clicks << name + u" "_s + focus();
                             kill = row.kill;
                             // A host may take the focus in its handler.
                             edit->setFocus();
                         });
        auto* button = child<QPushButton>(control, row.button);
        // QAbstractButton::click() does nothing on a disabled button, and Index is disabled
        // without an index page. A hidden button such as Edit, which the default format leaves
        // out, can still be clicked this way.
        button->setEnabled(true);
        bool dialogShown = false;
        if (row.cancelsDialog) {
            // The hook has to be in place before the click, because a modal dialog keeps click()
            // from returning until it is closed.
            quarntest::whenModalShows([&](QWidget* modal) {
                dialogShown = true;
                modal->close();
            });
        }
        const State before = state();
        button->click();
        EXPECT_EQ(dialogShown, row.cancelsDialog);
        // Comparing the whole list also proves that the event came exactly once. The names differ
        // from the object names in places: cmdNext reports Forward and cmdStop2 reports Stop.
        EXPECT_EQ(clicks, QStringList{QString::fromLatin1(row.clickName) + u" "_s +
                                      QString::fromLatin1(row.focusAtEvent)});
        EXPECT_EQ(changesSince(before), QString::fromLatin1(row.changes));
        EXPECT_EQ(focus(), QString::fromLatin1(row.focusAfter));
    }
}

// ButtonClick is the host's own way to run an action, so it raises no ToolbarClick and cannot be
// vetoed. The name is trimmed and matched without regard to case.
TEST_F(Quarn2011WebHelpToolbarClickTest, ButtonClickActsWithoutAskingTheHost)
{
    struct Case {
        const char* name;
        const char* changes;
        const char* focusAfter;
    };
    // "next" is part of an object name but not a button name, so nothing happens beyond the focus
    // moving to the browser. "Copy" exists as a custom button, yet it has no action of its own and
    // its event is not raised here either.
    static const Case cases[] = {
        {" Forward ", "to b", "browser"},
        {"BACK", "to about:blank", "browser"},
        {"print", "print", "browser"},
        {"stop", "stop", "browser"},
        {"refresh", "refresh 3", "browser"},
        {"close", "toolbar hidden", "browser"},
        {"full", "navigate a|_blank", "host"},
        {"next", "", "browser"},
        {"Copy", "", "browser"},
        // No home page set: the browser's own start page.
        {"home", "to about:blank", "browser"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        W& control = makeHost();
        QString error;
        ASSERT_TRUE(control.ButtonAddPicture(u"Copy"_s, QPixmap(), QString(), error));
        // This host vetoes every press: ButtonClick still acts.
        QStringList clicks;
        QObject::connect(&control, &W::ToolbarClick, &control,
                         [&](const QString& name, bool& kill) {
                             clicks << name;
                             kill = true;
                         });
        const State before = state();
        control.ButtonClick(QString::fromLatin1(row.name));
        EXPECT_EQ(changesSince(before), QString::fromLatin1(row.changes));
        EXPECT_EQ(focus(), QString::fromLatin1(row.focusAfter));
        EXPECT_EQ(clicks, QStringList());
    }
}

// A custom button has no action, so setting kill makes no difference and the focus stays where the
// handler put it. The format finds the button as "COPY", but the event carries the spelling given
// when it was added.
TEST_F(Quarn2011WebHelpToolbarClickTest, ACustomButtonOnlyReportsItsNameAsAdded)
{
    W& control = makeHost();
    QString error;
    ASSERT_TRUE(control.ButtonAddPicture(u"Copy"_s, QPixmap(), QString(), error));
    control.setToolbarFormat(u"COPY"_s);
    QStringList clicks;
    QObject::connect(&control, &W::ToolbarClick, &control, [&](const QString& name, bool& kill) {
        clicks << name + u" "_s + focus();
        kill = true;
        edit->setFocus();
    });
    const State before = state();
    // Index 0 of the list is an entry that exists before a button is added and remains after
    // clearing, so added buttons start at index 1.
    Access::customButtons(control).at(1)->click();
    EXPECT_EQ(clicks, QStringList{u"Copy browser"_s});
    EXPECT_EQ(changesSince(before), QString());
    EXPECT_EQ(focus(), u"host"_s);
}

// A host may remove the custom buttons while one of them is still handling its click. Destroying
// the button at once would leave Qt's release handling working on a dead object, so it has to be
// hidden and dropped from the list now and deleted later.
TEST_F(Quarn2011WebHelpToolbarClickTest, ClearingFromACustomButtonsOwnClick)
{
    W& control = makeHost();
    QString error;
    ASSERT_TRUE(control.ButtonAddPicture(u"Copy"_s, QPixmap(), QString(), error));
    ASSERT_TRUE(control.ButtonAddPicture(u"Paste"_s, QPixmap(), QString(), error));
    QObject::connect(&control, &W::ToolbarClick, &control,
                     [&control](const QString&, bool&) { control.ButtonClear(); });
    // QPointer turns null when the button is destroyed, which lets the test tell a button that is
    // merely hidden from one that is gone.
    QPointer<QPushButton> copy = Access::customButtons(control).at(1);
    ASSERT_FALSE(copy->isHidden());

    // A real press: the button still handles its release after the click.
    sendMouse(copy, QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton);
    sendMouse(copy, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Access::customButtons(control).size(), 1);
    EXPECT_FALSE(control.ToolbarButtonVisible(u"Copy"_s));
    EXPECT_EQ(shownButtons(control).count(u"cmdButton"_s), 0);
    ASSERT_FALSE(copy.isNull());
    EXPECT_TRUE(copy->isHidden());
    // Deferred deletion normally waits for the event loop. Sending those posted events by hand
    // carries it out here, at a point the test controls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(copy.isNull());

    ASSERT_TRUE(control.ButtonAddPicture(u"Again"_s, QPixmap(), QString(), error));
    EXPECT_EQ(Access::customButtons(control).size(), 2);
    EXPECT_EQ(Access::customButtonName(control, Access::customButtons(control).at(1)), u"Again"_s);
    // The new button takes the place right after the built-in ones: Full ends at 2940 + 360 =
    // 3300, and a gap puts it at 3420.
    EXPECT_TRUE(shownButtons(control).endsWith(u"cmdFull@2940 Again@3420 cmdClose@8550"_s));
}

// The checks stop at the first failure, and the order decides which message a host sees: picture
// name, then button name, then a clash with a built-in button, then one with a custom button.
// Names are compared trimmed and without case, but the message quotes them as passed.
TEST_F(Quarn2011WebHelpToolbarTest, ButtonAddChecksInOrder)
{
    struct Case {
        const char* name;
        const char* bitMap;
        bool added;
        const char* error;
    };
    // After "Copy" has been added; ErrorMessage comes in as "old".
    static const Case cases[] = {
        {"", "  ", false, "BitMap has not been specified."},
        {"  ", "a.png", false, "Name has not been specified."},
        {"BACK", "a.png", false, "New Button Name [BACK] conflicts with default Button."},
        {" stop ", "a.png", false, "New Button Name [ stop ] conflicts with default Button."},
        {"Refresh", "a.png", false, "New Button Name [Refresh] conflicts with default Button."},
        {"copy", "a.png", false, "New Button Name [copy] conflicts with existing Button."},
        {" COPY", "a.png", false, "New Button Name [ COPY] conflicts with existing Button."},
        {"Missing", "missing.png", true, "old"},
    };
    EventLog log;
    auto control = withToolbar(log);
    QString error;
    ASSERT_TRUE(control->ButtonAddPicture(u"Copy"_s, QPixmap(), QString(), error));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The text is reset for each row because a successful call leaves it alone. The picture
        // that cannot be found counts as success: the button is added without an icon and "old"
        // remains.
        error = u"old"_s;
        EXPECT_EQ(control->ButtonAdd(QString::fromLatin1(row.name), QString::fromLatin1(row.bitMap),
                                     QString(), error),
                  row.added);
        EXPECT_EQ(error, QString::fromLatin1(row.error));
    }
    // The picture-object form makes the same checks.
    EXPECT_FALSE(control->ButtonAddPicture(u"Back"_s, QPixmap(), QString(), error));
    EXPECT_EQ(error, u"New Button Name [Back] conflicts with default Button."_s);

    // Three entries are the one that is there from the start, Copy and Missing. None of the
    // refused names has left a button behind.
    EXPECT_EQ(Access::customButtons(*control).size(), 3);
    QPushButton* missing = Access::customButtons(*control).at(2);
    EXPECT_TRUE(missing->icon().isNull());
    EXPECT_TRUE(shownButtons(*control).endsWith(u"Copy@3420 Missing@3780 cmdClose@8550"_s));
}

// Name, file name and tool tip are trimmed before use, and the icon size follows the picture, not
// the button.
TEST_F(Quarn2011WebHelpToolbarTest, ACustomButtonsPictureAndToolTip)
{
    quarntest::TempDir run;
    QImage picture(20, 18, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(run.file(u"copy.png"_s)));
    quarntest::TempDir elsewhere;
    // The second picture lies only in the other folder, so its icon can be found only if the full
    // path is used as given.
    ASSERT_TRUE(picture.save(elsewhere.file(u"paste.png"_s)));

    EventLog log;
    auto control = withToolbar(log);
    control->setDirectoryRun(run.path());
    QString error;
    // A bare file name is taken from the run folder, a path as it is.
    ASSERT_TRUE(control->ButtonAdd(u" Copy "_s, u" copy.png "_s, u" Copy the page. "_s, error));
    ASSERT_TRUE(control->ButtonAdd(u"Paste"_s, elsewhere.file(u"paste.png"_s), QString(), error));
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::blue);
    ASSERT_TRUE(control->ButtonAddPicture(u"Cut"_s, QPixmap::fromImage(small), u"Cut."_s, error));

    const QList<QPushButton*> buttons = Access::customButtons(*control);
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(Access::customButtonName(*control, buttons.at(1)), u"Copy"_s);
    EXPECT_EQ(buttons.at(1)->toolTip(), u"Copy the page."_s);
    EXPECT_EQ(buttons.at(1)->iconSize(), QSize(20, 18));
    EXPECT_EQ(buttons.at(1)->icon().pixmap(20, 18).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(buttons.at(2)->icon().isNull());
    EXPECT_EQ(buttons.at(3)->iconSize(), QSize(8, 8));
    EXPECT_EQ(buttons.at(3)->toolTip(), u"Cut."_s);
    // The loop includes index 0, so the entry that exists from the start must have the same
    // parent, object name, empty text and lack of Tab focus as the added ones.
    for (const QPushButton* button : buttons) {
        EXPECT_EQ(button->parent(), child<QObject>(*control, "picToolbar"));
        EXPECT_EQ(button->objectName(), u"cmdButton"_s);
        EXPECT_EQ(button->text(), QString());
        EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, 0);
    }
}

// The limit of 100 counts added buttons, not the list's entry at index 0. ButtonClear frees the
// places and the names, so "B1" can be added again.
TEST_F(Quarn2011WebHelpToolbarTest, AHundredCustomButtonsAtMostUntilCleared)
{
    EventLog log;
    auto control = withToolbar(log);
    QString error;
    for (int i = 1; i <= 100; ++i) {
        ASSERT_TRUE(control->ButtonAddPicture(u"B%1"_s.arg(i), QPixmap(), QString(), error));
    }
    EXPECT_FALSE(control->ButtonAddPicture(u"B101"_s, QPixmap(), QString(), error));
    EXPECT_EQ(error, u"100 Buttons have already been added."_s);
    // Also before the name is looked at.
    EXPECT_FALSE(control->ButtonAdd(QString(), u"a.png"_s, QString(), error));
    EXPECT_EQ(error, u"100 Buttons have already been added."_s);

    log.entries.clear();
    control->ButtonClear();
    // One layout for the whole clearing, not one for each of the 100 buttons removed.
    EXPECT_EQ(log.entries, QStringList{u"StatusTextChange Web Help - Resize"_s});
    EXPECT_EQ(Access::customButtons(*control).size(), 1);
    EXPECT_FALSE(control->ToolbarButtonVisible(u"B1"_s));
    ASSERT_TRUE(control->ButtonAddPicture(u"B1"_s, QPixmap(), QString(), error));
    EXPECT_EQ(Access::customButtonName(*control, Access::customButtons(*control).at(1)), u"B1"_s);

    {
        SCOPED_TRACE("nothing to clear: no layout");
        // This first call removes the B1 added above, so the second one finds nothing and must not
        // run a layout.
        control->ButtonClear();
        log.entries.clear();
        control->ButtonClear();
        EXPECT_EQ(log.entries, QStringList());
    }
}

// Such names are accepted when added although a format cannot reach them. A format is split at
// spaces, so "My Button" falls apart into two unknown names, and "space" is read as a gap before
// it could mean a button.
TEST_F(Quarn2011WebHelpToolbarTest, NamesThatNoFormatCanShow)
{
    EventLog log;
    auto control = withToolbar(log);
    QString error;
    ASSERT_TRUE(control->ButtonAddPicture(u"My Button"_s, QPixmap(), QString(), error));
    ASSERT_TRUE(control->ButtonAddPicture(u"space"_s, QPixmap(), QString(), error));
    for (const QString& format : {QString(), u"My Button space"_s}) {
        SCOPED_TRACE(format.toStdString());
        control->setToolbarFormat(format);
        EXPECT_EQ(shownButtons(*control).count(u"cmdButton"_s), 0);
        EXPECT_FALSE(control->ToolbarButtonVisible(u"my button"_s));
        EXPECT_EQ(control->ToolbarButtonLeft(u"SPACE"_s), -1);
    }
}

// Positions arrive in the source widget's pixels and reach the host in twips from the control's
// corner, so the button's left edge is added: 600 + 2 x 15 = 630 for the move over Back, 960 + 4 x
// 15 = 1020 for the press on Copy.
TEST_F(Quarn2011WebHelpToolbarTest, MouseOverTheToolbarReachesTheHostInTheControlsTwips)
{
    struct Case {
        const char* name;
        const char* source;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        QPointF at;
        const char* expected;
    };
    // Back at 600 twips from the toolbar's left, the custom button Copy
    // after it at 960; the toolbar at the control's top left corner.
    static const Case cases[] = {
        {"a move 30 twips into a button", "cmdBack", QEvent::MouseMove, Qt::NoButton, Qt::NoButton,
         QPointF(2, 1), "MouseMove 0 0 630 15"},
        {"a press on a custom button", "cmdButton", QEvent::MouseButtonPress, Qt::LeftButton,
         Qt::LeftButton, QPointF(4, 6), "MouseDown 1 0 1020 90"},
        {"its release", "cmdButton", QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
         QPointF(4, 6), "MouseUp 1 0 1020 90"},
        {"a second press of a double click", "cmdBack", QEvent::MouseButtonDblClick, Qt::LeftButton,
         Qt::LeftButton, QPointF(1, 1), "MouseDown 1 0 615 15"},
        {"the toolbar's background", "picToolbar", QEvent::MouseButtonPress, Qt::RightButton,
         Qt::RightButton, QPointF(300, 10), "MouseDown 2 0 4500 150"},
        {"a move over a disabled button", "cmdNext", QEvent::MouseMove, Qt::NoButton, Qt::NoButton,
         QPointF(0, 0), "MouseMove 0 0 1320 0"},
    };
    EventLog log;
    auto control = withToolbar(log);
    QString error;
    ASSERT_TRUE(control->ButtonAddPicture(u"Copy"_s, QPixmap(), QString(), error));
    control->setToolbarButtonMargin(600);
    control->setToolbarFormat(u"Back Copy Forward"_s);
    // Qt does not pass mouse events to the handlers of a disabled widget, so the last row holds
    // only if the control picks the move up in some other way. It lies at 600 + 2 x 360 = 1320.
    ASSERT_FALSE(child<QPushButton>(*control, "cmdNext")->isEnabled());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QWidget* source = QLatin1String(row.source) == "cmdButton"
                              ? Access::customButtons(*control).at(1)
                              : child<QWidget>(*control, row.source);
        log.entries.clear();
        sendMouse(source, row.type, row.at, row.button, row.buttons);
        // Exactly one entry is allowed, so an event that travels from a button to the toolbar
        // behind it must not be reported a second time.
        EXPECT_EQ(log.entries, QStringList{QString::fromLatin1(row.expected)});
    }
    {
        SCOPED_TRACE("the address row keeps its own");
        control->setToolbarAddressVisible(true);
        log.entries.clear();
        for (const char* name : {"lblURL", "txtURL", "cmdURL"}) {
            sendMouse(child<QWidget>(*control, name), QEvent::MouseButtonPress, QPointF(2, 2),
                      Qt::LeftButton, Qt::LeftButton);
        }
        // Filtered by prefix, because a press here may log other things that do not matter to this
        // check.
        EXPECT_EQ(log.starting(u"Mouse"_s), QStringList());
    }
}

// These members find a button by name, trimmed and without regard to case, built-in and custom
// alike. A button that the format does not place reads -1 for its left edge and is not visible.
TEST_F(Quarn2011WebHelpToolbarTest, PerButtonMembers)
{
    EventLog log;
    auto control = withToolbar(log);
    QString error;
    ASSERT_TRUE(control->ButtonAddPicture(u"Copy"_s, QPixmap(), QString(), error));

    EXPECT_EQ(control->ToolbarButtonLeft(u"edit"_s), -1);
    EXPECT_FALSE(control->ToolbarButtonVisible(u"edit"_s));
    EXPECT_EQ(control->ToolbarButtonLeft(u" HOME "_s), 2100);
    EXPECT_TRUE(control->ToolbarButtonVisible(u"home"_s));
    EXPECT_EQ(control->ToolbarButtonLeft(u"copy"_s), 3420);
    EXPECT_TRUE(control->ToolbarButtonEnabled(u"Copy"_s));

    {
        SCOPED_TRACE("a name no button has");
        // An unknown name is no error: the readers return false, -1 or 0 and the setters do
        // nothing. A host therefore cannot tell a missing button from an unplaced one by its left
        // edge.
        for (const QString& name : {u"nothing"_s, u"space"_s, QString()}) {
            EXPECT_FALSE(control->ToolbarButtonEnabled(name));
            EXPECT_FALSE(control->ToolbarButtonVisible(name));
            EXPECT_EQ(control->ToolbarButtonLeft(name), -1);
            EXPECT_EQ(control->ToolbarButtonMousePointer(name), 0);
            control->ToolbarButtonEnabledSet(name, false);
            control->ToolbarButtonMousePointerSet(name, 11);
        }
    }
    {
        SCOPED_TRACE("enabled: the button's own state");
        control->ToolbarButtonEnabledSet(u"Print"_s, false);
        EXPECT_FALSE(control->ToolbarButtonEnabled(u"print"_s));
        EXPECT_FALSE(child<QPushButton>(*control, "cmdPrint")->isEnabled());
        control->ToolbarButtonEnabledSet(u"Print"_s, true);
        // QWidget::isEnabled() turns false for children of a disabled parent. The member must
        // still return true, so it has to read the button's own flag and not that combined state.
        control->setEnabled(false);
        EXPECT_TRUE(control->ToolbarButtonEnabled(u"print"_s));
        control->setEnabled(true);
    }
    {
        SCOPED_TRACE("the layout sets Index by the index page");
        // Setting Index by hand lasts until the next layout, which disables it again while there
        // is no index page.
        control->ToolbarButtonEnabledSet(u"index"_s, true);
        EXPECT_TRUE(control->ToolbarButtonEnabled(u"index"_s));
        control->UserControl_Resize();
        EXPECT_FALSE(control->ToolbarButtonEnabled(u"index"_s));
    }
    {
        SCOPED_TRACE("hiding the toolbar leaves the buttons' own visibility");
        // The toolbar is hidden as a whole, so its buttons keep their own flags and places, and a
        // host still gets 2100 for Home.
        control->setToolbarVisible(false);
        EXPECT_TRUE(control->ToolbarButtonVisible(u"home"_s));
        EXPECT_EQ(control->ToolbarButtonLeft(u"home"_s), 2100);
        EXPECT_FALSE(control->ToolbarButtonVisible(u"edit"_s));
    }
}

// A kind the platform knows is stored and read back even when Qt has no cursor for it, as with 4
// and 99. An unknown one is ignored and the previous kind stays.
TEST_F(Quarn2011WebHelpToolbarTest, MousePointerKinds)
{
    struct Case {
        const char* name;
        qint32 set;
        qint32 reads;
        // Qt::BitmapCursor for none: the toolbar's pointer shows.
        Qt::CursorShape cursor;
    };
    // Each after the hourglass (11) was set.
    static const Case cases[] = {
        {"the default", 0, 0, Qt::BitmapCursor},
        {"the arrow", 1, 1, Qt::ArrowCursor},
        {"the hourglass", 11, 11, Qt::WaitCursor},
        {"size N S", 7, 7, Qt::SizeVerCursor},
        {"the icon: no Qt cursor", 4, 4, Qt::BitmapCursor},
        {"a custom one: no picture", 99, 99, Qt::BitmapCursor},
        {"a kind the platform does not know", 50, 11, Qt::WaitCursor},
        {"negative", -1, 11, Qt::WaitCursor},
        {"beyond 16 bits", 70000, 11, Qt::WaitCursor},
    };
    EventLog log;
    auto control = withToolbar(log);
    auto* home = child<QPushButton>(*control, "cmdHome");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Setting the hourglass first gives each row a known earlier value. A refused kind then
        // reads 11, and an accepted one without a cursor must have removed the wait cursor.
        control->ToolbarButtonMousePointerSet(u"home"_s, 11);
        control->ToolbarButtonMousePointerSet(u"Home"_s, row.set);
        EXPECT_EQ(control->ToolbarButtonMousePointer(u"HOME"_s), row.reads);
        if (row.cursor == Qt::BitmapCursor) {
            // Without WA_SetCursor the button has no cursor of its own and Qt shows its parent's.
            // The shape alone would not prove this, since cursor() also returns the inherited one.
            EXPECT_FALSE(home->testAttribute(Qt::WA_SetCursor));
        } else {
            EXPECT_EQ(home->cursor().shape(), row.cursor);
        }
    }
}

/*
 * Builds a Quarn2011WebHelp control, changes it through its setters and checks where the toolbar
 * buttons, the address row and the browser end up. Positions read through the small helpers are in
 * twips, while the browser's geometry is in pixels, so the expected numbers switch between the two
 * at 15 twips per pixel unless a test sets another scale. Most tests start from the fixture's
 * control with a visible toolbar, call a setter and read the layout straight away, so they also
 * rely on the setters laying the toolbar out again without an explicit resize. Button rows are
 * compared as one string, which checks presence, order and position together.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "platform/Controls.h"
#include "platform/Metrics.h"
#include "platform/PropertyBag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using platform::Control;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// Control takes a non-const pointer, hence the cast; the widget is only read here. A position that
// has no value comes back as -1, so it fails the comparison instead of passing as 0. The three
// helpers below work alike.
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
    const QWidget* toolbar = child<QWidget>(control, "picToolbar");
    for (const QPushButton* button : toolbar->findChildren<QPushButton*>()) {
        // isHidden() reads the widget's own hidden state, so the result does not depend on the
        // window being on screen. cmdURL belongs to the address row and is not placed by the
        // format, so it would only disturb the comparison.
        if (button->isHidden() || button->objectName() == u"cmdURL"_s) {
            continue;
        }
        // Custom buttons share the object name cmdButton, so only the accessible name tells them
        // apart.
        const QString name = button->objectName() == u"cmdButton"_s ? button->accessibleName()
                                                                    : button->objectName();
        // The position is kept as a number beside the text because the sort must be numeric: as
        // text, "1380" would come before "60".
        shown.append({leftOf(button), u"%1@%2"_s.arg(name).arg(leftOf(button))});
    }
    std::sort(shown.begin(), shown.end());
    QStringList names;
    for (const auto& entry : shown) {
        names << entry.second;
    }
    return names.join(u' ');
}

// Returns top, height, width, in the order of the method's output parameters.
QList<qint32> sizePosition(const W& control)
{
    // The outputs start at -1, so one that the call leaves unwritten shows up even where 0 is
    // expected.
    qint32 top = -1;
    qint32 height = -1;
    qint32 width = -1;
    control.ToolbarButtonSizePosition(top, height, width);
    return {top, height, width};
}

class Quarn2011WebHelpToolbarTest : public Quarn2011WebHelpTest {
protected:
    // A new instance 9000 x 6000 twips with its toolbar shown and the
    // default format's search button left out.
    std::unique_ptr<W> withToolbar(EventLog& log, int widthPixels = 600)
    {
        // The log is passed in by the caller and read after later calls, so it has to outlive the
        // control; the tests declare it first for that reason.
        auto control = create(log);
        control->UserControl_InitProperties();
        control->resize(widthPixels, 400);
        control->setSearchLocation(qwhSearchNone);
        // With the toolbar visible from here on, later setter calls in a test act on a toolbar
        // that is shown.
        control->setToolbarVisible(true);
        return control;
    }
};

} // namespace

TEST_F(Quarn2011WebHelpToolbarTest, DefaultFormat)
{
    {
        SCOPED_TRACE("no index page, no search, no custom buttons");
        EventLog log;
        auto control = withToolbar(log);
        // Buttons in a group stand edge to edge, 360 apart, and a gap adds 120: Open ends at 60 +
        // 360 = 420, so Back starts at 540 and Next at 900. Close is laid from the right end, 8910
        // - 360 = 8550.
        EXPECT_EQ(shownButtons(*control),
                  u"cmdOpen@60 cmdBack@540 cmdNext@900 cmdStop2@1380 cmdRefresh@1740 "
                  "cmdHome@2100 cmdPrint@2580 cmdFull@2940 cmdClose@8550"_s);
        auto* back = child<QPushButton>(*control, "cmdBack");
        EXPECT_EQ(topOf(back), 0);
        EXPECT_EQ(widthOf(back), 360);
        EXPECT_EQ(heightOf(back), 315);
        EXPECT_EQ(sizePosition(*control), (QList<qint32>{0, 315, 360}));
        // Without an index page the index button is disabled as well as missing from the row
        // above.
        EXPECT_FALSE(child<QPushButton>(*control, "cmdIndex")->isEnabled());
        // The lowest toolbar that holds the buttons, the browser below it.
        EXPECT_EQ(heightOf(child<QWidget>(*control, "picToolbar")), 345);
        EXPECT_FALSE(child<QWidget>(*control, "picToolbar")->isHidden());
        // 345 twips at 15 per pixel are 23 pixels, which leaves 400 - 23 = 377 for the browser.
        EXPECT_EQ(browserOf(*control)->geometry(), QRect(0, 23, 600, 377));
        // The last call in withToolbar showed the toolbar, so this entry ties that setter to the
        // resize path.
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
        // Index follows Home directly, and Search follows Index. Each moves what comes after it by
        // 360, so Print goes from 2580 to 3300. The custom buttons come after a further gap, in
        // the order they were added.
        EXPECT_EQ(shownButtons(*control),
                  u"cmdOpen@60 cmdBack@540 cmdNext@900 cmdStop2@1380 cmdRefresh@1740 "
                  "cmdHome@2100 cmdIndex@2460 cmdSearch@2820 cmdPrint@3300 cmdFull@3660 "
                  "Mine@4140 Yours@4500 cmdClose@8550"_s);
        EXPECT_TRUE(child<QPushButton>(*control, "cmdIndex")->isEnabled());
    }
}

// Names are matched without regard to case, repeated blanks add nothing and an unknown name takes
// no room. The first slash starts the right group and a second one changes nothing. A name given
// twice uses two slots, but the one button ends in the last, so "Back Back" gives 60 + 360 = 420.
// Gaps at the outer ends count too: a trailing Space in the right group moves Close to 8910 - 120
// - 360 = 8430.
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
        // Differs from the built-in name only in case. If it were ever placed, it would appear in
        // the string as "back@" instead of "cmdBack@".
        Access::addCustomButton(*control, u"back"_s);
        control->setToolbarFormat(QString::fromLatin1(row.format));
        EXPECT_EQ(shownButtons(*control), QString::fromLatin1(row.shown));
    }
}

// The right group is filled from its right end leftwards, so when room runs out the names nearest
// the left group are lost. At 150 pixels the toolbar is 2250 wide and the group ends at 2160:
// Close lands at 1800, Home at 1440, Refresh at 1080, and Stop would need 720, which is below 900.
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
    // The 114 pixel row fixes the boundary: 1710 - 90 = 1620 puts Close at 1260 and Home at
    // exactly 900. Home is dropped, so a button must start beyond the left group's end, not on it.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EventLog log;
        auto control = withToolbar(log, row.widthPixels);
        control->setToolbarFormat(QString::fromLatin1(row.format));
        EXPECT_EQ(shownButtons(*control), QString::fromLatin1(row.shown));
    }
}

// Requested button sizes and toolbar height act as lower bounds that are raised when too small.
// The minimum button height follows the scale, 21 pixels or 315 twips at 15 per pixel, while the
// minimum width stays 360 twips at both scales. Spare toolbar height is split evenly above and
// below the row.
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
        // The scale is not a property of the control, so each row sets its own before creating
        // one; otherwise it would run with the scale of the row before.
        platform::Metrics::setTwipsPerPixel(row.twipsPerPixel, row.twipsPerPixel);
        EventLog log;
        auto control = withToolbar(log);
        control->setToolbarButtonWidth(row.buttonWidth);
        control->setToolbarButtonHeight(row.buttonHeight);
        control->setToolbarHeight(row.toolbarHeight);
        EXPECT_EQ(sizePosition(*control), row.laid);
        EXPECT_EQ(heightOf(child<QWidget>(*control, "picToolbar")), row.laidToolbarHeight);
        // Compares a real button with the reported row, so the reported numbers and the placed
        // widgets cannot drift apart.
        auto* home = child<QPushButton>(*control, "cmdHome");
        EXPECT_EQ(topOf(home), row.laid[0]);
        EXPECT_EQ(heightOf(home), row.laid[1]);
        EXPECT_EQ(widthOf(home), row.laid[2]);
    }
}

TEST_F(Quarn2011WebHelpToolbarTest, HiddenToolbarLeavesTheBrowserThePane)
{
    EventLog log;
    auto control = withToolbar(log);
    // Writing the offset directly lays nothing out, so the resize handler is called next. 300
    // twips are 20 pixels, which puts the browser's top at 23 + 20 = 43.
    Access::browserOffset(*control) = 300;
    control->UserControl_Resize();
    // The stop frame's room is kept below the toolbar.
    EXPECT_EQ(browserOf(*control)->geometry(), QRect(0, 43, 600, 357));

    // The offset is still 300 here, yet the browser gets the whole pane: the room is kept only
    // while the toolbar shows.
    control->setToolbarVisible(false);
    EXPECT_EQ(browserOf(*control)->geometry(), QRect(0, 0, 600, 400));
    EXPECT_TRUE(child<QWidget>(*control, "picToolbar")->isHidden());
    // The outputs are written as zeros for a hidden toolbar, not left at their earlier values.
    EXPECT_EQ(sizePosition(*control), (QList<qint32>{0, 0, 0}));
    EXPECT_EQ(widthOf(child<QWidget>(*control, "picBrowser")), 9000);
    EXPECT_EQ(heightOf(child<QWidget>(*control, "picBrowser")), 6000);
}

TEST_F(Quarn2011WebHelpToolbarTest, AddressRow)
{
    EventLog log;
    auto control = withToolbar(log);
    auto* label = child<QLabel>(*control, "lblURL");
    auto* address = child<QLineEdit>(*control, "txtURL");
    auto* go = child<QPushButton>(*control, "cmdURL");
    // The address row goes below the buttons, one border of 30 under them: 0 + 315 + 30 = 345. The
    // toolbar grows to 663 twips, which is 44 whole pixels for the browser's top.
    control->setToolbarAddressVisible(true);

    // 288 + 315 + 30 + 30.
    EXPECT_EQ(heightOf(child<QWidget>(*control, "picToolbar")), 663);
    EXPECT_EQ(sizePosition(*control), (QList<qint32>{0, 315, 360}));
    EXPECT_EQ(browserOf(*control)->geometry().top(), 44);
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(address->isHidden());
    EXPECT_FALSE(go->isHidden());
    EXPECT_EQ(topOf(address), 345);
    EXPECT_EQ(heightOf(address), 288);
    EXPECT_EQ(leftOf(label), 60);
    EXPECT_GT(widthOf(label), 0);
    // The label's size is not fixed by the test, so only its vertical centre is compared with that
    // of the address box, within one pixel of 15 twips.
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
    // With the button gone, the address box takes over its room and the gap before it, up to the
    // right end at 8910.
    EXPECT_EQ(widthOf(address), 8910 - leftOf(address));
    EXPECT_TRUE(address->isReadOnly());

    {
        SCOPED_TRACE("a format that places no button leaves the address box where it was");
        control->setToolbarFormat(u"Nothing"_s);
        // The reported row top moves at once, but the address box follows only when a button is
        // placed, as the Back format below shows.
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

// Saves one control's properties to a bag and reads them into a second one, which is set up
// without the fixture's defaults so that the toolbar state can only come from the bag.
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
    // Sized before the properties are read, so the layout done while reading already has the full
    // 9000 twips: Close ends up at 8910 - 400 = 8510.
    second->resize(600, 400);
    second->UserControl_ReadProperties(bag);
    EXPECT_EQ(shownButtons(*second), u"cmdHome@60 cmdBack@460 cmdClose@8510"_s);
    EXPECT_FALSE(child<QWidget>(*second, "picToolbar")->isHidden());
    EXPECT_FALSE(child<QWidget>(*second, "txtURL")->isHidden());
    EXPECT_TRUE(child<QLineEdit>(*second, "txtURL")->isReadOnly());
    EXPECT_EQ(heightOf(child<QWidget>(*second, "picToolbar")), 663);
    // After the first entry, exactly one resize and then the read are logged. An extra layout pass
    // that reports itself, or a change of order, would fail here.
    EXPECT_EQ(secondLog.entries.mid(1),
              (QStringList{u"StatusTextChange Web Help - Resize"_s,
                           u"StatusTextChange Web Help - Read Properties"_s}));
}

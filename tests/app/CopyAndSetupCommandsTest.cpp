/*
 * Runs the main window's copy and properties commands and checks the windows they open, the help
 * topics they ask for and the sizes they leave behind. The commands block while their modal window
 * is up, so a test first hands whenModalShows a handler that inspects and closes the window, and
 * then gives the command. The copy window's rectangle and the browser size live in the globals of
 * G, which the tests set and read directly. Tests begin with start() and end with finish().
 */
#include "tests/app/MainWindowFixture.h"

#include "app/frmQuarn2011VLCopy.h"
#include "app/frmQuarn2011VLSetup.h"
#include "platform/forms/Controls.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
using platform::Control;

using CopyAndSetupCommandsTest = MainWindowFixture;

// The QRect only carries four numbers here: position and outer size in twips, not pixels.
QRect outerRect(const platform::Form& form)
{
    return QRect(form.Left(), form.Top(), form.Width(), form.Height());
}

// The rectangle the globals remember for the copy window, in twips, in the same form as outerRect
// so that the two can be compared.
QRect copyWindowRect()
{
    return QRect(G::CopyWindowLeft, G::CopyWindowTop, G::CopyWindowWidth, G::CopyWindowHeight);
}

TEST_F(CopyAndSetupCommandsTest, TheCopyWindowFirstOpensOverTheBrowserInsideTheWindow)
{
    // The width is the smaller of the browser's width and the way from its left edge to the help
    // pane: 1030 - 30 = 1000 in the second row. The top is 1200 + 120 + 300 for the caption + 30 =
    // 1650. A browser 9000 high would reach past the window's bottom at 1200 + 9000 = 10200, so
    // the height is cut to 10200 - 1650 = 8550.
    struct Case {
        const char* name;
        qint32 browserHeight;
        qint32 helpLeft;
        QRect expected;
    };
    // The window at (1500, 1200), 9000 twips high, its browser at (30, 120)
    // and 6000 x 4000; a caption of 20 pixels is 300 twips.
    const Case cases[] = {
        {"as wide and high as the browser", 4000, 7000, {1560, 1650, 6000, 4000}},
        {"no wider than the way to the help pane", 4000, 1030, {1560, 1650, 1000, 4000}},
        {"not below the window", 9000, 7000, {1560, 1650, 6000, 1200 + 9000 - 1650}},
    };
    TestMainWindow& w = start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        w.setLeft(1500);
        w.setTop(1200);
        w.setHeight(9000);
        Control browser(&Access::browser(w));
        browser.setLeft(30);
        browser.setTop(120);
        browser.setWidth(6000);
        browser.setHeight(float(row.browserHeight));
        Control(&Access::help(w)).setLeft(float(row.helpLeft));
        Access::copyWindowFirstPlace(w);
        EXPECT_EQ(copyWindowRect(), row.expected);
    }
    // A hidden help pane's place counts too.
    Access::help(w).setVisible(false);
    // The browser still starts at 30, so 2030 - 30 leaves 2000 of its 6000 twips of width.
    Control(&Access::help(w)).setLeft(2030);
    Access::copyWindowFirstPlace(w);
    EXPECT_EQ(G::CopyWindowWidth, 2000);
}

// What the copy window showed when it came up, and the user's rectangle.
struct CopyWindowSeen {
    QRect rect;
    QString caption;
    bool hasIcon = false;
    QStringList navigations;
    qint32 formMargin = 0;
    QString timer;
};

// Only registers the handler, so it must be called before the command that opens the window. The
// handler fills seen by reference, which must therefore live until the window has closed; moved is
// copied.
void closeCopyWindowAt(CopyWindowSeen& seen, const QRect& moved)
{
    whenModalShows([&seen, moved](QWidget* modal) {
        auto* copy = qobject_cast<frmQuarn2011VLCopy*>(modal);
        ASSERT_NE(copy, nullptr);
        seen.rect = outerRect(*copy);
        seen.caption = copy->Caption();
        seen.hasIcon = !copy->Icon().isNull();
        seen.formMargin = copy->FormMargin;
        seen.navigations = static_cast<FakeBrowserComponent*>(copy->brwBrowser)->navigations;
        // The window is moved before it closes, so the rectangle stored at closing can be told
        // from the one it opened with.
        copy->setLeft(moved.left());
        copy->setTop(moved.top());
        copy->setWidth(moved.width());
        copy->setHeight(moved.height());
        copy->close();
    });
}

TEST_F(CopyAndSetupCommandsTest, TheCopyCommandOpensTheCopyWindowAndKeepsItsRectangleForTheRun)
{
    TestMainWindow& w = start();
    const QString address = QStringLiteral("http://example.invalid/shown.html");
    QString error;
    ASSERT_TRUE(Access::browser(w).LoadURL(address, error)) << error.toStdString();
    // The page must have arrived first, because the copy window is expected to open on the address
    // the browser shows.
    ASSERT_TRUE(waitUntil([&] { return Access::browser(w).LocationURL() == address; }));
    Access::statusBox(w, "txtTimer")->setText(QStringLiteral("0:05"));

    Access::copyWindowFirstPlace(w);
    const QRect first = copyWindowRect();
    // A width of 0 marks the rectangle as not yet set, so the command has to work out the first
    // place again by itself and arrive at the same one.
    G::CopyWindowWidth = 0;
    CopyWindowSeen seen;
    const QRect moved(600, 700, 7000, 5000);
    closeCopyWindowAt(seen, moved);
    Access::editCopy(w);

    EXPECT_EQ(seen.rect, first);
    EXPECT_EQ(seen.caption, QStringLiteral("Copy Browser Window to Bitmap"));
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(seen.formMargin, 30);
    // The copy window's browser is given a blank page before the address.
    EXPECT_EQ(seen.navigations, (QStringList{QStringLiteral("about:blank"), address}));
    // The time put into the status box above is gone once the command has run.
    EXPECT_EQ(Access::statusBox(w, "txtTimer")->text(), QString());
    EXPECT_EQ(copyWindowRect(), moved);

    // The second opening takes the closed rectangle, wherever the window went.
    w.setLeft(3000);
    // With the window now at (3000, 2000), a place worked out afresh would differ from the stored
    // rectangle, so the check below tells the two apart.
    w.setTop(2000);
    CopyWindowSeen again;
    closeCopyWindowAt(again, QRect(900, 800, 6000, 4000));
    Access::editCopy(w);
    EXPECT_EQ(again.rect, moved);
    EXPECT_EQ(copyWindowRect(), QRect(900, 800, 6000, 4000));
    finish();
}

TEST_F(CopyAndSetupCommandsTest, EachWindowAsksTheHelpPaneForItsTopic)
{
    // The pages are written before the window starts, because the home topic is expected as soon
    // as it is up.
    const QString help = program.file(QStringLiteral("QuarnHelp/"));
    for (const char* topic : {"Home", "Capture", "Margins", "Dialog"}) {
        writeAll(help + QStringLiteral("VL2003") + QString::fromLatin1(topic) +
                     QStringLiteral(".html"),
                 "<HTML></HTML>");
    }
    TestMainWindow& w = start();
    FakeBrowserComponent& pane = *Access::help(w).findChild<FakeBrowserComponent*>();
    // Waits up to three seconds for the pane's latest navigation to be the topic's page. Earlier
    // visits do not count, so the same topic can be checked again after another one was shown.
    const auto shows = [&pane, &help](const char* topic) {
        const QString page =
            help + QStringLiteral("VL2003") + QString::fromLatin1(topic) + QStringLiteral(".html");
        return waitUntil(
            [&] { return !pane.navigations.isEmpty() && pane.navigations.back() == page; },
            std::chrono::seconds(3));
    };
    ASSERT_TRUE(shows("Home"));

    QStringList seen;
    whenModalShows([&](QWidget* modal) {
        auto* copy = qobject_cast<frmQuarn2011VLCopy*>(modal);
        ASSERT_NE(copy, nullptr);
        if (shows("Capture")) {
            seen.append(QStringLiteral("Capture"));
        }
        // The handler for the margins dialog is registered from inside the copy window's handler,
        // before the click that opens the dialog. The click returns only when the dialog has
        // closed, so the check after it sees the topic going back to the copy window's own.
        whenModalShows([&](QWidget* margins) {
            if (shows("Margins")) {
                seen.append(QStringLiteral("Margins"));
            }
            margins->close();
        });
        copy->cmdMargins->click();
        if (shows("Capture")) {
            seen.append(QStringLiteral("Capture"));
        }
        copy->close();
    });
    Access::editCopy(w);
    EXPECT_EQ(seen, (QStringList{"Capture", "Margins", "Capture"}));
    // When the copy window has closed, the pane returns to the main window's topic.
    EXPECT_TRUE(shows("Home"));

    bool dialogTopic = false;
    whenModalShows([&](QWidget* modal) {
        dialogTopic = shows("Dialog");
        modal->close();
    });
    Access::propertiesDialog(w);
    EXPECT_TRUE(dialogTopic);
    EXPECT_TRUE(shows("Home"));
    finish();
}

TEST_F(CopyAndSetupCommandsTest, WhileAPrintRunsTheCopyAndSetupCommandsDoNothing)
{
    TestMainWindow& w = start();
    // Should a command open its window anyway, it is closed, so the test fails
    // instead of hanging.
    QObject guard;
    bool opened = false;
    // The timer belongs to guard, so it is dropped when the test ends before the three seconds are
    // over.
    QTimer::singleShot(3000, &guard, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    G::Busy = true;
    QElapsedTimer clock;
    clock.start();
    Access::editCopy(w);
    Access::propertiesDialog(w);
    // A command that opened a window would sit in it until the timer closed it after 3000 ms, so a
    // return within one second shows that none came up.
    EXPECT_LT(clock.elapsed(), 1000);
    G::Busy = false;
    EXPECT_FALSE(opened);
    // The width is still 0, so the command did not even work out a first place.
    EXPECT_EQ(G::CopyWindowWidth, 0);
    finish();
}

TEST_F(CopyAndSetupCommandsTest, ThePresentationSizeIsTheWindowsOuterSize)
{
    // Sizes in the settings are pixels, and the window is measured in twips: 1024 x 768 at 12
    // twips per pixel becomes 12288 x 9216. Orientation "P" puts the larger side down, other
    // values put it across. Only -1 for both sides means the whole screen; a single -1 or a 0
    // leaves the window as it is.
    struct Case {
        const char* name;
        double twipsPerPixel;
        qint32 width;
        qint32 height;
        const char* orient;
        QSize expected; // pixels; empty: the size stays
    };
    const Case cases[] = {
        {"landscape", 15, 1024, 768, "L", {1024, 768}},
        {"portrait", 15, 1024, 768, "P", {768, 1024}},
        {"landscape takes the larger side across", 15, 600, 900, "L", {900, 600}},
        {"portrait takes the larger side down", 15, 600, 900, "P", {600, 900}},
        {"any orientation but P is landscape", 15, 800, 600, "p", {800, 600}},
        {"at 12 twips per pixel", 12, 1024, 768, "L", {1024, 768}},
        {"the whole screen", 15, -1, -1, "P", {1200, 900}},
        {"one side 0", 15, 1024, 0, "L", {}},
        {"no size", 15, 0, 0, "L", {}},
        {"one side -1", 15, -1, 600, "L", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScopedConfigHome fresh;
        // The scale is set before start(), so the window is built with it.
        platform::Metrics::setTwipsPerPixel(row.twipsPerPixel, row.twipsPerPixel);
        TestMainWindow& w = start();
        const QRect before = outerRect(w);
        G::Settings.BrowserWidth = row.width;
        G::Settings.BrowserHeight = row.height;
        G::Settings.BrowserOrient = QString::fromLatin1(row.orient);
        Access::applyBrowserSize(w);
        // Rows without an expected size are compared with the size the window had before the call.
        const QSize expected =
            row.expected.isEmpty()
                ? before.size()
                : QSize(qint32(std::lround(row.expected.width() * row.twipsPerPixel)),
                        qint32(std::lround(row.expected.height() * row.twipsPerPixel)));
        EXPECT_EQ(QSize(w.Width(), w.Height()), expected);
        if (!row.expected.isEmpty()) {
            // The window itself took the size: the frame is a sizable border
            // of 4 pixels round a caption of 20.
            EXPECT_EQ(w.size() + QSize(8, 28), row.expected);
        }
        // The window does not move, nor go maximised.
        EXPECT_EQ(w.Left(), before.left());
        EXPECT_EQ(w.Top(), before.top());
        EXPECT_EQ(w.WindowState(), platform::Form::StateNormal);
        finish();
    }
}

TEST_F(CopyAndSetupCommandsTest, AMaximisedWindowKeepsItsState)
{
    TestMainWindow& w = start();
    w.setWindowState(platform::Form::StateMaximized);
    // Read after maximising, so the check below compares one maximised size with another.
    const QSize before(w.Width(), w.Height());
    G::Settings.BrowserWidth = 640;
    G::Settings.BrowserHeight = 480;
    Access::applyBrowserSize(w);
    EXPECT_EQ(w.WindowState(), platform::Form::StateMaximized);
    EXPECT_EQ(QSize(w.Width(), w.Height()), before);
    finish();
}

// The chosen 800 x 600 pixels are 12000 x 9000 twips. From 1000 pixels across, the window would
// end at 1800 on a screen of 1200, so it moves left to 400 pixels, 6000 twips. Down the screen it
// ends at 100 + 600 = 700 of 900 pixels, so its top stays.
TEST_F(CopyAndSetupCommandsTest, TheSetupCommandAppliesAnOKdSizeInsideTheWorkArea)
{
    TestMainWindow& w = start();
    ScriptedDialogs dialogs;
    // 1000 pixels from the left of a screen 1200 wide.
    w.setLeft(15000);
    w.setTop(1500);
    G::Settings.BrowserWidth = 0;
    G::Settings.BrowserHeight = 0;

    QPoint place;
    QString caption;
    whenModalShows([&](QWidget* modal) {
        auto* setup = qobject_cast<frmQuarn2011VLSetup*>(modal);
        ASSERT_NE(setup, nullptr);
        place = QPoint(setup->Left(), setup->Top());
        caption = setup->Caption();
        setup->opt800->setChecked(true);
        setup->cmdOK->click();
    });
    Access::propertiesDialog(w);
    // The dialog opens 300 twips right of and below the window's corner at (15000, 1500).
    EXPECT_EQ(place, QPoint(15300, 1800));
    EXPECT_EQ(caption, QStringLiteral("Browser Caption,  Size etc."));
    EXPECT_EQ(G::Settings.BrowserWidth, 800);
    EXPECT_EQ(QSize(w.Width(), w.Height()), QSize(12000, 9000));
    // Moved back inside the screen, 1200 pixels wide.
    EXPECT_EQ(w.Left(), 18000 - 12000);
    EXPECT_EQ(w.Top(), 1500);

    // Cancel leaves the window as it is.
    whenModalShows([](QWidget* modal) {
        auto* setup = qobject_cast<frmQuarn2011VLSetup*>(modal);
        ASSERT_NE(setup, nullptr);
        // A different size is chosen before Cancel, so the check shows that the choice is dropped
        // and not that there was none.
        setup->opt1600->setChecked(true);
        setup->cmdCancel->click();
    });
    Access::propertiesDialog(w);
    EXPECT_EQ(G::Settings.BrowserWidth, 800);
    EXPECT_EQ(QSize(w.Width(), w.Height()), QSize(12000, 9000));
    finish();
}

} // namespace
} // namespace quarntest

/*
 * Takes the main window through start and exit and checks how it lays itself out, what it shows
 * and what it writes. The tests put their conditions in place first, such as the screen scale,
 * stored settings, the connection state or the instance lock, because start() brings the window up
 * under them. They then read its state through Access and through controls looked up by name. A
 * test that starts more than one window calls finish() before the next start(). Changes that come
 * later, such as a new connection state or the end of a second copy, are waited for with a time
 * limit.
 */
#include "tests/app/MainWindowFixture.h"

#include "platform/runtime/InstanceLock.h"
#include "platform/registry/Registry.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
using platform::Control;

using MainWindowTest = MainWindowFixture;

// Works in twips, of which a pixel takes 15 or 12 here. The margin is two pixels in both rows (2 *
// 15 = 30, 2 * 12 = 24), while the button height is 25 pixels in the first (375 / 15) and 30 in
// the second (360 / 12).
TEST_F(MainWindowTest, HiddenButtonsAndToolbarsFollowTheScreensTwipsPerPixel)
{
    struct Case {
        double twipsPerPixel;
        qint32 margin;
        qint32 buttonHeight;
        qint32 browserButtonLeft;
    };
    // Five buttons of 672 twips with a gap after each, and two more gaps
    // before the window selector, while every caption measures narrower
    // than the minimum.
    const Case cases[] = {{15, 30, 375, 3600}, {12, 24, 360, 3552}};
    // The last column adds up to five widths and eight gaps: the left margin, one gap after each
    // button and two more. At 15 twips that is 5 * 672 + 8 * 30 = 3600, at 12 it is 5 * 672 + 8 *
    // 24 = 3552.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.twipsPerPixel);
        ScopedConfigHome fresh;
        platform::Metrics::setTwipsPerPixel(row.twipsPerPixel, row.twipsPerPixel);
        // Captions in a font two pixels high measure less than 672 twips, so the minimum width
        // decides and the expected numbers don't depend on the fonts of the machine.
        TestMainWindow& w = start([](TestMainWindow& made) {
            QFont narrow = Access::measuringLabel(made).font();
            narrow.setPixelSize(2);
            Access::measuringLabel(made).setFont(narrow);
        });
        EXPECT_EQ(Access::browserMargin(w), row.margin);
        EXPECT_EQ(Access::buttonGap(w), row.margin);
        EXPECT_EQ(Access::browser(w).ToolbarButtonHeight(), row.buttonHeight);
        EXPECT_EQ(Access::help(w).ToolbarButtonHeight(), row.buttonHeight);
        EXPECT_EQ(Access::browser(w).ToolbarButtonWidth(), 0);
        EXPECT_EQ(twips(&Access::browser(w), &Control::Left), row.margin);

        const auto button = [&w](const char* name) {
            return w.controlWidget<QPushButton>(QString::fromLatin1(name));
        };
        EXPECT_EQ(twips(button("cmdAdd"), &Control::Left), row.margin);
        for (const char* name : {"cmdAdd", "cmdWork", "cmdEdit", "cmdDelete", "cmdMode"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(twips(button(name), &Control::Width), 672);
            EXPECT_EQ(twips(button(name), &Control::Height), row.buttonHeight);
            EXPECT_FALSE(button(name)->isVisible());
        }
        // The fifth button stands after four widths and four gaps: 30 + 4 * 702 = 2838 at 15
        // twips, 24 + 4 * 696 = 2808 at 12.
        EXPECT_EQ(twips(button("cmdMode"), &Control::Left), row.margin + 4 * (672 + row.margin));
        EXPECT_EQ(button("cmdMode")->text(), QStringLiteral("Split..."));
        EXPECT_EQ(twips(button("cmdBrowser"), &Control::Left), row.browserButtonLeft);
        for (const char* name : {"cmdProperties", "cmdHelp", "cmdHelpClose"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(twips(button(name), &Control::Width), 360);
            EXPECT_EQ(twips(button(name), &Control::Height), row.buttonHeight);
            EXPECT_FALSE(button(name)->isVisible());
        }
        finish();
    }
}

// The tool tips given, less those of the control's buttons that show a
// 16 x 16 picture: "" when every one has its button.
QStringList missingPictureButtons(Quarn2011WebHelp& control, QStringList tips)
{
    // Takes a tip off the list once a button with that tip has a picture of the right size. What
    // is left names the buttons without one, so a failing comparison with an empty list prints
    // them. A button whose tip isn't in the list changes nothing.
    for (QPushButton* button : control.findChildren<QPushButton*>()) {
        if (button->iconSize() == QSize(16, 16) && !button->icon().isNull()) {
            tips.removeAll(button->toolTip());
        }
    }
    return tips;
}

TEST_F(MainWindowTest, BothWebHelpInstancesAreSetUpForTheirRoles)
{
    // A control outside the window writes the start page into the browser's settings first; the
    // window's browser is then expected to come up with that address as its home page.
    Quarn2011WebHelp probe;
    probe.BrowserSetSetting(QStringLiteral("Main"), QStringLiteral("Start Page"),
                            QStringLiteral("https://start.example/"));
    TestMainWindow& w = start();
    Quarn2011WebHelp& browser = Access::browser(w);
    Quarn2011WebHelp& help = Access::help(w);
    const QString title = QStringLiteral("Quarn 2011 Varnel Browser");
    const QString helpFolder = program.path() + QStringLiteral("/QuarnHelp/");

    EXPECT_EQ(w.Caption(), title);
    EXPECT_EQ(G::ProductCode, QStringLiteral("VL"));
    EXPECT_EQ(Access::registerControl(w).ProgramName(), title);
    EXPECT_EQ(Access::registerControl(w).RegistryBackupFile(),
              program.path() + QStringLiteral("/QuarnVLSettings.ini"));

    EXPECT_EQ(browser.ProgramName(), title);
    EXPECT_EQ(browser.DirectoryRun(), program.path());
    EXPECT_EQ(browser.DirectoryHelp(), helpFolder);
    EXPECT_EQ(browser.SearchLocation(), qwhSearchRemote);
    EXPECT_EQ(browser.WorkFileRoot(), QStringLiteral("$$QuarnWH01"));
    EXPECT_EQ(browser.HomePage(), QStringLiteral("https://start.example/"));
    EXPECT_TRUE(browser.ToolbarVisible());
    EXPECT_EQ(browser.SearchResultsLines(), 0);
    EXPECT_EQ(
        missingPictureButtons(browser, {QStringLiteral("Closes the help window."),
                                        QStringLiteral("Copy the current web page to a bitmap."),
                                        QStringLiteral("Properties Menu - Setup and About."),
                                        QStringLiteral("Shows the help window.")}),
        QStringList());

    EXPECT_EQ(help.ProgramName(), title);
    EXPECT_EQ(help.DirectoryHelp(), helpFolder);
    EXPECT_EQ(help.HomePage(), QStringLiteral("VL2003Home.html"));
    EXPECT_EQ(help.IndexPage(), QStringLiteral("VL2003Index.html"));
    EXPECT_EQ(help.SearchMask(), QStringLiteral("VL2003*.htm*"));
    EXPECT_EQ(help.SearchLocation(), qwhSearchLocal);
    EXPECT_EQ(help.WorkFileRoot(), QStringLiteral("$$QuarnWH"));
    EXPECT_EQ(help.ToolbarFormat(),
              QStringLiteral("Back Forward Space Home Index Print Space Search / Edit2"));
    EXPECT_TRUE(help.ToolbarButtonVisible(QStringLiteral("Edit2")));
    EXPECT_EQ(help.SearchResultsLines(), 0);
    EXPECT_FALSE(help.Icon().isNull());
    EXPECT_EQ(missingPictureButtons(help, {QStringLiteral("Edit the current help page.")}),
              QStringList());
    // Blanks the start page again for whatever reads it next. Only EXPECT checks stand above, and
    // these don't leave the test, so this line is reached after a failed check too.
    probe.BrowserSetSetting(QStringLiteral("Main"), QStringLiteral("Start Page"), QString());
}

// The flag is stored before start(), so the window comes up with it. The toolbar offers the
// opposite of the present state: with ShowHelp at "Y" the button is HelpOff and the menu entry is
// ticked, with "N" it is HelpOn and there is no tick.
TEST_F(MainWindowTest, TheBrowserToolbarOffersToShowOrCloseTheHelpPane)
{
    struct Case {
        const char* showHelp;
        const char* shown;
        const char* hidden;
        const char* menuChecked;
    };
    const Case cases[] = {{"Y", "HelpOff", "HelpOn", "true"}, {"N", "HelpOn", "HelpOff", "false"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.showHelp);
        ScopedConfigHome fresh;
        store(QStringLiteral("Startup"), QStringLiteral("ShowHelp"),
              QString::fromLatin1(row.showHelp));
        TestMainWindow& w = start();
        Quarn2011WebHelp& browser = Access::browser(w);
        EXPECT_TRUE(browser.ToolbarFormat().endsWith(QStringLiteral("/ Properties2 ") +
                                                     QString::fromLatin1(row.shown)));
        EXPECT_TRUE(browser.ToolbarButtonVisible(QString::fromLatin1(row.shown)));
        EXPECT_FALSE(browser.ToolbarButtonVisible(QString::fromLatin1(row.hidden)));
        EXPECT_TRUE(browser.ToolbarButtonVisible(QStringLiteral("Copy")));
        auto* help =
            qobject_cast<QAction*>(w.control(QStringLiteral("mnuPropertiesHelp")).object());
        auto* toolbar =
            qobject_cast<QAction*>(w.control(QStringLiteral("mnuPropertiesToolbar")).object());
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->isChecked(), qstrcmp(row.menuChecked, "true") == 0);
        EXPECT_TRUE(toolbar->isChecked());
        // The menus exist only as popups: no menu bar takes room.
        ASSERT_NE(w.menuBar(), nullptr);
        EXPECT_FALSE(w.menuBar()->isVisible());
        EXPECT_EQ(w.clientArea()->y(), 0);
        finish();
    }
}

// The root takes the index in two digits and the tab place is one less than the index: 1 gives 01
// and 0, 9 gives 09 and 8, 10 gives 10 and 9. The rows 9 and 10 lie on either side of the change
// from a padded to a full number. One window serves all rows, so a later call has to replace what
// an earlier one set.
TEST_F(MainWindowTest, TheBrowserInstanceTakesItsWorkFilesAndTabPlaceFromItsIndex)
{
    struct Case {
        qint32 index;
        const char* root;
        qint16 tabIndex;
    };
    const Case cases[] = {{1, "$$QuarnWH01", 0}, {9, "$$QuarnWH09", 8}, {10, "$$QuarnWH10", 9}};
    TestMainWindow& w = start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.index);
        Access::initBrowserInstance(w, row.index);
        EXPECT_EQ(Access::browser(w).WorkFileRoot(), QString::fromLatin1(row.root));
        EXPECT_EQ(Access::browserTabIndex(w), row.tabIndex);
    }
    // The work files of the two instances never meet.
    EXPECT_NE(Access::browser(w).WorkFilePath(0), Access::help(w).WorkFilePath(0));
}

TEST_F(MainWindowTest, StatusBoxesKeepTheirDesignSizesAndTakeNoFocusFromTab)
{
    struct Case {
        const char* name;
        qint32 width;
        // Besides "": the start page's load may have ended by now, and the
        // browser's "Done" then stands in the status box.
        const char* alsoShown;
    };
    // A width of -1 means that the row makes no claim about the width.
    const Case cases[] = {
        {"txtStatus", -1, "Done"}, {"txtTimer", 732, ""}, {"txtConnected", 1200, ""}};
    TestMainWindow& w = start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QLineEdit* box = Access::statusBox(w, row.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(twips(box, &Control::Height), 285);
        if (row.width > 0) {
            EXPECT_EQ(twips(box, &Control::Width), row.width);
        }
        // Tests the Tab bit alone, so a box that takes the focus from a click still passes.
        EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(box->text().isEmpty() || box->text() == QLatin1String(row.alsoShown))
            << box->text().toStdString();
    }
}

// The test doesn't tell the window of a change: it only flips the variable that the provider
// captured by reference, and the window has to notice at its next poll.
TEST_F(MainWindowTest, TheConnectionBoxFollowsTheConnectionState)
{
    bool connected = false;
    platform::Internet::setConnectedStateProvider([&connected](qint32& flags) {
        flags = 0;
        return connected;
    });
    TestMainWindow& w = start();
    QLineEdit* box = Access::statusBox(w, "txtConnected");
    EXPECT_TRUE(Access::connectionPolled(w));
    // This wait is meant to run out. The box has to stay empty for the whole 700 milliseconds,
    // although the first poll has already been made.
    EXPECT_FALSE(
        waitUntil([box] { return !box->text().isEmpty(); }, std::chrono::milliseconds(700)));
    connected = true;
    EXPECT_TRUE(waitUntil([box] { return box->text() == QLatin1String("Connected"); },
                          std::chrono::milliseconds(1000)));
    connected = false;
    EXPECT_TRUE(
        waitUntil([box] { return box->text().isEmpty(); }, std::chrono::milliseconds(1000)));
}

// Whether `text` shows whole in `box`, as QLineEdit lays it out: inside its
// frame, less the text margins, the two pixels it keeps free on either side
// and the cursor's pixel.
bool showsWhole(const QLineEdit& box, const QString& text)
{
    // A box without text margins and with 60 pixels inside its frame leaves 60 - 4 = 56 for the
    // text. A text of 55 pixels fits, as 55 + 1 for the cursor is 56; one of 56 doesn't.
    constexpr int kSideMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    // initFrom() doesn't fill in the line width, so it is set by hand before the style is asked
    // for the contents. A box without a frame gets 0, so no room is taken off for one.
    frame.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    const QMargins margins = box.textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * kSideMargin;
    return box.fontMetrics().horizontalAdvance(text) + 1 <= room;
}

// The status texts in their boxes, and every caption of the window's labels
// and buttons (the toolbars' and the address rows' of both instances).
TEST_F(MainWindowTest, EveryStatusAndCaptionTextOfTheWindowFits)
{
    platform::Internet::setConnectedStateProvider([](qint32& flags) {
        flags = 0;
        return true;
    });
    TestMainWindow& w = start();
    struct Case {
        const char* box;
        const char* text;
    };
    const Case cases[] = {{"txtConnected", "Connected"}, {"txtStatus", "Done"}};
    // The browser's status text at the end of every load.
    Access::statusTextChange(w, QStringLiteral("Done"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.box);
        QLineEdit* box = Access::statusBox(w, row.box);
        ASSERT_TRUE(waitUntil([&] { return box->text() == QLatin1String(row.text); }))
            << box->text().toStdString();
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(showsWhole(*box, box->text()))
            << box->width() << " pixels for " << box->fontMetrics().horizontalAdvance(box->text());
    }
    // Counts the captions measured, so that a window with no visible caption fails at the end and
    // doesn't pass with nothing checked.
    int captions = 0;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        SCOPED_TRACE(widget->objectName().toStdString());
        if (auto* button = qobject_cast<QPushButton*>(widget);
            button && !button->text().isEmpty()) {
            ++captions;
            // A style's push buttons ask for more than their caption needs.
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 6);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            ++captions;
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }
    EXPECT_GT(captions, 0) << "the address rows' label and Go button at least";
}

// The bytes of the settings store and of the backup file.
QByteArray settingsBytes(const QString& backupFile)
{
    // The separator keeps the two contents apart: text that moved from the one file to the other
    // would otherwise give the same bytes.
    return readAll(platform::registryFilePath()) + "\n--\n" + readAll(backupFile);
}

TEST_F(MainWindowTest, ASecondCopySaysSoAndEndsWithoutWritingAnything)
{
    // A first run leaves a store and a backup file.
    start();
    finish();
    const QByteArray before = settingsBytes(backupFile());
    // With an empty backup the comparison at the end would prove little, so the first run must
    // have written one.
    ASSERT_FALSE(readAll(backupFile()).isEmpty());

    // Holds the lock from inside the test process before start(), so the window finds itself the
    // second copy. It stays held until the test ends.
    platform::InstanceLock firstCopy;
    ASSERT_TRUE(firstCopy.isHeld());
    ScriptedDialogs dialogs;
    TestMainWindow& w = start();
    EXPECT_TRUE(Access::noSaveOnUnload(w));
    // Its first activation still polls the connection and ends the restore.
    EXPECT_TRUE(Access::connectionPolled(w));
    EXPECT_FALSE(Access::registerControl(w).RegistryBackupLoad());
    // The window ends itself some time after start(), so the count is waited for and then compared
    // with 1, which shows that it hasn't ended twice by then.
    ASSERT_TRUE(waitUntil([&w] { return w.ended > 0; }));
    EXPECT_EQ(w.ended, 1);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(dialogs.messageBoxes.at(0).text,
              QStringLiteral("Another copy of Quarn 2011 Varnel Browser is already running.\r\n"
                             "\r\nThis copy will be closed immediately."));
    EXPECT_EQ(dialogs.messageBoxes.at(0).caption,
              QStringLiteral("Quarn 2011 Varnel Browser Error"));
    // Closed any way, it writes nothing.
    finish();
    EXPECT_EQ(settingsBytes(backupFile()), before);
}

TEST_F(MainWindowTest, AFirstCopySaysNothingAndSavesAtExit)
{
    ScriptedDialogs dialogs;
    TestMainWindow& w = start();
    EXPECT_FALSE(Access::noSaveOnUnload(w));
    // The second copy's lock is held by this one now.
    EXPECT_TRUE(platform::InstanceLock().PrevInstance());
    // Past the time a second copy would have ended in.
    waitUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(w.ended, 0);
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
    finish();
    EXPECT_EQ(stored(QStringLiteral("Startup"), QStringLiteral("Started")), QStringLiteral("True"));
}

} // namespace
} // namespace quarntest

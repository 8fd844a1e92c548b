/*
 * Drives the main window through the fixture's access functions, its toolbar buttons and its menu
 * items, and checks the caption, status box, layout, menus and dialogs that result. Many tests are
 * tables whose rows set global settings, cause one event and compare what the window shows. The
 * fake engine's counters tell whether a command reached the browser. Menus and modal windows hold
 * up the code that opens them, so the helpers that answer them from a timer or callback must be in
 * place before the click. The print mark and the current browser number are global too and are put
 * back after use.
 */
#include "tests/app/MainWindowFixture.h"

#include "register/frmQuarn2011RegisterAbout.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
using platform::Control;

// The name the program gives itself; a test that lends the help pane another name uses this to put
// it back.
const QString kProgramTitle = QStringLiteral("Quarn 2011 Varnel Browser");

// While alive, reads each popup menu that opens and then chooses the item
// named `choose` from it, or dismisses it when `choose` is empty. What it saw
// of the last one is in `seen`.
class PopupReader {
public:
    struct Seen {
        // Counts every popup that was read, while the list of items is started anew for each one.
        int opened = 0;
        QStringList visibleItems; // "*" before a checked item
        QString about;
    };

    // The name is copied into the timer's handler, because the argument may be gone by the time a
    // menu opens.
    explicit PopupReader(const QString& choose = QString())
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, choose] {
            // Other kinds of popup, such as a combo box's list, give null here and are left alone.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr && menu->isVisible()) {
                read(*menu, choose);
            }
        });
        m_timer.start();
    }

    Seen seen;

private:
    // The offscreen display says so for every popup.
    AllowWarning m_raise{QStringLiteral("This plugin does not support raise()")};
    AllowWarning m_grab{QStringLiteral("This plugin does not support grabbing the keyboard")};

    // Reads the items while the menu is still open, so their texts, checks and visibility are
    // those the user would see.
    void read(QMenu& menu, const QString& choose)
    {
        ++seen.opened;
        seen.visibleItems.clear();
        QAction* chosen = nullptr;
        for (QAction* item : menu.actions()) {
            // Found by object name, since its text is the very thing under test.
            if (item->objectName() == QLatin1String("mnuPropertiesAbout")) {
                seen.about = item->text();
            }
            if (item->objectName() == choose) {
                chosen = item;
            }
            // Hidden items and separators are left out, and a checked one gets a star in front: a
            // checked Toolbar item reads "*Toolbar".
            if (item->isVisible() && !item->isSeparator()) {
                seen.visibleItems << (item->isChecked() ? QStringLiteral("*") : QString()) +
                                         item->text();
            }
        }
        // As a click does: the menu closes, then the item acts.
        menu.hide();
        // Comes after the hiding because the item may open a modal window, which would otherwise
        // stand over a menu that is still open. With no matching name the menu is only closed.
        if (chosen != nullptr) {
            chosen->trigger();
        }
    }

    QTimer m_timer;
};

// While alive, closes every modal window that comes up and counts them.
class ModalCloser {
public:
    // Works inside the modal window's own event loop: the opener is blocked, but the timer still
    // fires there and closes the window, so the test can go on.
    ModalCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                ++closed;
                modal->close();
            }
        });
        m_timer.start();
    }
    // Stays 0 when no modal window came up, which the tests for a running print rely on.
    int closed = 0;

private:
    QTimer m_timer;
};

class MainWindowCommandsTest : public MainWindowLayoutFixture {
protected:
    // Cleared before the base class takes the window down, so that neither the closing nor the
    // next test sees a print as running.
    void TearDown() override
    {
        G::Busy = false;
        MainWindowLayoutFixture::TearDown();
    }

    // The menu items are reached by their control names, so a test can trigger or check them
    // without opening the menu.
    QAction* item(const char* name) const
    {
        return window->controlWidget<QAction>(QString::fromLatin1(name));
    }

    // The engine of the main browser, not that of the help pane.
    FakeBrowserComponent& engine() const { return *browser().findChild<FakeBrowserComponent*>(); }
    // Finds the control's own push button, to click it as the user does; the tests that call
    // Access::toolbarClick skip this step.
    QPushButton* toolbarButton(const char* name) const
    {
        return browser().findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

// "D" shows the program's name, "U" the user's own and "N" none. With CaptionAddPage the title
// follows the name in brackets, or stands bare when there is no name. Any other type, a small "d"
// included, acts as "D", and only a capital "Y" adds the title.
TEST_F(MainWindowCommandsTest, TheCaptionFollowsItsTypeAndThePageTitle)
{
    struct Case {
        const char* type;
        const char* name;
        const char* addPage;
        const char* title;
        const char* caption;
    };
    const Case cases[] = {
        {"D", "", "Y", "News", "Quarn 2011 Varnel Browser [News]"},
        {"D", "", "Y", "", "Quarn 2011 Varnel Browser"},
        {"D", "", "N", "News", "Quarn 2011 Varnel Browser"},
        {"U", "My Show", "Y", "News", "My Show [News]"},
        {"U", "My Show", "N", "News", "My Show"},
        {"U", "", "Y", "News", "News"},
        {"U", "", "N", "News", ""},
        {"N", "My Show", "Y", "News", "News"},
        {"N", "My Show", "N", "News", ""},
        {"N", "", "Y", "", ""},
        {"X", "My Show", "Y", "News", "Quarn 2011 Varnel Browser [News]"},
        {"d", "My Show", "N", "News", "Quarn 2011 Varnel Browser"},
        {"", "My Show", "y", "News", "Quarn 2011 Varnel Browser"},
    };
    TestMainWindow& w = start();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.type) + "/" + row.name + "/" + row.addPage + "/" + row.title);
        G::Settings.CaptionType = QString::fromLatin1(row.type);
        G::Settings.CaptionName = QString::fromLatin1(row.name);
        G::Settings.CaptionAddPage = QString::fromLatin1(row.addPage);
        // A known wrong value, so that rows which expect an empty or unchanged-looking caption
        // prove that it was written.
        w.setCaption(QStringLiteral("before"));
        // The title is passed as an argument, so the caption rules are tested without loading a
        // page.
        Access::documentComplete(w, QStringLiteral("file:///page.html"),
                                 QString::fromLatin1(row.title));
        EXPECT_EQ(w.Caption(), QString::fromLatin1(row.caption));
    }

    // "D" shows the name that the help pane was given.
    G::Settings.CaptionType = QStringLiteral("D");
    G::Settings.CaptionAddPage = QStringLiteral("Y");
    help().setProgramName(QStringLiteral("Given Name"));
    Access::documentComplete(w, QString(), QStringLiteral("News"));
    EXPECT_EQ(w.Caption(), QStringLiteral("Given Name [News]"));
    help().setProgramName(kProgramTitle);

    // Only the current browser's pages set the caption.
    G::CurrentBrowser = 2;
    // The call reports for browser 1, which is not the current one now, so the title "Other" must
    // not reach the caption.
    Access::documentComplete(w, QString(), QStringLiteral("Other"));
    EXPECT_EQ(w.Caption(), QStringLiteral("Given Name [News]"));
    // The number is global and is put back for the tests that follow.
    G::CurrentBrowser = 1;
}

// The browser names a page without a title after its address; that name is
// no title.
TEST_F(MainWindowCommandsTest, APageNamedAfterItsAddressLeavesTheCaptionAlone)
{
    struct Case {
        const char* name;
        const char* url;
        const char* title;
        const char* caption;
    };
    const Case cases[] = {
        {"the blank page", "about:blank", "about:blank", "Quarn 2011 Varnel Browser"},
        {"a local page: its file name", "file:///tmp/a%20b.html", "a b.html",
         "Quarn 2011 Varnel Browser"},
        {"a web page: the address without http://", "http://127.0.0.1:8000/untitled.html",
         "127.0.0.1:8000/untitled.html", "Quarn 2011 Varnel Browser"},
        {"a bare host", "http://example.test/", "example.test", "Quarn 2011 Varnel Browser"},
        {"https stays in the name", "https://example.test/p", "https://example.test/p",
         "Quarn 2011 Varnel Browser"},
        {"https, a bare host", "https://example.test/", "https://example.test",
         "Quarn 2011 Varnel Browser"},
        {"the engine's page for a missing file", "file:///tmp/%C3%BC.html",
         "file:///tmp/\u00fc.html", "Quarn 2011 Varnel Browser"},
        {"escapes decoded", "http://example.test/%C3%9C.html", "example.test/\u00dc.html",
         "Quarn 2011 Varnel Browser"},
        {"a title", "http://example.test/news.html", "News", "Quarn 2011 Varnel Browser [News]"},
        {"a title like another page's file name", "file:///tmp/news.html", "other.html",
         "Quarn 2011 Varnel Browser [other.html]"},
    };
    TestMainWindow& w = start();
    G::Settings.CaptionType = QStringLiteral("D");
    G::Settings.CaptionAddPage = QStringLiteral("Y");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        w.setCaption(QStringLiteral("before"));
        // The titles hold letters outside ASCII as UTF-8, while the addresses are pure ASCII
        // because such letters are escaped there. Reading the titles as Latin-1 would turn one
        // letter into two and break the match.
        Access::documentComplete(w, QString::fromLatin1(row.url), QString::fromUtf8(row.title));
        EXPECT_EQ(w.Caption(), QString::fromLatin1(row.caption));
    }
}

TEST_F(MainWindowCommandsTest, RefreshCaptionTakesTheShownPagesTitle)
{
    TestMainWindow& w = start();
    G::Settings.CaptionType = QStringLiteral("D");
    G::Settings.CaptionAddPage = QStringLiteral("Y");
    // The title is given to the engine before the navigation, so it is known when the page
    // arrives.
    engine().setTitle(QStringLiteral("https://example.test/"), QStringLiteral("Shown Page"));
    engine().Navigate(QStringLiteral("https://example.test/"));
    // The refresh reads the title from the browser, so the page must be on show first.
    ASSERT_TRUE(waitUntil([this] { return browser().LocationName() == u"Shown Page"; }));
    // A number other than 1, to show that the refresh makes its browser the current one as well as
    // writing the caption.
    G::CurrentBrowser = 3;
    Access::refreshCaption(w, 1);
    EXPECT_EQ(G::CurrentBrowser, 1);
    EXPECT_EQ(w.Caption(), kProgramTitle + QStringLiteral(" [Shown Page]"));
}

// A text is cleared when it begins with exactly "Web Help". Only these eight characters count, so
// "Web Helpers" goes too, while other capitals, a leading blank or a missing last letter leave the
// text as it is.
TEST_F(MainWindowCommandsTest, TheControlsOwnStatusTextsClearTheStatusBox)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Web Help - Initialise", ""},
        {"Web Helpers", ""},
        {"web help - initialise", "web help - initialise"},
        {"WEB HELP", "WEB HELP"},
        {"Web Hel", "Web Hel"},
        {" Web Help", " Web Help"},
        {"Done", "Done"},
        {"", ""},
    };
    TestMainWindow& w = start();
    QLineEdit* box = Access::statusBox(w, "txtStatus");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        // Gives the box a content first, so that an expected empty box shows a clearing and not a
        // box that was never filled.
        box->setText(QStringLiteral("before"));
        Access::statusTextChange(w, QString::fromLatin1(row.text));
        EXPECT_EQ(box->text(), QString::fromLatin1(row.shown));
    }
}

TEST_F(MainWindowCommandsTest, WhileAPrintRunsEveryToolbarClickIsKilled)
{
    TestMainWindow& w = startWide();
    // Both values are taken before the mark is set; after every click they must be the same, also
    // for HelpOn and HelpOff, which normally change them.
    const QString format = browser().ToolbarFormat();
    const QString showHelp = G::Settings.ShowHelp;
    G::Busy = true;
    for (const char* button :
         {"Print", "Back", "Stop", "Copy", "HelpOn", "HelpOff", "Properties2", "Open", "Other"}) {
        SCOPED_TRACE(button);
        // Both watchers are there for the case that a click does act: they would close the menu or
        // dialog and count it, so the test fails instead of hanging.
        const PopupReader menu;
        const ModalCloser modals;
        EXPECT_TRUE(Access::toolbarClick(w, QString::fromLatin1(button)));
        EXPECT_EQ(menu.seen.opened, 0);
        EXPECT_EQ(modals.closed, 0);
        EXPECT_EQ(browser().ToolbarFormat(), format);
        EXPECT_EQ(G::Settings.ShowHelp, showHelp);
    }
    // The control's own buttons do nothing either.
    const int stops = engine().stops;
    // Enabled by hand, because a click on a disabled button does nothing and the check would then
    // prove nothing.
    toolbarButton("cmdStop")->setEnabled(true);
    toolbarButton("cmdStop")->click();
    toolbarButton("cmdPrint")->click();
    EXPECT_EQ(engine().stops, stops);
    EXPECT_EQ(engine().prints, 0);
}

// Kill tells the control not to act itself. Print is killed, since the program opens its own
// dialog. Copy is not, although its window opens. Names count with regard to case, so "print" is
// left to the control.
TEST_F(MainWindowCommandsTest, TheProgramTakesItsOwnButtonsAndPrintAndLeavesTheRest)
{
    struct Case {
        const char* button;
        bool kill;
    };
    const Case cases[] = {
        {"Print", true},    {"Copy", false},  {"Back", false},
        {"Refresh", false}, {"print", false}, {"Other", false},
    };
    TestMainWindow& w = startWide();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        // Print opens the print dialog and Copy the copy window; each is
        // closed as the user closes it.
        QString opened;
        // Arranged only for the two buttons that open a window. It must stand before the click,
        // which does not return while the window is open.
        if (row.kill || QLatin1String(row.button) == QLatin1String("Copy")) {
            whenModalShows([&opened](QWidget* modal) {
                opened = modal->objectName();
                modal->close();
            });
        }
        EXPECT_EQ(Access::toolbarClick(w, QString::fromLatin1(row.button)), row.kill);
        if (QLatin1String(row.button) == QLatin1String("Copy")) {
            EXPECT_EQ(opened, QStringLiteral("frmQuarn2011VLCopy"));
        }
    }
    // The control never prints by itself from its Print button: the
    // program's print dialog opens instead, and is cancelled.
    whenModalShows([](QWidget* modal) { modal->close(); });
    // This time the click goes through the control's real button, which shows that the program's
    // handler is connected to it.
    toolbarButton("cmdPrint")->click();
    // Covers the whole test: neither the row with Print nor this click may have reached the
    // engine.
    EXPECT_EQ(engine().prints, 0);
}

TEST_F(MainWindowCommandsTest, TheHelpButtonsSwapEachOtherAndShowOrHideThePane)
{
    // Stored before the start, so the window opens with the pane shown and HelpOff on the toolbar,
    // which is what the first row needs.
    store(QStringLiteral("Startup"), QStringLiteral("ShowHelp"), QStringLiteral("Y"));
    TestMainWindow& w = startWide();
    struct Case {
        const char* button;
        const char* showHelp;
        bool paneShown;
        const char* onToolbar;
        const char* offToolbar;
    };
    // The order matters, as each row starts from the state that the row before it left: first the
    // pane is hidden, then it is shown again.
    const Case cases[] = {
        {"HelpOff", "N", false, "HelpOn", "HelpOff"},
        {"HelpOn", "Y", true, "HelpOff", "HelpOn"},
    };
    ASSERT_TRUE(browser().ToolbarButtonVisible(QStringLiteral("HelpOff")));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        // Not killed, although the program has switched the pane; the new setting, the menu check
        // and the toolbar must all follow from this one click.
        EXPECT_FALSE(Access::toolbarClick(w, QString::fromLatin1(row.button)));
        EXPECT_EQ(G::Settings.ShowHelp, QString::fromLatin1(row.showHelp));
        EXPECT_EQ(item("mnuPropertiesHelp")->isChecked(), row.paneShown);
        EXPECT_EQ(browser().ToolbarFormat(),
                  row.paneShown ? Access::toolbarFormatHelpOff(w) : Access::toolbarFormatHelpOn(w));
        EXPECT_TRUE(browser().ToolbarButtonVisible(QString::fromLatin1(row.onToolbar)));
        EXPECT_FALSE(browser().ToolbarButtonVisible(QString::fromLatin1(row.offToolbar)));
        // The other button comes in the same place.
        EXPECT_EQ(browser().ToolbarButtonLeft(QString::fromLatin1(row.onToolbar)),
                  browser().ToolbarButtonLeft(QStringLiteral("Properties2")) + 360);
        EXPECT_EQ(Control(&help()).Visible(), row.paneShown);
        // The browser takes the inner width less 60 twips, and 4500 less again while the pane is
        // shown.
        EXPECT_EQ(twips(&browser(), &Control::Width),
                  w.ScaleWidth() - 60 - (row.paneShown ? 4500 : 0));
    }
}

TEST_F(MainWindowCommandsTest, ThePropertiesMenuShowsTheDisplaySwitches)
{
    struct Case {
        const char* showAddress;
        const char* showStatus;
        const char* showHelp;
        QStringList items;
    };
    // ShowStatus "X" in the second row stands for any value other than "Y" and must appear
    // unchecked. Toolbar is checked in both rows, since its setting is not touched.
    const Case cases[] = {
        {"Y",
         "Y",
         "Y",
         {"*Toolbar", "*Address", "*Status", "*Help", "Browser Caption,Size etc...",
          "About Varnel Browser..."}},
        {"N",
         "X",
         "N",
         {"*Toolbar", "Address", "Status", "Help", "Browser Caption,Size etc...",
          "About Varnel Browser..."}},
    };
    TestMainWindow& w = startWide();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.showAddress);
        G::Settings.ShowAddress = QString::fromLatin1(row.showAddress);
        G::Settings.ShowStatus = QString::fromLatin1(row.showStatus);
        G::Settings.ShowHelp = QString::fromLatin1(row.showHelp);
        // Checks and items changed since do not survive the opening.
        item("mnuPropertiesSplit")->setVisible(true);
        // Split and Buttons are made visible although neither belongs in the expected list, so the
        // opening has to hide them again. The lost check and the changed text after this must be
        // restored in the same way.
        item("mnuPropertiesButtons")->setVisible(true);
        item("mnuPropertiesToolbar")->setChecked(false);
        item("mnuPropertiesAbout")->setText(QStringLiteral("About"));
        // Must exist before the click, because the click returns only after the menu has closed.
        const PopupReader menu;
        EXPECT_FALSE(Access::toolbarClick(w, QStringLiteral("Properties2")));
        EXPECT_EQ(menu.seen.opened, 1);
        EXPECT_EQ(menu.seen.visibleItems, row.items);
        EXPECT_EQ(menu.seen.about, QStringLiteral("About Varnel Browser..."));
    }
}

TEST_F(MainWindowCommandsTest, TheMenuOpensFurtherLeftByTheHelpPanesWidth)
{
    TestMainWindow& w = startWide();
    // 15 % of a work area 1200 pixels wide.
    const qint32 screenShare = 2700;
    struct Case {
        const char* showHelp;
        qint32 x;
    };
    // 1200 pixels are 18000 twips and 15 % of them 2700, so x is 12300 without the pane and 7860
    // with it, a further 4440 to the left.
    const Case cases[] = {{"N", 15000 - screenShare}, {"Y", 15000 - screenShare - 4440}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.showHelp);
        G::Settings.ShowHelp = QString::fromLatin1(row.showHelp);
        // The setting alone moves nothing; the layout has to apply it before the position is
        // worked out.
        Access::resize(w);
        qint32 x = 0;
        qint32 y = 0;
        Access::propertiesMenuPosition(w, x, y);
        EXPECT_EQ(x, row.x);
        // The height is the same in both rows, as the pane only takes room at the side.
        EXPECT_EQ(y, 30 + 300);
    }
}

// Each switch turns "Y" into "N" and anything else, such as "?", an empty value or a small "y",
// into "Y". Only hiding the toolbar gives a warning, since the menu is opened from a toolbar
// button.
TEST_F(MainWindowCommandsTest, TheMenuSwitchesToggleTheDisplayAndWarnOnlyForTheToolbar)
{
    struct Case {
        const char* item;
        // A pointer to the member, so one loop can set and read a different setting for each row.
        QString G::StartupSettings::*setting;
        const char* before;
        const char* after;
        bool warns;
    };
    using S = G::StartupSettings;
    const Case cases[] = {
        {"mnuPropertiesToolbar", &S::ShowToolbar, "Y", "N", true},
        {"mnuPropertiesToolbar", &S::ShowToolbar, "N", "Y", false},
        {"mnuPropertiesToolbar", &S::ShowToolbar, "?", "Y", false},
        {"mnuPropertiesAddress", &S::ShowAddress, "Y", "N", false},
        {"mnuPropertiesAddress", &S::ShowAddress, "", "Y", false},
        {"mnuPropertiesStatus", &S::ShowStatus, "Y", "N", false},
        {"mnuPropertiesStatus", &S::ShowStatus, "N", "Y", false},
        {"mnuPropertiesHelp", &S::ShowHelp, "Y", "N", false},
        {"mnuPropertiesHelp", &S::ShowHelp, "y", "Y", false},
    };
    TestMainWindow& w = startWide();
    const QString format = browser().ToolbarFormat();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.item) + " " + row.before);
        G::Settings.*row.setting = QString::fromLatin1(row.before);
        // Brings the window into line with the row's starting value, so that what is seen after
        // the trigger is the work of the switch.
        Access::resize(w);
        // A new one for each row, so the count of message boxes starts at zero.
        ScriptedDialogs dialogs;
        item(row.item)->trigger();
        const bool on = qstrcmp(row.after, "Y") == 0;
        EXPECT_EQ(G::Settings.*row.setting, QString::fromLatin1(row.after));
        EXPECT_EQ(item(row.item)->isChecked(), on);
        if (row.warns) {
            ASSERT_EQ(dialogs.messageBoxes.size(), 1);
            EXPECT_EQ(dialogs.messageBoxes.at(0).text,
                      QStringLiteral("To show Toolbar again, restart the program."));
            EXPECT_EQ(dialogs.messageBoxes.at(0).caption,
                      QStringLiteral("Quarn 2011 Varnel Browser Warning"));
        } else {
            EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
        }
        // The layout has applied the switch; the help item leaves the toolbar alone.
        EXPECT_EQ(browser().ToolbarVisible(), G::Settings.ShowToolbar == u"Y");
        EXPECT_EQ(browser().ToolbarAddressVisible(), G::Settings.ShowAddress == u"Y");
        EXPECT_EQ(Access::statusBox(w, "txtStatus")->isVisible(), G::Settings.ShowStatus == u"Y");
        EXPECT_EQ(Control(&help()).Visible(), G::Settings.ShowHelp == u"Y");
        // Hiding or showing the pane from the menu must not swap HelpOn and HelpOff, unlike a
        // click on those buttons.
        EXPECT_EQ(browser().ToolbarFormat(), format);
    }
}

TEST_F(MainWindowCommandsTest, TheMenuSwitchesDoNothingWhileAPrintRuns)
{
    TestMainWindow& w = startWide();
    G::Settings.ShowStatus = QStringLiteral("Y");
    // Setting, layout and check are brought into agreement first, so that any change found later
    // comes from a trigger.
    Access::resize(w);
    item("mnuPropertiesStatus")->setChecked(true);
    G::Busy = true;
    ScriptedDialogs dialogs;
    const ModalCloser modals;
    for (const char* name : {"mnuPropertiesToolbar", "mnuPropertiesAddress", "mnuPropertiesStatus",
                             "mnuPropertiesHelp", "mnuPropertiesAbout"}) {
        SCOPED_TRACE(name);
        // Remembered for each item, because the check must survive the trigger whichever way it
        // stood before.
        const bool checked = item(name)->isChecked();
        item(name)->trigger();
        EXPECT_EQ(item(name)->isChecked(), checked);
    }
    EXPECT_EQ(G::Settings.ShowStatus, QStringLiteral("Y"));
    EXPECT_TRUE(Access::statusBox(w, "txtStatus")->isVisible());
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
    // The list includes the About item, which would open a modal window if it were not held back.
    EXPECT_EQ(modals.closed, 0);
}

TEST_F(MainWindowCommandsTest, TheAboutBoxNamesTheProgramItsVersionAndItsDate)
{
    startWide();
    struct Seen {
        QString caption, title, version, description, disclaimer;
    } seen;
    // The events nest: the toolbar click opens the menu, the reader closes it and triggers About,
    // and the box then blocks until this callback presses OK. The callback therefore has to be
    // arranged first.
    whenModalShows([&seen](QWidget* modal) {
        auto* box = qobject_cast<frmQuarn2011RegisterAbout*>(modal);
        ASSERT_NE(box, nullptr);
        // The texts are copied while the box is open, as it may not exist after OK.
        seen = {box->Caption(), box->lblTitle->text(), box->lblVersion->text(),
                box->lblDescription->text(), box->lblDisclaimer->text()};
        box->cmdOK->click();
    });
    // Chooses the item by its object name and so reaches the box by the same way as the user.
    const PopupReader menu(QStringLiteral("mnuPropertiesAbout"));
    Access::toolbarClick(*window, QStringLiteral("Properties2"));
    // An assertion, because without an opened menu the texts below would all be empty and say
    // nothing about the box.
    ASSERT_EQ(menu.seen.opened, 1);
    EXPECT_EQ(seen.caption, QStringLiteral("About Quarn 2011 Varnel Browser"));
    EXPECT_EQ(seen.title, QStringLiteral("Quarn 2011 Varnel Browser"));
    // The numbers come from the build's own macros, so a new version needs no change here; the
    // date is fixed text and has to be changed along with the program's.
    EXPECT_EQ(seen.version, QStringLiteral("Version %1.%2.%3 - 1st July 2009")
                                .arg(QUARN2011VL_VERSION_MAJOR)
                                .arg(QUARN2011VL_VERSION_MINOR)
                                .arg(QUARN2011VL_VERSION_PATCH));
    EXPECT_EQ(seen.description,
              QStringLiteral("The Quarn 2011 Varnel Browser has been designed to view, print and "
                             "capture web pages in a dialog that can be sized for presentation "
                             "purposes."));
    // The disclaimer has more than one paragraph, and the blank line between them must reach the
    // label as plain line feeds.
    EXPECT_TRUE(seen.disclaimer.contains(QStringLiteral("\n\n")));
}

} // namespace
} // namespace quarntest

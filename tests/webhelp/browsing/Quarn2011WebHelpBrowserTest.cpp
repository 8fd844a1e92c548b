/*
 * Drives a Quarn2011WebHelp control over a FakeBrowserComponent and checks that the two stay in
 * step in loading, events, toolbar buttons, refreshes, printing and registry settings. The fixture
 * connects the control's events to an EventLog and empties that log, so a test sees what it caused
 * itself. Tests act through the control's methods, the fake's own signals or the toolbar widgets,
 * then compare the log, the button string and what the fake recorded. Loads end asynchronously, so
 * checks on a finished load have to come after loadEnds().
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/registry/Registry.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using platform::AbstractBrowserComponent;
using quarntest::FakeBrowserComponent;

namespace {

using Access = Quarn2011WebHelpTestAccess;

// A shown control whose first page has loaded, with the host listening.
class Quarn2011WebHelpBrowserTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the control exists only inside
        // it.
        Quarn2011WebHelpTest::SetUp();
        control = place(log, &EventLog::listenBrowser);
        control->resize(600, 400);
        control->show();
        browser = browserOf(*control);
        // Drops what placing and showing raised, so whole-log comparisons start from nothing. The
        // browser's state is kept: about:blank stays the first entry in its navigations, and Done
        // stays its last status text. Several tests count on both.
        log.entries.clear();
    }
    void TearDown() override
    {
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    // Four places in a fixed order, Stop, Refresh, Back and Forward, with a dash for a button that
    // is off: "-RB-" means Refresh and Back are on. Tests that do not care about the history
    // compare only left(2).
    QString buttonStates() const { return navigationButtonStates(*control); }
    // Gives false if the fake is still busy when the wait runs out, hence the ASSERT_TRUE around
    // the calls: later checks would otherwise read a half-finished load. An idle browser satisfies
    // it too, so it does not prove that a load took place; navigations or the log must show that.
    bool loadEnds()
    {
        return quarntest::waitUntil([this] { return !browser->Busy(); });
    }

    // Declared before control and so destroyed after it, because the control's signals write into
    // it.
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
    // Borrowed from the control, which is gone after TearDown; not to be deleted here.
    FakeBrowserComponent* browser = nullptr;
};

} // namespace

TEST_F(Quarn2011WebHelpBrowserTest, LoadUrlNavigatesUnlessTheAddressIsShownAndStartsTheClock)
{
    // Starts with a stale text to show that LoadURL sets it on both outcomes: the reason on
    // failure, an empty string on success.
    QString error = u"old"_s;
    EXPECT_FALSE(control->LoadURL(QString(), error));
    EXPECT_EQ(error, u"No URL defined."_s);
    EXPECT_FALSE(Access::clockRunning(*control));

    // Set by hand so that the check below can see LoadURL clear it. A mark left standing would
    // make this ordinary page complete as a help page.
    Access::helpPageLoading(*control) = true;
    EXPECT_TRUE(control->LoadURL(u"a.html"_s, error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(Access::clockRunning(*control));
    EXPECT_FALSE(Access::helpPageLoading(*control));
    ASSERT_TRUE(loadEnds());
    EXPECT_FALSE(Access::clockRunning(*control)) << "the completed document stops it";

    // The shown address: no navigation, but the clock runs until the next
    // document completes.
    EXPECT_TRUE(control->LoadURL(u"a.html"_s, error));
    EXPECT_TRUE(Access::clockRunning(*control));
    // Differs from the shown address only in case, and that is enough for a new navigation.
    EXPECT_TRUE(control->LoadURL(u"A.html"_s, error));
    ASSERT_TRUE(loadEnds());
    // Three calls with an address but two navigations after the initial about:blank: the repeated
    // a.html left no entry.
    EXPECT_EQ(browser->navigations,
              (QStringList{u"about:blank"_s, u"a.html"_s, u"A.html"_s}));
    EXPECT_FALSE(Access::clockRunning(*control));
}

TEST_F(Quarn2011WebHelpBrowserTest, LoadUrlToTargetPassesTheFrameAndNothingElse)
{
    QString error;
    EXPECT_FALSE(control->LoadURLToTarget(QString(), u"f"_s, error));
    EXPECT_EQ(error, u"No URL defined."_s);
    EXPECT_FALSE(control->LoadURLToTarget(u"a.html"_s, QString(), error));
    EXPECT_EQ(error, u"No Target defined."_s);
    // Must survive the call, unlike with LoadURL, which clears it. The clock is not started for a
    // frame either.
    Access::helpPageLoading(*control) = true;
    EXPECT_TRUE(control->LoadURLToTarget(u"a.html"_s, u"main \"frame\""_s, error));
    EXPECT_EQ(error, QString());
    // The fake notes address and frame joined by a bar; the quotes in the frame name arrive
    // unchanged.
    EXPECT_EQ(browser->targetNavigations, QStringList{u"a.html|main \"frame\""_s});
    EXPECT_FALSE(Access::clockRunning(*control));
    EXPECT_TRUE(Access::helpPageLoading(*control));
}

TEST_F(Quarn2011WebHelpBrowserTest, ALoadRaisesTheControlsEventsAndSetsTheButtons)
{
    browser->setTitle(u"a.html"_s, u"Page A"_s);
    QString error;
    control->LoadURL(u"a.html"_s, error);
    // Read before waiting, so this is the state between the start and the end of the load, when
    // Stop alone is on.
    EXPECT_EQ(buttonStates(), u"S---"_s) << "a navigation begins";
    ASSERT_TRUE(loadEnds());
    // The whole sequence is compared, so the order counts as well as the content: BeforeNavigate2
    // opens the load, title and Back state come before DocumentComplete, and Done closes it.
    // BackState 1 is raised because about:blank now lies behind a.html.
    EXPECT_EQ(log.entries,
              (QStringList{u"BeforeNavigate2 a.html "_s, u"DownloadBegin"_s,
                           u"StatusTextChange Opening page a.html..."_s,
                           u"NavigateComplete2 a.html"_s, u"TitleChange Page A"_s,
                           u"BackState 1"_s, u"ProgressChange 100"_s, u"DownloadComplete"_s,
                           u"DocumentComplete a.html Page A"_s, u"StatusTextChange Done"_s}));
    EXPECT_EQ(child<QLineEdit>(*control, "txtURL")->text(), u"a.html"_s);
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
}

TEST_F(Quarn2011WebHelpBrowserTest, AStoppedLoadTurnsStopOffAndRefreshOn)
{
    // Keeps the fake from finishing by itself, so the change of the buttons can only come from
    // Cancel().
    browser->autoComplete = false;
    QString error;
    control->LoadURL(u"slow.html"_s, error);
    EXPECT_EQ(buttonStates().left(2), u"S-"_s);
    control->Cancel();
    EXPECT_EQ(buttonStates().left(2), u"-R"_s);
}

TEST_F(Quarn2011WebHelpBrowserTest, ADocumentCompleteWhileBusyLeavesStopOn)
{
    // The document's completion turns Refresh on, but Stop follows Busy(): as long as the browser
    // is at work there is still something to stop.
    browser->setBusy(true);
    emit browser->DocumentComplete(u"x.html"_s);
    EXPECT_EQ(buttonStates().left(2), u"SR"_s);
}

TEST_F(Quarn2011WebHelpBrowserTest, AHelpPageCompletesAsHelpPageComplete)
{
    // The handler receives the address by reference, and what it leaves there is stored as the
    // current help page. The log still shows help.html, since it was connected in SetUp and Qt
    // calls slots in the order of their connection.
    QObject::connect(control.get(), &Quarn2011WebHelp::HelpPageComplete, control.get(),
                     [](QString& url, const QString&) { url = u"changed by the host"_s; });
    browser->setTitle(u"help.html"_s, u"Help"_s);
    browser->Navigate(u"help.html"_s);
    // Set while the load is under way; it decides at completion which of the two events is raised.
    // The page is started on the fake directly because LoadURL would clear the mark.
    Access::helpPageLoading(*control) = true;
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(log.starting(u"HelpPageComplete"_s), QStringList{u"HelpPageComplete help.html Help"_s});
    EXPECT_EQ(log.starting(u"DocumentComplete"_s), QStringList());
    EXPECT_EQ(Access::helpPageCurrent(*control), u"changed by the host"_s);
    // The mark is used up by one completion, which lets the next page raise DocumentComplete
    // again.
    EXPECT_FALSE(Access::helpPageLoading(*control));
    // The next document is an ordinary one again.
    browser->Navigate(u"b.html"_s);
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(log.starting(u"DocumentComplete"_s).size(), 1);
}

TEST_F(Quarn2011WebHelpBrowserTest, ProgressBecomesAPercentageOfAtMostHundred)
{
    // The percentage is 100 * progress / maximum, cut off at 100: 50 of 200 gives 25, 300 of 200
    // would be 150 and gives 100, and 1 of 3 is logged as 33.3333. Zero or negative progress
    // raises nothing, nor does a maximum of 0, which could not be divided by.
    static const struct {
        const char* name;
        qint32 progress;
        qint32 maximum;
        QStringList raised;
    } cases[] = {
        {"a quarter", 50, 200, {u"ProgressChange 25"_s}},
        {"more than the maximum", 300, 200, {u"ProgressChange 100"_s}},
        {"nothing yet", 0, 200, {}},
        {"no maximum", 50, 0, {}},
        {"the end", -1, 200, {}},
        {"a third", 1, 3, {u"ProgressChange 33.3333"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.entries.clear();
        emit browser->ProgressChange(c.progress, c.maximum);
        // The same report again: each row expects one event at most, so the repeat must stay
        // silent.
        emit browser->ProgressChange(c.progress, c.maximum);
        EXPECT_EQ(log.entries, c.raised);
        // The raw values are kept even where no event was raised, such as the -1 and the maximum
        // of 0.
        EXPECT_EQ(Access::lastProgress(*control), c.progress);
        EXPECT_EQ(Access::lastProgressMax(*control), c.maximum);
    }
}

TEST_F(Quarn2011WebHelpBrowserTest, StatusTextsAndTitlesAreNotRepeated)
{
    // An exact repeat is dropped, a text that returns after another one is raised again, and done
    // after Done shows that case counts.
    const QStringList texts{u"Done"_s, u"Done"_s, u"http://a/"_s, u"Done"_s, u"done"_s};
    for (const QString& text : texts) {
        emit browser->StatusTextChange(text);
        emit browser->TitleChange(text);
    }
    EXPECT_EQ(log.starting(u"StatusTextChange"_s),
              (QStringList{u"StatusTextChange http://a/"_s, u"StatusTextChange Done"_s,
                           u"StatusTextChange done"_s}))
        << "the first Done equals the last load's";
    // Titles are compared with the last title and not with the last status text, so here the first
    // Done is news.
    EXPECT_EQ(log.starting(u"TitleChange"_s),
              (QStringList{u"TitleChange Done"_s, u"TitleChange http://a/"_s,
                           u"TitleChange Done"_s, u"TitleChange done"_s}));
    // The control's own texts do not count as the browser's last one.
    log.entries.clear();
    control->Cancel();
    emit browser->StatusTextChange(u"done"_s);
    EXPECT_EQ(log.entries, QStringList{u"StatusTextChange Cancel..."_s});
}

TEST_F(Quarn2011WebHelpBrowserTest, RefreshCompletesWithTheBrowsersDone)
{
    browser->setTitle(u"a.html"_s, u"Page A"_s);
    browser->Navigate(u"a.html"_s);
    ASSERT_TRUE(loadEnds());
    // The three methods differ only in the level they hand to the browser; everything after that,
    // from the buttons to the final event, must be the same.
    static const struct {
        const char* name;
        void (Quarn2011WebHelp::*refresh)();
        qint32 level;
    } cases[] = {
        {"Refresh", &Quarn2011WebHelp::Refresh, AbstractBrowserComponent::REFRESH_NORMAL},
        {"RefreshIfExpired", &Quarn2011WebHelp::RefreshIfExpired,
         AbstractBrowserComponent::REFRESH_IFEXPIRED},
        {"RefreshCompletely", &Quarn2011WebHelp::RefreshCompletely,
         AbstractBrowserComponent::REFRESH_COMPLETELY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        browser->refreshLevels.clear();
        log.entries.clear();
        (control.get()->*c.refresh)();
        EXPECT_EQ(browser->refreshLevels, QList<qint32>{c.level});
        // Checked before waiting: during a refresh Stop is on and Refresh is off, and the pending
        // mark is set. The end of the load reverses all three.
        EXPECT_EQ(buttonStates().left(2), u"S-"_s);
        EXPECT_TRUE(Access::refreshPending(*control));
        ASSERT_TRUE(loadEnds());
        // Only the tail is compared: RefreshComplete has to come directly before the Done that
        // triggers it, whatever the reload raised earlier.
        EXPECT_EQ(log.entries.mid(log.entries.size() - 2),
                  (QStringList{u"RefreshComplete a.html Page A"_s, u"StatusTextChange Done"_s}));
        EXPECT_EQ(buttonStates().left(2), u"-R"_s);
        EXPECT_FALSE(Access::refreshPending(*control));
    }
    // Without a pending refresh, Done is only a status text.
    log.entries.clear();
    emit browser->StatusTextChange(u"x"_s);
    emit browser->StatusTextChange(u"DONE"_s);
    EXPECT_EQ(log.starting(u"RefreshComplete"_s), QStringList());
}

TEST_F(Quarn2011WebHelpBrowserTest, ANewNavigationEndsAPendingRefresh)
{
    control->Refresh();
    // Replaces the first load's Done as the last status text. Without it the Done below would be
    // dropped as a repeat, and the test would pass without trying anything.
    emit browser->StatusTextChange(u"x"_s);
    QString url = u"b.html"_s;
    QString frame;
    bool cancel = false;
    // Emitted by hand with no navigation behind it, so only the control's handling of this signal
    // can have ended the refresh.
    emit browser->BeforeNavigate2(url, frame, cancel);
    EXPECT_FALSE(Access::refreshPending(*control));
    emit browser->StatusTextChange(u"Done"_s);
    EXPECT_EQ(log.starting(u"RefreshComplete"_s), QStringList());
}

TEST_F(Quarn2011WebHelpBrowserTest, AHostThatCancelsANavigationStopsIt)
{
    // The host answers through the cancel reference. Only refused.html is turned down; the handler
    // writes false for any other address.
    QObject::connect(control.get(), &Quarn2011WebHelp::BeforeNavigate2, control.get(),
                     [](const QString& url, const QString&, bool& cancel) {
                         cancel = url == QLatin1String("refused.html");
                     });
    QString error;
    // A refusal by the host is not an error of LoadURL, which still returns true.
    EXPECT_TRUE(control->LoadURL(u"refused.html"_s, error));
    ASSERT_TRUE(loadEnds());
    // The fake records the attempt, while the shown address stays what it was.
    EXPECT_EQ(browser->navigations.last(), u"refused.html"_s);
    EXPECT_EQ(browser->LocationURL(), u"about:blank"_s);
    EXPECT_EQ(log.starting(u"DocumentComplete"_s), QStringList());
    // Nothing loads, so the buttons keep showing that nothing loads.
    EXPECT_EQ(buttonStates(), u"-R--"_s);

    // A refresh under way is still reported when it ends.
    browser->autoComplete = false;
    control->Refresh();
    control->LoadURL(u"refused.html"_s, error);
    // Only a navigation that the host lets through ends a pending refresh; this one was refused,
    // so the mark stays until finishLoad() brings the browser's Done.
    EXPECT_TRUE(Access::refreshPending(*control));
    browser->finishLoad();
    EXPECT_EQ(log.starting(u"RefreshComplete"_s), QStringList{u"RefreshComplete about:blank about:blank"_s});
}

TEST_F(Quarn2011WebHelpBrowserTest, BackAndForwardFollowTheBrowserAsTheHostLeavesThem)
{
    bool refuseForward = false;
    // The handler may turn down what the browser offers, and the button follows the value it
    // leaves in enable. The flag lets the first half of the test run without interference.
    QObject::connect(control.get(), &Quarn2011WebHelp::ForwardState, control.get(),
                     [&refuseForward](bool& enable) {
                         if (refuseForward) {
                             enable = false;
                         }
                     });
    QString error;
    control->LoadURL(u"a.html"_s, error);
    ASSERT_TRUE(loadEnds());
    control->LoadURL(u"b.html"_s, error);
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
    EXPECT_TRUE(control->GoBack());
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(buttonStates(), u"-RBF"_s);
    EXPECT_TRUE(control->GoForward());
    ASSERT_TRUE(loadEnds());
    EXPECT_FALSE(control->GoForward()) << "no later page";
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
    // The history is about:blank, a.html, b.html, and the walk never returns to its start, so Back
    // is switched on once and stays on. Forward goes on when GoBack reaches a.html and off when
    // GoForward reaches b.html. Unchanged states are not raised again.
    EXPECT_EQ(log.starting(u"BackState"_s), QStringList{u"BackState 1"_s});
    EXPECT_EQ(log.starting(u"ForwardState"_s), (QStringList{u"ForwardState 1"_s, u"ForwardState 0"_s}));

    refuseForward = true;
    control->GoBack();
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(buttonStates(), u"-RB-"_s) << "the host kept Forward off";
    log.entries.clear();
    // Command -1 is neither Back nor Forward, and a change of it must not reach the host.
    emit browser->CommandStateChange(-1, true);
    EXPECT_EQ(log.entries, QStringList());
}

TEST_F(Quarn2011WebHelpBrowserTest, CommandsAndPropertiesGoToTheBrowser)
{
    // The fake goes to these addresses for GoHome and GoSearch, which makes the navigations below
    // predictable.
    browser->startPage = u"start.html"_s;
    browser->searchPage = u"search.html"_s;
    browser->setTitle(u"start.html"_s, u"Start"_s);
    EXPECT_TRUE(control->GoHome());
    EXPECT_TRUE(control->Busy());
    EXPECT_EQ(control->ReadyState(), AbstractBrowserComponent::READYSTATE_LOADING);
    ASSERT_TRUE(loadEnds());
    EXPECT_FALSE(control->Busy());
    EXPECT_EQ(control->ReadyState(), AbstractBrowserComponent::READYSTATE_COMPLETE);
    EXPECT_EQ(control->LocationURL(), u"start.html"_s);
    EXPECT_EQ(control->LocationName(), u"Start"_s);
    EXPECT_TRUE(control->GoSearch());
    ASSERT_TRUE(loadEnds());
    // mid(1) skips the about:blank that the fixture loaded.
    EXPECT_EQ(browser->navigations.mid(1), (QStringList{u"start.html"_s, u"search.html"_s}));
    EXPECT_EQ(control->Path(), browser->Path());
    EXPECT_EQ(control->PathExplorer(), browser->FullName());

    control->PrintPage();
    EXPECT_EQ(browser->prints, 1);

    browser->move(4, 7); // pixels; 15 twips each
    // The control answers in twips: 4 * 15 = 60 and 7 * 15 = 105.
    EXPECT_EQ(control->BrowserLeft(), 60);
    EXPECT_EQ(control->BrowserTop(), 105);

    log.entries.clear();
    QString url = u"http://elsewhere/"_s;
    bool cancel = false;
    // Passed on to the host, which does not react here, so both arguments must come back as they
    // were sent.
    emit browser->NewWindow2(url, cancel);
    EXPECT_EQ(log.entries, QStringList{u"NewWindow2"_s});
    EXPECT_FALSE(cancel);
    EXPECT_EQ(url, u"http://elsewhere/"_s);
}

TEST_F(Quarn2011WebHelpBrowserTest,
       TheToolbarsPrintSaysOnceWhyNothingPrintedAndAHostsPrintLeavesItToTheHost)
{
    auto* print = child<QPushButton>(*control, "cmdPrint");
    // Qt ignores click() on a disabled button, so without this the toolbar cases would wait for a
    // print that never starts.
    print->setEnabled(true);
    struct Case {
        const char* name;
        const char* error; // of the browser's print; "" prints
        bool toolbar;      // else the host's PrintPage
        QStringList shown;
    };
    // The order matters: the last case prints from the toolbar right after a failed print by the
    // host. If the control mixed up who asked for which print, a message box would be missing or
    // shown once too often.
    const Case cases[] = {
        {"the toolbar's print, no printer",
         "No printer is available.",
         true,
         {u"No printer is available."_s}},
        {"the toolbar's print, printed", "", true, {}},
        {"the host's print, no printer", "No printer is available.", false, {}},
        {"the toolbar's print after the host's",
         "Destination is full.",
         true,
         {u"Destination is full."_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New in each pass, so that its messageBoxes belong to this case alone.
        quarntest::ScriptedDialogs dialogs;
        browser->printError = QLatin1String(c.error);
        QStringList ends;
        const QMetaObject::Connection heard = QObject::connect(
            control.get(), &Quarn2011WebHelp::printFinished, control.get(),
            [&](bool ok, const QString& text) { ends << u"%1 "_s.arg(ok) + text; });
        if (c.toolbar) {
            print->click();
        } else {
            control->PrintPage();
        }
        ASSERT_TRUE(quarntest::waitUntil([&] { return !ends.isEmpty(); }));
        // The condition is never true, so this just lets events run for 100 ms. A second
        // printFinished or a late message box would then show up in the counts below.
        quarntest::waitUntil([] { return false; }, std::chrono::milliseconds(100));
        // The lambda refers to ends, which dies with this pass of the loop, so it must be
        // disconnected before the next print.
        QObject::disconnect(heard);
        EXPECT_EQ(ends.size(), 1) << "the host hears the end either way";
        QStringList shown;
        for (const platform::MessageBoxRequest& box : dialogs.messageBoxes) {
            shown << box.text;
        }
        EXPECT_EQ(shown, c.shown);
    }
    // Failed prints count too: each of the four cases reached the browser once.
    EXPECT_EQ(browser->prints, 4);
}

TEST_F(Quarn2011WebHelpBrowserTest, TheBrowsersRegistrySettings)
{
    // The first two checks expect keys that do not exist yet, so the test needs a config home that
    // no other run has written to.
    quarntest::ScopedConfigHome home;
    const QString pageSetup = u"SOFTWARE\\Microsoft\\Internet Explorer\\PageSetup"_s;
    EXPECT_EQ(control->BrowserGetHeader(), QString()) << "no PageSetup key";
    EXPECT_EQ(control->BrowserGetSetting(u"Main"_s, u"Start Page"_s), QString());

    control->BrowserSetHeader(u"&w&bPage &p of &P"_s);
    control->BrowserSetFooter(u"&u"_s);
    control->BrowserSetSetting(u"Main"_s, u"Print_Background"_s, u"yes"_s);
    // Read past the control, straight from the registry. A set followed by a get would also pass
    // if both used the same wrong key.
    EXPECT_EQ(platform::registryReadString(platform::RegistryHive::CurrentUser, pageSetup,
                                           u"header"_s),
              u"&w&bPage &p of &P"_s);
    EXPECT_EQ(control->BrowserGetHeader(), u"&w&bPage &p of &P"_s);
    EXPECT_EQ(control->BrowserGetFooter(), u"&u"_s);
    EXPECT_EQ(control->BrowserGetSetting(u"Main"_s, u"Print_Background"_s), u"yes"_s);

    // A number reads as its decimal text.
    control->SetKeyValue(platform::RegistryRootKey::CurrentUser, pageSetup, u"margin"_s, 750, 4);
    // The value was written under the full path but is read with the short name PageSetup:
    // BrowserGetSetting adds the Internet Explorer part itself.
    EXPECT_EQ(control->BrowserGetSetting(u"PageSetup"_s, u"margin"_s), u"750"_s);
}

TEST_F(Quarn2011WebHelpBrowserTest, EnterInTheAddressBoxLoadsTheTrimmedAddress)
{
    auto* box = child<QLineEdit>(*control, "txtURL");
    // The key press goes straight to the box, whichever widget has the focus at that moment.
    const auto typeEnter = [box] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        QApplication::sendEvent(box, &press);
    };
    control->setToolbarVisible(true);
    control->setToolbarAddressVisible(true);

    box->setText(u"  page.html  "_s);
    typeEnter();
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(browser->navigations.last(), u"page.html"_s);
    EXPECT_EQ(control->focusWidget(), browser);
    EXPECT_EQ(box->text(), u"page.html"_s) << "the box shows the loaded address";

    typeEnter();
    ASSERT_TRUE(loadEnds());
    // The two are about:blank and page.html.
    EXPECT_EQ(browser->navigations.size(), 2) << "the address is shown already";

    box->setText(u"   "_s);
    typeEnter();
    EXPECT_EQ(control->focusWidget(), box) << "nothing to load; the focus stays";

    box->setText(u"other.html"_s);
    // The event carries its own text, which the box inserts at the cursor; setText left the cursor
    // at the end, hence other.htmla.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(box, &letter);
    EXPECT_EQ(box->text(), u"other.htmla"_s) << "other keys reach the box";
    box->setText(u"other.html"_s);
    // The box now holds an address that is not shown, so if Enter does nothing, that is due to the
    // lock.
    control->setToolbarAddressLocked(true);
    typeEnter();
    // Code 13 is the carriage return, given directly to the control's key handler, so the lock is
    // checked on that path as well.
    Access::keyPress(*control, 13);
    EXPECT_EQ(browser->navigations.size(), 2) << "the box is locked";

    // The Go button loads also from a locked box.
    child<QPushButton>(*control, "cmdURL")->click();
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(browser->navigations.last(), u"other.html"_s);
    EXPECT_EQ(control->focusWidget(), browser);
}

TEST_F(Quarn2011WebHelpBrowserTest, AnAddressThatIsNoUrlIsRefusedWithABeep)
{
    control->setToolbarVisible(true);
    control->setToolbarAddressVisible(true);
    auto* box = child<QLineEdit>(*control, "txtURL");
    quarntest::BeepCounter beeps;
    // A copy to compare with afterwards: refused addresses must leave the fake's list unchanged.
    const QStringList navigated = browser->navigations;
    for (const QString& address : {u"hello world <b>"_s, u"http://a b"_s}) {
        SCOPED_TRACE(address.toStdString());
        QString error;
        EXPECT_FALSE(control->LoadURL(address, error));
        EXPECT_EQ(error, u"Can't Load URL ["_s + address + u"]"_s);
        EXPECT_FALSE(Access::clockRunning(*control)) << "no document will stop it";

        // Taken after the direct LoadURL call, so the difference covers only Enter and the Go
        // button.
        const int before = beeps.count();
        box->setText(address);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        QApplication::sendEvent(box, &press);
        child<QPushButton>(*control, "cmdURL")->click();
        EXPECT_EQ(beeps.count(), before + 2) << "Enter and Go each beep";
        EXPECT_EQ(box->text(), address) << "the text stays to be corrected";
    }
    EXPECT_EQ(browser->navigations, navigated);
    // The refusal comes before a navigation begins, so the host is not even asked.
    EXPECT_TRUE(log.entries.filter(u"BeforeNavigate2"_s).isEmpty());

    // An address that the browser can go to still does.
    box->setText(u"www.example.com"_s);
    child<QPushButton>(*control, "cmdURL")->click();
    ASSERT_TRUE(loadEnds());
    EXPECT_EQ(browser->navigations.last(), u"www.example.com"_s);
    // Two addresses, each tried with Enter and with Go, make four. Neither the direct LoadURL
    // calls nor the good address added a beep.
    EXPECT_EQ(beeps.count(), 4);
}

/*
 * Drives a Quarn2011WebHelp control with a real browser engine, on pages of a loopback server and
 * on local help files, and checks its events, buttons, address box and requests. SetUp() gives
 * each test a new control that has finished its first load, with an empty log. The log then grows
 * through a test, so a test that acts more than once notes its size before an action and searches
 * from there, lest an older entry satisfy the wait. Where nothing may happen, the test lets 300 ms
 * pass and then looks at the log or the server's counts.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/PrintTarget.h"
#include "tests/support/browser/BrowserEngineEnvironment.h"
#include "tests/support/network/HttpTestServer.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using quarntest::fixture;
using quarntest::waitUntil;

namespace {

// Registered while statics are initialised, so the environment is in place before the tests run.
// GoogleTest owns the object and deletes it.
const ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new quarntest::BrowserEngineEnvironment);

// An upper limit for a single wait; a wait returns as soon as its condition holds.
constexpr std::chrono::seconds kLoadTimeout{20};

// A control with the real browser engine, its toolbar and address row shown,
// on pages that a loopback server gives.
class Quarn2011WebHelpBrowserEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"page.html", "second.html"}) {
            server.addPage(u"/"_s + QLatin1String(name),
                           quarntest::readAll(fixture(u"browser/"_s + QLatin1String(name))));
        }
        control = std::make_unique<Quarn2011WebHelp>(nullptr, [this](Quarn2011WebHelp& c) {
            log.listen(c);
            log.listenBrowser(c);
        });
        control->UserControl_InitProperties();
        control->setToolbarVisible(true);
        control->setToolbarAddressVisible(true);
        control->resize(800, 600);
        control->show();
        // The control loads something of its own at first. Its events must be over before the log
        // is cleared, or they would mix with those of the test. A failure here keeps the test body
        // from running.
        ASSERT_TRUE(waitUntil([this] { return control->ReadyState() == 4 && !control->Busy(); },
                              kLoadTimeout));
        log.entries.clear();
    }
    // The control goes while the log and the server are still there, since its signals write into
    // the log.
    void TearDown() override { control.reset(); }

    // Waits for an entry beginning with `prefix` from entry `from` on.
    bool waitFor(const QString& prefix, qsizetype from = 0)
    {
        // Each check looks through all entries from `from` on, so an entry that came before the
        // wait began counts too. Take `from` before the action, not after it.
        return waitUntil(
            [&] {
                for (qsizetype i = from; i < log.entries.size(); ++i) {
                    if (log.entries.at(i).startsWith(prefix)) {
                        return true;
                    }
                }
                return false;
            },
            kLoadTimeout);
    }
    // True only if the control accepted the address and the load then reported "Done". The log
    // size is read first, so that the "Done" of an earlier page does not count.
    bool load(const QString& path)
    {
        const qsizetype from = log.entries.size();
        QString error;
        return control->LoadURL(server.url(path), error) &&
               waitFor(u"StatusTextChange Done"_s, from);
    }
    // sendEvent() delivers the key before it returns, so what the control does at once can be
    // checked without a wait.
    void typeEnter()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        QApplication::sendEvent(child<QLineEdit>(*control, "txtURL"), &press);
    }
    // Four places, with "-" for a button that is off. The tests expect "S-" in front while a page
    // loads and "-R" at rest; the last two are back and forward, so "-RBF" is a page at rest with
    // history on both sides.
    QString buttonStates() const { return navigationButtonStates(*control); }
    QString text() const { return log.entries.join(QLatin1Char('\n')); }

    quarntest::HttpTestServer server;
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
};

} // namespace

TEST_F(Quarn2011WebHelpBrowserEngineTest, EnterLoadsTheTypedAddressOnceWithFilteredEvents)
{
    const QString url = server.url(u"/page.html"_s);
    // The blanks around the address must be gone from LocationURL() and from the box afterwards.
    child<QLineEdit>(*control, "txtURL")->setText(u" "_s + url + u" "_s);
    typeEnter();
    ASSERT_TRUE(waitFor(u"StatusTextChange Done"_s)) << text().toStdString();
    EXPECT_EQ(server.requestCount(u"/page.html"_s), 1);
    EXPECT_EQ(control->LocationURL(), url);
    EXPECT_EQ(child<QLineEdit>(*control, "txtURL")->text(), url);

    // The load as the host hears it: each event in the browser's order, the
    // document once, no status text or title twice in a row, percentages up
    // to 100.
    const QStringList order{u"BeforeNavigate2 "_s + url + u" "_s,
                            u"DownloadBegin"_s,
                            u"StatusTextChange Opening page "_s + url + u"..."_s,
                            u"NavigateComplete2 "_s + url,
                            u"TitleChange Fixture Page"_s,
                            u"ProgressChange 100"_s,
                            u"DownloadComplete"_s,
                            u"DocumentComplete "_s + url + u" Fixture Page"_s,
                            u"StatusTextChange Done"_s};
    qsizetype at = 0;
    for (const QString& next : order) {
        // Searches on from the last match, so the entries must come in this order, while others
        // may lie between them. The position is not moved past a match, which is enough here
        // because the expected entries all differ.
        at = log.entries.indexOf(next, at);
        ASSERT_GE(at, 0) << next.toStdString() << "\n" << text().toStdString();
    }
    EXPECT_EQ(log.starting(u"DocumentComplete"_s).size(), 1);
    // Compares neighbours within one kind, so a repeat shows even if events of other kinds came
    // between.
    for (const QString& kind : {u"StatusTextChange "_s, u"TitleChange "_s, u"ProgressChange "_s}) {
        const QStringList seen = log.starting(kind);
        for (qsizetype i = 1; i < seen.size(); ++i) {
            EXPECT_NE(seen.at(i), seen.at(i - 1)) << text().toStdString();
        }
    }
    for (const QString& p : log.starting(u"ProgressChange "_s)) {
        // "ProgressChange " is 15 characters long, so the number starts at index 15. Text that is
        // no number reads as 0 and fails the first check.
        const float percent = p.mid(15).toFloat();
        EXPECT_GT(percent, 0.0f) << p.toStdString();
        EXPECT_LE(percent, 100.0f) << p.toStdString();
    }
    // Back is on although this is the test's first page: what the control loaded at the start lies
    // before it.
    EXPECT_EQ(buttonStates(), u"-RB-"_s);

    // Enter again: the address is shown, nothing is loaded.
    log.entries.clear();
    typeEnter();
    // The condition is never true, so the full 300 ms pass with events handled, which gives an
    // unwanted load time to show.
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(server.requestCount(u"/page.html"_s), 1);
    EXPECT_EQ(log.starting(u"BeforeNavigate2"_s), QStringList());
}

TEST_F(Quarn2011WebHelpBrowserEngineTest, BackAndForwardStatesDriveTheButtons)
{
    ASSERT_TRUE(load(u"/page.html"_s)) << text().toStdString();
    ASSERT_TRUE(load(u"/second.html"_s)) << text().toStdString();
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
    qsizetype from = log.entries.size();
    ASSERT_TRUE(control->GoBack());
    // Both waits search from the same entry, so it does not matter whether the status text or the
    // button state comes first.
    ASSERT_TRUE(waitFor(u"StatusTextChange Done"_s, from)) << text().toStdString();
    ASSERT_TRUE(waitFor(u"ForwardState 1"_s, from)) << text().toStdString();
    EXPECT_EQ(control->LocationName(), u"Fixture Page"_s);
    EXPECT_EQ(buttonStates(), u"-RBF"_s);
    from = log.entries.size();
    ASSERT_TRUE(control->GoForward());
    ASSERT_TRUE(waitFor(u"ForwardState 0"_s, from)) << text().toStdString();
    ASSERT_TRUE(waitFor(u"StatusTextChange Done"_s, from)) << text().toStdString();
    EXPECT_EQ(control->LocationName(), u"Second Page"_s);
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
    // The last page of the history is on show, so there is nowhere to go.
    EXPECT_FALSE(control->GoForward());
}

TEST_F(Quarn2011WebHelpBrowserEngineTest, RefreshCompletesAfterTheReload)
{
    ASSERT_TRUE(load(u"/page.html"_s)) << text().toStdString();
    // The second round shows that a finished refresh leaves the control ready for another.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const qsizetype from = log.entries.size();
        control->Refresh();
        // Checked with no wait between: Refresh() itself must switch the buttons, not a later
        // event.
        EXPECT_EQ(buttonStates().left(2), u"S-"_s);
        ASSERT_TRUE(waitFor(u"RefreshComplete "_s, from)) << text().toStdString();
        EXPECT_EQ(log.entries.mid(from).filter(u"RefreshComplete"_s),
                  QStringList{u"RefreshComplete "_s + server.url(u"/page.html"_s) +
                              u" Fixture Page"_s});
        EXPECT_EQ(buttonStates().left(2), u"-R"_s);
        // The first load was request 1, so the rounds make it 2 and 3. A refresh answered from a
        // cache would leave the count behind.
        EXPECT_EQ(server.requestCount(u"/page.html"_s), 2 + round);
        // A reload is reported by RefreshComplete in place of DocumentComplete.
        EXPECT_EQ(log.entries.mid(from).filter(u"DocumentComplete"_s), QStringList());
    }
}

TEST_F(Quarn2011WebHelpBrowserEngineTest, DownloadTimeTicksDuringASlowLoad)
{
    QByteArray body = "<html><head><title>Slow</title></head><body>";
    body += QByteArray(2000, 'x') + "</body></html>";
    // The body has 2058 bytes, so it goes in 11 pieces, 60 ms apart, and takes about 660 ms. That
    // leaves room for the three ticks and the 0.4 seconds asked for below.
    server.addSlow(u"/slow.html"_s, body, 200, 60ms, "text/html");
    QStringList ticks;
    QObject::connect(control.get(), &Quarn2011WebHelp::DownloadTime, control.get(),
                     [&ticks](const QString& seconds) { ticks << seconds; });
    ASSERT_TRUE(load(u"/slow.html"_s)) << text().toStdString();
    EXPECT_GE(ticks.size(), 3) << ticks.join(u' ').toStdString() << text().toStdString();
    // Equal neighbours are allowed; the time just may not go back.
    for (qsizetype i = 1; i < ticks.size(); ++i) {
        EXPECT_LE(ticks.at(i - 1).toDouble(), ticks.at(i).toDouble());
    }
    EXPECT_GE(ticks.last().toDouble(), 0.4);
    const qsizetype heard = ticks.size();
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(ticks.size(), heard) << "the completed page stopped the clock";
}

TEST_F(Quarn2011WebHelpBrowserEngineTest, AHostCancelsANavigation)
{
    ASSERT_TRUE(load(u"/page.html"_s)) << text().toStdString();
    server.addPage(u"/refused.html"_s, "<html><title>Refused</title></html>");
    // The slot writes through the reference, so it has to run directly within the signal. It sets
    // the flag for each address, which leaves "/second.html" free to load.
    QObject::connect(control.get(), &Quarn2011WebHelp::BeforeNavigate2, control.get(),
                     [](const QString& url, const QString&, bool& cancel) {
                         cancel = url.endsWith(u"/refused.html"_s);
                     });
    const QString shown = control->LocationURL();
    const qsizetype from = log.entries.size();
    QString error;
    // LoadURL() still succeeds: it accepts the address, and the refusal comes later, when the
    // navigation is announced.
    EXPECT_TRUE(control->LoadURL(server.url(u"/refused.html"_s), error));
    // Waiting for the announcement first makes sure that the pause after it covers the time in
    // which a request would go out.
    ASSERT_TRUE(waitFor(u"BeforeNavigate2 "_s + server.url(u"/refused.html"_s), from));
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(server.requestCount(u"/refused.html"_s), 0);
    EXPECT_EQ(control->LocationURL(), shown);
    EXPECT_EQ(buttonStates(), u"-RB-"_s) << "nothing loads";
    // The browser still loads what comes after a refused address.
    ASSERT_TRUE(load(u"/second.html"_s)) << text().toStdString();
    // `from` lies before the refused address, so this also shows that the refused page never
    // reported itself complete.
    EXPECT_EQ(log.entries.mid(from).filter(u"DocumentComplete"_s),
              QStringList{u"DocumentComplete "_s + server.url(u"/second.html"_s) +
                          u" Second Page"_s});
    EXPECT_EQ(control->LocationName(), u"Second Page"_s);
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
}

// Each help page is printed once it has loaded: two pages, each into a PDF
// of its own, and the browser back on the page it showed before.
TEST_F(Quarn2011WebHelpBrowserEngineTest, PrintsSelectedHelpPagesOneByOne)
{
    ASSERT_TRUE(load(u"/page.html"_s)) << text().toStdString();
    const QString shown = control->LocationURL();
    quarntest::TempDir dir;
    const struct {
        const char* name;
        const char* text;
    } pages[] = {{"first.html", "The first help page."}, {"second.html", "The second help page."}};
    for (const auto& page : pages) {
        quarntest::writeAll(dir.file(QLatin1String(page.name)),
                            QByteArray("<html><head><title>Help</title></head><body><p>") +
                                page.text + "</p></body></html>");
    }
    control->setDirectoryHelp(dir.path());
    // Each page's print goes to a file named after it.
    QObject::connect(control.get(), &Quarn2011WebHelp::DocumentComplete, control.get(),
                     [&](const QString& url, const QString&) {
                         platform::setPrintToFile(dir.file(QUrl(url).fileName() + u".pdf"_s));
                     });
    // The print target is shared by the whole process. The guard resets it on every way out, a
    // failed ASSERT included, so that later tests do not print into this folder.
    const auto restore = qScopeGuard([] { platform::setPrintToFile(QString()); });

    QString error;
    ASSERT_TRUE(control->PrintSelectedPages(u"*.html"_s, {}, error)) << error.toStdString();
    EXPECT_EQ(error, QString());
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        // The files are read right after the call, so PrintSelectedPages() must not return before
        // the last page is printed.
        const QString printed = quarntest::pdfText(dir.file(QLatin1String(page.name) + u".pdf"_s));
        EXPECT_TRUE(printed.contains(QLatin1String(page.text))) << printed.toStdString();
        // Both texts end in "help page.", so a count of 1 shows that the file holds its own page
        // once and nothing of the other.
        EXPECT_EQ(printed.count(u"help page."_s), 1) << printed.toStdString();
    }
    // The return to the earlier page is a load of its own and may still be running when the
    // printing call returns.
    ASSERT_TRUE(waitUntil([&] { return control->LocationURL() == shown && !control->Busy(); },
                          kLoadTimeout));
    EXPECT_EQ(log.starting(u"HelpPageComplete"_s), QStringList());
}

TEST_F(Quarn2011WebHelpBrowserEngineTest, AnAddressThatIsNoUrlBeepsAndStaysInTheBox)
{
    ASSERT_TRUE(load(u"/page.html"_s)) << text().toStdString();
    const QString shown = control->LocationURL();
    quarntest::BeepCounter beeps;
    auto* box = child<QLineEdit>(*control, "txtURL");
    box->setText(u"hello world <b>"_s);
    const qsizetype from = log.entries.size();
    typeEnter();
    // No wait is needed, as the key is handled within typeEnter().
    EXPECT_EQ(beeps.count(), 1);
    waitUntil([] { return false; }, 300ms);
    // The whole log is compared, so not even a status text may appear.
    EXPECT_EQ(log.entries.mid(from), QStringList()) << "nothing reached the engine";
    EXPECT_EQ(control->LocationURL(), shown);
    EXPECT_EQ(box->text(), u"hello world <b>"_s);
    EXPECT_EQ(buttonStates(), u"-RB-"_s);
}

// Help pages whose names would be markup, an anchor or an escape in an
// address: the results page shows only their links, and each link opens its
// own page. The host's third part reports the page's images in its title
// and clicks the link that the address's "#n" names.
TEST_F(Quarn2011WebHelpBrowserEngineTest, EachLinkOfTheSearchResultsOpensItsOwnPage)
{
    quarntest::TempDir dir;
    const struct {
        QString name;
        QString title;
    } pages[] = {
        {u"q\"><img src=x onerror=alert(1)>.htm"_s, u"Markup Page"_s},
        {u"a#b.htm"_s, u"Anchor Page"_s},
        {u"100%.htm"_s, u"Percent Page"_s},
        {u"caf\u00e9 & co.htm"_s, u"Cafe Page"_s},
    };
    for (const auto& page : pages) {
        quarntest::writeAll(dir.file(page.name),
                            (u"<HTML><HEAD><TITLE>"_s + page.title +
                             u"</TITLE></HEAD><BODY><P>needle</P></BODY></HTML>"_s)
                                .toUtf8());
    }
    // The stand-ins for a.htm and b.htm, which a link cut at its "#" would open.
    quarntest::writeAll(dir.file(u"a"_s), "<HTML><TITLE>Cut Page</TITLE></HTML>");
    control->setDirectoryHelp(dir.path());
    control->setHelpDelay(10);
    // The title carries two counts: the links ending in ".htm", and the images, of which there
    // would be one if the first name had been taken for markup. A number after "#" clicks the link
    // at that index, counted from 0. click() runs both at load and on hashchange, because an
    // address that differs only after its "#" does not load the page again.
    control->setSearchPart3(
        u"<SCRIPT>function links() { return document.querySelectorAll('a[href$=\".htm\"]'); }"
        "document.title = 'results ' + links().length + ' links ' + document.images.length +"
        " ' images';"
        "function click() { if (location.hash) { links()[parseInt(location.hash.substring(1))]"
        ".click(); } }"
        "window.addEventListener('hashchange', click); click();</SCRIPT>"_s);
    QString error;
    ASSERT_TRUE(control->SearchLoad(QString(), error)) << error.toStdString();
    ASSERT_TRUE(control->SearchResultsCreate(u"needle"_s, false, false, error))
        << error.toStdString();
    ASSERT_TRUE(control->SearchDisplay(error)) << error.toStdString();
    const QString results = control->HelpPageNext();
    ASSERT_TRUE(waitFor(u"TitleChange results "_s)) << text().toStdString();
    // One title only, with four links for four files. The file "a" is not among them, as its name
    // does not end in ".htm".
    EXPECT_EQ(log.starting(u"TitleChange results "_s),
              QStringList{u"TitleChange results 4 links 0 images"_s});

    // The list is ordered by title: Anchor, Cafe, Markup, Percent.
    const qsizetype order[] = {1, 3, 0, 2};
    // `n` is the place of the link on the results page and order[n] the matching entry in `pages`:
    // link 0 is "Anchor Page", which is pages[1].
    for (qsizetype n = 0; n < qsizetype(std::size(order)); ++n) {
        const auto& page = pages[order[n]];
        SCOPED_TRACE(page.name.toStdString());
        const qsizetype from = log.entries.size();
        // The "#" is added after the file name has been turned into an address, so it begins a
        // fragment and is not escaped as part of the name.
        ASSERT_TRUE(control->LoadURL(
            QUrl::fromLocalFile(results).toString() + u"#"_s + QString::number(n), error));
        // What completes after the results page is the page the link opened.
        const auto opened = [&] {
            // The results page completes as well. Its entries are left out by the "$$QuarnWH" in
            // them, so that the first one left belongs to the link's target.
            QStringList completed = log.entries.mid(from).filter(u"DocumentComplete "_s);
            completed.removeIf(
                [](const QString& entry) { return entry.contains(u"$$QuarnWH"_s); });
            return completed;
        };
        ASSERT_TRUE(waitUntil([&] { return !opened().isEmpty(); }, kLoadTimeout))
            << text().toStdString();
        EXPECT_TRUE(opened().first().endsWith(u" "_s + page.title)) << text().toStdString();
        // toLocalFile() decodes the address, so "a%23b.htm" compares equal to "a#b.htm". A link
        // cut at the "#" would have opened "Cut Page" from the file "a".
        EXPECT_EQ(QUrl(control->LocationURL()).toLocalFile(), dir.file(page.name));
    }
}

TEST_F(Quarn2011WebHelpBrowserEngineTest, TheAddressBoxShowsANonAsciiAddressReadableAndGoesEncoded)
{
    const QString path = u"/Über uns/Ünï.html"_s;
    server.addPage(path, "<HTML><HEAD><TITLE>Umlauts</TITLE></HEAD><BODY>x</BODY></HTML>");
    const QString readable = server.url(path);
    // The same path with its UTF-8 bytes escaped: "Ü" is C3 9C, "ï" is C3 AF, and the blank is 20.
    // The server counts by the decoded path, so both forms add to one count.
    const QString encoded = server.url(u"/%C3%9Cber%20uns/%C3%9Cn%C3%AF.html"_s);
    auto* box = child<QLineEdit>(*control, "txtURL");

    // Typed as the user reads it.
    box->setText(readable);
    typeEnter();
    ASSERT_TRUE(waitFor(u"StatusTextChange Done"_s)) << text().toStdString();
    EXPECT_EQ(server.requestCount(path), 1);
    // The two differ on purpose: hosts get the encoded address, the user sees the readable one.
    EXPECT_EQ(control->LocationURL(), encoded);
    EXPECT_EQ(box->text(), readable);

    // Enter on the shown address: it is the page on show.
    log.entries.clear();
    // The box holds the readable form while the location is encoded, so the control has to see
    // that they are one address. Comparing the bare texts would load the page again.
    typeEnter();
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(server.requestCount(path), 1);
    EXPECT_EQ(log.starting(u"BeforeNavigate2"_s), QStringList());

    // Reached in its encoded form, as a link or a host gives it.
    ASSERT_TRUE(load(u"/page.html"_s)) << text().toStdString();
    const qsizetype from = log.entries.size();
    QString error;
    ASSERT_TRUE(control->LoadURL(encoded, error)) << error.toStdString();
    ASSERT_TRUE(waitFor(u"StatusTextChange Done"_s, from)) << text().toStdString();
    // One request from the typed address and one from the encoded one; the Enter between them
    // added none.
    EXPECT_EQ(server.requestCount(path), 2);
    EXPECT_EQ(box->text(), readable);
}

TEST_F(Quarn2011WebHelpBrowserEngineTest,
       APageThatKeepsTheEngineBusyLetsStopAndTheNextAddressThrough)
{
    // The fixed seed gives the same two million bytes in each run, so a failure can be repeated.
    server.addPage(u"/random.html"_s, quarntest::HttpTestServer::randomBytes(2000000, 52),
                   "text/html");
    // The script never ends, so this page cannot finish loading by itself.
    server.addPage(u"/hung.html"_s, "<html><head><title>Hung</title></head><body><p>Hung.</p>"
                                    "<script>for (;;) {}</script></body></html>");
    struct Case {
        const char* name;
        const char* page;
        bool stopFirst;
    };
    const Case cases[] = {
        {"random bytes, Stop, then the next address", "/random.html", true},
        {"random bytes, then the next address", "/random.html", false},
        {"a script that never returns, Stop, then the next address", "/hung.html", true},
        {"a script that never returns, then the next address", "/hung.html", false},
    };
    auto* address = child<QLineEdit>(*control, "txtURL");
    auto* stop = child<QPushButton>(*control, "cmdStop2");
    auto* refresh = child<QPushButton>(*control, "cmdRefresh");
    const QString second = server.url(u"/second.html"_s);
    // All cases share one control, so each also shows that the one before left it in working
    // order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString page = server.url(QLatin1String(c.page));
        qsizetype from = log.entries.size();
        address->setText(page);
        typeEnter();
        // Waits for the navigation and not for the document, which may never complete on these
        // pages.
        ASSERT_TRUE(waitFor(u"NavigateComplete2 "_s + page, from)) << text().toStdString();
        EXPECT_EQ(buttonStates().left(2), u"S-"_s);
        // The clock starts once the busy page is in. Its limits are tighter than the 20 seconds of
        // a wait, and the second one includes the time that Stop took.
        QElapsedTimer clock;
        clock.start();
        if (c.stopFirst) {
            QTest::mouseClick(stop, Qt::LeftButton);
            // Stop has worked when the buttons are back at rest, even though the page's script had
            // no chance to end.
            ASSERT_TRUE(waitUntil([&] { return buttonStates().left(2) == u"-R"_s; }, kLoadTimeout))
                << text().toStdString();
            EXPECT_LT(clock.elapsed(), 10000);
        }
        from = log.entries.size();
        address->setText(second);
        // Without Stop, the busy page is still loading when this address is entered, so the new
        // navigation has to displace it.
        typeEnter();
        ASSERT_TRUE(waitFor(u"DocumentComplete "_s + second, from)) << text().toStdString();
        EXPECT_LT(clock.elapsed(), 15000);
        EXPECT_EQ(address->text(), second);
        EXPECT_EQ(control->LocationName(), u"Second Page"_s);
        EXPECT_EQ(buttonStates().left(2), u"-R"_s);
        // Refresh works on the page shown.
        from = log.entries.size();
        QTest::mouseClick(refresh, Qt::LeftButton);
        ASSERT_TRUE(waitFor(u"RefreshComplete "_s + second, from)) << text().toStdString();
        EXPECT_EQ(buttonStates().left(2), u"-R"_s);
    }
}

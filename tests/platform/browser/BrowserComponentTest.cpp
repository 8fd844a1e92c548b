/*
 * Drives the browser component with real pages, from fixture files and a local HTTP server, and
 * checks its events, state, printing, downloads and recovery from a renderer that hangs or ends.
 * The usual course of a test is to note the length of the event log, act, wait for an event from
 * that position on, and then check order, absence and state. Browser settings are written through
 * the registry before the action that reads them. Prints go to a PDF file or to a fake print
 * system, where the tests read the result back.
 */
#include "platform/browser/BrowserComponent.h"
#include "platform/browser/BrowserSettings.h"
#include "platform/browser/PrintTarget.h"
#include "platform/registry/Registry.h"
#include "tests/support/browser/BrowserEngineEnvironment.h"
#include "tests/support/browser/FakePrintSystem.h"
#include "tests/support/network/HttpTestServer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <signal.h>

using platform::AbstractBrowserComponent;
using platform::BrowserComponent;
using namespace std::chrono_literals;
using quarntest::fixture;
using quarntest::waitUntil;

namespace {

// The longest wait for an event. The slowest page below takes about five seconds to arrive, so the
// limit has to stay well above that.
constexpr std::chrono::seconds LoadTimeout{20};

// Every event of a component as one line of text, in the order raised.
class EventLog : public QObject {
public:
    // The log is the context object of the connections, so they end with it and it can be
    // destroyed before the component. The handlers that set cancel answer through a reference,
    // which works because they run directly while the signal is being raised.
    explicit EventLog(AbstractBrowserComponent& browser)
    {
        connect(&browser, &AbstractBrowserComponent::BeforeNavigate2, this,
                [this](QString& url, QString& frame, bool& cancel) {
                    add(QStringLiteral("BeforeNavigate2 ") + url);
                    // An empty refuse lets everything pass; calling it unchecked would throw. The
                    // line is already logged by now, so a refused navigation appears in the log
                    // too. cancel is never set back to false, which keeps a refusal made by
                    // another handler.
                    if (refuse && refuse(url)) {
                        cancel = true;
                    }
                });
        connect(&browser, &AbstractBrowserComponent::NavigateComplete2, this,
                [this](const QString& url) { add(QStringLiteral("NavigateComplete2 ") + url); });
        connect(&browser, &AbstractBrowserComponent::DocumentComplete, this,
                [this](const QString& url) { add(QStringLiteral("DocumentComplete ") + url); });
        connect(&browser, &AbstractBrowserComponent::DownloadBegin, this,
                [this] { add(QStringLiteral("DownloadBegin")); });
        connect(&browser, &AbstractBrowserComponent::DownloadComplete, this,
                [this] { add(QStringLiteral("DownloadComplete")); });
        connect(&browser, &AbstractBrowserComponent::ProgressChange, this,
                [this](qint32 progress, qint32 maximum) {
                    add(QStringLiteral("ProgressChange %1 %2").arg(progress).arg(maximum));
                });
        connect(&browser, &AbstractBrowserComponent::StatusTextChange, this,
                [this](const QString& text) { add(QStringLiteral("StatusTextChange ") + text); });
        connect(&browser, &AbstractBrowserComponent::TitleChange, this,
                [this](const QString& text) { add(QStringLiteral("TitleChange ") + text); });
        connect(&browser, &AbstractBrowserComponent::CommandStateChange, this,
                [this](qint32 command, bool enable) {
                    // The flag appears as 1 or 0: "CommandStateChange 2 1" says that command 2
                    // became available.
                    add(QStringLiteral("CommandStateChange %1 %2").arg(command).arg(enable));
                });
        connect(&browser, &AbstractBrowserComponent::NewWindow2, this,
                [this](QString& url, bool& cancel) {
                    add(QStringLiteral("NewWindow2 ") + url);
                    cancel = true; // never start the desktop's browser from a test
                });
        connect(&browser, &AbstractBrowserComponent::PrintFinished, this,
                [this](bool ok, const QString& error) {
                    // Without an error the line still ends in a blank, "PrintFinished 1 ", and
                    // tests that compare the whole line rely on it.
                    add(QStringLiteral("PrintFinished %1 ").arg(ok) + error);
                });
    }

    // Lines are only ever appended, so a size noted earlier remains a valid starting point for
    // later searches.
    QStringList events;
    std::function<bool(const QString&)> refuse;

    // Finds the first line at or after `from` that begins with the prefix, or gives -1. The match
    // is on the beginning alone, so "BeforeNavigate2" stands for any address, and an address also
    // matches a longer one that starts with it.
    qsizetype indexOf(const QString& prefix, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < events.size(); ++i) {
            if (events.at(i).startsWith(prefix)) {
                return i;
            }
        }
        return -1;
    }
    bool waitFor(const QString& prefix, qsizetype from = 0)
    {
        // Lines logged before the wait began count as well, as long as they lie at or after
        // `from`. An event raised within the call under test is therefore not missed.
        return waitUntil([&] { return indexOf(prefix, from) >= 0; }, LoadTimeout);
    }
    // The prefixes appear in this order from `from` on (others may lie between).
    bool inOrder(const QStringList& prefixes, qsizetype from = 0) const
    {
        qsizetype at = from;
        for (const QString& prefix : prefixes) {
            at = indexOf(prefix, at);
            if (at < 0) {
                return false;
            }
            // Stepping past the match keeps one line from serving two prefixes. Taking the
            // earliest match each time leaves the most room for the remaining ones, so no valid
            // order is overlooked.
            ++at;
        }
        return true;
    }
    QString text() const { return events.join(QLatin1Char('\n')); }

private:
    void add(const QString& line) { events.append(line); }
};

// An empty text is stored as an empty value, which is not the same as having no value: the print
// tests below treat the two differently.
void setBrowserSetting(const QString& key, const QString& value, const QString& text)
{
    platform::registryWriteString(platform::RegistryHive::CurrentUser,
                                  QStringLiteral("SOFTWARE\\Microsoft\\Internet Explorer\\") + key,
                                  value, text);
}

QString fileUrl(const QString& name)
{
    // The encoded form is what the tests compare with the addresses in events. A blank in the
    // path, for instance, must read %20 on both sides.
    return QUrl::fromLocalFile(fixture(QStringLiteral("browser/") + name))
        .toString(QUrl::FullyEncoded);
}

// Two megabytes of random bytes, which the engine takes for text and lays out
// for seconds on end.
QByteArray randomPage()
{
    return quarntest::HttpTestServer::randomBytes(2000000, 52);
}

// A page whose script never returns: its renderer answers nothing any more.
const QByteArray HungPage = "<html><head><title>Hung</title></head><body><p>Hung page.</p>"
                            "<script>for (;;) {}</script></body></html>";

// Tells the width of the window in the page's own pixels, which zoom changes.
const QByteArray WidthPage = "<html><head><title>Width</title></head><body><p id=\"w\"></p>"
                             "<script>document.getElementById('w').textContent = 'Width ' + "
                             "window.innerWidth;</script></body></html>";

// The engine's renderer processes that this program started, found as the
// system lists them: the children of its zygote (the other zygote starts the
// engine's helpers).
QList<qint64> rendererProcesses()
{
    const auto parentOf = [](qint64 pid) {
        // The program name stands in parentheses and may itself contain blanks or parentheses, so
        // the fields are counted from the last closing one. For "41 (a b) S 7 ..." the rest is "S
        // 7 ...", field 1 is the parent, 7. An empty text leaves a single field and gives 0.
        const QByteArray stat = quarntest::readAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 1 ? fields.at(1).toLongLong() : qint64(0);
    };
    const auto commandLine = [](qint64 pid) {
        return quarntest::readAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
    };
    const qint64 self = QCoreApplication::applicationPid();
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // /proc also holds directories that are not processes; their names are not numbers.
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber) {
            continue;
        }
        const qint64 zygote = parentOf(pid);
        const QByteArray zygoteLine = commandLine(zygote);
        // The process's grandparent must be this program. Another program built on the same engine
        // has zygotes and renderers too, and the tests kill whatever is returned here.
        if (parentOf(zygote) == self && zygoteLine.contains("--type=zygote") &&
            !zygoteLine.contains("--no-zygote-sandbox")) {
            found.append(pid);
        }
    }
    return found;
}

// The pointer exists so that the registration runs while globals are initialised, before the tests
// start. googletest takes ownership of the environment and deletes it.
const ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new quarntest::BrowserEngineEnvironment);

class BrowserComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server offers the same fixture pages under its root, so page.html can be loaded both
        // as a file and as /page.html.
        for (const char* name : {"page.html", "second.html", "two-pages.html"}) {
            m_server.addPage(QLatin1Char('/') + QLatin1String(name),
                             quarntest::readAll(fixture(QStringLiteral("browser/") +
                                                        QLatin1String(name))));
        }
        m_browser = std::make_unique<BrowserComponent>();
        // The size is part of later expectations: the page width is read as "Width 800" and the
        // picture must measure 800 by 600.
        m_browser->resize(800, 600);
        m_browser->show();
        m_log = std::make_unique<EventLog>(*m_browser);
    }

    void TearDown() override
    {
        // The print file is set by a free function rather than on the component, so it would
        // otherwise carry over into the next test.
        platform::setPrintToFile(QString());
        // The log goes first so that nothing the component raises while it is being destroyed
        // reaches it. Tests that have already reset both are no problem, as resetting an empty
        // pointer does nothing.
        m_log.reset();
        m_browser.reset();
    }

    // Navigates and waits for the end of the load ("Done").
    bool load(const QString& url)
    {
        // The position is noted before Navigate, so events raised during that call are part of the
        // search and the "Done" of an earlier load is not. The result is false when the time runs
        // out.
        const qsizetype from = m_log->events.size();
        m_browser->Navigate(url);
        return m_log->waitFor(QStringLiteral("StatusTextChange Done"), from);
    }

    // Until the page's script has taken the renderer (a Stop before that
    // ends the page before the script runs).
    bool rendererStopsAnswering()
    {
        return waitUntil([&] {
            QString text;
            // A failed read of the body text is the sign that the script holds the renderer. The
            // read is repeated because the script may not have started yet.
            return !m_browser->DocumentBodyText(text, 300);
        });
    }

    // Declared first and so destroyed last: the server outlives the component that loads from it,
    // even without TearDown.
    quarntest::HttpTestServer m_server;
    std::unique_ptr<BrowserComponent> m_browser;
    std::unique_ptr<EventLog> m_log;
};

} // namespace

TEST_F(BrowserComponentTest, LoadRaisesTheEventsInOrder)
{
    struct Case {
        const char* name;
        QString url;
    };
    const Case cases[] = {
        {"file", fileUrl(QStringLiteral("page.html"))},
        {"http", m_server.url(QStringLiteral("/page.html"))},
    };
    // Checked before the loop, because the second case starts from the complete state left by the
    // first.
    EXPECT_EQ(m_browser->ReadyState(), AbstractBrowserComponent::READYSTATE_UNINITIALIZED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype from = m_log->events.size();
        m_browser->Navigate(c.url);
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Done"), from))
            << m_log->text().toStdString();
        // Other events may lie between these, such as further ProgressChange lines. The address is
        // part of the navigation lines, so an event for the page's frame cannot stand in for one
        // of the page itself.
        EXPECT_TRUE(m_log->inOrder(
            {QStringLiteral("BeforeNavigate2 ") + c.url, QStringLiteral("DownloadBegin"),
             QStringLiteral("StatusTextChange Opening page ") + c.url + QStringLiteral("..."),
             QStringLiteral("NavigateComplete2 ") + c.url,
             QStringLiteral("TitleChange Fixture Page"), QStringLiteral("ProgressChange"),
             QStringLiteral("DownloadComplete"), QStringLiteral("DocumentComplete ") + c.url,
             QStringLiteral("StatusTextChange Done")},
            from))
            << m_log->text().toStdString();
        // Nothing follows "Done" in an ordinary load. The load helper depends on this: once it has
        // seen that line, the component's state is final.
        EXPECT_TRUE(m_log->events.last().startsWith(QStringLiteral("StatusTextChange Done")));
        EXPECT_EQ(m_log->events.mid(from).filter(QStringLiteral("DocumentComplete")).size(), 1)
            << "the frame of the page raises none";
        EXPECT_EQ(m_browser->LocationURL(), c.url);
        EXPECT_EQ(m_browser->LocationName(), QStringLiteral("Fixture Page"));
        EXPECT_EQ(m_browser->ReadyState(), AbstractBrowserComponent::READYSTATE_COMPLETE);
        EXPECT_FALSE(m_browser->Busy());
    }
}

TEST_F(BrowserComponentTest, HostCancelsNavigations)
{
    ASSERT_TRUE(load(fileUrl(QStringLiteral("page.html"))));
    // Set after the first load, so that the starting page is not subject to it. The page fixtures
    // pass, apart from second.html.
    m_log->refuse = [](const QString& url) {
        return url.contains(QStringLiteral("second")) || url.startsWith(QStringLiteral("about:")) ||
               url.startsWith(QStringLiteral("browser:"), Qt::CaseInsensitive);
    };
    struct Case {
        const char* name;
        QString navigate;  // what the host navigates to
        QString refused;   // the address the host is asked about
    };
    // In the last two cases the host's own navigation passes and a link opened by the page is
    // refused. The link in capitals is expected with its scheme in small letters, and the search
    // for it does respect case.
    const Case cases[] = {
        {"page", fileUrl(QStringLiteral("second.html")), fileUrl(QStringLiteral("second.html"))},
        {"about address, which the engine never asks about", QStringLiteral("about:blank"),
         QStringLiteral("about:blank")},
        {"browser: link in a page", fileUrl(QStringLiteral("page.html")) +
                                        QStringLiteral("#click-browser"),
         QStringLiteral("browser:http://example.invalid/from-help")},
        {"browser: link in capitals", fileUrl(QStringLiteral("page.html")) +
                                          QStringLiteral("#click-browser-upper"),
         QStringLiteral("browser:http://example.invalid/upper")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype from = m_log->events.size();
        m_browser->Navigate(c.navigate);
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("BeforeNavigate2 ") + c.refused, from))
            << m_log->text().toStdString();
        // Whatever the refused navigation would have raised comes before the
        // next load's own events.
        const qsizetype after = m_log->events.size();
        ASSERT_TRUE(load(fileUrl(QStringLiteral("two-pages.html")))) << m_log->text().toStdString();
        // The absence of an event cannot be waited for, so the next load serves as the end mark.
        // The slice runs from the start of the case up to that load's BeforeNavigate2, and an
        // event of the refused address would have to lie in it.
        const QStringList between = m_log->events.mid(
            from, m_log->indexOf(QStringLiteral("BeforeNavigate2"), after) - from);
        // Filtered by the refused address, because in the link cases the page holding the link may
        // complete its own navigation in the same stretch.
        EXPECT_TRUE(between.filter(QStringLiteral("NavigateComplete2 ") + c.refused).isEmpty())
            << m_log->text().toStdString();
        EXPECT_TRUE(between.filter(QStringLiteral("DocumentComplete ") + c.refused).isEmpty());
    }
}

TEST_F(BrowserComponentTest, HostRedirectsARefusedLinkFromItsHandler)
{
    const QString second = fileUrl(QStringLiteral("second.html"));
    // Qt calls handlers in the order they were connected, so the log has written the "browser:"
    // line before this one runs. That is why the order checked below can be relied on.
    QObject::connect(m_browser.get(), &AbstractBrowserComponent::BeforeNavigate2, m_log.get(),
                     [&](QString& url, QString&, bool& cancel) {
                         if (url.startsWith(QStringLiteral("browser:"))) {
                             cancel = true;
                             // Navigating from inside the handler starts a new navigation while
                             // the old one is still being decided. It raises BeforeNavigate2
                             // again, but with a file address, so the handler does not call itself
                             // without end.
                             m_browser->Navigate(second);
                         }
                     });
    const qsizetype from = m_log->events.size();
    m_browser->Navigate(fileUrl(QStringLiteral("page.html")) + QStringLiteral("#click-browser"));
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("DocumentComplete ") + second, from))
        << m_log->text().toStdString();
    // The redirected address is put to the host like any other, after the refused one and before
    // it completes.
    EXPECT_TRUE(m_log->inOrder({QStringLiteral("BeforeNavigate2 browser:"),
                                QStringLiteral("BeforeNavigate2 ") + second,
                                QStringLiteral("NavigateComplete2 ") + second},
                               from));
    EXPECT_EQ(m_browser->LocationURL(), second);
}

TEST_F(BrowserComponentTest, BackAndForwardStatesFollowTheHistory)
{
    const QString first = fileUrl(QStringLiteral("page.html"));
    const QString second = fileUrl(QStringLiteral("second.html"));
    // With no history both calls report false and start nothing that would need waiting for.
    EXPECT_FALSE(m_browser->GoBack());
    EXPECT_FALSE(m_browser->GoForward());
    ASSERT_TRUE(load(first));
    // One page gives nothing to go back to, so neither state has changed yet.
    EXPECT_EQ(m_log->indexOf(QStringLiteral("CommandStateChange")), -1);
    ASSERT_TRUE(load(second));
    // Command 2 is the way back and command 1 the way forward: the second page enables 2, and
    // going back below enables 1 and disables 2 again.
    EXPECT_GE(m_log->indexOf(QStringLiteral("CommandStateChange 2 1")), 0);

    qsizetype from = m_log->events.size();
    ASSERT_TRUE(m_browser->GoBack());
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Done"), from));
    EXPECT_EQ(m_browser->LocationURL(), first);
    // A step through the history is reported like a new navigation, so a host is asked about it
    // too.
    EXPECT_TRUE(m_log->inOrder({QStringLiteral("BeforeNavigate2 ") + first,
                                QStringLiteral("DocumentComplete ") + first},
                               from));
    EXPECT_GE(m_log->indexOf(QStringLiteral("CommandStateChange 1 1"), from), 0);
    EXPECT_GE(m_log->indexOf(QStringLiteral("CommandStateChange 2 0"), from), 0);
    // The first page is the start of the history, so a further step back is refused.
    EXPECT_FALSE(m_browser->GoBack());

    from = m_log->events.size();
    ASSERT_TRUE(m_browser->GoForward());
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Done"), from));
    EXPECT_EQ(m_browser->LocationURL(), second);
    EXPECT_GE(m_log->indexOf(QStringLiteral("CommandStateChange 1 0"), from), 0);
    EXPECT_FALSE(m_browser->GoForward());
}

TEST_F(BrowserComponentTest, RefreshReportsTheDownloadButNoNavigation)
{
    const QString url = m_server.url(QStringLiteral("/page.html"));
    ASSERT_TRUE(load(url));
    for (qint32 level : {AbstractBrowserComponent::REFRESH_NORMAL,
                         AbstractBrowserComponent::REFRESH_COMPLETELY}) {
        SCOPED_TRACE(level);
        // The growth of this count shows that the page was fetched from the server again and not
        // just redrawn from a cache.
        const int requests = m_server.requestCount(QStringLiteral("/page.html"));
        const qsizetype from = m_log->events.size();
        m_browser->Refresh2(level);
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Done"), from));
        const QStringList events = m_log->events.mid(from);
        EXPECT_TRUE(m_log->inOrder(
            {QStringLiteral("DownloadBegin"), QStringLiteral("DownloadComplete")}, from));
        // These checks come after "Done", when the refresh has nothing more to raise. A host that
        // follows addresses through these events must not take a refresh for a new visit.
        EXPECT_TRUE(events.filter(QStringLiteral("BeforeNavigate2")).isEmpty());
        EXPECT_TRUE(events.filter(QStringLiteral("NavigateComplete2")).isEmpty());
        EXPECT_TRUE(events.filter(QStringLiteral("DocumentComplete")).isEmpty());
        EXPECT_GT(m_server.requestCount(QStringLiteral("/page.html")), requests);
    }
    // The next ordinary navigation is reported whole again.
    const qsizetype from = m_log->events.size();
    // Whatever holds back the navigation events during a refresh has to end with it. Otherwise
    // this load would stay silent as well.
    ASSERT_TRUE(load(fileUrl(QStringLiteral("second.html"))));
    EXPECT_GE(m_log->indexOf(QStringLiteral("DocumentComplete"), from), 0);
}

TEST_F(BrowserComponentTest, NamedTargetsAndNewWindows)
{
    const QString page = fileUrl(QStringLiteral("page.html"));
    const QString second = fileUrl(QStringLiteral("second.html"));
    ASSERT_TRUE(load(page));

    // A frame of the page: no top-level navigation, the frame shows the page.
    qsizetype from = m_log->events.size();
    m_browser->Navigate(second, QStringLiteral("side"));
    // A navigation inside a frame raises no BeforeNavigate2 for the host, so the title change is
    // the sign that the frame has its new page.
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("TitleChange Second in frame"), from))
        << m_log->text().toStdString();
    EXPECT_EQ(m_log->indexOf(QStringLiteral("BeforeNavigate2"), from), -1);
    EXPECT_EQ(m_browser->LocationURL(), page);

    // Names no frame has, however they are spelt, open a new window.
    for (const QString& name : {QStringLiteral("_blank"), QStringLiteral("x'\"); alert(1); //")}) {
        SCOPED_TRACE(name.toStdString());
        from = m_log->events.size();
        m_browser->Navigate(second, name);
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("NewWindow2 ") + second, from))
            << m_log->text().toStdString();
    }
    EXPECT_EQ(m_browser->LocationURL(), page);
}

TEST_F(BrowserComponentTest, BodyTextAndPicture)
{
    ASSERT_TRUE(load(fileUrl(QStringLiteral("page.html"))));
    QString text;
    ASSERT_TRUE(m_browser->DocumentBodyText(text));
    EXPECT_TRUE(text.contains(QStringLiteral("Fixture body text"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Second page")));

    // The page paints a blue band at its top.
    ASSERT_TRUE(waitUntil([&] {
        // The picture is taken again until it fits, since painting can come later than the end of
        // the load. The null check must come first, as an empty image has no pixel to read. The
        // point is halfway across the 800 pixels and 100 down, inside the band.
        const QImage image = m_browser->grab().toImage();
        return !image.isNull() && QColor(image.pixel(400, 100)) == QColor(0x30, 0x60, 0xc0);
    })) << "the picture of the browser area shows the page";
    // The size of a pixmap counts device pixels, so this holds for a screen scale of 1; at 2 it
    // would be 1600 by 1200.
    EXPECT_EQ(m_browser->grab().size(), QSize(800, 600));
}

TEST_F(BrowserComponentTest, PrintsTwoPagesWithHeaderAndFooterToPdf)
{
    quarntest::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("print.pdf"));
    platform::setPrintToFile(pdf);
    // The codes are filled in for every page and their case matters: on the first page "&p of &P"
    // becomes "1 of 2", number and total. &w gives the page's title.
    setBrowserSetting(QStringLiteral("PageSetup"), QStringLiteral("header"),
                      QStringLiteral("&w&bPage &p of &P"));
    // &u gives the address and && a single ampersand. The checks below look for both in the
    // printed text.
    setBrowserSetting(QStringLiteral("PageSetup"), QStringLiteral("footer"),
                      QStringLiteral("&u&b&&&T"));
    const QString url = fileUrl(QStringLiteral("two-pages.html"));
    ASSERT_TRUE(load(url));

    const qsizetype from = m_log->events.size();
    ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT,
                                  AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER));
    // ExecWB returns while the print is still running, which is what lets the next lines test a
    // second call and change the setting in the middle of it.
    EXPECT_TRUE(m_browser->Busy());
    EXPECT_FALSE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT,
                                   AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER))
        << "one print at a time";
    // The values are taken when the print starts: a host may put its own back.
    setBrowserSetting(QStringLiteral("PageSetup"), QStringLiteral("header"), QString());
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished"), from));
    // The whole line is compared, so an error text after the 1 would fail as well.
    EXPECT_EQ(m_log->events.at(m_log->indexOf(QStringLiteral("PrintFinished"), from)),
              QStringLiteral("PrintFinished 1 "));
    EXPECT_FALSE(m_browser->Busy());

    struct Page {
        int number;
        const char* body;
        const char* header;
    };
    const Page pages[] = {
        {1, "First printed page text.", "Page 1 of 2"},
        {2, "Second printed page text.", "Page 2 of 2"},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.number);
        // One page at a time is read, so that a number printed on the wrong sheet is noticed.
        const QString text = quarntest::pdfText(pdf, page.number, page.number);
        EXPECT_TRUE(text.contains(QLatin1String(page.body))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Two Printed Pages"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(page.header))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("file:///"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("&"))) << text.toStdString();
    }
    // Header and footer would put text on any further page, so no text for page 3 means the print
    // has two.
    EXPECT_TRUE(quarntest::pdfText(pdf, 3, 3).isEmpty());

    // Without header and footer only the page itself is printed.
    setBrowserSetting(QStringLiteral("PageSetup"), QStringLiteral("footer"), QString());
    ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT, 0));
    // The position is read after ExecWB has returned. That leaves out the first print's
    // PrintFinished and relies on the new one coming later from the event loop.
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished"), m_log->events.size()));
    // The file is the same as before, so the missing header also shows that the second print
    // replaced the first.
    const QString bare = quarntest::pdfText(pdf);
    EXPECT_TRUE(bare.contains(QStringLiteral("First printed page text."))) << bare.toStdString();
    EXPECT_FALSE(bare.contains(QStringLiteral("Page 1 of 2"))) << bare.toStdString();
    EXPECT_FALSE(bare.contains(QStringLiteral("file:///"))) << bare.toStdString();
    EXPECT_FALSE(m_browser->ExecWB(1, 0)) << "printing is the only command";
}

TEST_F(BrowserComponentTest, BackgroundsPrintOnlyWhenTheSettingSaysYes)
{
    quarntest::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("print.pdf"));
    platform::setPrintToFile(pdf);
    ASSERT_TRUE(load(fileUrl(QStringLiteral("page.html"))));
    struct Case {
        const char* setting;
        bool blue;
    };
    // Going back to "no" after "yes" shows that the setting is read for each print and not
    // remembered. Capitals count as yes, an empty value as no.
    static const Case cases[] = {
        {"no", false}, {"yes", true}, {"YES", true}, {"no", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        setBrowserSetting(QStringLiteral("Main"), QStringLiteral("Print_Background"),
                          QLatin1String(c.setting));
        const qsizetype from = m_log->events.size();
        ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT, 0));
        // Success is required here because the file of the previous case is still there, and a
        // failed print would have that one judged instead.
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished 1"), from));
        // The page's blue band lies in the page's text area, below the top margin.
        QProcess render;
        // At 36 dots per inch one pixel covers two points, 72 / 36, which is how the pixel
        // position below relates to the paper. Only the first page is drawn.
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-f"),
                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                      QStringLiteral("-png"), pdf, dir.file(QStringLiteral("page"))});
        ASSERT_TRUE(render.waitForFinished(30000));
        const QImage image(dir.file(QStringLiteral("page-1.png")));
        ASSERT_FALSE(image.isNull());
        const QColor pixel = image.pixelColor(60, 60); // 120 pt in, 120 pt down
        // The colour is judged with a margin, as it may shift on its way through the print. The
        // band's blue exceeds its red by 192 - 48 = 144, well over 60, while on white paper the
        // difference is 0.
        EXPECT_EQ(pixel.blue() > pixel.red() + 60, c.blue) << pixel.name().toStdString();
    }
}

TEST_F(BrowserComponentTest, HomeAndSearchPagesComeFromTheSettings)
{
    const QString second = fileUrl(QStringLiteral("second.html"));
    const QString page = fileUrl(QStringLiteral("page.html"));
    struct Case {
        const char* name;
        std::function<bool()> go;
        const char* value;
        QString setting;
        QString expected;
    };
    // The last case runs after a start page has been stored and overwrites it with an empty text,
    // for which a blank page is expected instead of a failure.
    const Case cases[] = {
        {"start page", [&] { return m_browser->GoHome(); }, "Start Page", second, second},
        {"search page", [&] { return m_browser->GoSearch(); }, "Search Page", page, page},
        {"no start page", [&] { return m_browser->GoHome(); }, "Start Page", QString(),
         QStringLiteral("about:blank")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBrowserSetting(QStringLiteral("Main"), QLatin1String(c.value), c.setting);
        const qsizetype from = m_log->events.size();
        ASSERT_TRUE(c.go());
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("DocumentComplete ") + c.expected, from))
            << m_log->text().toStdString();
        // Home and search pages go past the host's handler too, even about:blank, which the engine
        // itself never asks about.
        EXPECT_GE(m_log->indexOf(QStringLiteral("BeforeNavigate2 ") + c.expected, from), 0);
        EXPECT_EQ(m_browser->LocationURL(), c.expected);
    }
}

TEST_F(BrowserComponentTest, FilesThatThePageAsksForAreSavedWhereTheUserSays)
{
    // The three extra bytes keep the length from being a multiple of the piece size, so a lost
    // remainder at the end would show.
    const QByteArray body = quarntest::HttpTestServer::patternBytes(200 * 1024 + 3);
    m_server.addPage(QStringLiteral("/files/data.bin"), body, "application/octet-stream");
    // Ten full pieces and a last one of three bytes, 30 milliseconds apart, take about 0.3
    // seconds. That leaves time to look at the folder while the file is still arriving.
    m_server.addSlow(QStringLiteral("/slow/data.bin"), body, 20 * 1024,
                     std::chrono::milliseconds(30));
    // The page clicks its own link shortly after loading, so this download is asked for by a page
    // and not by Navigate.
    m_server.addPage(QStringLiteral("/links.html"),
                     "<html><head><title>Links</title></head><body>"
                     "<a id=\"file\" href=\"files/data.bin\">data</a><script>"
                     "setTimeout(function () { document.getElementById('file').click(); }, 50);"
                     "</script></body></html>");
    quarntest::TempDir dir;
    const QString existing = dir.file(QStringLiteral("existing.bin"));
    // The user's download folder, as the desktop's folder settings name it.
    const QString downloads = quarntest::testRoot() + QStringLiteral("/Downloads");
    QDir().mkpath(downloads);
    // The file has to be in place before the first download, whose dialog is checked below for
    // opening in this folder.
    quarntest::writeAll(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"),
                        "XDG_DOWNLOAD_DIR=\"" + downloads.toUtf8() + "\"\n");
    struct Case {
        const char* name;
        QString open;                  // the page or address navigated to
        std::optional<QString> saveAs; // the dialog's answer; none cancels it
        QString status;                // "" for none
        QByteArray saved;
    };
    // A file where the folder would be: no folder can be made there.
    const QString noFolder = existing + QStringLiteral("/data.bin");
    // The expected status is a beginning only. For a failure the reason follows after the last
    // dash, and its wording is left open.
    const Case cases[] = {
        {"a link, saved under a new name", m_server.url(QStringLiteral("/links.html")),
         dir.file(QStringLiteral("saved.bin")),
         QStringLiteral("Download Complete - ") + dir.file(QStringLiteral("saved.bin")), body},
        {"the address, replacing a file", m_server.url(QStringLiteral("/slow/data.bin")), existing,
         QStringLiteral("Download Complete - ") + existing, body},
        {"the dialog cancelled", m_server.url(QStringLiteral("/files/data.bin")), std::nullopt,
         QString(), QByteArray()},
        {"a folder that cannot be", m_server.url(QStringLiteral("/files/data.bin")), noFolder,
         QStringLiteral("Download Failed - ") + noFolder + QStringLiteral(" - "), QByteArray()},
    };
    ASSERT_TRUE(load(fileUrl(QStringLiteral("page.html"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because the second one replaces it with the downloaded
        // bytes.
        quarntest::writeAll(existing, "old");
        quarntest::ScriptedDialogs dialogs;
        // Returning no value is how the scripted dialog cancels. The dialogs object lives for one
        // case, so the first request in its list belongs to that case.
        dialogs.onFileDialog = [&](const platform::FileDialogRequest&) { return c.saveAs; };
        const qsizetype from = m_log->events.size();
        m_browser->Navigate(c.open);
        ASSERT_TRUE(waitUntil([&] { return !dialogs.fileDialogs.isEmpty(); }, LoadTimeout))
            << m_log->text().toStdString();
        const platform::FileDialogRequest& asked = dialogs.fileDialogs.first();
        EXPECT_EQ(asked.mode, platform::FileDialogRequest::Save);
        EXPECT_EQ(asked.directory, downloads);
        EXPECT_EQ(asked.fileName, QStringLiteral("data.bin"));
        // The dialog is to ask about replacing a file, and the second case expects the replacement
        // to go through after that single answer.
        EXPECT_TRUE(asked.confirmOverwrite);
        if (c.saveAs == existing) {
            // While the file arrives beside it, the old one stays whole.
            ASSERT_TRUE(waitUntil(
                [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() > 1; },
                LoadTimeout));
            EXPECT_EQ(quarntest::readAll(existing), QByteArray("old"));
        }

        if (c.status.isEmpty()) {
            ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Done"), from));
            // A cancelled download gives no event to wait for. The condition never holds, so this
            // simply keeps events running for 300 milliseconds, in which a wrongly raised status
            // would appear.
            waitUntil([] { return false; }, std::chrono::milliseconds(300));
            EXPECT_EQ(m_log->indexOf(QStringLiteral("StatusTextChange Download"), from), -1);
        } else {
            ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Download"), from))
                << m_log->text().toStdString();
            const QString status =
                m_log->events.at(m_log->indexOf(QStringLiteral("StatusTextChange Download"), from));
            EXPECT_TRUE(status.startsWith(QStringLiteral("StatusTextChange ") + c.status))
                << status.toStdString();
        }
        // The failed case has a target but no expected bytes, so there is nothing to read back.
        if (c.saveAs && !c.saved.isEmpty()) {
            EXPECT_EQ(quarntest::readAll(*c.saveAs), c.saved);
        }
        // The failing target runs through this file as if it were a folder, so the check also
        // shows that the attempt left it unharmed.
        EXPECT_EQ(quarntest::readAll(existing), c.saveAs == existing ? body : QByteArray("old"));
        // Nothing half-written stays behind, and the page shown stays.
        QStringList expected{QStringLiteral("existing.bin")};
        if (c.saveAs && !c.saved.isEmpty() && *c.saveAs != existing) {
            expected.append(QFileInfo(*c.saveAs).fileName());
        }
        expected.sort();
        // The listing must match exactly, hidden files included, so a leftover temporary file
        // fails the test. Both sides are sorted by name to make the comparison independent of the
        // order on disk.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        EXPECT_EQ(m_log->indexOf(QStringLiteral("NavigateComplete2 ") +
                                     m_server.url(QStringLiteral("/files/data.bin")),
                                 from),
                  -1);
        // Removed so that the next case again starts with existing.bin alone; in the other cases
        // there is nothing to remove.
        QFile::remove(dir.file(QStringLiteral("saved.bin")));
    }
    // The page whose link asked for the file is still shown.
    EXPECT_EQ(m_browser->LocationURL(), m_server.url(QStringLiteral("/links.html")));
}

TEST_F(BrowserComponentTest, AComponentThatGoesEndsItsDownloads)
{
    // A hundred pieces, 20 milliseconds apart, take about two seconds, so the download is still
    // running when the component goes.
    m_server.addSlow(QStringLiteral("/slow/data.bin"),
                     quarntest::HttpTestServer::patternBytes(400 * 1024), 4 * 1024,
                     std::chrono::milliseconds(20));
    quarntest::TempDir dir;
    quarntest::ScriptedDialogs dialogs;
    dialogs.onFileDialog = [&](const platform::FileDialogRequest&) -> std::optional<QString> {
        return dir.file(QStringLiteral("data.bin"));
    };
    const auto files = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
    m_browser->Navigate(m_server.url(QStringLiteral("/slow/data.bin")));
    // Destroying the component before a file exists would prove nothing, so the test waits until
    // the download has begun to write.
    ASSERT_TRUE(waitUntil([&] { return !files().isEmpty(); }, LoadTimeout));
    m_log.reset();
    m_browser.reset();
    // The folder is given time to empty, as the partial file may disappear only after the
    // destructor has returned.
    EXPECT_TRUE(waitUntil([&] { return files().isEmpty(); })) << files().join(' ').toStdString();
}

TEST_F(BrowserComponentTest, ARendererThatNoLongerAnswersGivesWayToTheNextAddress)
{
    m_server.addPage(QStringLiteral("/random.html"), randomPage(), "text/html");
    m_server.addPage(QStringLiteral("/hung.html"), HungPage);
    m_server.addPage(QStringLiteral("/width.html"), WidthPage);
    const QString width = m_server.url(QStringLiteral("/width.html"));
    const auto bodyText = [&] {
        QString text;
        // The text "no answer" stands for a renderer that did not reply. It differs from any
        // width, so a comparison with an expected width fails on it.
        return m_browser->DocumentBodyText(text) ? text.trimmed() : QStringLiteral("no answer");
    };
    // The user zooms in with the wheel; the page's own pixels grow.
    ASSERT_TRUE(load(width));
    ASSERT_EQ(bodyText(), QStringLiteral("Width 800"));
    QWidget* view = m_browser.get();
    // The component hands its focus on to an inner widget of the engine. The wheel event is sent
    // straight to that one, since input reaches the page there.
    while (view->focusProxy()) {
        view = view->focusProxy();
    }
    const QPointF at(200, 200);
    // A delta of 120 is one notch of a usual wheel, and the Control key turns scrolling into
    // zooming.
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
    ASSERT_TRUE(waitUntil([&] {
        // The page works out its width once, while loading, and the zoom may take effect later. It
        // is therefore loaded again on each try. At a zoom of 1.25, for example, it would report
        // 800 / 1.25 = 640.
        load(width);
        return bodyText() != QStringLiteral("Width 800");
    }));
    const QString zoomed = bodyText();

    struct Case {
        const char* name;
        QString page;
        bool hangs; // for good; the random page only for a while
    };
    const Case cases[] = {
        {"random bytes taken for text", m_server.url(QStringLiteral("/random.html")), false},
        {"a script that never returns", m_server.url(QStringLiteral("/hung.html")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qsizetype from = m_log->events.size();
        m_browser->Navigate(c.page);
        // Waiting for "Done" would defeat the purpose, as the renderer has to be still at work on
        // the page when the next address is asked for.
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("NavigateComplete2 ") + c.page, from));
        if (c.hangs) {
            // Asking only makes sense for the endless script. The random page keeps its renderer
            // busy for a while and then answers again.
            ASSERT_TRUE(rendererStopsAnswering());
        }
        // While the renderer is busy with it, the user asks for another address.
        from = m_log->events.size();
        QElapsedTimer clock;
        clock.start();
        m_browser->Navigate(width);
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("DocumentComplete ") + width, from))
            << m_log->text().toStdString();
        // The wait above would accept up to 20 seconds. This tighter limit is the actual demand on
        // how quickly the busy page gives way.
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(m_browser->LocationURL(), width);
        EXPECT_FALSE(m_browser->Busy());
        EXPECT_EQ(m_browser->ReadyState(), AbstractBrowserComponent::READYSTATE_COMPLETE);
        // If the component goes on with a new page or renderer, the zoom has to come along; at the
        // default zoom the text would again be "Width 800".
        EXPECT_EQ(bodyText(), zoomed) << "the zoom is the user's, not the page's";
        const QStringList events = m_log->events.mid(from);
        // However the component gets rid of the busy renderer, the host is asked once and told
        // once. A second attempt behind the scenes must not show in the events.
        EXPECT_EQ(events.filter(QStringLiteral("BeforeNavigate2")).size(), 1)
            << m_log->text().toStdString();
        EXPECT_EQ(events.filter(QStringLiteral("DocumentComplete")).size(), 1)
            << m_log->text().toStdString();
        EXPECT_TRUE(events.last().startsWith(QStringLiteral("StatusTextChange Done")));
        if (c.hangs) {
            EXPECT_GE(m_log->indexOf(
                          QStringLiteral("StatusTextChange The page could not be shown."), from),
                      0);
        }
        // The host's handler still decides about the next navigation (on the
        // same server: the zoom is the site's).
        const QString second = m_server.url(QStringLiteral("/second.html"));
        // The next address is refused, and the load after it marks the point by which a completed
        // navigation to it would have been logged.
        m_log->refuse = [](const QString& url) { return url.contains(QStringLiteral("second")); };
        from = m_log->events.size();
        m_browser->Navigate(second);
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("BeforeNavigate2 ") + second, from));
        ASSERT_TRUE(load(m_server.url(QStringLiteral("/page.html"))));
        EXPECT_EQ(m_log->indexOf(QStringLiteral("NavigateComplete2 ") + second, from), -1);
        // The next case starts with nothing refused.
        m_log->refuse = nullptr;
    }
}

TEST_F(BrowserComponentTest, ASlowServerIsNoRendererThatNoLongerAnswers)
{
    QByteArray body = "<html><head><title>Slow</title></head><body><p>Slow page.</p>";
    // The body comes to 4075 bytes, which at 200 bytes a piece makes 21 pieces, a quarter of a
    // second apart.
    body += QByteArray(4000, 'x') + "</body></html>";
    // About five seconds, more than the renderer is given to answer.
    m_server.addSlow(QStringLiteral("/slow.html"), body, 200, std::chrono::milliseconds(250),
                     "text/html");
    const QString slow = m_server.url(QStringLiteral("/slow.html"));
    struct Case {
        const char* name;
        bool fresh; // the component's first page
    };
    // The first page of a component is a case of its own, because no earlier page has shown by
    // then that its renderer answers.
    const Case cases[] = {{"after a page", false}, {"as the first page", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fresh) {
            // The log goes before the component it listens to is replaced, and a new one is
            // attached to the new component.
            m_log.reset();
            m_browser = std::make_unique<BrowserComponent>();
            m_browser->resize(800, 600);
            m_browser->show();
            m_log = std::make_unique<EventLog>(*m_browser);
        } else {
            ASSERT_TRUE(load(m_server.url(QStringLiteral("/page.html"))));
        }
        const int requests = m_server.requestCount(QStringLiteral("/slow.html"));
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(load(slow)) << m_log->text().toStdString();
        // Shows that the load really was slow; without this the test could pass on a page that
        // arrived at once. The limit lies a little under the expected five seconds.
        EXPECT_GE(clock.elapsed(), 4000);
        // Giving up on the renderer and starting over would ask the server a second time.
        EXPECT_EQ(m_server.requestCount(QStringLiteral("/slow.html")), requests + 1)
            << "fetched once, by one page";
        EXPECT_EQ(m_log->indexOf(QStringLiteral("StatusTextChange The page could not be shown.")),
                  -1)
            << m_log->text().toStdString();
        EXPECT_EQ(m_browser->LocationURL(), slow);
    }
}

TEST_F(BrowserComponentTest, StopEndsALoadWhoseRendererNoLongerAnswers)
{
    m_server.addPage(QStringLiteral("/hung.html"), HungPage);
    const QString hung = m_server.url(QStringLiteral("/hung.html"));
    qsizetype from = m_log->events.size();
    m_browser->Navigate(hung);
    // The page has to be accepted before the script can take hold. The helper below then waits
    // until it has.
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("NavigateComplete2 ") + hung, from));
    ASSERT_TRUE(rendererStopsAnswering());
    from = m_log->events.size();
    // No reply can come from the hung renderer, so the load has to be ended without its help and
    // the full set of closing events raised all the same.
    m_browser->Stop();
    ASSERT_TRUE(
        m_log->waitFor(QStringLiteral("StatusTextChange The page could not be shown."), from))
        << m_log->text().toStdString();
    // In this case "Done" is not the last line: the message follows it, which is why the wait
    // above is for the message. A host sees a regular end of the load first and the failure
    // afterwards.
    EXPECT_TRUE(m_log->inOrder(
        {QStringLiteral("ProgressChange -1"), QStringLiteral("DownloadComplete"),
         QStringLiteral("DocumentComplete ") + hung, QStringLiteral("StatusTextChange Done"),
         QStringLiteral("StatusTextChange The page could not be shown.")},
        from))
        << m_log->text().toStdString();
    EXPECT_FALSE(m_browser->Busy());
    EXPECT_EQ(m_browser->LocationURL(), hung) << "the address that could not be shown";

    // Back at work: the next address loads as any other.
    from = m_log->events.size();
    // A load that reaches "Done" after the hang shows that the component has a working renderer
    // again, and the body text read below confirms that it answers.
    ASSERT_TRUE(load(fileUrl(QStringLiteral("second.html"))));
    EXPECT_GE(
        m_log->indexOf(QStringLiteral("DocumentComplete ") + fileUrl(QStringLiteral("second.html")),
                       from),
        0);
    QString text;
    ASSERT_TRUE(m_browser->DocumentBodyText(text));
    EXPECT_TRUE(text.contains(QStringLiteral("The second page."))) << text.toStdString();
}

TEST_F(BrowserComponentTest, ARendererThatEndsLeavesAFreshPageThatRefreshShowsAgain)
{
    const QString url = m_server.url(QStringLiteral("/page.html"));
    ASSERT_TRUE(load(url));
    // More than one renderer may be running, and the list does not tell which of them shows the
    // page, so every one found is killed below.
    const QList<qint64> renderers = rendererProcesses();
    ASSERT_FALSE(renderers.isEmpty());
    qsizetype from = m_log->events.size();
    for (const qint64 pid : renderers) {
        ::kill(pid_t(pid), SIGKILL);
    }
    // Nobody asked for anything after the kill: the component has to notice the loss and report it
    // by itself.
    ASSERT_TRUE(
        m_log->waitFor(QStringLiteral("StatusTextChange The page could not be shown."), from))
        << m_log->text().toStdString();
    EXPECT_FALSE(m_browser->Busy());
    EXPECT_EQ(m_browser->LocationURL(), url);

    from = m_log->events.size();
    const int requests = m_server.requestCount(QStringLiteral("/page.html"));
    // The page shown now no longer holds the address's content, so the refresh must load the
    // remembered address. To the host it still counts as a refresh, and the server sees exactly
    // one more request.
    m_browser->Refresh();
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("StatusTextChange Done"), from))
        << m_log->text().toStdString();
    EXPECT_EQ(m_server.requestCount(QStringLiteral("/page.html")), requests + 1);
    EXPECT_TRUE(m_log->events.mid(from).filter(QStringLiteral("BeforeNavigate2")).isEmpty())
        << "a refresh, not a navigation";
    EXPECT_EQ(m_browser->LocationURL(), url);
    QString text;
    ASSERT_TRUE(m_browser->DocumentBodyText(text));
    EXPECT_TRUE(text.contains(QStringLiteral("Fixture body text"))) << text.toStdString();
    ASSERT_TRUE(load(fileUrl(QStringLiteral("second.html"))));
}

TEST_F(BrowserComponentTest, APrintWithThePrintSystemOutlivesTheRenderersEnd)
{
    ASSERT_TRUE(load(fileUrl(QStringLiteral("two-pages.html"))));
    quarntest::PrintSystemDouble system;
    system->setPrinter(QStringLiteral("Office"));
    // Jobs are accepted but do not finish until release is called, which holds the print at the
    // point where the renderer is to be lost.
    system->setJobsHanging(true);
    qsizetype from = m_log->events.size();
    ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT,
                                  AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER));
    // Killing the renderer earlier could hit the layout of the pages, which does need it. One
    // submission means that part is over.
    ASSERT_TRUE(quarntest::waitUntil([&] { return system->submissions() == 1; }));

    // The page is laid out and with the print system: its renderer's end
    // leaves the print alone.
    for (const qint64 pid : rendererProcesses()) {
        ::kill(pid_t(pid), SIGKILL);
    }
    ASSERT_TRUE(
        m_log->waitFor(QStringLiteral("StatusTextChange The page could not be shown."), from))
        << m_log->text().toStdString();
    // The loss of the renderer has been reported by now, so a print that had been given up with it
    // would already be in the log.
    EXPECT_EQ(m_log->indexOf(QStringLiteral("PrintFinished"), from), -1)
        << m_log->text().toStdString();
    // From here on the job can finish, and the print is to end as a success although its page is
    // gone.
    system->release();
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished"), from));
    EXPECT_EQ(m_log->events.at(m_log->indexOf(QStringLiteral("PrintFinished"), from)),
              QStringLiteral("PrintFinished 1 "));
    // One job shows that the print was not handed over a second time after the renderer ended.
    ASSERT_EQ(system->jobs().size(), 1);
    EXPECT_EQ(system->jobs().at(0).job.title, QStringLiteral("Two Printed Pages"));
}

TEST_F(BrowserComponentTest, AHeaderAndFooterNeverStoredPrintTheDefaults)
{
    quarntest::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("print.pdf"));
    platform::setPrintToFile(pdf);
    ASSERT_TRUE(load(fileUrl(QStringLiteral("two-pages.html"))));
    // No value removes the setting, an empty one stores an empty text. The cases below depend on
    // this difference.
    const auto store = [](const QString& name, const std::optional<QString>& value) {
        if (value) {
            setBrowserSetting(QStringLiteral("PageSetup"), name, *value);
        } else {
            platform::removeBrowserSetting(QStringLiteral("PageSetup"), name);
        }
    };
    struct Case {
        const char* name;
        std::optional<QString> header;
        std::optional<QString> footer;
        QStringList printed;
        QStringList absent;
    };
    const QString page = QStringLiteral("Page 1 of 2");
    const QString address = QStringLiteral("file:///");
    const QString title = QStringLiteral("Two Printed Pages");
    // The default header brings title and page number, the default footer the address. The last
    // case separates them: with the footer stored empty the address is missing while the other two
    // remain.
    const Case cases[] = {
        {"never stored", std::nullopt, std::nullopt, {page, address, title}, {}},
        {"stored empty", QString(), QString(), {}, {page, address, title}},
        {"a header of its own, no footer stored",
         QStringLiteral("&w"),
         std::nullopt,
         {title, address},
         {page}},
        {"no header stored, an empty footer", std::nullopt, QString(), {page, title}, {address}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are put into a known state for each case, so nothing is left over from the
        // one before.
        store(QStringLiteral("header"), c.header);
        store(QStringLiteral("footer"), c.footer);
        const qsizetype from = m_log->events.size();
        ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT,
                                      AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER));
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished 1"), from))
            << m_log->text().toStdString();
        // The first page is enough, as "Page 1 of 2" stands there and nowhere else.
        const QString text = quarntest::pdfText(pdf, 1, 1);
        // Without this check an empty printout would satisfy the case that expects all three texts
        // to be absent.
        EXPECT_TRUE(text.contains(QStringLiteral("First printed page text.")))
            << text.toStdString();
        for (const QString& expected : c.printed) {
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.toStdString();
        }
        for (const QString& unexpected : c.absent) {
            EXPECT_FALSE(text.contains(unexpected)) << unexpected.toStdString() << "\n"
                                                    << text.toStdString();
        }
    }
}

TEST_F(BrowserComponentTest, APrintSystemThatDoesNotAnswerEndsThePrintAndNeverHoldsTheWindow)
{
    ASSERT_TRUE(load(fileUrl(QStringLiteral("two-pages.html"))));
    // With nothing stored the defaults apply, and the last part of the test looks for their page
    // number in the printed job.
    platform::removeBrowserSetting(QStringLiteral("PageSetup"), QStringLiteral("header"));
    platform::removeBrowserSetting(QStringLiteral("PageSetup"), QStringLiteral("footer"));
    quarntest::PrintSystemDouble system;
    system->setPrinter(QStringLiteral("Office"));
    system->setHanging(true);
    // Measures how long the event loop goes without running, from before the print starts until
    // after it has failed.
    quarntest::EventLoopHeartbeat heartbeat;
    QElapsedTimer clock;
    clock.start();
    qsizetype from = m_log->events.size();
    ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT,
                                  AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER));
    // Handing over the print must not wait for the print system; this limit is a tenth of the five
    // seconds it is given to answer.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_TRUE(m_browser->Busy());
    // The page answers meanwhile.
    QString text;
    // The page can still be read while the print is waiting, so the two do not block each other.
    EXPECT_TRUE(m_browser->DocumentBodyText(text));
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished"), from));
    // The 0 marks the failure and the rest is the message a host would show, compared word for
    // word.
    EXPECT_EQ(m_log->events.at(m_log->indexOf(QStringLiteral("PrintFinished"), from)),
              QStringLiteral("PrintFinished 0 The print system did not answer within 5 seconds."));
    // The time allowed for an answer plus two seconds for everything around it.
    EXPECT_LT(clock.elapsed(), platform::PrintSystemAnswerMs + 2000);
    // A call that waited for the print system in the window's own thread would leave a gap of
    // about five seconds here.
    EXPECT_LT(heartbeat.longestGap(), 300ms);
    // The failed print has to end the busy state, since a component still busy printing refuses
    // the next one.
    EXPECT_FALSE(m_browser->Busy());

    // The print system answers again: the page goes to its printer, on its
    // paper, under the page's title.
    system->release();
    from = m_log->events.size();
    ASSERT_TRUE(m_browser->ExecWB(AbstractBrowserComponent::OLECMDID_PRINT,
                                  AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER));
    ASSERT_TRUE(m_log->waitFor(QStringLiteral("PrintFinished"), from));
    EXPECT_EQ(m_log->events.at(m_log->indexOf(QStringLiteral("PrintFinished"), from)),
              QStringLiteral("PrintFinished 1 "));
    const QList<quarntest::FakePrintSystem::Job> jobs = system->jobs();
    // Exactly one job: the print that was given up must not arrive late, once the system answers
    // again, next to the new one.
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs.at(0).job.destination, QStringLiteral("Office"));
    EXPECT_EQ(jobs.at(0).job.title, QStringLiteral("Two Printed Pages"));
    EXPECT_EQ(jobs.at(0).job.copies, 1);
    quarntest::TempDir dir;
    const QString printed = dir.file(QStringLiteral("printed.pdf"));
    // The job's bytes are written to a file because the tools that read text and paper size work
    // on files.
    quarntest::writeAll(printed, jobs.at(0).pdf);
    const QString first = quarntest::pdfText(printed, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("First printed page text."))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Page 1 of 2"))) << first.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {printed});
    ASSERT_TRUE(info.waitForFinished(10000));
    // 612 by 792 points are 8.5 by 11 inches at 72 points to the inch.
    EXPECT_TRUE(info.readAllStandardOutput().contains("612 x 792 pts")) << "the printer's paper";
}

// Help pages over the fake browser: requests merged by the help timer, pages
// built from the template and shown through the work files or saved into
// the help folder, and the refresh target of the built pages.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/registry/PropertyBag.h"
#include "platform/runtime/Waits.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using quarntest::FakeBrowserComponent;

namespace {

using Access = Quarn2011WebHelpTestAccess;

// Long enough that the help timer never elapses by itself during a test
// that does not wait for it.
constexpr qint32 kLongDelay = 60000;

class Quarn2011WebHelpHelpPagesTest : public Quarn2011WebHelpPlacedTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpPlacedTest::SetUp();
        control->setDirectoryHelp(dir.path());
        control->setHelpDelay(kLongDelay);
        // A coarse timer moves its deadline by up to 5 %: the remaining time
        // of a precise one tells whether a request restarted the delay.
        timer().setTimerType(Qt::PreciseTimer);
        log.entries.clear();
    }

    QTimer& timer() { return Access::helpTimer(*control); }
    QString path(const QString& name) const { return dir.file(name); }
    // The help timer's page has been shown and reported.
    bool helpPageShown()
    {
        return quarntest::waitUntil(
            [this] { return !log.starting(u"HelpPageComplete"_s).isEmpty(); });
    }
    void setParts(const QString& part1, const QString& part2 = {}, const QString& part3 = {})
    {
        control->setHelpPart1(part1);
        control->setHelpPart2(part2);
        control->setHelpPart3(part3);
    }

    quarntest::TempDir dir;
};

QStringList lines(const QString& text)
{
    return text.split(u"\r\n"_s);
}

qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    for (const QString& line : lines(text)) {
        longest = std::max(longest, line.size());
    }
    return longest;
}

} // namespace

// The name and the folder decide; the remote folder takes "/" whether it
// has one or not, and is not looked for.
TEST_F(Quarn2011WebHelpHelpPagesTest, HelpPageLoadChecksTheNameAndTheFolder)
{
    const QString missing = dir.file(u"missing"_s);
    struct Row {
        const char* name;
        QString page;
        QString directoryHelp;
        bool remote;
        QString remoteFolder;
        bool result;
        QString error;
        QString next;
    };
    const Row rows[] = {
        {"empty name", u""_s, dir.path(), false, {}, false, u"No Help Page defined."_s, {}},
        {"a folder with /",
         u"sub/page.html"_s,
         dir.path(),
         false,
         {},
         false,
         u"Help Page must not be a full path."_s,
         {}},
        {"a folder with \\",
         u"sub\\page.html"_s,
         dir.path(),
         false,
         {},
         false,
         u"Help Page must not be a full path."_s,
         {}},
        {"no help folder",
         u"a.html"_s,
         {},
         false,
         {},
         false,
         u"Property [DirectoryHelp] has not been defined."_s,
         {}},
        {"a missing help folder",
         u"a.html"_s,
         missing,
         false,
         {},
         false,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s,
         {}},
        {"the help folder", u"a.html"_s, dir.path(), false, {}, true, {}, path(u"a.html"_s)},
        {"no remote folder",
         u"a.html"_s,
         dir.path(),
         true,
         {},
         false,
         u"Property [DirectoryHelpRemote] has not been defined."_s,
         {}},
        {"a remote folder with /",
         u"a.html"_s,
         {},
         true,
         u"site/help"_s,
         true,
         {},
         u"site/help/a.html"_s},
        {"a remote folder without /", u"a.html"_s, {}, true, u"help"_s, true, {}, u"help/a.html"_s},
        {"a remote address",
         u"a.html"_s,
         {},
         true,
         u"http://example.com/help/"_s,
         true,
         {},
         u"http://example.com/help/a.html"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        timer().stop();
        control->setDirectoryHelp(row.directoryHelp);
        control->setHelpRemote(row.remote);
        control->setDirectoryHelpRemote(row.remoteFolder);
        const QString before = control->HelpPageNext();
        QString error = u"old"_s;
        EXPECT_EQ(control->HelpPageLoad(row.page, error), row.result);
        EXPECT_EQ(error, row.error);
        // A refusal leaves the request before it as it was.
        EXPECT_EQ(control->HelpPageNext(), row.result ? row.next : before);
        EXPECT_EQ(timer().isActive(), row.result);
    }
    EXPECT_EQ(browser->navigations, QStringList());

    // The file is the host's to test, in the help folder whatever HelpRemote says.
    quarntest::writeAll(path(u"a.html"_s), "<P>a</P>");
    control->setDirectoryHelp(dir.path());
    EXPECT_TRUE(control->HelpPageExists(u"a.html"_s));
    EXPECT_FALSE(control->HelpPageExists(u"b.html"_s));
    control->setHelpRemote(false);
    EXPECT_TRUE(control->HelpPageExists(u"a.html"_s));
}

// Only the last of quickly repeated requests loads, HelpDelay after it; a
// repeat of the waiting request leaves its delay running.
TEST_F(Quarn2011WebHelpHelpPagesTest, RequestsWithinTheDelayAreMerged)
{
    QString error;
    ASSERT_TRUE(control->HelpPageLoad(u"A.html"_s, error));
    EXPECT_EQ(timer().interval(), kLongDelay);
    EXPECT_TRUE(timer().isSingleShot());
    platform::waitMilliseconds(300);
    ASSERT_TRUE(control->HelpPageLoad(u"A.html"_s, error));
    EXPECT_LT(timer().remainingTime(), kLongDelay - 250) << "the delay was restarted";
    ASSERT_TRUE(control->HelpPageLoad(u"B.html"_s, error));
    EXPECT_GT(timer().remainingTime(), kLongDelay - 250) << "the delay was not restarted";
    EXPECT_EQ(control->HelpPageNext(), path(u"B.html"_s));

    control->HelpPageLoadNow();
    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(browser->navigations, QStringList{path(u"B.html"_s)});
    EXPECT_EQ(control->HelpPageNext(), QString());
    ASSERT_TRUE(helpPageShown());
    EXPECT_EQ(log.starting(u"DocumentComplete"_s), QStringList());
    EXPECT_EQ(control->HelpPageCurrent(), path(u"B.html"_s));

    // Nothing waits now: a second call loads nothing.
    control->HelpPageLoadNow();
    EXPECT_EQ(browser->navigations.size(), 1);
}

// The timer itself: the page loads HelpDelay after the request, once.
TEST_F(Quarn2011WebHelpHelpPagesTest, TheHelpTimerLoadsTheLastRequestOnce)
{
    control->setHelpDelay(50);
    QString error;
    ASSERT_TRUE(control->HelpPageLoad(u"A.html"_s, error));
    QElapsedTimer sinceB;
    ASSERT_TRUE(control->HelpPageLoad(u"B.html"_s, error));
    sinceB.start();
    EXPECT_EQ(browser->navigations, QStringList());
    ASSERT_TRUE(quarntest::waitUntil([this] { return !browser->navigations.isEmpty(); }));
    // A coarse timer may be 5 % early.
    EXPECT_GE(sinceB.elapsed(), 47);
    EXPECT_EQ(browser->navigations, QStringList{path(u"B.html"_s)});
    ASSERT_TRUE(helpPageShown());
    platform::waitMilliseconds(100);
    EXPECT_EQ(browser->navigations.size(), 1);
}

// The browser reports a local page as a file URL, its blank escaped; the
// page on show is recognised all the same, and a page that waits meanwhile
// still loads.
TEST_F(Quarn2011WebHelpHelpPagesTest, ARequestForThePageOnShowStartsNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"help pages"_s));
    control->setDirectoryHelp(dir.file(u"help pages"_s));
    const QString url =
        QUrl::fromLocalFile(dir.file(u"help pages/A.html"_s)).toString(QUrl::FullyEncoded);
    ASSERT_TRUE(url.startsWith(u"file:///"_s) && url.contains(u"%20"_s)) << url.toStdString();
    Access::helpPageLoading(*control) = true;
    emit browser->DocumentComplete(url);
    ASSERT_EQ(control->HelpPageCurrent(), url);

    QString error;
    EXPECT_TRUE(control->HelpPageLoad(u"A.html"_s, error));
    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(control->HelpPageNext(), QString());

    ASSERT_TRUE(control->HelpPageLoad(u"B.html"_s, error));
    const int remaining = timer().remainingTime();
    EXPECT_TRUE(control->HelpPageLoad(u"A.html"_s, error));
    EXPECT_EQ(control->HelpPageNext(), dir.file(u"help pages/B.html"_s));
    EXPECT_TRUE(timer().isActive());
    EXPECT_LE(timer().remainingTime(), remaining);
}

// HelpPageBegin's handler decides where the timer navigates.
TEST_F(Quarn2011WebHelpHelpPagesTest, HelpPageBeginMayChangeTheAddress)
{
    QStringList begun;
    QObject::connect(control.get(), &Quarn2011WebHelp::HelpPageBegin, control.get(),
                     [&](QString& URL) {
                         begun << URL + u" next "_s + control->HelpPageNext();
                         URL = u"http://example.com/other.html"_s;
                     });
    QString error;
    ASSERT_TRUE(control->HelpPageLoad(u"A.html"_s, error));
    control->HelpPageLoadNow();
    EXPECT_EQ(begun, QStringList{path(u"A.html"_s) + u" next "_s + path(u"A.html"_s)});
    EXPECT_EQ(browser->navigations, QStringList{u"http://example.com/other.html"_s});
    EXPECT_TRUE(Access::helpPageLoading(*control));
    EXPECT_TRUE(Access::clockRunning(*control));
    ASSERT_TRUE(helpPageShown());
    EXPECT_EQ(control->HelpPageCurrent(), u"http://example.com/other.html"_s);
    EXPECT_FALSE(Access::helpPageLoading(*control));
}

// Parts of blanks and line ends add nothing, yet count as parts; a part
// with a BODY tag makes the page by itself; the page is wrapped from 40
// characters on.
TEST_F(Quarn2011WebHelpHelpPagesTest, PagesAreBuiltFromTheNonEmptyParts)
{
    QStringList progress;
    QObject::connect(control.get(), &Quarn2011WebHelp::PageCreateProgress, control.get(),
                     [&](const QString& message, qint32 records) {
                         progress << message + u" "_s + QString::number(records);
                     });
    QString error;
    setParts(u" \r\n "_s, u"\r\nText\r\n"_s, u"\r\n"_s);
    ASSERT_TRUE(control->HelpPageLoadInternal(error)) << error.toStdString();
    EXPECT_EQ(progress,
              (QStringList{u"InternalBuild - Start 0"_s, u"InternalBuild - CreatePage 0"_s,
                           u"InternalBuild - Finish 0"_s}));
    EXPECT_TRUE(control->HelpPageInternal().contains(u"<BODY>\r\n\r\nText\r\n\r\n</BODY>"_s));

    setParts(u" "_s, u"\r\n"_s, u"  "_s);
    ASSERT_TRUE(control->HelpPageLoadInternal(error));
    EXPECT_TRUE(control->HelpPageInternal().contains(u"<BODY>\r\n\r\n\r\n\r\n</BODY>"_s));

    setParts(u"<html><BODY>"_s, u" x "_s, u"</body></html>"_s);
    ASSERT_TRUE(control->HelpPageLoadInternal(error));
    EXPECT_EQ(control->HelpPageInternal(),
              u"<html><BODY>\r\n\r\nx\r\n\r\n</body></html>\r\n\r\n"_s);

    const QString words = u"alpha beta gamma delta epsilon zeta eta theta iota kappa"_s;
    setParts(u"<body>"_s + words + u"</body>"_s);
    const struct {
        qint32 width;
        bool wrapped;
    } widths[] = {{0, false}, {39, false}, {40, true}};
    for (const auto& row : widths) {
        SCOPED_TRACE(row.width);
        control->setHelpPageWidth(row.width);
        ASSERT_TRUE(control->HelpPageLoadInternal(error));
        const QString page = control->HelpPageInternal();
        EXPECT_EQ(page.contains(u"<body>"_s + words + u"</body>"_s), !row.wrapped);
        if (row.wrapped) {
            EXPECT_LE(longestLine(page), 40);
        }
    }
}

// Work pages go into the work files in turn, carry "NoIndex" whatever the
// host's robots value, and are shown each time, also when the same page is
// on show or waiting.
TEST_F(Quarn2011WebHelpHelpPagesTest, InternalPagesGoIntoTheNextWorkFile)
{
    control->setHelpRobots(u"All"_s);
    QString seen;
    QObject::connect(control.get(), &Quarn2011WebHelp::PageCreateProgress, control.get(),
                     [&](const QString&, qint32) { seen = control->HelpRobots(); });
    setParts(u"<P>Work</P>"_s);
    QString error = u"old"_s;
    ASSERT_TRUE(control->HelpPageLoadInternal(error));
    EXPECT_EQ(error, QString());
    const QString first = path(u"$$QuarnWH0.html"_s);
    EXPECT_EQ(control->HelpPageNext(), first);
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(control->WorkFileNext(), 1);
    EXPECT_TRUE(
        control->HelpPageInternal().contains(u"<META NAME=\"Robots\" CONTENT=\"NoIndex\">"_s));
    EXPECT_FALSE(control->HelpPageInternal().contains(u"\"All\""_s));
    EXPECT_EQ(seen, u"NoIndex"_s);
    EXPECT_EQ(control->HelpRobots(), u"All"_s);
    EXPECT_EQ(quarntest::readAll(first), control->HelpPageInternal().toLatin1());

    control->HelpPageLoadNow();
    ASSERT_TRUE(helpPageShown());
    ASSERT_TRUE(control->HelpPageLoadInternal(error));
    ASSERT_TRUE(control->HelpPageLoadInternal(error));
    EXPECT_EQ(control->HelpPageNext(), path(u"$$QuarnWH2.html"_s));
    EXPECT_EQ(control->WorkFileNext(), 3);
}

// A work file that cannot be written may hold a page of an earlier use of
// its slot: nothing is shown, and the call still counts as done.
TEST_F(Quarn2011WebHelpHelpPagesTest, AFailedWorkFileWriteShowsNothing)
{
    setParts(u"<P>Work</P>"_s);
    control->setWorkFileRoot(u"gone/$$QuarnWH"_s);
    QString error;
    EXPECT_TRUE(control->HelpPageLoadInternal(error));
    EXPECT_EQ(error, u"Help Page can't be loaded - Directory ["_s + path(u"gone/"_s) +
                         u"] does not exist."_s);
    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(control->HelpPageNext(), QString());
    EXPECT_EQ(control->WorkFileNext(), 1);
    EXPECT_FALSE(control->HelpPageInternal().isEmpty());
    control->HelpPageLoadNow();
    EXPECT_EQ(browser->navigations, QStringList());
}

// Refusals of the two template members change nothing.
TEST_F(Quarn2011WebHelpHelpPagesTest, TemplatePagesAreRefusedWithoutPartsOrFolder)
{
    const QString missing = dir.file(u"missing"_s);
    struct Row {
        const char* name;
        QString part;
        QString directoryHelp;
        QString file;
        QString loadError;
        QString saveError;
    };
    const Row rows[] = {
        {"no parts",
         {},
         dir.path(),
         u"x.html"_s,
         u"No Help Page defined."_s,
         u"No Help Page defined."_s},
        {"no help folder",
         u"p"_s,
         {},
         u"x.html"_s,
         u"Property [DirectoryHelp] has not been defined."_s,
         u"Property [DirectoryHelp] has not been defined."_s},
        {"a missing help folder", u"p"_s, missing, u"x.html"_s,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s},
        {"no file path", u"p"_s, dir.path(), {}, {}, u"File Path has not been defined."_s},
    };
    setParts(u"<P>Earlier</P>"_s);
    QString error;
    ASSERT_TRUE(control->HelpPageSaveInternal(path(u"earlier.html"_s), error));
    const QString earlier = Access::helpPageSaveResult(*control);
    ASSERT_TRUE(earlier.startsWith(u"True False "_s)) << earlier.toStdString();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParts(row.part);
        control->setDirectoryHelp(row.directoryHelp);
        if (!row.loadError.isEmpty()) {
            EXPECT_FALSE(control->HelpPageLoadInternal(error));
            EXPECT_EQ(error, row.loadError);
            EXPECT_FALSE(timer().isActive());
            EXPECT_EQ(control->WorkFileNext(), 0);
        }
        EXPECT_FALSE(control->HelpPageSaveInternal(row.file, error));
        EXPECT_EQ(error, row.saveError);
        // Refused before building: the size stays that of the earlier page.
        EXPECT_EQ(Access::helpPageSaveResult(*control),
                  u"False True "_s + earlier.section(u' ', 2));
    }
    EXPECT_FALSE(QFileInfo::exists(path(u"x.html"_s)));
}

// A save writes only a changed page, so an unchanged one keeps its file and
// date; a failed write still counts as done, with ErrorFound.
TEST_F(Quarn2011WebHelpHelpPagesTest, SavingWritesOnlyAChangedPage)
{
    setParts(u"<P>Saved</P>"_s);
    QString error;
    ASSERT_TRUE(control->HelpPageSaveInternal(u"saved.html"_s, error));
    EXPECT_EQ(error, QString());
    const QString file = path(u"saved.html"_s);
    const QByteArray page = quarntest::readAll(file);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains("<P>Saved</P>"));
    EXPECT_EQ(Access::helpPageSaveResult(*control),
              u"True False "_s + QString::number(page.size()));

    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        QFile stamp(file);
        ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stamp.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(control->HelpPageSaveInternal(file, error));
    EXPECT_EQ(Access::helpPageSaveResult(*control),
              u"False False "_s + QString::number(page.size()));
    EXPECT_EQ(QFileInfo(file).lastModified(), longAgo);

    setParts(u"<P>Changed</P>"_s);
    ASSERT_TRUE(control->HelpPageSaveInternal(file, error));
    EXPECT_TRUE(Access::helpPageSaveResult(*control).startsWith(u"True False "_s));
    EXPECT_TRUE(quarntest::readAll(file).contains("<P>Changed</P>"));
    const QString changedSize = QString::number(quarntest::readAll(file).size());

    const struct {
        const char* name;
        QString file;
        QString error;
    } failures[] = {
        {"a missing folder", path(u"gone/x.html"_s),
         u"Directory ["_s + path(u"gone/"_s) + u"] does not exist."_s},
        {"a relative path", u"sub/x.html"_s, u"Path [sub/x.html] is not a full one."_s},
    };
    for (const auto& row : failures) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(control->HelpPageSaveInternal(row.file, error));
        EXPECT_EQ(error, u"Help Page can't be saved - "_s + row.error);
        // Built before the write failed: the size is the page's.
        EXPECT_EQ(Access::helpPageSaveResult(*control), u"False True "_s + changedSize);
    }
}

// Every way HelpRefreshURL is given a value gives the refresh target the
// same; a save of a page that refreshes itself points it at its own name
// for that page only.
TEST_F(Quarn2011WebHelpHelpPagesTest, TheRefreshTargetFollowsHelpRefreshURL)
{
    const auto refreshTo = [this] {
        const QString head = control->CreateHeader();
        const qsizetype at = head.indexOf(u";URL='"_s);
        return at < 0 ? u"(none)"_s : head.mid(at + 6, head.indexOf(u'\'', at + 6) - at - 6);
    };
    QString error;
    setParts(u"<P>Refresh</P>"_s);

    struct Row {
        const char* name;
        std::function<void()> give;
        QString target;
    };
    const Row rows[] = {
        {"Let", [&] { control->setHelpRefreshURL(u"let.html"_s); }, u"let.html"_s},
        {"the page generators' copy",
         [&] { Access::storeHelpRefreshURL(*control, u"copy.html"_s); }, u"copy.html"_s},
        {"HelpPageInitialise",
         [&] {
             control->HelpPageInitialise();
             setParts(u"<P>Refresh</P>"_s);
         },
         u""_s},
        {"the bag read",
         [&] {
             platform::PropertyBag bag;
             control->UserControl_WriteProperties(bag);
             bag.WriteProperty(u"HelpRefreshURL"_s, u"bag.html"_s);
             control->UserControl_ReadProperties(bag);
         },
         u"bag.html"_s},
        {"a save that refreshes to HelpRefreshURL",
         [&] {
             control->setHelpRefreshURL(u"other.html"_s);
             ASSERT_TRUE(control->HelpPageSaveInternal(u"y.html"_s, error));
             EXPECT_TRUE(quarntest::readAll(path(u"y.html"_s)).contains("5;URL='other.html'"));
         },
         u"other.html"_s},
        {"a save that refreshes itself",
         [&] {
             control->setHelpRefreshURL(QString());
             ASSERT_TRUE(control->HelpPageSaveInternal(u"x.html"_s, error));
             EXPECT_TRUE(quarntest::readAll(path(u"x.html"_s)).contains("5;URL='x.html'"));
             EXPECT_EQ(control->HelpRefreshURL(), QString());
         },
         u""_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control->setHelpRefresh(5);
        row.give();
        control->setHelpRefresh(5);
        EXPECT_EQ(refreshTo(), row.target);
    }
}

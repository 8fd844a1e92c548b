/*
 * Runs pulls of a web help control against a loopback HTTP server and checks the file, the error
 * text, the status code and the event log each one leaves. Pull fills its results before it
 * returns, yet timers and signals still run while it waits, so a test can cancel or delete the
 * control mid-pull. In these tests a finished read first lands in a temporary file, which is then
 * moved, converted, kept or deleted depending on the path and type set beforehand. Tests with
 * several pulls share one control and one log, so settings carry over and the log is cleared where
 * old entries would mislead.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/internet/Internet.h"
#include "platform/files/TempFolder.h"
#include "tests/support/network/HttpTestServer.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using quarntest::HttpTestServer;
using quarntest::readAll;
using quarntest::writeAll;

namespace {

const QString kReadError = u"Error Pulling URL \u2013 Aborting Transfer"_s;

// Pulls from a loopback server with a control whose browser is the fake.
class Quarn2011WebHelpPullHttpTest : public Quarn2011WebHelpTest {
protected:
    // The connection state is faked as a LAN before the control is placed, so the results do not
    // depend on the machine's own network.
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        platform::Internet::setConnectedStateProvider([](qint32& flags) {
            flags = platform::Internet::ConnectionFlag::Lan;
            return true;
        });
        control = place(log, &EventLog::listenPull);
    }
    // Undoes SetUp in reverse: the control goes while the provider and the base fixture are still
    // in place, and the provider is cleared so it does not leak into later tests.
    void TearDown() override
    {
        control.reset();
        platform::Internet::setConnectedStateProvider({});
        Quarn2011WebHelpTest::TearDown();
    }

    bool pull(const QString& path, QString& error)
    {
        return control->Pull(error, server.url(path));
    }
    // The temporary file of the last completed read, from its status text.
    QString completedFile() const
    {
        // Takes the last match because the log gathers entries over several pulls. An empty result
        // means no read completed since the log was last cleared.
        const QStringList done = log.starting(u"StatusTextChange AsyncReadComplete="_s);
        return done.isEmpty() ? QString()
                              : done.last().mid(QStringLiteral("StatusTextChange AsyncReadComplete=").size());
    }
    QStringList filesIn(const QString& folder) const
    {
        // Hidden files are listed too, so a leftover with a leading dot would also fail the
        // comparisons.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    HttpTestServer server;
    quarntest::TempDir dir;
    // Declared before the control that reports into it, so it outlives the control even without
    // the reset in TearDown.
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
};

} // namespace

TEST_F(Quarn2011WebHelpPullHttpTest, ABinaryPullReplacesThePathInOneStep)
{
    // 307217 bytes: large enough to arrive in several pieces, and not a multiple of 1024, so a
    // lost tail would show.
    const QByteArray body = HttpTestServer::patternBytes(300 * 1024 + 17);
    server.addPage(u"/large.bin"_s, body, "application/octet-stream");
    const QString target = dir.file(u"large.bin"_s);
    writeAll(target, "old");
    // Owner read and write plus group read is 0640, which the stat check below expects to find on
    // the new file.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    control->setPullPath(target);

    // Starts non-empty so that the next check proves a successful pull clears the text.
    QString error = u"x"_s;
    ASSERT_TRUE(pull(u"/large.bin"_s, error)) << error.toStdString();
    EXPECT_EQ(error, QString());
    EXPECT_EQ(readAll(target), body);
    // -1 is the status of success; the failing pulls in these tests end with codes from 101 to
    // 109.
    EXPECT_EQ(control->PullReturnStatus(), -1);
    EXPECT_EQ(control->PullBytesRead(), body.size());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's mode stays";
    const QString temporary = completedFile();
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"large.bin"_s});
    // Exactly one rename, straight from the temporary file to the target, with no step in which
    // the target is missing or half written.
    EXPECT_EQ(log.starting(u"1004 "_s),
              QStringList{u"1004 Renaming File - "_s + temporary + u" to "_s + target + u" 0"_s});
    // Completion is the very last event, after the time. The text with 0 seconds holds only for a
    // quick pull, which loopback gives.
    EXPECT_EQ(log.entries.mid(log.entries.size() - 2),
              (QStringList{u"2011 Pull Time - 0 Seconds 100"_s, u"2010 Pull Completed 100"_s}));
    EXPECT_EQ(log.starting(u"error"_s), QStringList());
    // The type is compared exactly: "a" is a binary pull too.
    const QByteArray page = "<html>\n<title>T</title>\n</html>\n";
    server.addPage(u"/page.html"_s, page);
    control->setPullType(u"a"_s);
    ASSERT_TRUE(pull(u"/page.html"_s, error));
    // The bare LF line ends are still there, and the title below stays empty although the page has
    // one: both belong to type "A" alone.
    EXPECT_EQ(readAll(target), page);
    EXPECT_EQ(control->PullLastTitle(), QString());
    QString contents;
    EXPECT_FALSE(control->PullLastContents(contents, error));
    EXPECT_EQ(error, u"File ["_s + target + u"] is not Ascii."_s);
    // A file at a path the caller set is not the control's to delete, so the call is refused and
    // the file stays.
    EXPECT_FALSE(control->PullKillLast(error));
    EXPECT_EQ(error, u"File ["_s + target + u"] is not a temporary file."_s);
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(Quarn2011WebHelpPullHttpTest, ATextPullWritesCrLfLinesAndReadsTheTitle)
{
    // The page mixes bare LF with one CR LF and holds an a-umlaut as the two UTF-8 bytes C3 A4.
    // The result must have CR LF everywhere, without doubling the existing CR, and the single byte
    // E4.
    server.addPage(u"/text.html"_s,
                   "<html>\n<head><title>  Text Page  </title></head>\n<body>\nl\xc3\xa4ne\r\n"
                   "</body></html>\n");
    const QString target = dir.file(u"text.html"_s);
    writeAll(target, "old");
    control->setPullPath(target);
    control->setPullType(u"A"_s);
    QString error;
    ASSERT_TRUE(pull(u"/text.html"_s, error)) << error.toStdString();
    const QString expected = u"<html>\r\n<head><title>  Text Page  </title></head>\r\n<body>\r\n"
                             u"l\u00e4ne\r\n</body></html>\r\n"_s;
    // Latin-1 can stand in for Windows-1252 here because both place this letter at E4.
    EXPECT_EQ(QString::fromLatin1(readAll(target)), expected) << "as Windows-1252";
    EXPECT_EQ(control->PullLastTitle(), u"Text Page"_s);
    const QString temporary = completedFile();
    EXPECT_FALSE(QFile::exists(temporary));
    // The skipped first entry is the completed read; the temporary file is then read for
    // conversion and deleted only afterwards.
    EXPECT_EQ(log.starting(u"StatusTextChange "_s).mid(1),
              (QStringList{u"StatusTextChange Reading"_s,
                           u"StatusTextChange Killing="_s + temporary}));
    QString contents;
    ASSERT_TRUE(control->PullLastContents(contents, error));
    EXPECT_EQ(contents, expected);
    EXPECT_EQ(filesIn(dir.path()), QStringList{u"text.html"_s});
}

TEST_F(Quarn2011WebHelpPullHttpTest, ATestPullDeletesWhatItRead)
{
    server.addPage(u"/small.html"_s, "<html>small</html>");
    server.addSlow(u"/large.bin"_s, HttpTestServer::patternBytes(20000), 600, 10ms);
    server.addPage(u"/empty"_s, QByteArray());
    control->setPullType(u"T"_s);
    QString error;
    ASSERT_TRUE(pull(u"/small.html"_s, error)) << error.toStdString();
    const QString temporary = completedFile();
    // The path still names the temporary file after the file itself has gone.
    EXPECT_EQ(control->PullPath(), temporary);
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(log.starting(u"StatusTextChange PullFinish="_s),
              QStringList{u"StatusTextChange PullFinish="_s + temporary + u" - False"_s});

    // The byte limit ends a test pull as a success.
    log.entries.clear();
    control->setPullStopAfterBytes(1024);
    ASSERT_TRUE(pull(u"/large.bin"_s, error)) << error.toStdString();
    // The limit is noticed once data has arrived, so the count may pass 1024; staying below 20000
    // shows the rest was not read.
    EXPECT_GE(control->PullBytesRead(), 1024);
    EXPECT_LT(control->PullBytesRead(), 20000);
    EXPECT_EQ(control->PullReturnStatus(), -1);
    const QStringList interrupted = log.starting(u"StatusTextChange PullInterrupt="_s);
    ASSERT_EQ(interrupted.size(), 1);
    EXPECT_TRUE(interrupted.first().endsWith(u".tmp - False"_s)) << interrupted.first().toStdString();
    EXPECT_FALSE(QFile::exists(control->PullPath()));

    // An empty answer fails even for a test pull, with a code of its own.
    EXPECT_FALSE(pull(u"/empty"_s, error));
    EXPECT_EQ(error, u"No Data Read from URL."_s);
    EXPECT_EQ(control->PullReturnStatus(), 105);
}

TEST_F(Quarn2011WebHelpPullHttpTest, WithoutAPathTheTemporaryFileIsKeptWithItsTitle)
{
    const QByteArray early = "<html><head><title> Early </title></head><body>x</body></html>";
    // The title starts 5012 bytes into the page, too far for the title search, so the expected
    // title is empty.
    const QByteArray late = "<html><body>" + QByteArray(5000, 'x') + "<title>Late</title></body></html>";
    server.addPage(u"/early.html"_s, early);
    server.addPage(u"/late.html"_s, late);
    static const struct {
        const char* path;
        const char* title;
    } cases[] = {{"/early.html", "Early"}, {"/late.html", ""}};
    control->setPullType(u"A"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A pull without a path leaves its temporary file's name in PullPath, so each round clears
        // it first.
        control->setPullPath(QString());
        QString error;
        ASSERT_TRUE(pull(QString::fromLatin1(c.path), error)) << error.toStdString();
        const QString kept = control->PullPath();
        EXPECT_EQ(kept, completedFile());
        EXPECT_EQ(QFileInfo(kept).absolutePath(), platform::privateTempFolder());
        // Comparing with a QByteArray compares the characters, not the pointers. Neither page has
        // a line end, so the raw bytes are what a text pull must keep.
        EXPECT_EQ(readAll(kept), c.path == QByteArray("/early.html") ? early : late);
        EXPECT_EQ(control->PullLastTitle(), QString::fromLatin1(c.title));

        EXPECT_TRUE(control->PullKillLast(error)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(kept));
        // The second call still knows the name but finds no file, which is reported as an error
        // and not passed over.
        EXPECT_FALSE(control->PullKillLast(error));
        EXPECT_EQ(error, u"File ["_s + kept + u"] does not exist."_s);
    }
}

TEST_F(Quarn2011WebHelpPullHttpTest, AStalledServerEndsThePullAfterTheInactivityLimit)
{
    // The server promises 100000 bytes, sends 100 and goes quiet, so only the inactivity limit can
    // end the pull.
    server.addStall(u"/stall"_s, 100000, QByteArray(100, 'x'));
    control->setPullTimeoutInactive(1);
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(pull(u"/stall"_s, error));
    EXPECT_EQ(error, u"Timeout Inactive Exceeded - 1 Seconds"_s);
    EXPECT_EQ(control->PullReturnStatus(), 101);
    EXPECT_FALSE(control->PullBusy());
    // The lower bound proves the full second was waited; the upper one leaves room for a slow
    // machine but not for a much later end.
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_EQ(control->PullBytesRead(), 100);
}

TEST_F(Quarn2011WebHelpPullHttpTest, TheTotalLimitEndsASlowPullWithTheTitleSoFar)
{
    QByteArray body = "<html><title>So Far</title>";
    body += QByteArray(8000, 'x');
    // 8027 bytes in pieces of 200, 100 ms apart, take about 4 seconds, well over the limit of 1.
    // The title is in the first piece.
    server.addSlow(u"/slow.html"_s, body, 200, 100ms);
    control->setPullType(u"A"_s);
    QString error;
    // The last argument is the total limit in seconds. Data keeps flowing, so inactivity plays no
    // part here.
    EXPECT_FALSE(control->Pull(error, server.url(u"/slow.html"_s), 0, 1));
    EXPECT_EQ(error, u"Timeout Exceeded - 1 Seconds"_s);
    EXPECT_EQ(control->PullReturnStatus(), 101);
    EXPECT_EQ(control->PullLastTitle(), u"So Far"_s);
    EXPECT_EQ(control->PullLastTime(), 1);
}

TEST_F(Quarn2011WebHelpPullHttpTest, TheByteLimitFinishesWhatArrivedAndEndsAsCancelled)
{
    const QByteArray body = HttpTestServer::patternBytes(5000);
    server.addSlow(u"/five.bin"_s, body, 500, 10ms);
    const QString target = dir.file(u"part.bin"_s);
    control->setPullPath(target);
    control->setPullStopAfterBytes(1000);
    QString error;
    // The same limit that ends a test pull as a success makes an ordinary pull return false with
    // 101, although the part that arrived is still put in place.
    EXPECT_FALSE(pull(u"/five.bin"_s, error));
    const qint64 read = control->PullBytesRead();
    EXPECT_GE(read, 1000);
    EXPECT_LT(read, 5000);
    // The error text is the byte count itself, for example "1000 Read" if the pull stops right at
    // the limit.
    EXPECT_EQ(error, QString::number(read) + u" Read"_s);
    EXPECT_EQ(control->PullReturnStatus(), 101);
    // The target holds exactly the counted bytes from the start of the body, so nothing read is
    // dropped at the cut.
    EXPECT_EQ(readAll(target), body.left(read));
    const QStringList interrupted = log.starting(u"StatusTextChange PullInterrupt="_s);
    ASSERT_EQ(interrupted.size(), 1);
    EXPECT_TRUE(interrupted.first().endsWith(u".tmp - False"_s));
}

TEST_F(Quarn2011WebHelpPullHttpTest, ErrorsAndRedirects)
{
    server.addStatus(u"/missing"_s, 404, "<html>gone</html>");
    server.addPage(u"/page.html"_s, "<html>page</html>");
    server.addRedirect(u"/moved"_s, server.url(u"/page.html"_s));
    control->setPullPath(dir.file(u"out.html"_s));
    QString error;
    // The body sent with the 404 must not end up in the target file.
    EXPECT_FALSE(pull(u"/missing"_s, error));
    EXPECT_EQ(error, kReadError);
    EXPECT_EQ(control->PullReturnStatus(), 104);
    EXPECT_EQ(log.starting(u"error"_s), QStringList{u"error 0 "_s + kReadError});
    EXPECT_FALSE(QFile::exists(dir.file(u"out.html"_s)));
    EXPECT_FALSE(control->PullRedirected());

    ASSERT_TRUE(pull(u"/moved"_s, error)) << error.toStdString();
    EXPECT_TRUE(control->PullRedirected());
    EXPECT_EQ(readAll(dir.file(u"out.html"_s)), "<html>page</html>");
    EXPECT_EQ(log.starting(u"3 Redirecting - "_s).size(), 1);
}

TEST_F(Quarn2011WebHelpPullHttpTest, PullCancelEndsTheWait)
{
    server.addSlow(u"/slow"_s, QByteArray(10000, 'x'), 100, 50ms);
    control->setPullPath(dir.file(u"slow"_s));
    // Fires inside Pull, which works because Pull keeps handling events while it waits. With the
    // control as context, the timer is dropped if the control goes first.
    QTimer::singleShot(200, control.get(), [this] { control->PullCancel(QString()); });
    QString error;
    EXPECT_FALSE(pull(u"/slow"_s, error));
    EXPECT_EQ(error, u"Cancelled by User"_s);
    EXPECT_EQ(control->PullReturnStatus(), 101);
    EXPECT_FALSE(QFile::exists(dir.file(u"slow"_s)));
    EXPECT_EQ(log.starting(u"1002 "_s), QStringList{u"1002 Cancelled by User 0"_s});
}

TEST_F(Quarn2011WebHelpPullHttpTest, TheOldFileSurvivesAFailedFinish)
{
    // 2000 bytes in 100 lines; with CR LF line ends 2100.
    server.addPage(u"/page.html"_s, (QByteArray(19, 'x') + '\n').repeated(100));
    const QString target = dir.file(u"keep.html"_s);
    {
        SCOPED_TRACE("a file that may not be replaced");
        writeAll(target, "old");
        // A rename needs write access to the folder only, so the pull itself must respect the
        // read-only file and refuse.
        QFile::setPermissions(target, QFile::ReadOwner);
        control->setPullPath(target);
        QString error;
        EXPECT_FALSE(pull(u"/page.html"_s, error));
        const QString expected = u"Can't Delete File ["_s + target + u"] - File ["_s + target +
                                 u"] can't be deleted - Path/File access error"_s;
        EXPECT_EQ(error, expected);
        EXPECT_EQ(control->PullReturnStatus(), 106);
        EXPECT_EQ(readAll(target), "old");
        // The read had completed before the finish failed, so the test clears away any download
        // left behind.
        QFile::remove(completedFile());
        // Write access is needed again for the next block, which rewrites the same file.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        SCOPED_TRACE("a text write that runs out of room");
        control->setPullType(u"A"_s);
        writeAll(target, "old");
        log.entries.clear();
        QString error;
        bool pulled = false;
        {
            // Room for the download, not for its text with CR LF line ends.
            quarntest::FileSizeLimit limit(2050);
            pulled = pull(u"/page.html"_s, error);
        }
        EXPECT_FALSE(pulled);
        EXPECT_TRUE(error.startsWith(u"Can't Write File ["_s + target + u"] - "_s))
            << error.toStdString();
        EXPECT_EQ(control->PullReturnStatus(), 109);
        // The old content survives because the text is not written over it directly; the folder
        // listing below shows that no partial file stays either.
        EXPECT_EQ(readAll(target), "old");
        const QString temporary = completedFile();
        ASSERT_FALSE(temporary.isEmpty());
        EXPECT_TRUE(QFile::exists(temporary)) << "the download is not deleted";
        QFile::remove(temporary);
        EXPECT_EQ(filesIn(dir.path()), QStringList{u"keep.html"_s});
    }
}

TEST_F(Quarn2011WebHelpPullHttpTest, ABinaryPullMovesAcrossFileSystems)
{
    struct stat temporary {};
    struct stat shared {};
    // The test means something only if the two folders are on different devices, since a plain
    // rename cannot cross file systems and the data has to be copied.
    if (::stat(QFile::encodeName(platform::privateTempFolder()).constData(), &temporary) != 0 ||
        ::stat("/dev/shm", &shared) != 0 || temporary.st_dev == shared.st_dev) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    QTemporaryDir other(u"/dev/shm/quarn-pull-XXXXXX"_s);
    ASSERT_TRUE(other.isValid());
    const QByteArray body = HttpTestServer::patternBytes(200 * 1024);
    server.addPage(u"/large.bin"_s, body, "application/octet-stream");
    const QString target = other.filePath(u"large.bin"_s);
    writeAll(target, "old");
    control->setPullPath(target);
    QString error;
    ASSERT_TRUE(pull(u"/large.bin"_s, error)) << error.toStdString();
    EXPECT_EQ(readAll(target), body);
    EXPECT_FALSE(QFile::exists(completedFile()));
    // The copy leaves no helper file beside the target.
    EXPECT_EQ(filesIn(other.path()), QStringList{u"large.bin"_s});
}

TEST_F(Quarn2011WebHelpPullHttpTest, FileExistsInternetTestsAnAddress)
{
    server.addPage(u"/page.html"_s, "<html>page</html>");
    server.addStatus(u"/missing"_s, 404, "<html>gone</html>");
    server.addRedirect(u"/moved"_s, server.url(u"/page.html"_s));
    control->setPullType(u"A"_s);
    // Type, options and path are set beforehand so the checks after each call can show that the
    // test of an address leaves the caller's type and options as they were.
    control->setPullOptions(4);
    control->setPullPath(dir.file(u"kept"_s));
    static const struct {
        const char* name;
        QString address;
        bool exists;
    } cases[] = {
        {"an answer", u"/page.html"_s, true},
        {"not found", u"/missing"_s, false},
        {"redirected", u"/moved"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control->FileExistsInternet(server.url(c.address), 5), c.exists);
        EXPECT_EQ(control->PullType(), u"A"_s);
        EXPECT_EQ(control->PullOptions(), 4);
        EXPECT_FALSE(QFile::exists(control->PullPath())) << "the data is deleted";
    }
    // The request asks for a fresh answer, so a cached copy cannot pass for an existing page.
    EXPECT_EQ(server.lastRequestHeaders(u"/page.html"_s).value("cache-control"), "no-cache");
    EXPECT_FALSE(QFile::exists(dir.file(u"kept"_s)));

    EXPECT_FALSE(control->FileExistsInternet(QString()));
    // Only internet addresses count: a file address gives false whether or not the file is there.
    EXPECT_FALSE(control->FileExistsInternet(u"file:///etc/hostname"_s));
    platform::Internet::setConnectedStateProvider([](qint32& flags) {
        flags = 0;
        return false;
    });
    // The count taken before the call shows that, without a connection, the answer is false and no
    // request is sent.
    const int asked = server.requestCount(u"/page.html"_s);
    EXPECT_FALSE(control->FileExistsInternet(server.url(u"/page.html"_s)));
    EXPECT_EQ(server.requestCount(u"/page.html"_s), asked);
}

TEST_F(Quarn2011WebHelpPullHttpTest, AControlDeletedDuringItsPullEndsIt)
{
    server.addSlow(u"/slow"_s, QByteArray(10000, 'x'), 100, 20ms);
    QObject::connect(control.get(), &Quarn2011WebHelp::PullProgress, control.get(),
                     [this](qint32 code, const QString&, float) {
                         // Progress can be reported more than once, so the second condition lets
                         // only the first report release the control. After release the fixture
                         // holds nothing, and TearDown does not delete it twice.
                         if (code == 5 && control) {
                             control.release()->deleteLater();
                         }
                     });
    // Other files may lie in the shared temporary folder, so its listing is compared before and
    // after instead of being expected empty.
    const QStringList before = filesIn(platform::privateTempFolder());
    Quarn2011WebHelp* raw = control.get();
    // Once Pull returns, the raw pointer is dangling; the QPointer turns null on deletion and is
    // the one to ask.
    QPointer<Quarn2011WebHelp> watch(raw);
    QString error;
    EXPECT_FALSE(raw->Pull(error, server.url(u"/slow"_s)));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(filesIn(platform::privateTempFolder()), before) << "the unfinished download went";
}

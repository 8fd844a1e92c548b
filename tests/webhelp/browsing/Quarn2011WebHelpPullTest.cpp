/*
 * Checks how the control reports a pull, meaning the read of an address into a file: event texts,
 * percentages, status codes and refusals. Some tests hand made-up AsyncReadReports straight to the
 * control's read handlers. Others call Pull and act from inside its PullProgress events,
 * cancelling before a read begins, so no server has to answer. Both ways end in the same EventLog
 * and in the control's Pull properties.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/network/UrlReader.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using platform::AsyncReadReport;

namespace {

using Access = Quarn2011WebHelpTestAccess;

// A new control whose pull events the host hears; the reports are handed to
// it as the container would.
class Quarn2011WebHelpPullTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        control = place(log, &EventLog::listenPull);
    }
    void TearDown() override
    {
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    // Builds a report that the control accepts as its own: PropertyName must be URLPull in exactly
    // this spelling, and Value holds the path of the file.
    AsyncReadReport report(qint32 code, const QString& status = QString(), qint64 bytesRead = 0,
                           qint64 bytesMax = 0) const
    {
        AsyncReadReport r;
        r.PropertyName = u"URLPull"_s;
        r.Value = file;
        r.BytesRead = bytesRead;
        r.BytesMax = bytesMax;
        r.StatusCode = code;
        r.Status = status;
        return r;
    }

    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
    quarntest::TempDir dir;
    // Needs dir, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    QString file = dir.file(u"read.tmp"_s);
};

} // namespace

TEST_F(Quarn2011WebHelpPullTest, ReadReportsBecomePullProgress)
{
    // An expected entry reads as code, message, percentage. The percentage is 100 * bytesRead /
    // bytesMax with no upper limit: 379 of 1000 gives 37.9, which the message cuts to 37%, and
    // 3000 of 1000 gives 300. A bytesMax of 0 gives 0 and no division. Codes 13 and 14 raise
    // nothing, while codes without a text of their own, such as 7 or -3, fall back to Status Type.
    static const struct {
        qint32 code;
        const char* status;
        qint64 bytesRead;
        qint64 bytesMax;
        QStringList raised;
    } cases[] = {
        {1, "127.0.0.1", 0, 0, {u"1 Finding Resource - 127.0.0.1 0"_s}},
        {2, "127.0.0.1", 0, 0, {u"2 Connecting - 127.0.0.1 0"_s}},
        {3, "http://b/", 0, 0, {u"3 Redirecting - http://b/ 0"_s}},
        {4, "x", 0, 1000, {u"4 Pull Starting 0"_s}},
        {5, "x", 379, 1000, {u"5 Pull Continuing - 37% Complete 37.9"_s}},
        {5, "x", 500, 0, {u"5 Pull Continuing - 0% Complete 0"_s}},
        {5, "x", 3000, 1000, {u"5 Pull Continuing - 300% Complete 300"_s}},
        {6, "x", 1000, 1000, {u"6 Pull Complete 100"_s}},
        {10, "cache", 0, 0, {u"10 Using Cache - cache 0"_s}},
        {11, "x", 0, 0, {u"11 Sending Request 0"_s}},
        {13, "text/html", 0, 0, {}},
        {14, "/tmp/x.tmp", 0, 0, {}},
        {15, "x", 0, 0, {u"15 Sync Pull Starting 0"_s}},
        {16, "x", 0, 0, {u"16 Sync Pull Complete 0"_s}},
        {7, "x", 0, 0, {u"7 Status Type - 7 0"_s}},
        {12, "x", 0, 0, {u"12 Status Type - 12 0"_s}},
        {17, "x", 0, 0, {u"17 Status Type - 17 0"_s}},
        {-3, "x", 0, 0, {u"-3 Status Type - -3 0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        log.entries.clear();
        Access::readProgress(*control,
                             report(c.code, QString::fromLatin1(c.status), c.bytesRead, c.bytesMax));
        EXPECT_EQ(log.entries, c.raised);
        EXPECT_EQ(control->PullBytesRead(), c.bytesRead);
    }
    // Set by the code 3 report near the top of the table and kept through all the later ones.
    EXPECT_TRUE(control->PullRedirected());
    EXPECT_EQ(control->PullReturnStatus(), 0);
}

TEST_F(Quarn2011WebHelpPullTest, AReadErrorIsRaisedWithCodeZeroAndStoredAs104)
{
    const QString text = u"Error Pulling URL \u2013 Aborting Transfer"_s;
    Access::readProgress(*control, report(0, u"HTTP Error 404"_s, 2000, 100));
    // The report's own text, HTTP Error 404, is replaced by a fixed one in both events and in
    // PullLastError. The error is raised before the progress event, whose percentage is not
    // limited either: 2000 of 100 bytes gives 2000.
    EXPECT_EQ(log.entries, (QStringList{u"error 0 "_s + text, u"0 "_s + text + u" 2000"_s}));
    EXPECT_EQ(control->PullReturnStatus(), 104);
    EXPECT_EQ(control->PullLastError(), text);
    EXPECT_FALSE(control->PullBusy());
}

TEST_F(Quarn2011WebHelpPullTest, ReportsOfOtherReadsAreIgnored)
{
    AsyncReadReport other = report(5, u"x"_s, 10, 10);
    // Differs from the accepted name only in case, so the comparison has to be exact.
    other.PropertyName = u"urlpull"_s;
    Access::readProgress(*control, other);
    Access::readComplete(*control, other);
    EXPECT_EQ(log.entries, QStringList{u"StatusTextChange AsyncReadComplete="_s + file})
        << "a completion is always told";
    EXPECT_EQ(control->PullBytesRead(), 0);
}

TEST_F(Quarn2011WebHelpPullTest, ACompletionWithoutDataDeletesTheFileAndGives105)
{
    // The file must exist beforehand, or its absence at the end would prove nothing.
    quarntest::writeAll(file, QByteArray());
    Access::readComplete(*control, report(6));
    EXPECT_EQ(log.entries, (QStringList{u"StatusTextChange AsyncReadComplete="_s + file,
                                        u"error 105 No Data Read from URL."_s}));
    EXPECT_EQ(control->PullReturnStatus(), 105);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Quarn2011WebHelpPullTest, PullAnnouncesItsLimits)
{
    // An argument other than 0 wins over its property: 2048 over 100 bytes, 10 over 60 seconds. If
    // both are 0, there is no limit and no line for it. The inactivity limit is always announced:
    // its own property if set, else the total limit, as with 30, else 120 seconds.
    static const struct {
        const char* name;
        qint32 timeout;
        qint32 timeoutInactive;
        qint64 stopAfterBytes;
        qint64 stopArgument;
        qint32 timeoutArgument;
        QStringList parameters;
    } cases[] = {
        {"no limits", 0, 0, 0, 0, 0, {u"Timeout Inactive - 120 Seconds"_s}},
        {"the total limit is the inactivity limit",
         30,
         0,
         0,
         0,
         0,
         {u"Timeout - 30 Seconds"_s, u"Timeout Inactive - 30 Seconds"_s}},
        {"the arguments win",
         60,
         5,
         100,
         2048,
         10,
         {u"Timeout - 10 Seconds"_s, u"Timeout Inactive - 5 Seconds"_s,
          u"Bytes to Pull - 2048"_s}},
        {"the byte limit property",
         0,
         7,
         100,
         0,
         0,
         {u"Timeout Inactive - 7 Seconds"_s, u"Bytes to Pull - 100"_s}},
    };
    // The host cancels at the last start event, before any read begins.
    QObject::connect(control.get(), &Quarn2011WebHelp::PullProgress, control.get(),
                     [this](qint32, const QString& message, float) {
                         if (message.startsWith(u"Name - "_s)) {
                             // Runs inside Pull's own event. The cancel gives no reason, so the
                             // standard text Cancelled by User comes back through error.
                             control->PullCancel(QString());
                         }
                     });
    control->setPullOptions(16);
    control->setPullName(u"Mine"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->setPullTimeout(c.timeout);
        control->setPullTimeoutInactive(c.timeoutInactive);
        control->setPullStopAfterBytes(c.stopAfterBytes);
        log.entries.clear();
        QString error;
        EXPECT_FALSE(control->Pull(error, u"http://127.0.0.1:9/x"_s, c.stopArgument,
                                   c.timeoutArgument));
        EXPECT_EQ(error, u"Cancelled by User"_s);
        QStringList expected{u"2000 Pull Started 0"_s, u"2001 Pull URL - http://127.0.0.1:9/x 0"_s};
        for (const QString& parameter : c.parameters) {
            expected << u"2001 "_s + parameter + u" 0"_s;
        }
        // A cancelled pull still ends in full: the cancel itself, then the time, then Pull
        // Completed. The last two carry 100 although nothing was read.
        expected << u"2001 Options - 16 0"_s << u"2001 Name - Mine 0"_s
                 << u"1002 Cancelled by User 0"_s << u"2011 Pull Time - 0 Seconds 100"_s
                 << u"2010 Pull Completed 100"_s;
        EXPECT_EQ(log.entries, expected);
        EXPECT_EQ(control->PullReturnStatus(), 101);
    }
    // No read began behind the host's back: none reports.
    log.entries.clear();
    // The condition is never true, so events simply run for 200 ms, enough for a read started by
    // mistake to report.
    quarntest::waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(log.entries, QStringList());
}

TEST_F(Quarn2011WebHelpPullTest, PullRefusesAMissingAddressAndASecondPull)
{
    QString error;
    EXPECT_FALSE(control->Pull(error));
    EXPECT_EQ(error, u"No URL has been specified."_s);
    // Refused before the pull starts, so not even the 2000 event is raised.
    EXPECT_EQ(log.entries, QStringList());

    // A Pull from inside the running one's events is refused with no text,
    // and so is the test of an address, which would take over its settings.
    QStringList inner;
    // Each entry in inner is the result followed by the error text. innerError starts as x, so a
    // plain 0 shows that the call failed and also emptied the text.
    QObject::connect(control.get(), &Quarn2011WebHelp::PullProgress, control.get(),
                     [&](qint32 code, const QString&, float) {
                         if (code == 2000) {
                             QString innerError = u"x"_s;
                             inner << QString::number(control->Pull(innerError, u"b"_s)) +
                                          innerError;
                             inner << QString::number(
                                 control->FileExistsInternet(u"http://127.0.0.1:9/"_s));
                         }
                         // Pull Completed is raised while the pull still counts as running, so a
                         // host cannot start the next one from this event.
                         if (code == 2010) {
                             QString innerError = u"x"_s;
                             inner << QString::number(control->Pull(innerError, u"b"_s)) +
                                          innerError;
                         }
                         if (code == 2001) {
                             control->PullCancel(u"stop"_s);
                         }
                     });
    control->setPullURL(u"http://127.0.0.1:9/a"_s);
    EXPECT_FALSE(control->Pull(error));
    EXPECT_EQ(error, u"stop"_s);
    // Two refusals come from the 2000 event and one from 2010.
    EXPECT_EQ(inner, (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(control->PullType(), u"I"_s);
    EXPECT_EQ(control->PullPath(), QString());
}

TEST_F(Quarn2011WebHelpPullTest, PullResetForgetsTheLastPull)
{
    // Gives the reset something to clear: code 3 sets the redirect mark and the byte count, and
    // the cancel below sets status 101 and the last error.
    Access::readProgress(*control, report(3, u"http://b/"_s, 10, 20));
    control->PullCancel(u"gone"_s);
    ASSERT_EQ(control->PullReturnStatus(), 101);
    control->PullReset();
    EXPECT_FALSE(control->PullBusy());
    EXPECT_FALSE(control->PullRedirected());
    EXPECT_EQ(control->PullReturnStatus(), 0);
    EXPECT_EQ(control->PullLastError(), QString());
    EXPECT_EQ(control->PullBytesRead(), 0);
    QString error;
    // With the last file forgotten, both calls must fail with a message and not touch the file of
    // an earlier pull.
    EXPECT_FALSE(control->PullKillLast(error));
    EXPECT_EQ(error, u"Last Pull File has not been defined."_s);
    QString contents;
    EXPECT_FALSE(control->PullLastContents(contents, error));
    EXPECT_EQ(error, u"Last Pull File has not been defined."_s);
}

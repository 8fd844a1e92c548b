// URL downloads and the existence test of ftp addresses, from a real server
// on 127.0.0.1.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/internet/Internet.h"
#include "tests/support/network/FtpServer.h"
#include "tests/support/network/HttpTestServer.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using quarntest::readAll;

namespace {

const QString kReadError = u"Error Pulling URL \u2013 Aborting Transfer"_s;

class Quarn2011WebHelpPullFtpTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        ASSERT_TRUE(server.running()) << server.log().toStdString();
        control = place(log, &EventLog::listenPull);
    }
    void TearDown() override
    {
        control.reset();
        for (const QString& entry : log.entries) {
            EXPECT_FALSE(entry.contains(server.password())) << entry.toStdString();
        }
        Quarn2011WebHelpTest::TearDown();
    }

    // The address of a file of the server, with its login.
    QString url(const QString& name) const
    {
        QUrl address;
        address.setScheme(u"ftp"_s);
        address.setHost(u"127.0.0.1"_s);
        address.setPort(server.port());
        address.setUserName(server.user());
        address.setPassword(server.password());
        address.setPath(u"/"_s + name);
        return address.toString();
    }

    quarntest::ConnectedState online;
    quarntest::FtpServer server;
    quarntest::TempDir dir;
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
};

} // namespace

TEST_F(Quarn2011WebHelpPullFtpTest, APullReadsTheFileWithItsPercentages)
{
    const QByteArray body = quarntest::HttpTestServer::patternBytes(300 * 1024 + 17);
    quarntest::writeAll(server.file(u"large.bin"_s), body);
    const QString target = dir.file(u"large.bin"_s);
    control->setPullPath(target);
    QString error = u"x"_s;
    ASSERT_TRUE(control->Pull(error, url(u"large.bin"_s))) << error.toStdString();
    EXPECT_EQ(error, QString());
    EXPECT_EQ(readAll(target), body);
    EXPECT_EQ(control->PullReturnStatus(), -1);
    EXPECT_EQ(control->PullBytesRead(), body.size());

    const QStringList continuing = log.starting(u"5 Pull Continuing - "_s);
    ASSERT_GE(continuing.size(), 2);
    EXPECT_EQ(continuing.last(), u"5 Pull Continuing - 100% Complete 100"_s);
    EXPECT_NE(continuing.first(), continuing.last()) << "the size was known from the start";
    EXPECT_EQ(log.starting(u"2001 Pull URL - "_s),
              QStringList{u"2001 Pull URL - ftp://quarn@127.0.0.1:"_s +
                          QString::number(server.port()) + u"/large.bin 0"_s})
        << "the address without its password";

    EXPECT_FALSE(control->Pull(error, url(u"missing.bin"_s)));
    EXPECT_EQ(error, kReadError);
    EXPECT_EQ(control->PullReturnStatus(), 104);
    EXPECT_EQ(log.starting(u"error"_s), QStringList{u"error 0 "_s + kReadError});
}

TEST_F(Quarn2011WebHelpPullFtpTest, TheByteLimitKeepsThePartRead)
{
    const QByteArray body = quarntest::HttpTestServer::patternBytes(4 * 1024 * 1024);
    quarntest::writeAll(server.file(u"big.bin"_s), body);
    const QString target = dir.file(u"part.bin"_s);
    control->setPullPath(target);
    control->setPullStopAfterBytes(100000);
    QString error;
    EXPECT_FALSE(control->Pull(error, url(u"big.bin"_s)));
    const qint64 read = control->PullBytesRead();
    EXPECT_EQ(error, QString::number(read) + u" Read"_s);
    EXPECT_EQ(control->PullReturnStatus(), 101);
    EXPECT_GE(read, 100000);
    EXPECT_LT(read, body.size());
    EXPECT_EQ(readAll(target), body.left(read));
}

TEST_F(Quarn2011WebHelpPullFtpTest, FileExistsInternetTestsAnFtpAddress)
{
    quarntest::writeAll(server.file(u"page.html"_s), "<html>page</html>");
    quarntest::writeAll(server.file(u"empty.txt"_s), QByteArray());
    static const struct {
        const char* name;
        bool exists;
    } cases[] = {{"page.html", true}, {"missing.html", false}, {"empty.txt", false}};
    control->setPullType(u"A"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control->FileExistsInternet(url(QString::fromLatin1(c.name)), 5), c.exists);
        EXPECT_EQ(control->PullType(), u"A"_s);
        EXPECT_FALSE(QFile::exists(control->PullPath())) << "the data is deleted";
    }
}

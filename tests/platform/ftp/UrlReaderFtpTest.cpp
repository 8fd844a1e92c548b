#include "platform/internet/Internet.h"
#include "platform/files/TempFolder.h"
#include "platform/network/UrlReader.h"
#include "tests/support/network/AsyncReadReports.h"
#include "tests/support/network/FtpServer.h"
#include "tests/support/network/HttpTestServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using platform::AsyncReadReport;
using platform::UrlReader;
using quarntest::waitUntil;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::seconds ReadTimeout{15};

class UrlReaderFtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.running()) << m_server.log().toStdString();
        m_handlesBefore = platform::Internet::openHandleCount();
    }

    void TearDown() override
    {
        // The transfer's thread has closed what it opened, and the password
        // shows in no report and no command sent.
        EXPECT_TRUE(waitUntil(
            [&] { return platform::Internet::openHandleCount() == m_handlesBefore; }, 5s));
        for (const AsyncReadReport& r : m_reports.progress + m_reports.complete) {
            EXPECT_FALSE(r.Status.contains(m_server.password())) << r.Status.toStdString();
            QFile::remove(r.Value);
        }
        for (const QString& line : m_trace.lines()) {
            EXPECT_FALSE(line.contains(m_server.password())) << line.toStdString();
        }
    }

    // "ftp://user:password@127.0.0.1:port/" + path, without the login when
    // `login` is false.
    QString url(const QString& path, bool login = true, const QString& password = QString()) const
    {
        QUrl address;
        address.setScheme(QStringLiteral("ftp"));
        address.setHost(QStringLiteral("127.0.0.1"));
        address.setPort(m_server.port());
        if (login) {
            address.setUserName(m_server.user());
            address.setPassword(password.isEmpty() ? m_server.password() : password);
        }
        address.setPath(QLatin1Char('/') + path, QUrl::TolerantMode);
        return address.toString(QUrl::FullyEncoded);
    }

    bool readEnds(const QString& name)
    {
        return waitUntil([&] { return m_reports.ended(name); }, ReadTimeout);
    }

    quarntest::FtpServer m_server{quarntest::FtpServer::Options{.anonymous = true}};
    quarntest::FtpTrace m_trace;
    UrlReader m_reader;
    quarntest::AsyncReadReports m_reports{m_reader};
    qsizetype m_handlesBefore = 0;
};

} // namespace

TEST_F(UrlReaderFtpTest, DownloadReportsItsProgressWithTheSize)
{
    const QByteArray body = quarntest::HttpTestServer::patternBytes(300 * 1024 + 17);
    quarntest::writeAll(m_server.file(QStringLiteral("large.bin")), body);

    m_reader.AsyncRead(url(QStringLiteral("large.bin")), QStringLiteral("URLPull"));
    EXPECT_TRUE(m_reports.progress.isEmpty()) << "reports come through the event loop only";
    ASSERT_TRUE(readEnds(QStringLiteral("URLPull")));
    ASSERT_EQ(m_reports.complete.size(), 1) << m_reports.progress.last().Status.toStdString();

    const AsyncReadReport& done = m_reports.complete.first();
    EXPECT_EQ(done.BytesRead, body.size());
    EXPECT_EQ(done.BytesMax, body.size());
    EXPECT_EQ(QFileInfo(done.Value).absolutePath(), platform::privateTempFolder());
    EXPECT_EQ(quarntest::readAll(done.Value), body) << "binary, every byte as it was";
    EXPECT_FALSE(m_reader.isReading(QStringLiteral("URLPull")));

    // As over http, without a content type: 1, 2 and 11 before the data,
    // 4 and 14 when it begins, 5 for each piece, 6 at its end.
    EXPECT_TRUE(m_reports.completedInOrder(QStringLiteral("URLPull"), {1, 2, 11, 4, 14}, 2));
    EXPECT_EQ(m_reports.progress.first().Value, done.Value);
    for (const AsyncReadReport& r : m_reports.progress) {
        // The size is known from the listing once the data begins.
        const bool begun = !QList<qint32>{1, 2, 11}.contains(r.StatusCode);
        EXPECT_EQ(r.BytesMax, begun ? body.size() : 0) << r.StatusCode;
    }
    EXPECT_EQ(m_reports.firstWithCode(1)->Status, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(m_reports.firstWithCode(14)->Status, done.Value);
    const QStringList trace = m_trace.lines();
    const qsizetype retrieve = trace.indexOf(QStringLiteral("> RETR /large.bin"));
    ASSERT_GE(retrieve, 2) << trace.join('\n').toStdString();
    EXPECT_EQ(trace.at(retrieve - 2), QStringLiteral("> TYPE I")) << "binary";
}

TEST_F(UrlReaderFtpTest, LoginsAndPaths)
{
    quarntest::writeAll(m_server.file(QStringLiteral("page.html")), "<html>page</html>");
    QDir(m_server.root()).mkdir(QStringLiteral("sub dir"));
    quarntest::writeAll(m_server.file(QStringLiteral("sub dir/a.txt")), "in a folder");
    struct Case {
        const char* name;
        QString url;
        QByteArray body;
        const char* user; // the login sent
    };
    const Case cases[] = {
        {"the URL's login", url(QStringLiteral("page.html")), "<html>page</html>", "> USER quarn"},
        {"anonymous", url(QStringLiteral("page.html"), false), "<html>page</html>",
         "> USER anonymous"},
        {"a folder with a blank", url(QStringLiteral("sub dir/a.txt")), "in a folder",
         "> USER quarn"},
        {"from the root", url(QStringLiteral("%2Fsub%20dir/a.txt")), "in a folder", "> USER quarn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_trace.clear();
        m_reports.complete.clear();
        m_reader.AsyncRead(c.url, QStringLiteral("L"));
        ASSERT_TRUE(readEnds(QStringLiteral("L")));
        ASSERT_EQ(m_reports.complete.size(), 1) << m_reports.progress.last().Status.toStdString();
        EXPECT_EQ(quarntest::readAll(m_reports.complete.first().Value), c.body);
        EXPECT_EQ(m_trace.count(QLatin1String(c.user)), 1)
            << m_trace.lines().join('\n').toStdString();
    }
}

TEST_F(UrlReaderFtpTest, ErrorsEndTheReadWithTheLayersText)
{
    struct Case {
        const char* name;
        QString url;
        const char* text; // part of the error text
    };
    const Case cases[] = {
        {"missing file", url(QStringLiteral("missing.bin")), "550"},
        {"wrong password", url(QStringLiteral("x"), true, QStringLiteral("wrong")), "password"},
        {"nobody listening",
         QStringLiteral("ftp://") + quarntest::refusingHost() + QStringLiteral("/x"),
         "attempt to connect to the server failed"},
        {"a line end in the name", url(QStringLiteral("a%0D%0ADELE%20b")), "parameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports.progress.clear();
        m_reports.complete.clear();
        m_reader.AsyncRead(c.url, QStringLiteral("Err"));
        ASSERT_TRUE(readEnds(QStringLiteral("Err")));
        const AsyncReadReport* error = m_reports.firstWithCode(UrlReader::AsyncStatusError);
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->Status.contains(QLatin1String(c.text), Qt::CaseInsensitive))
            << error->Status.toStdString();
        EXPECT_TRUE(error->Status.endsWith(QStringLiteral("/x]")) ||
                    error->Status.contains(QStringLiteral(" [ftp://")))
            << "the address follows in brackets: " << error->Status.toStdString();
        EXPECT_TRUE(m_reports.complete.isEmpty());
        EXPECT_EQ(m_reports.progress.last().StatusCode, UrlReader::AsyncStatusError);
        EXPECT_FALSE(QFile::exists(error->Value)) << "the partial file is removed";
    }
}

TEST_F(UrlReaderFtpTest, CancelFromAHandlerKeepsThePartRead)
{
    const QByteArray body = quarntest::HttpTestServer::patternBytes(8 * 1024 * 1024);
    quarntest::writeAll(m_server.file(QStringLiteral("big.bin")), body);
    QObject::connect(&m_reader, &UrlReader::AsyncReadProgress, &m_reader,
                     [&](const AsyncReadReport& r) {
                         if (r.BytesRead >= 100 * 1024) {
                             m_reader.CancelAsyncRead(r.PropertyName);
                         }
                     });
    m_reader.AsyncRead(url(QStringLiteral("big.bin")), QStringLiteral("C"));
    ASSERT_TRUE(waitUntil([&] { return !m_reader.isReading(QStringLiteral("C")); }, ReadTimeout));
    const qsizetype count = m_reports.progress.size();
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(m_reports.progress.size(), count) << "nothing after the cancel";
    EXPECT_TRUE(m_reports.complete.isEmpty());
    const AsyncReadReport& last = m_reports.progress.last();
    EXPECT_LT(last.BytesRead, body.size());
    EXPECT_EQ(quarntest::readAll(last.Value), body.left(last.BytesRead))
        << "the file holds what was reported, nothing later";
}

TEST_F(UrlReaderFtpTest, AServerThatDoesNotAnswerBlocksNothing)
{
    // The login waits for a greeting that never comes, far longer than the
    // test; meanwhile the event loop runs and a cancel ends it at once.
    quarntest::SilentServer silent;
    m_reader.AsyncRead(QStringLiteral("ftp://") + silent.host() + QStringLiteral("/x"),
                       QStringLiteral("S"));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(waitUntil([&] { return m_reports.firstWithCode(2) != nullptr; }));
    waitUntil([] { return false; }, 300ms);
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(m_reader.isReading(QStringLiteral("S")));

    QElapsedTimer clock;
    clock.start();
    m_reader.CancelAsyncRead(QStringLiteral("S"));
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(
        waitUntil([&] { return platform::Internet::openHandleCount() == m_handlesBefore; }, 3s))
        << "the transfer's thread broke off its call";
    EXPECT_FALSE(m_reports.ended(QStringLiteral("S")));
}

#include "platform/files/TempFolder.h"
#include "platform/network/UrlReader.h"
#include "tests/support/network/AsyncReadReports.h"
#include "tests/support/network/HttpTestServer.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

using platform::AsyncReadReport;
using platform::UrlReader;
using quarntest::HttpTestServer;
using quarntest::waitUntil;

namespace {

constexpr std::chrono::seconds ReadTimeout{15};

class UrlReaderTest : public ::testing::Test {
protected:
    HttpTestServer m_server;
    UrlReader m_reader;
    quarntest::AsyncReadReports m_reports{m_reader};
};

} // namespace

TEST_F(UrlReaderTest, DownloadReportsItsProgressAndKeepsTheFile)
{
    const QByteArray body = HttpTestServer::patternBytes(300 * 1024 + 17);
    m_server.addPage(QStringLiteral("/large.bin"), body, "application/octet-stream");

    m_reader.AsyncRead(m_server.url(QStringLiteral("/large.bin")), QStringLiteral("URLPull"));
    EXPECT_TRUE(m_reports.progress.isEmpty()) << "reports come through the event loop only";
    EXPECT_TRUE(m_reader.isReading(QStringLiteral("URLPull")));
    ASSERT_TRUE(waitUntil([&] { return !m_reports.complete.isEmpty(); }, ReadTimeout));

    const AsyncReadReport& done = m_reports.complete.first();
    EXPECT_EQ(done.PropertyName, QStringLiteral("URLPull"));
    EXPECT_EQ(done.BytesRead, body.size());
    EXPECT_EQ(done.BytesMax, body.size());
    EXPECT_TRUE(done.Value.endsWith(QStringLiteral(".tmp"))) << done.Value.toStdString();
    EXPECT_EQ(QFileInfo(done.Value).absolutePath(), platform::privateTempFolder());
    EXPECT_EQ(quarntest::readAll(done.Value), body);
    EXPECT_FALSE(m_reader.isReading(QStringLiteral("URLPull")));

    // 1, 2 and 11 before the answer, 13, 4 and 14 with its headers, then 5
    // for the data as it comes and 6 at its end.
    EXPECT_TRUE(m_reports.completedInOrder(QStringLiteral("URLPull"), {1, 2, 11, 13, 4, 14}, 1));
    EXPECT_EQ(m_reports.progress.first().Value, done.Value);
    EXPECT_EQ(m_reports.firstWithCode(1)->Status, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(m_reports.firstWithCode(14)->Status, done.Value);
    QFile::remove(done.Value);
}

TEST_F(UrlReaderTest, ErrorsEndTheReadWithAText)
{
    m_server.addStatus(QStringLiteral("/broken"), 500, "<p>broken</p>");
    struct Case {
        const char* name;
        QString url;
        const char* text; // part of the error text
    };
    const Case cases[] = {
        {"404", m_server.url(QStringLiteral("/missing.html")), "404"},
        {"500 with a body", m_server.url(QStringLiteral("/broken")), "500"},
        {"nobody listening", QStringLiteral("http://127.0.0.1:1/"), "127.0.0.1:1"},
        {"missing file",
         QUrl::fromLocalFile(quarntest::testRoot() + QStringLiteral("/none.html")).toString(),
         "none.html"},
        {"unsupported protocol", QStringLiteral("gopher://127.0.0.1/x"),
         "not supported [gopher://"},
        {"no address", QString(), "not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports.progress.clear();
        m_reports.complete.clear();
        m_reader.AsyncRead(c.url, QStringLiteral("Err"));
        ASSERT_TRUE(waitUntil([&] { return m_reports.ended(QStringLiteral("Err")); }, ReadTimeout));
        const AsyncReadReport* error = m_reports.firstWithCode(UrlReader::AsyncStatusError);
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->Status.contains(QLatin1String(c.text))) << error->Status.toStdString();
        EXPECT_TRUE(m_reports.complete.isEmpty()) << "an error is no completed read";
        EXPECT_EQ(m_reports.progress.last().StatusCode, UrlReader::AsyncStatusError)
            << "nothing follows the error";
        EXPECT_EQ(error->BytesRead, 0) << "an error page's body is no data of the address";
        EXPECT_FALSE(QFile::exists(error->Value)) << "the partial file is removed";
        EXPECT_FALSE(m_reader.isReading(QStringLiteral("Err")));
    }
}

TEST_F(UrlReaderTest, RedirectsAreReportedAndFollowed)
{
    const QByteArray page = "<html><title>Target</title></html>";
    m_server.addPage(QStringLiteral("/target.html"), page);
    m_server.addRedirect(QStringLiteral("/moved"), QStringLiteral("/hop"), 301);
    m_server.addRedirect(QStringLiteral("/hop"), m_server.url(QStringLiteral("/target.html")));

    m_reader.AsyncRead(m_server.url(QStringLiteral("/moved")), QStringLiteral("R"));
    ASSERT_TRUE(waitUntil([&] { return m_reports.ended(QStringLiteral("R")); }, ReadTimeout));
    ASSERT_EQ(m_reports.complete.size(), 1);
    EXPECT_EQ(quarntest::readAll(m_reports.complete.first().Value), page);
    EXPECT_EQ(m_reports.codes(QStringLiteral("R")).count(UrlReader::AsyncStatusRedirecting), 2);
    EXPECT_EQ(m_reports.firstWithCode(UrlReader::AsyncStatusRedirecting)->Status,
              m_server.url(QStringLiteral("/hop")));
    QFile::remove(m_reports.complete.first().Value);
}

TEST_F(UrlReaderTest, CancelByNameEndsOnlyThatRead)
{
    const QByteArray partial = HttpTestServer::patternBytes(4000);
    m_server.addStall(QStringLiteral("/stall"), 100000, partial);
    m_server.addPage(QStringLiteral("/page.html"), "<html>page</html>");

    m_reader.AsyncRead(m_server.url(QStringLiteral("/stall")), QStringLiteral("A"));
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const AsyncReadReport& r : m_reports.progress) {
                if (r.PropertyName == QLatin1String("A") && r.BytesRead == partial.size()) {
                    return true;
                }
            }
            return false;
        },
        ReadTimeout));
    m_reader.AsyncRead(m_server.url(QStringLiteral("/page.html")), QStringLiteral("B"));
    m_reader.CancelAsyncRead(QStringLiteral("A"));
    m_reader.CancelAsyncRead(QStringLiteral("no such read"));
    EXPECT_FALSE(m_reader.isReading(QStringLiteral("A")));
    const qsizetype reportsOfA = m_reports.codes(QStringLiteral("A")).size();
    const QString fileOfA = m_reports.progress.first().Value;

    ASSERT_TRUE(waitUntil([&] { return m_reports.ended(QStringLiteral("B")); }, ReadTimeout));
    EXPECT_EQ(m_reports.complete.size(), 1);
    EXPECT_EQ(m_reports.complete.first().PropertyName, QStringLiteral("B"));
    EXPECT_EQ(m_reports.codes(QStringLiteral("A")).size(), reportsOfA) << "nothing after a cancel";
    EXPECT_EQ(quarntest::readAll(fileOfA), partial) << "a cancelled read keeps what it read";
    QFile::remove(fileOfA);
    QFile::remove(m_reports.complete.first().Value);
}

TEST_F(UrlReaderTest, HandlerMayCancelDuringAReport)
{
    m_server.addSlow(QStringLiteral("/slow"), HttpTestServer::patternBytes(5000), 1000,
                     std::chrono::milliseconds(20));
    QObject::connect(&m_reader, &UrlReader::AsyncReadProgress, &m_reader,
                     [&](const AsyncReadReport& r) {
                         if (r.BytesRead >= 2000) {
                             m_reader.CancelAsyncRead(r.PropertyName);
                         }
                     });
    m_reader.AsyncRead(m_server.url(QStringLiteral("/slow")), QStringLiteral("C"));
    ASSERT_TRUE(waitUntil([&] { return !m_reader.isReading(QStringLiteral("C")); }, ReadTimeout));
    const qsizetype count = m_reports.progress.size();
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(m_reports.progress.size(), count);
    EXPECT_TRUE(m_reports.complete.isEmpty());
    EXPECT_GE(m_reports.progress.last().BytesRead, 2000);
    EXPECT_LT(m_reports.progress.last().BytesRead, 5000);
    QFile::remove(m_reports.progress.last().Value);
}

TEST_F(UrlReaderTest, SlowServerGivesSteadyProgress)
{
    const QByteArray body = HttpTestServer::patternBytes(8 * 1024);
    m_server.addSlow(QStringLiteral("/slow"), body, 1024, std::chrono::milliseconds(40));
    m_reader.AsyncRead(m_server.url(QStringLiteral("/slow")), QStringLiteral("S"));
    ASSERT_TRUE(waitUntil([&] { return m_reports.ended(QStringLiteral("S")); }, ReadTimeout));
    ASSERT_EQ(m_reports.complete.size(), 1);
    EXPECT_EQ(quarntest::readAll(m_reports.complete.first().Value), body);
    // The data came in pieces, each reported with the bytes so far and the size.
    QList<qint64> seen;
    for (const AsyncReadReport& r : m_reports.progress) {
        if (r.StatusCode == UrlReader::AsyncStatusDownloadingData) {
            seen.append(r.BytesRead);
            EXPECT_EQ(r.BytesMax, body.size());
        }
    }
    EXPECT_GE(seen.size(), 4);
    EXPECT_EQ(seen.last(), body.size());
    QFile::remove(m_reports.complete.first().Value);
}

TEST_F(UrlReaderTest, FilesEmptyAnswersAndFreshCopies)
{
    m_server.addPage(QStringLiteral("/empty"), QByteArray());
    m_server.addPage(QStringLiteral("/page.html"), "<html>page</html>");
    const QString local = quarntest::testRoot() + QStringLiteral("/local file.html");
    quarntest::writeAll(local, "<html>local</html>");

    struct Case {
        const char* name;
        QString url;
        qint32 options;
        QByteArray body;
    };
    const Case cases[] = {
        {"file URL", QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded), 0,
         "<html>local</html>"},
        {"local path", local, 0, "<html>local</html>"},
        {"empty answer", m_server.url(QStringLiteral("/empty")), 0, QByteArray()},
        {"fresh copy", m_server.url(QStringLiteral("/page.html")),
         UrlReader::AsyncReadForceUpdate, "<html>page</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports.complete.clear();
        m_reader.AsyncRead(c.url, QStringLiteral("F"), c.options);
        ASSERT_TRUE(waitUntil([&] { return !m_reports.complete.isEmpty(); }, ReadTimeout));
        const AsyncReadReport& done = m_reports.complete.first();
        EXPECT_EQ(done.BytesRead, c.body.size());
        EXPECT_EQ(quarntest::readAll(done.Value), c.body);
        EXPECT_TRUE(QFile::exists(done.Value));
        QFile::remove(done.Value);
    }
    const auto headers = m_server.lastRequestHeaders(QStringLiteral("/page.html"));
    EXPECT_EQ(headers.value("cache-control"), QByteArray("no-cache"));
    EXPECT_EQ(headers.value("pragma"), QByteArray("no-cache"));
    EXPECT_FALSE(m_server.lastRequestHeaders(QStringLiteral("/empty")).contains("pragma"));
}

TEST_F(UrlReaderTest, NewReadUnderARunningNameReplacesIt)
{
    m_server.addStall(QStringLiteral("/stall"), 1000, "abc");
    m_server.addPage(QStringLiteral("/page.html"), "<html>page</html>");
    m_reader.AsyncRead(m_server.url(QStringLiteral("/stall")), QStringLiteral("N"));
    ASSERT_TRUE(waitUntil(
        [&] { return m_reports.firstWithCode(UrlReader::AsyncStatusDownloadingData) != nullptr; },
        ReadTimeout));
    const QString first = m_reports.progress.first().Value;
    m_reader.AsyncRead(m_server.url(QStringLiteral("/page.html")), QStringLiteral("N"));
    ASSERT_TRUE(waitUntil([&] { return !m_reports.complete.isEmpty(); }, ReadTimeout));
    EXPECT_NE(m_reports.complete.first().Value, first);
    EXPECT_EQ(quarntest::readAll(m_reports.complete.first().Value),
              QByteArray("<html>page</html>"));
    QFile::remove(first);
    QFile::remove(m_reports.complete.first().Value);
}

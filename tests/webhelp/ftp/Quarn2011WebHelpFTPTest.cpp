// The web-help control's one-shot FTP members against a real server on
// 127.0.0.1: active mode, names as given, and the control's own messages.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/internet/Internet.h"
#include "tests/support/network/FtpServer.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <gtest/gtest.h>

namespace {

class Quarn2011WebHelpFTPTest : public quarntest::WebHelpControlFixture {
protected:
    void SetUp() override
    {
        WebHelpControlFixture::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // server that did not start. The server's log then tells why.
        ASSERT_TRUE(m_server.running()) << m_server.log().toStdString();
        // Taken after the base fixture has set up, so handles that were open before the test are
        // part of the baseline and do not count as leaks.
        m_handlesBefore = platform::Internet::openHandleCount();
    }

    void TearDown() override
    {
        // Every call closes what it opened, and the password shows nowhere.
        EXPECT_EQ(platform::Internet::openHandleCount(), m_handlesBefore);
        // Runs after each test, so both successful and failed calls are searched for the password,
        // in the client's trace and in the server's log.
        for (const QString& line : m_trace.lines()) {
            EXPECT_FALSE(line.contains(m_server.password())) << line.toStdString();
        }
        EXPECT_FALSE(m_server.log().contains(m_server.password()));
        WebHelpControlFixture::TearDown();
    }

    QString host() const { return m_server.host(); }
    QString user() const { return m_server.user(); }
    QString password() const { return m_server.password(); }

    // Makes the control see a connection for the whole test. The offline test puts a second one,
    // built with false, over it.
    quarntest::ConnectedState m_online;
    quarntest::FtpServer m_server;
    quarntest::FtpTrace m_trace;
    quarntest::TempDir m_local;
    qsizetype m_handlesBefore = 0;
};

TEST_F(Quarn2011WebHelpFTPTest, TransfersInActiveModeAndKeepsTheCallersMessage)
{
    QByteArray bytes;
    // Multiples of 13 cut to one byte run through all 256 values, because 13 is odd. CR comes at i
    // = 1 and LF at i = 178 (2314 = 9 * 256 + 10), so a line-end conversion in binary mode would
    // alter the file.
    for (int i = 0; i < 70000; ++i) {
        bytes += char(i * 13);
    }
    quarntest::writeAll(m_local.file("up.bin"), bytes);
    quarntest::writeAll(m_local.file("page.htm"), "<P>\r\nText\r\n");
    // The target of the download exists already, so the call has to replace it.
    quarntest::writeAll(m_local.file("down.bin"), "old contents");
    // Success leaves the message alone, so a caller must go by the return value; a text found in
    // it may be an old one.
    QString error = QStringLiteral("as the caller left it");

    EXPECT_TRUE(control->FTPPutBinaryFile(host(), user(), password(), m_local.file("up.bin"),
                                          "up.bin", error));
    // Fetches what the call above has just stored, so the order of the two matters.
    EXPECT_TRUE(control->FTPGetBinaryFile(host(), user(), password(), "up.bin",
                                          m_local.file("down.bin"), error));
    EXPECT_EQ(quarntest::readAll(m_server.file("up.bin")), bytes);
    EXPECT_EQ(quarntest::readAll(m_local.file("down.bin")), bytes);

    // ASCII mode: LF on the server, the system's CR LF again locally.
    EXPECT_TRUE(control->FTPPutAsciiFile(host(), user(), password(), m_local.file("page.htm"),
                                         "page.htm", error));
    EXPECT_EQ(quarntest::readAll(m_server.file("page.htm")), "<P>\nText\n");
    EXPECT_TRUE(control->FTPGetAsciiFile(host(), user(), password(), "page.htm",
                                         m_local.file("back.htm"), error));
    EXPECT_EQ(quarntest::readAll(m_local.file("back.htm")), "<P>\r\nText\r\n");

    EXPECT_TRUE(control->FTPTest(host(), user(), password(), error));
    EXPECT_EQ(error, "as the caller left it");

    // Four transfers, each over a data connection that the server opened to
    // the port the client named; never a passive one.
    EXPECT_EQ(m_trace.count("> EPRT") + m_trace.count("> PORT"), 4);
    // The same number again from the server's side: each port it was given led to a data
    // connection.
    EXPECT_EQ(m_trace.count("< 200 Active data connection established."), 4);
    EXPECT_EQ(m_trace.count("> EPSV") + m_trace.count("> PASV"), 0);
    // Five logins, one per call.
    EXPECT_EQ(m_trace.count("> USER"), 5);
}

// Names reach the server and the messages exactly as given, blanks and all.
TEST_F(Quarn2011WebHelpFTPTest, NamesAreNeitherTrimmedNorChecked)
{
    quarntest::writeAll(m_server.file(" spaced.txt "), "blanks round the name");
    QString error;
    EXPECT_TRUE(control->FTPGetBinaryFile(host(), user(), password(), " spaced.txt ",
                                          m_local.file(" copy "), error));
    EXPECT_EQ(quarntest::readAll(m_local.file(" copy ")), "blanks round the name");
    EXPECT_TRUE(control->FTPPutBinaryFile(host(), user(), password(), m_local.file(" copy "),
                                          " back ", error));
    EXPECT_EQ(quarntest::readAll(m_server.file(" back ")), "blanks round the name");
    EXPECT_TRUE(error.isEmpty());

    // Just the trailing blank is missing, and the server has no such file. The message still shows
    // the leading blank inside the brackets.
    EXPECT_FALSE(control->FTPGetBinaryFile(host(), user(), password(), " spaced.txt",
                                           m_local.file("x"), error));
    EXPECT_EQ(error, "Can't Get File [ spaced.txt] - Get Error - "
                     "The server returned extended information.");
    // A failed download must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(m_local.file("x")));
}

TEST_F(Quarn2011WebHelpFTPTest, EachFailureHasItsEnding)
{
    quarntest::writeAll(m_server.file("there.txt"), "x");
    quarntest::writeAll(m_local.file("mine.txt"), "y");
    const QString absent = m_local.file("absent.txt");
    const QString refusing = quarntest::refusingHost();

    // A message has up to three parts: what was tried with a name in brackets, the step that
    // failed, and for a failed transfer the system's own text. Downloads name the remote file,
    // uploads the local one and the login test the host. A refused login and an unreachable host
    // end alike, as no session came about.
    const struct {
        const char* name;
        std::function<bool(Quarn2011WebHelp&, QString&)> call;
        QString expected;
    } rows[] = {
        {"missing remote file",
         [&](Quarn2011WebHelp& c, QString& e) {
             return c.FTPGetAsciiFile(host(), user(), password(), "gone.txt", m_local.file("g"), e);
         },
         "Can't Get File [gone.txt] - Get Error - The server returned extended information."},
        {"wrong password, download",
         [&](Quarn2011WebHelp& c, QString& e) {
             return c.FTPGetBinaryFile(host(), user(), "wrong", "there.txt", m_local.file("g"), e);
         },
         "Can't Get File [there.txt] - Session can't be connected."},
        {"wrong password, upload names the local file",
         [&](Quarn2011WebHelp& c, QString& e) {
             return c.FTPPutAsciiFile(host(), user(), "wrong", m_local.file("mine.txt"), "r.txt",
                                      e);
         },
         "Can't Put File [" + m_local.file("mine.txt") + "] - Session can't be connected."},
        {"missing local file",
         [&](Quarn2011WebHelp& c, QString& e) {
             // The login is good here, so the failure is a Put Error and not a session one.
             return c.FTPPutBinaryFile(host(), user(), password(), absent, "r.txt", e);
         },
         "Can't Put File [" + absent +
             "] - Put Error - The system cannot find the file specified."},
        {"unknown user",
         [&](Quarn2011WebHelp& c, QString& e) {
             return c.FTPTest(host(), "nobody", password(), e);
         },
         "FTP Test Failure [" + host() + "] - Session can't be connected."},
        {"wrong password, login test",
         [&](Quarn2011WebHelp& c, QString& e) { return c.FTPTest(host(), user(), "wrong", e); },
         "FTP Test Failure [" + host() + "] - Session can't be connected."},
        {"empty host",
         [&](Quarn2011WebHelp& c, QString& e) { return c.FTPTest("", user(), password(), e); },
         "FTP Test Failure [] - Session can't be connected."},
        {"nothing listens",
         [&](Quarn2011WebHelp& c, QString& e) {
             return c.FTPGetBinaryFile(refusing, user(), password(), "there.txt", m_local.file("g"),
                                       e);
         },
         "Can't Get File [there.txt] - Session can't be connected."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A failure replaces the text completely, where success would have left it.
        QString error = QStringLiteral("overwritten on failure");
        EXPECT_FALSE(row.call(*control, error));
        EXPECT_EQ(error, row.expected);
    }
    // Both upload rows aim at r.txt, so its absence shows that neither created a file on the
    // server.
    EXPECT_FALSE(QFile::exists(m_server.file("r.txt")));
}

// Offline, nothing is sent at all.
TEST_F(Quarn2011WebHelpFTPTest, OfflineEndsBeforeAnyCommand)
{
    const quarntest::ConnectedState offline(false);
    quarntest::writeAll(m_local.file("mine.txt"), "y");
    qint32 flags = -1;
    // Confirms that the control sees itself as offline before its FTP calls are judged.
    EXPECT_EQ(control->IsConnected(flags), "");
    QString error;
    EXPECT_FALSE(
        control->FTPGetAsciiFile(host(), user(), password(), " r.txt", m_local.file("g"), error));
    EXPECT_EQ(error, "Can't Get File [ r.txt] - Not connected to the Internet.");
    // The local file does exist, so the missing connection is the one reason left for the failure.
    EXPECT_FALSE(control->FTPPutBinaryFile(host(), user(), password(), m_local.file("mine.txt"),
                                           "r.txt", error));
    EXPECT_EQ(error,
              "Can't Put File [" + m_local.file("mine.txt") + "] - Not connected to the Internet.");
    EXPECT_FALSE(control->FTPTest(host(), user(), password(), error));
    EXPECT_EQ(error, "FTP Test Failure [" + host() + "] - Not connected to the Internet.");
    // The server is running and would have answered, so the empty trace shows that the connection
    // state is checked before the first command.
    EXPECT_TRUE(m_trace.lines().isEmpty());
}

} // namespace

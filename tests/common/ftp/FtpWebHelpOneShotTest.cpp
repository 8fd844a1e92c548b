// The web-help control's copies of the one-shot members: active mode, the
// arguments as given, messages of their own, no session state.
#include "common/Ftp.h"

#include "platform/internet/Internet.h"
#include "tests/support/network/FtpServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// Runs the one-shot calls in the WebHelp variant against a live test server. The members are built
// in order, so the connected state exists before the server starts, and m_trace collects the
// protocol lines that the tests count.
class FtpWebHelpOneShot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.running()) << m_server.log().toStdString();
        // The baseline is taken once the server runs, so TearDown compares only what the test body
        // opened and must have closed.
        m_handlesBefore = platform::Internet::openHandleCount();
    }

    void TearDown() override {
        EXPECT_EQ(platform::Internet::openHandleCount(), m_handlesBefore);
        // The web-help copies keep no error texts.
        EXPECT_TRUE(m_state.lastErrorText.isEmpty());
        // Holds after failed logins as well: the traced protocol lines must not show the server's
        // password.
        for (const QString& line : m_trace.lines()) {
            EXPECT_FALSE(line.contains(m_server.password()));
        }
    }

    // An empty password stands for the server's own, so a test passes one only to make the login
    // fail.
    bool get(const QString& remote, const QString& local, qint32 type, QString& error,
             const QString& password = QString()) {
        return FtpGetFileOneShot(m_state, m_events, m_server.host(), m_server.user(),
                                 password.isEmpty() ? m_server.password() : password, remote, local,
                                 type, error, Variant::WebHelp);
    }

    bool put(const QString& local, const QString& remote, qint32 type, QString& error) {
        return FtpPutFileOneShot(m_state, m_events, m_server.host(), m_server.user(),
                                 m_server.password(), local, remote, type, error, Variant::WebHelp);
    }

    quarntest::ConnectedState m_online;
    quarntest::FtpServer m_server;
    quarntest::FtpTrace m_trace;
    quarntest::TempDir m_local;
    FTPSessionState m_state;
    FtpEvents m_events;
    qsizetype m_handlesBefore = 0;
};

TEST_F(FtpWebHelpOneShot, TransfersInActiveMode) {
    QByteArray bytes;
    // 7 is odd, so i * 7 cut to a byte runs through all 256 values, 16 times each. NUL, CR and LF
    // are among them, so a binary transfer that altered line ends would show up in the comparison.
    for (int i = 0; i < 4096; ++i) {
        bytes += char(i * 7);
    }
    quarntest::writeAll(m_local.file("up.bin"), bytes);
    // The preset text shows that success does not write to error, not even to clear it.
    QString error = QStringLiteral("left alone");
    EXPECT_TRUE(put(m_local.file("up.bin"), "up.bin", FtpTransferType::Binary, error));
    EXPECT_TRUE(get("up.bin", m_local.file("down.bin"), FtpTransferType::Binary, error));
    EXPECT_EQ(quarntest::readAll(m_local.file("down.bin")), bytes);
    EXPECT_EQ(error, "left alone");

    quarntest::writeAll(m_local.file("page.htm"), "<P>\r\nText\r\n");
    EXPECT_TRUE(put(m_local.file("page.htm"), "page.htm", FtpTransferType::Ascii, error));
    EXPECT_TRUE(get("page.htm", m_local.file("back.htm"), FtpTransferType::Ascii, error));
    EXPECT_EQ(quarntest::readAll(m_local.file("back.htm")), "<P>\r\nText\r\n");

    // Two puts and two gets make four data connections, each opened by EPRT or PORT depending on
    // the address family. The count comes before FTPTest, so that call has no part in it.
    EXPECT_EQ(m_trace.count("> EPRT") + m_trace.count("> PORT"), 4);
    EXPECT_EQ(m_trace.count("> EPSV") + m_trace.count("> PASV"), 0);
    EXPECT_TRUE(FTPTest(m_state, m_events, m_server.host(), m_server.user(), m_server.password(),
                        error, Variant::WebHelp));
    EXPECT_EQ(error, "left alone");
}

TEST_F(FtpWebHelpOneShot, ComposesItsOwnMessagesFromTheArgumentsAsGiven) {
    quarntest::writeAll(m_server.file("there.txt"), "x");
    const QString host = m_server.host();
    QString error;
    // The server holds the name without the spaces. A call that trimmed its argument would find
    // the file and succeed.
    EXPECT_FALSE(get(" there.txt ", m_local.file("x"), FtpTransferType::Binary, error));
    EXPECT_EQ(error, "Can't Get File [ there.txt ] - Get Error - "
                     "The server returned extended information.");
    EXPECT_FALSE(get("there.txt", m_local.file("x"), FtpTransferType::Binary, error, "wrong"));
    EXPECT_EQ(error, "Can't Get File [there.txt] - Session can't be connected.");
    EXPECT_FALSE(put(m_local.file("absent.txt"), "y.txt", FtpTransferType::Binary, error));
    EXPECT_EQ(error, "Can't Put File [" + m_local.file("absent.txt") +
                         "] - Put Error - The system cannot find the file specified.");
    EXPECT_FALSE(
        FTPTest(m_state, m_events, host, m_server.user(), "wrong", error, Variant::WebHelp));
    EXPECT_EQ(error, "FTP Test Failure [" + host + "] - Session can't be connected.");
    EXPECT_FALSE(FTPTest(m_state, m_events, "", m_server.user(), m_server.password(), error,
                         Variant::WebHelp));
    EXPECT_EQ(error, "FTP Test Failure [] - Session can't be connected.");
    // Sent as it stands, this name would end the RETR line and put a DELE command on the control
    // connection. The call has to refuse it, and the file still being there shows that nothing was
    // deleted.
    EXPECT_FALSE(get("a\r\nDELE there.txt", m_local.file("x"), FtpTransferType::Binary, error));
    EXPECT_EQ(error, "Can't Get File [a\r\nDELE there.txt] - Name holds a line break or NUL.");
    EXPECT_TRUE(QFile::exists(m_server.file("there.txt")));

    // Declared in mid-test so that the calls above ran connected; it reports no connection until
    // the test ends.
    const quarntest::ConnectedState offline(false);
    // Drops the lines of the earlier calls, so an empty trace means that the offline call never
    // spoke to the server.
    m_trace.clear();
    EXPECT_FALSE(get("there.txt", m_local.file("x"), FtpTransferType::Binary, error));
    EXPECT_EQ(error, "Can't Get File [there.txt] - Not connected to the Internet.");
    EXPECT_TRUE(m_trace.lines().isEmpty());
}

} // namespace

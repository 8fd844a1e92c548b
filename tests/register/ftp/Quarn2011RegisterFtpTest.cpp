/*
 * Covers the members that are given host, user and password on each call, and the state and error
 * members of the control. A one-shot call logs in, does its one job and closes its handles again,
 * so no session is left in the control and the handle count must not change. Failures are checked
 * through both the full and the short error text, successes through the files on both sides. The
 * last tests look at what reading a member does to the last error, and at what is left after the
 * control's properties are initialised.
 */
#include "tests/register/ftp/RegisterFtpFixture.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

// Makes 70000 bytes in which damage is easy to see. As 31 is odd, every full run of 256 holds each
// byte value once, CR, LF and NUL included.
QByteArray binaryBytes() {
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i) {
        // The shifted index makes neighbouring runs differ: byte 0 is 0 and byte 1 is 31, but byte
        // 256, where the product's low byte is 0 again, is 1. A run lost or moved therefore breaks
        // the comparison.
        bytes += char((i * 31) ^ (i >> 8));
    }
    return bytes;
}

TEST_F(RegisterFtp, OneShotTransfersInBothTransferTypes) {
    const QByteArray bytes = binaryBytes();
    quarntest::writeAll(local.file("data.bin"), bytes);
    // Stays untouched through all four transfers, as a success doesn't write to the caller's error
    // text.
    QString error = QStringLiteral("as the caller set it");
    // The remote name is trimmed, so " data.bin " is stored as "data.bin".
    EXPECT_TRUE(control.FTPPutBinaryFile(server.host(), server.user(), server.password(),
                                         local.file("data.bin"), " data.bin ", error));
    EXPECT_EQ(quarntest::readAll(server.file("data.bin")), bytes);
    // A download replaces the file that is there.
    quarntest::writeAll(local.file("back.bin"), "an older, different file");
    EXPECT_TRUE(control.FTPGetBinaryFile(server.host(), server.user(), server.password(),
                                         "data.bin", local.file("back.bin"), error));
    EXPECT_EQ(quarntest::readAll(local.file("back.bin")), bytes);

    // ASCII mode turns CR LF into LF on the way up and back again on the way down, so the round
    // trip alone would not show a conversion. The server's copy is compared for that reason.
    quarntest::writeAll(local.file("page.txt"), "line one\r\nline two\r\n");
    EXPECT_TRUE(control.FTPPutAsciiFile(server.host(), server.user(), server.password(),
                                        local.file("page.txt"), "page.txt", error));
    EXPECT_EQ(quarntest::readAll(server.file("page.txt")), "line one\nline two\n");
    EXPECT_TRUE(control.FTPGetAsciiFile(server.host(), server.user(), server.password(), "page.txt",
                                        local.file("page-back.txt"), error));
    EXPECT_EQ(quarntest::readAll(local.file("page-back.txt")), "line one\r\nline two\r\n");

    EXPECT_EQ(error, "as the caller set it");
    EXPECT_TRUE(messages.isEmpty());
    // Two uploads and two downloads ask for one passive data connection each; which of the two
    // commands is used doesn't matter here.
    EXPECT_EQ(trace.count("> EPSV") + trace.count("> PASV"), 4);
}

TEST_F(RegisterFtp, OneShotFailuresNameTheirCause) {
    // The local file exists, so the cases that use it fail for the reason they name and not for
    // want of a file.
    quarntest::writeAll(local.file("here.txt"), "x");
    const QString host = server.host();
    const QString user = server.user();
    const QString password = server.password();
    const QString here = local.file("here.txt");
    // The action in the text tells how far a call came: a bad host, user or password fails as
    // "Can't Open Session", a bad file name as "Can't Get File" or "Can't Put File". The bracketed
    // part is the host in the first kind and the file in the second.
    const FailureCase cases[] = {
        {"blank host",
         [&](QString& e) { return control.FTPGetBinaryFile("  ", user, password, "a", here, e); },
         "Can't Open Session - Host has not been defined.", "Host has not been defined."},
        {"no user",
         [&](QString& e) { return control.FTPGetBinaryFile(host, " ", password, "a", here, e); },
         "Can't Open Session [" + host + "] - User ID has not been defined.",
         "User ID has not been defined."},
        {"no remote file",
         [&](QString& e) { return control.FTPGetBinaryFile(host, user, password, " ", here, e); },
         "Can't Get File - Remote File has not been defined.", "Remote File has not been defined."},
        {"no local file",
         [&](QString& e) { return control.FTPGetAsciiFile(host, user, password, "a", "", e); },
         "Can't Get File [a] - Local File has not been defined.",
         "Local File has not been defined."},
        {"missing remote file",
         [&](QString& e) {
             return control.FTPGetBinaryFile(host, user, password, "missing.txt", here, e);
         },
         "Can't Get File [missing.txt] - FTP Get Error - 550 No such file or directory.",
         "FTP Get Error - 550 No such file or directory."},
        {"put without local file",
         [&](QString& e) { return control.FTPPutBinaryFile(host, user, password, "", "r", e); },
         "Can't Put File - Local File has not been defined.", "Local File has not been defined."},
        {"put without remote file",
         [&](QString& e) { return control.FTPPutAsciiFile(host, user, password, here, " ", e); },
         "Can't Put File [" + here + "] - Remote File has not been defined.",
         "Remote File has not been defined."},
        {"put of a missing local file",
         [&](QString& e) {
             return control.FTPPutBinaryFile(host, user, password, local.file("absent"), "r", e);
         },
         "Can't Put File [" + local.file("absent") + "] - FTP Put Error - 2.", "FTP Put Error - 2"},
        {"wrong password",
         [&](QString& e) { return control.FTPGetBinaryFile(host, user, "wrong", "a", here, e); },
         "Can't Open Session [" + host + "] - Session can't be connected.",
         "Session can't be connected."},
        {"line break in the remote name",
         [&](QString& e) {
             // If this name were sent as it is, the CR LF would end the command and the server
             // would read "DELE b" as the next one.
             return control.FTPGetBinaryFile(host, user, password, "a\r\nDELE b", here, e);
         },
         "Can't Get File [a\r\nDELE b] - Name holds a line break or NUL.",
         "Name holds a line break or NUL."},
        {"line break in the password",
         [&](QString& e) {
             // A lone LF is refused as well. The login fails before any file is touched, and the
             // text names the host but not the password.
             return control.FTPPutBinaryFile(host, user, "pw\nDELE b", here, "r", e);
         },
         "Can't Open Session [" + host + "] - Name holds a line break or NUL.",
         "Name holds a line break or NUL."},
    };
    expectFailures(cases);
    // Several uploads above had "r" as their target; none may leave even an empty file there.
    EXPECT_FALSE(QFile::exists(server.file("r")));
    // Nothing was sent for the names that were refused.
    EXPECT_EQ(trace.count("> DELE"), 0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RegisterFtp, TestLogsInAndLeavesNoHandleOpen) {
    QString error = QStringLiteral("unchanged");
    // A success leaves the caller's text alone but empties the control's last error.
    EXPECT_TRUE(control.FTPTest(server.host(), server.user(), server.password(), error));
    EXPECT_EQ(error, "unchanged");
    EXPECT_EQ(control.FTPLastError(), "");

    EXPECT_FALSE(control.FTPTest(server.host(), server.user(), "wrong", error));
    EXPECT_EQ(kept(error),
              "FTP Test Failure [" + server.host() + "] - Session can't be connected.");
    EXPECT_EQ(control.FTPShortError(), "Session can't be connected.");
    EXPECT_EQ(platform::Internet::openHandleCount(), handlesBefore);
    // Used as given: blanks are not trimmed away.
    EXPECT_FALSE(control.FTPTest(" " + server.host(), server.user(), server.password(), error));
    EXPECT_EQ(kept(error),
              "FTP Test Failure [ " + server.host() + "] - Session can't be connected.");
    // Two logins got as far as a password, the good one and the wrong one; the host with the blank
    // in front was never logged in to. The trace shows the password masked.
    EXPECT_EQ(trace.count("> PASS ****"), 2);
}

TEST_F(RegisterFtp, HostsThatRefuseOrDoNotAnswerFailInTime) {
    // Both objects must live through the whole loop: one shortens the waits, the other is the
    // server that gives no answer.
    const quarntest::ShortTimeouts shortTimeouts;
    const quarntest::SilentServer silent;
    // A host that refuses and one that stays silent must give the same texts, so a caller can't
    // tell them apart by the error.
    for (const QString& host : {quarntest::refusingHost(), silent.host()}) {
        SCOPED_TRACE(host.toStdString());
        QElapsedTimer clock;
        clock.start();
        QString error;
        EXPECT_FALSE(control.FTPTest(host, server.user(), server.password(), error));
        EXPECT_EQ(kept(error), "FTP Test Failure [" + host + "] - Session can't be connected.");
        EXPECT_FALSE(control.FTPSessionOpen(host, server.user(), server.password(), error));
        EXPECT_EQ(kept(error), "Can't Open Session [" + host + "] - Session can't be connected.");
        // The clock starts anew for each host, so the limit covers the two failed calls together.
        EXPECT_LT(clock.elapsed(), 6000);
    }
    EXPECT_EQ(control.FTPSession(), 0);
}

TEST_F(RegisterFtp, StateMembersOfANewControl) {
    QString error;
    // Checks the error before FTPSession() is called, because reading that member empties the last
    // error.
    EXPECT_FALSE(control.FTPSessionTest(error));
    EXPECT_EQ(error, "Session is not opened.");
    EXPECT_EQ(control.FTPLastError(), "Session is not opened.");
    EXPECT_EQ(control.FTPSession(), 0);
    EXPECT_EQ(control.FTPLastError(), "");
    // Sets the error once more, so that FTPConnect() too is read after a failure.
    control.FTPSessionTest(error);
    EXPECT_EQ(control.FTPConnect(), 0);
    EXPECT_EQ(control.FTPShortError(), "");

    // Starts at a value that is no answer, so the check shows that the call wrote to it.
    qint32 flags = -1;
    EXPECT_EQ(control.IsConnected(flags), "Connected");
    EXPECT_EQ(flags, platform::Internet::ConnectionFlag::Lan);
    // With no text to give, the code itself comes back as text; a code of 0 adds nothing after the
    // tag and its slash.
    EXPECT_EQ(control.FTPExtendedError(12014), "12014");
    EXPECT_EQ(control.FTPSessionError("FTPSessionGet", 0), "FTPSessionGet/");

    // Closing a handle of 0 is reported by SystemMessage and leaves the handle at 0.
    qint32 handle = 0;
    control.FTPCloseHandle(handle);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(messages, QStringList{"Error Closing Handle=0"});

    // Overrides the fixture's online state until the test ends. Being offline is found before the
    // file is looked at, so the download fails as an open that names the host.
    const quarntest::ConnectedState offline(false);
    EXPECT_EQ(control.IsConnected(flags), "");
    EXPECT_FALSE(control.FTPSessionTest(error));
    EXPECT_EQ(error, "Not connected to the Internet.");
    EXPECT_FALSE(control.FTPGetBinaryFile(server.host(), server.user(), server.password(), "a",
                                          local.file("a"), error));
    EXPECT_EQ(error, "Can't Open Session [" + server.host() + "] - Not connected to the Internet.");
}

TEST_F(RegisterFtp, ExtendedErrorGivesTheServersLastReply) {
    QString error;
    control.FTPGetBinaryFile(server.host(), server.user(), server.password(), "missing.txt",
                             local.file("m"), error);
    // The reply is still to be had after the one-shot call has closed its connection, and takes
    // the place of the code in the text.
    EXPECT_EQ(control.FTPExtendedError(12003), "550 No such file or directory.");
    EXPECT_EQ(control.FTPSessionError("Tag", 12003), "Tag/550 No such file or directory.");
}

TEST_F(RegisterFtp, InitPropertiesForgetsTheSession) {
    ASSERT_TRUE(openSession());
    // Kept in a local because initialising the properties sets the control's handles to 0 without
    // closing them. TearDown() then sees no session to close, so the test closes this one itself,
    // and that must release the connection's handle as well for the count to match.
    const qint32 session = control.FTPSession();
    control.UserControl_InitProperties();
    EXPECT_EQ(control.FTPSession(), 0);
    EXPECT_EQ(control.FTPConnect(), 0);
    QString error;
    EXPECT_FALSE(control.FTPSessionReconnect(error));
    EXPECT_EQ(error, "Can't Open Session - Host has not been defined.");
    // The platform's connection is the host's to close, as it always was.
    EXPECT_TRUE(platform::Internet::closeHandle(session).ok());
}

} // namespace

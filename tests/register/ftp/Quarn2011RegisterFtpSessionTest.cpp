/*
 * Runs the control's session members against the fixture's FTP server: log in, move between
 * directories, transfer, delete, reconnect and close. The tests compare what a member returns and
 * reports with what happened on the server's disk and with the commands in the trace, which tells
 * a question sent to the server from an answer given without one. The session and its current
 * directory live in control, so the steps of a test build on one another and can't be reordered
 * freely. A login goes through openSession(), and the fixture closes what a test leaves open.
 */
#include "tests/register/ftp/RegisterFtpFixture.h"

#include <QDir>
#include <QFile>

namespace {

using Deleted = std::pair<QString, bool>;

TEST_F(RegisterFtp, SessionWorksInItsDirectories) {
    ASSERT_TRUE(openSession());
    EXPECT_NE(control.FTPSession(), 0);
    EXPECT_NE(control.FTPConnect(), 0);
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "/");

    // Blanks around a directory name are trimmed: " site " makes the folder "site" on the server's
    // disk.
    QString error;
    EXPECT_TRUE(control.FTPSessionDirectoryCreate(" site ", error)) << kept(error).toStdString();
    EXPECT_TRUE(QDir(server.file("site")).exists());
    EXPECT_TRUE(control.FTPSessionDirectoryExists("site/"));
    EXPECT_FALSE(control.FTPSessionDirectoryExists("missing"));
    // Finding out changed directory and back.
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "/");

    // The checks above sent CWD commands of their own, so the trace is emptied to count just those
    // of the next call.
    trace.clear();
    EXPECT_TRUE(control.FTPSessionDirectoryCurrentSet("site"));
    // A relative name is resolved before it is sent: "site" under "/" goes out as "/site/", while
    // the current directory is then given without the closing slash.
    EXPECT_EQ(trace.count("> CWD /site/"), 1);
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "/site");
    trace.clear();
    // An empty name stands for the current directory. Neither it nor the current directory's own
    // path, even with a closing slash, costs a CWD, which the count of 0 below proves.
    EXPECT_TRUE(control.FTPSessionDirectoryExists(""));
    EXPECT_TRUE(control.FTPSessionDirectoryExists("/site/"));
    EXPECT_EQ(trace.count("> CWD"), 0);

    // One file shows both transfer types. The ASCII upload stores its CR LF as a lone LF, the
    // ASCII download puts the CR back (13 bytes again), and the binary download into raw.htm shows
    // the 12 bytes the server really holds.
    quarntest::writeAll(local.file("page.htm"), "<P>page</P>\r\n");
    EXPECT_TRUE(control.FTPSessionPut(local.file("page.htm"), "page.htm", true, error));
    EXPECT_TRUE(QFile::exists(server.file("site/page.htm")));
    EXPECT_TRUE(control.FTPSessionGet(" page.htm ", local.file("back.htm"), true, error));
    EXPECT_EQ(quarntest::readAll(local.file("back.htm")), "<P>page</P>\r\n");
    EXPECT_TRUE(control.FTPSessionGet("page.htm", local.file("raw.htm"), false, error));
    EXPECT_EQ(quarntest::readAll(local.file("raw.htm")), "<P>page</P>\n");

    EXPECT_TRUE(control.FTPSessionFileDelete("page.htm"));
    EXPECT_FALSE(QFile::exists(server.file("site/page.htm")));
    EXPECT_TRUE(control.FTPSessionDirectoryCurrentSet("/"));
    // Made straight on the server's disk, so the control learns of it only through the delete
    // command. The closing slash of "old/" is dropped and the path made absolute: "/old".
    QDir(server.root()).mkdir("old");
    EXPECT_TRUE(control.FTPSessionDirectoryDelete("old/"));
    EXPECT_EQ(trace.count("> RMD /old"), 1);
    EXPECT_FALSE(QDir(server.file("old")).exists());

    // Closing sets both handles to 0 and gives them back to the platform, so the count returns to
    // where it was before the test.
    control.FTPSessionClose();
    EXPECT_EQ(control.FTPSession(), 0);
    EXPECT_EQ(control.FTPConnect(), 0);
    EXPECT_EQ(platform::Internet::openHandleCount(), handlesBefore);
    // Deleting the directory raised no file event: the one entry is the file's, under the name the
    // caller passed. A session without trouble sends no SystemMessage either.
    EXPECT_EQ(deleted, (QList<Deleted>{{"page.htm", true}}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RegisterFtp, SessionFailuresNameTheirCause) {
    QString error;
    // Without a session the members fail with a text that still names the file or directory. The
    // empty name, which is found while a session is open, is not found here.
    EXPECT_FALSE(control.FTPSessionDirectoryCreate("x", error));
    EXPECT_EQ(error, "Can't Create Directory [x] - Session is not opened.");
    EXPECT_FALSE(control.FTPSessionGet("r.txt", local.file("r"), false, error));
    EXPECT_EQ(error, "Can't Get File [r.txt] - Session is not opened.");
    EXPECT_FALSE(control.FTPSessionDirectoryExists(""));
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "");
    EXPECT_FALSE(control.FTPSessionDirectoryCurrentSet("x"));

    ASSERT_TRUE(openSession());
    QDir(server.root()).mkdir("taken");
    // Each case gives the full text first and the short text second. The full text puts the action
    // and the name in front of the cause; a name that was blank leaves its brackets out. The two
    // endings can differ: "Local File has not been defined" has no full stop in its short form.
    const FailureCase cases[] = {
        {"directory not given",
         [&](QString& e) { return control.FTPSessionDirectoryCreate(" ", e); },
         "Directory has not been defined.", "Directory has not been defined."},
        {"directory exists",
         [&](QString& e) { return control.FTPSessionDirectoryCreate("taken", e); },
         "Can't Create Directory [taken] - Error - FTPSessionDirectoryCreate/550 File exists.",
         "Error - FTPSessionDirectoryCreate/550 File exists."},
        {"remote file not given",
         [&](QString& e) { return control.FTPSessionGet("", local.file("x"), false, e); },
         "Can't Get File - Remote File has not been defined.", "Remote File has not been defined."},
        {"local file not given",
         [&](QString& e) { return control.FTPSessionGet("r.txt", " ", false, e); },
         "Can't Get File [r.txt] - Local File has not been defined.",
         "Local File has not been defined"},
        {"remote file missing",
         [&](QString& e) { return control.FTPSessionGet("r.txt", local.file("x"), false, e); },
         "Can't Get File [r.txt] - Get Error - FTPSessionGet/550 No such file or directory.",
         "FTPSessionGet/550 No such file or directory."},
        {"local file missing",
         [&](QString& e) { return control.FTPSessionPut(local.file("none"), "n.txt", false, e); },
         "Can't Put File [" + local.file("none") + "] - FTP Put Error - FTPSessionPut/2.",
         "FTPSessionPut/2"},
        {"remote file of an upload not given",
         [&](QString& e) { return control.FTPSessionPut(local.file("none"), "", false, e); },
         "Can't Put File [" + local.file("none") + "] - FTP Put Error - FTPSessionPut/87.",
         "FTPSessionPut/87"},
        {"line break in a directory",
         [&](QString& e) { return control.FTPSessionDirectoryCreate("a\nRMD taken", e); },
         "Can't Create Directory [a\nRMD taken] - Name holds a line break or NUL.",
         "Name holds a line break or NUL."},
    };
    // All cases run in the one open session, so a refused command must not stop the cases after
    // it. The handles of that session are part of the count that expectFailures() holds steady.
    expectFailures(cases);
    // The name "a\nRMD taken" would reach the server as two commands if it were sent. The folder
    // is still there, so the second half was not carried out.
    EXPECT_TRUE(QDir(server.file("taken")).exists());

    // These members take no error argument; FTPLastError() is the way to learn the cause, which is
    // tagged with the member's name.
    EXPECT_FALSE(control.FTPSessionDirectoryCurrentSet("missing"));
    EXPECT_EQ(control.FTPLastError(),
              "FTPSessionDirectoryCurrentSet/550 No such file or directory.");
    EXPECT_EQ(control.FTPShortError(), control.FTPLastError());
    EXPECT_FALSE(control.FTPSessionDirectoryDelete("missing"));
    EXPECT_EQ(control.FTPLastError(), "FTPSessionDirectoryDelete/550 No such file or directory.");

    // Unlike the directory members above, a failed file delete leaves the short text empty, so
    // callers have to read the full one.
    EXPECT_FALSE(control.FTPSessionFileDelete("missing.txt"));
    EXPECT_EQ(control.FTPLastError(), "FTPSessionFileDelete/550 No such file or directory.");
    EXPECT_EQ(control.FTPShortError(), "");
    EXPECT_FALSE(control.FTPSessionFileDelete("a\r\nRMD taken"));
    EXPECT_EQ(control.FTPLastError(), "FTPSessionFileDelete - Name holds a line break or NUL.");
    // The event is raised for failures too, with false and the name exactly as given, even when
    // the name was refused for its line break.
    EXPECT_EQ(deleted, (QList<Deleted>{{"missing.txt", false}, {"a\r\nRMD taken", false}}));
    EXPECT_TRUE(QDir(server.file("taken")).exists());
    EXPECT_EQ(trace.count("> RMD"), 1); // only "missing"
}

TEST_F(RegisterFtp, AFailedOpenForgetsTheKeptLogin) {
    ASSERT_TRUE(openSession());
    control.FTPSessionClose();
    QString error;
    // The user and password here are good, yet the blank host fails the open and the login kept
    // from the first session goes with it.
    EXPECT_FALSE(control.FTPSessionOpen("   ", server.user(), server.password(), error));
    EXPECT_EQ(error, "Can't Open Session - Host has not been defined.");
    // Cleared so that the lines checked below can only come from the reconnect. Its empty "Host="
    // and "UserID=" show that nothing of the earlier login is left to fall back on.
    messages.clear();
    EXPECT_FALSE(control.FTPSessionReconnect(error));
    EXPECT_EQ(error, "Can't Open Session - Host has not been defined.");
    EXPECT_TRUE(messages.contains("Host="));
    EXPECT_TRUE(messages.contains("UserID="));
}

TEST_F(RegisterFtp, ReconnectReportsEachStepAndReturnsToTheDirectory) {
    ASSERT_TRUE(openSession());
    QString error;
    QDir(server.root()).mkdir("site");
    ASSERT_TRUE(control.FTPSessionDirectoryCurrentSet("site"));
    EXPECT_TRUE(control.FTPSessionReconnect(error)) << kept(error).toStdString();
    // The order matters: the directory is noted before the old session goes, then come the login
    // with its password masked, the new handles, and the return to the noted directory. The handle
    // numbers are read after the reconnect, so they are the new ones.
    const QStringList expected{
        "CurrentDirectory=/site",
        "FTPSessionReconnect",
        "Host=" + server.host(),
        "UserID=" + server.user(),
        "Password=********",
        "Session=" + QString::number(control.FTPSession()),
        "Connect=" + QString::number(control.FTPConnect()),
        "CurrentDirectory=/site",
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "/site");
    // One login from openSession() and one from the reconnect.
    EXPECT_EQ(trace.count("> USER "), 2);

    // After a close there is no directory to return to.
    control.FTPSessionClose();
    messages.clear();
    EXPECT_TRUE(control.FTPSessionReconnect(error));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), "CurrentDirectory=");
    // The closed handles, 0 each, are refused as they are closed again.
    EXPECT_EQ(messages.count("Error Closing Handle=0"), 2);
    // With no directory noted, the new session stays where the server puts it, at the root.
    EXPECT_EQ(messages.last(), "CurrentDirectory=/");
}

TEST_F(RegisterFtp, TheSessionCarriesOnAfterARefusedCommand) {
    ASSERT_TRUE(openSession());
    QDir(server.root()).mkdir("site");
    ASSERT_TRUE(control.FTPSessionDirectoryCurrentSet("site"));
    QString error;
    // The refusal closes the control connection underneath.
    EXPECT_FALSE(control.FTPSessionDirectoryCreate("/site", error));
    quarntest::writeAll(local.file("next.txt"), "next");
    // The relative name has to land in "site", so the control must have logged in again and gone
    // back to that directory before the upload.
    EXPECT_TRUE(control.FTPSessionPut(local.file("next.txt"), "next.txt", false, error))
        << kept(error).toStdString();
    EXPECT_EQ(quarntest::readAll(server.file("site/next.txt")), "next");
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "/site");
    // The second login is the silent one. FTPSessionReconnect() reports its steps through
    // SystemMessage, but this recovery reports none.
    EXPECT_EQ(trace.count("> USER "), 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RegisterFtp, TestDirectoryAsksTheConnectionItLoggedInWith) {
    QDir(server.root()).mkdir("pub");
    // A marker text: a successful test must leave the caller's error as it was.
    QString error = QStringLiteral("unchanged");
    // No session is open: the answer is the new connection's.
    EXPECT_TRUE(
        control.FTPTestDirectory(server.host(), server.user(), server.password(), "pub", error));
    EXPECT_EQ(error, "unchanged");
    EXPECT_FALSE(control.FTPTestDirectory(server.host(), server.user(), server.password(),
                                          "missing", error));
    EXPECT_EQ(error, "Internet Directory [missing] does not exist.");
    // "pub" exists, but a failed login is reported as such and the directory is not mentioned.
    EXPECT_FALSE(control.FTPTestDirectory(server.host(), server.user(), "wrong", "pub", error));
    EXPECT_EQ(kept(error),
              "FTP Test Failure [" + server.host() + "] - Session can't be connected.");

    // An open session elsewhere is neither asked nor moved.
    ASSERT_TRUE(openSession());
    ASSERT_TRUE(control.FTPSessionDirectoryCurrentSet("pub"));
    EXPECT_TRUE(
        control.FTPTestDirectory(server.host(), server.user(), server.password(), "/", error));
    EXPECT_EQ(control.FTPSessionDirectoryCurrent(), "/pub");
    // The two handles are the open session's own; those of the test connections are closed again.
    EXPECT_EQ(platform::Internet::openHandleCount(), handlesBefore + 2);
}

TEST_F(RegisterFtp, GetAutoFetchesTextInAsciiModeAndTheRestInBinary) {
    EXPECT_EQ(control.FTPSessionGetAutoAscii(), "False");
    ASSERT_TRUE(openSession());
    quarntest::writeAll(server.file("notes.txt"), "first line\nsecond line\n");
    // The length is given because the data holds NULs: without it the array would end after seven
    // bytes. The 17 are the 16 bytes written out and the literal's closing NUL.
    QByteArray image("GIF89a\x01\x00\x01\x00\x00\x00\x00;\r\n", 17);
    quarntest::writeAll(server.file("dot.gif"), image);
    QString error;

    // The name decides the transfer type. "notes.txt" goes in ASCII mode, so its two LFs arrive as
    // CR LF, and the flag, a text and not a bool, turns "True".
    EXPECT_TRUE(control.FTPSessionGetAuto("notes.txt", local.file("notes.txt"), error));
    EXPECT_EQ(quarntest::readAll(local.file("notes.txt")), "first line\r\nsecond line\r\n");
    EXPECT_EQ(control.FTPSessionGetAutoAscii(), "True");
    EXPECT_EQ(trace.count("> TYPE A"), 1);

    EXPECT_TRUE(control.FTPSessionGetAuto("dot.gif", local.file("dot.gif"), error));
    EXPECT_EQ(quarntest::readAll(local.file("dot.gif")), image);
    EXPECT_EQ(control.FTPSessionGetAutoAscii(), "False");

    // A failed download leaves the flag as it was.
    ASSERT_TRUE(control.FTPSessionGetAuto("notes.txt", local.file("notes.txt"), error));
    // The flag was just set to "True", so a failure that reset it would show below.
    EXPECT_FALSE(control.FTPSessionGetAuto("missing.txt", local.file("m.txt"), error));
    // The text is tagged FTPSessionGet, the same as for a direct call of that member.
    EXPECT_EQ(kept(error),
              "Can't Get File [missing.txt] - Get Error - FTPSessionGet/550 No such file or "
              "directory.");
    EXPECT_EQ(control.FTPSessionGetAutoAscii(), "True");
}

} // namespace

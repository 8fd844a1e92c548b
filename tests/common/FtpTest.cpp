/*
 * Checks the error texts, session checks and handle clean-up of the FTP code without opening a
 * session. The tests fill FTPSessionState by hand with made-up handle numbers and then read back
 * both the returned message and the texts kept in the state. ConnectedState stands in for the
 * machine's Internet connection, so the session test gives the same result online and offline.
 */
#include "common/Ftp.h"

#include "tests/support/network/FtpServer.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Ftp, FormatErrorKeepsTheFullAndTheShortText) {
    // The full text joins title and detail with " - " and adds a full stop unless it ends in a
    // stop, question mark or exclamation mark. The short text is the detail, or the title when
    // there is none, and gets no stop: "Bare title" is kept beside "Bare title.". Two empty parts
    // give an empty text, not a lone stop.
    static const struct {
        const char* title;
        const char* detail;
        const char* full;
        const char* shortText;
    } cases[] = {
        {"Session is not opened.", "", "Session is not opened.", "Session is not opened."},
        {"Can't Get File [a.txt]", "FTP Get Error", "Can't Get File [a.txt] - FTP Get Error.",
         "FTP Get Error"},
        {"Can't Put File [a.txt]", "FTP Put Error.", "Can't Put File [a.txt] - FTP Put Error.",
         "FTP Put Error."},
        {"Title", "Really!", "Title - Really!", "Really!"},
        {"Title", "Why?", "Title - Why?", "Why?"},
        {"Bare title", "", "Bare title.", "Bare title"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FTPSessionState state;
        EXPECT_EQ(FtpFormatError(state, QString::fromUtf8(c.title), QString::fromUtf8(c.detail)),
                  QString::fromUtf8(c.full));
        EXPECT_EQ(state.lastErrorText, QString::fromUtf8(c.full));
        EXPECT_EQ(state.lastShortErrorText, QString::fromUtf8(c.shortText));
    }
}

TEST(Ftp, ExtendedAndSessionErrorTexts) {
    EXPECT_EQ(FTPExtendedError(0), "");
    EXPECT_EQ(FTPExtendedError(12014), "12014");
    EXPECT_EQ(FTPExtendedError(-5), "-5");
    EXPECT_EQ(FTPSessionError("", 12014), "12014");
    // The slash stays even when the code is 0 and adds no digits, whereas an empty name drops it.
    EXPECT_EQ(FTPSessionError("FTPSessionGet", 0), "FTPSessionGet/");
    EXPECT_EQ(FTPSessionError("FTPSessionGet", 12014), "FTPSessionGet/12014");
}

TEST(Ftp, SessionTestNamesTheFirstCheckThatFails) {
    const quarntest::ConnectedState online;
    // Each row passes the checks of the rows before it, which fixes their order: session,
    // connection, open file, open find. The initializers must follow the order in which the fields
    // are declared.
    static const struct {
        const char* name;
        FTPSessionState state;
        const char* message;
    } cases[] = {
        {"new", {}, "Session is not opened."},
        {"opened", {.sessionHandle = 7}, "Session is not connected."},
        {"file open",
         {.sessionHandle = 7, .connectHandle = 8, .openFileHandle = 9},
         "Handle is non-zero."},
        {"find open",
         {.sessionHandle = 7, .connectHandle = 8, .findHandle = 9},
         "Find Handle is non-zero."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FTPSessionState state = c.state;
        // An old text shows that a failed check replaces the stored error instead of keeping the
        // first one.
        state.lastErrorText = QStringLiteral("old");
        QString message;
        EXPECT_FALSE(FTPSessionTest(state, message));
        EXPECT_EQ(message, QString::fromUtf8(c.message));
        EXPECT_EQ(state.lastErrorText, message);
        EXPECT_EQ(state.lastShortErrorText, message);
    }
    FTPSessionState ready{.sessionHandle = 7, .connectHandle = 8};
    // On success the message is not written, so callers cannot use an empty message as the sign of
    // success.
    QString untouched = QStringLiteral("as the caller set it");
    EXPECT_TRUE(FTPSessionTest(ready, untouched));
    EXPECT_EQ(untouched, "as the caller set it");

    // The state that has just passed now fails, so the connection is asked again on each call.
    const quarntest::ConnectedState offline(false);
    QString message;
    EXPECT_FALSE(FTPSessionTest(ready, message));
    EXPECT_EQ(message, "Not connected to the Internet.");
    // Starting at -1 proves that IsConnected writes 0 itself.
    qint32 flags = -1;
    EXPECT_EQ(IsConnected(flags), "");
    EXPECT_EQ(flags, 0);
}

TEST(Ftp, CloseHandleReportsAHandleThatDoesNotClose) {
    QStringList messages;
    FtpEvents events;
    events.SystemMessage = [&](const QString& message) { messages.append(message); };
    qint32 handle = 0;
    FTPCloseHandle(handle, events);
    EXPECT_EQ(handle, 0);
    // No such handle was ever opened, so closing fails. The variable then keeps its value, and the
    // handle of 0 above is reported as well.
    qint32 stale = 123456;
    FTPCloseHandle(stale, events);
    EXPECT_EQ(stale, 123456);
    EXPECT_EQ(messages, (QStringList{"Error Closing Handle=0", "Error Closing Handle=123456"}));
}

TEST(Ftp, NewControlStateHoldsNothing) {
    // Every field starts with a value other than its default, so a field that is wrongly cleared
    // or wrongly kept shows up below.
    FTPSessionState state{.sessionHandle = 1,
                          .connectHandle = 2,
                          .lastErrorText = "e",
                          .stopRequested = true,
                          .openFileHandle = 3,
                          .findHandle = 4,
                          .keptHost = "h",
                          .keptUser = "u",
                          .keptPassword = "p",
                          .lastAutoGetAscii = true};
    state.clearHandlesAndLogin();
    EXPECT_EQ(state.sessionHandle, 0);
    EXPECT_EQ(state.connectHandle, 0);
    EXPECT_EQ(state.openFileHandle, 0);
    EXPECT_EQ(state.findHandle, 0);
    EXPECT_TRUE(state.keptHost.isEmpty() && state.keptUser.isEmpty() &&
                state.keptPassword.isEmpty());
    // The rest keeps its value.
    EXPECT_EQ(state.lastErrorText, "e");
    EXPECT_TRUE(state.stopRequested);
    EXPECT_TRUE(state.lastAutoGetAscii);
}

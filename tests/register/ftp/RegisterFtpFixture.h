/*
 * Gives the FTP tests their common start and end. The constructor ties the control's signals to
 * lists, SetUp() notes how many platform handles are open, and TearDown() closes a session left
 * over, then checks that the count is back and that the password is in none of the collected
 * texts. Tests log in with openSession() and run tables of failing calls through expectFailures().
 * An error text taken from a call directly is searched only if it is passed through kept().
 */
#pragma once

#include "register/Quarn2011Register.h"

#include "platform/internet/Internet.h"
#include "tests/support/network/FtpServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <tuple>
#include <utility>

// A register control online, an FTP server of its own, and every text the
// control gives back collected, so that each test can be checked for the
// password.
class RegisterFtp : public ::testing::Test {
protected:
    // The lists fill in the order the signals are raised, which lets a test compare a whole
    // sequence of messages.
    RegisterFtp() {
        QObject::connect(&control, &Quarn2011Register::SystemMessage, &control,
                         [this](const QString& message) { messages.append(message); });
        QObject::connect(&control, &Quarn2011Register::FTPSessionFileDeleted, &control,
                         [this](const QString& path, bool success) {
                             deleted.append({path, success});
                         });
        QObject::connect(&control, &Quarn2011Register::FTPSessionFileDownloaded, &control,
                         [this](const QString& path, bool success) {
                             downloaded.append({path, success});
                         });
        QObject::connect(&control, &Quarn2011Register::FTPSessionGetProgress, &control,
                         [this](const QString& file, qint64 done, qint64 total) {
                             getProgress.append({file, done, total});
                         });
        QObject::connect(&control, &Quarn2011Register::FTPSessionPutProgress, &control,
                         [this](const QString& file, qint64 done, qint64 total) {
                             putProgress.append({file, done, total});
                         });
    }

    void SetUp() override {
        // A server that didn't start ends the test here, before its body runs.
        ASSERT_TRUE(server.running()) << server.log().toStdString();
        handlesBefore = platform::Internet::openHandleCount();
    }

    void TearDown() override {
        // Tests may end with their session open; it has to be closed before the count is compared.
        if (control.FTPSession() != 0) {
            control.FTPSessionClose();
        }
        EXPECT_EQ(platform::Internet::openHandleCount(), handlesBefore);
        // The trace and the server's log are searched too, so a password shown there fails the
        // test just as one in an error text does.
        QStringList texts = messages + errors + trace.lines();
        texts << control.FTPLastError() << control.FTPShortError()
              << platform::Internet::lastResponseInfo() << server.log();
        for (const QString& text : std::as_const(texts)) {
            EXPECT_FALSE(text.contains(server.password())) << text.toStdString();
        }
    }

    // The error text of a call, kept for the password check.
    QString kept(const QString& error) {
        errors.append(error);
        return error;
    }

    // A member that fails: its ErrorMessage, which is also the last error
    // text, and the short text. No handle stays open.
    struct FailureCase {
        const char* name;
        std::function<bool(QString&)> call;
        QString message;
        QString shortText;
    };
    void expectFailures(std::span<const FailureCase> cases) {
        // Counted here and not taken from handlesBefore, so the table can also run inside an open
        // session, whose two handles then belong to the expected number.
        const qsizetype open = platform::Internet::openHandleCount();
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(c.name);
            QString error;
            EXPECT_FALSE(c.call(error));
            EXPECT_EQ(kept(error), c.message);
            // Read straight after the call, since other members, such as FTPSession(), empty the
            // last error.
            EXPECT_EQ(control.FTPLastError(), c.message);
            EXPECT_EQ(control.FTPShortError(), c.shortText);
            EXPECT_EQ(platform::Internet::openHandleCount(), open);
        }
    }

    // Returns the outcome so that a test can stop with ASSERT_TRUE; the check inside only records
    // the failure and its text.
    bool openSession() {
        QString error;
        const bool opened =
            control.FTPSessionOpen(server.host(), server.user(), server.password(), error);
        EXPECT_TRUE(opened) << kept(error).toStdString();
        return opened;
    }

    // Members are built in this order and destroyed in reverse, so the online state, server and
    // trace outlive the control that uses them.
    quarntest::ConnectedState online;
    quarntest::FtpServer server;
    quarntest::FtpTrace trace;
    quarntest::TempDir local;
    Quarn2011Register control;
    QStringList messages;
    QList<std::pair<QString, bool>> deleted;
    QList<std::pair<QString, bool>> downloaded;
    using Progress = std::tuple<QString, qint64, qint64>; // file, bytes so far, total
    QList<Progress> getProgress;
    QList<Progress> putProgress;
    QStringList errors;
    qsizetype handlesBefore = 0;
};

/*
 * Tests finding a printer and handing a print to the lp command. Printer lookups run against a
 * double of the print system, while deliveries run a real process: a shell script named lp that is
 * put first in PATH. Answers come through callbacks, so the tests turn the event loop until one
 * arrives, and a heartbeat measures whether the loop was ever held up. Both time limits are waited
 * out in full, which makes this a slow set of tests.
 */
#include "platform/browser/PrintSystem.h"
#include "platform/browser/PrintTarget.h"
#include "tests/support/TestSupport.h"
#include "tests/support/browser/FakePrintSystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include <signal.h>

using namespace std::chrono_literals;
using platform::PrintTarget;
using quarntest::waitUntil;

namespace {

// While alive, "lp" is a script of the test's: the print system's command as
// far as the layer can tell.
class FakePrintCommand {
public:
    // The old PATH is kept behind the test's directory: the script is found first, and tools it
    // calls, such as cp and sleep, are still found.
    explicit FakePrintCommand(const QByteArray& body) : m_path(qgetenv("PATH"))
    {
        const QString script = m_dir.file(QStringLiteral("lp"));
        quarntest::writeAll(script, "#!/bin/sh\n" + body + "\n");
        // lp is started as a program, so the script needs the execute bit.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_path);
    }
    // PATH is restored here, before the member m_dir is destroyed, so it does not go on naming the
    // test's directory.
    ~FakePrintCommand() { qputenv("PATH", m_path); }
    FakePrintCommand(const FakePrintCommand&) = delete;
    FakePrintCommand& operator=(const FakePrintCommand&) = delete;

    QString file(const QString& name) const { return m_dir.file(name); }

private:
    quarntest::TempDir m_dir;
    QByteArray m_path;
};

PrintTarget printer(const QString& name)
{
    PrintTarget target;
    target.destination = name;
    return target;
}

} // namespace

TEST(PrintSystemTest, TheCommandsReasonComesWithoutTheCommandsName)
{
    static const struct {
        const char* name;
        const char* output;
        const char* expected;
    } cases[] = {
        {"by its path", "/usr/bin/lp: Destination \"PDF\" is not accepting jobs.\n",
         "Destination \"PDF\" is not accepting jobs."},
        {"by its name", "lp: error - scheduler not responding!",
         "error - scheduler not responding!"},
        {"every line", "/usr/bin/lp: first\n/usr/bin/lp: second\n", "first\nsecond"},
        {"another command's name stays", "/usr/bin/lpr: x", "/usr/bin/lpr: x"},
        {"a reason of its own", "Destination is full.", "Destination is full."},
        {"nothing", "\n", ""},
    };
    // The prefix is dropped line by line and only when the command's name matches in full: "lpr:"
    // stays although it begins with "lp".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::printSystemReason(QString::fromUtf8(c.output), QStringLiteral("lp")),
                  QString::fromUtf8(c.expected));
    }
}

TEST(PrintSystemTest, ThePrinterIsFoundWithoutHoldingTheEventLoop)
{
    static const struct {
        const char* name;
        const char* printer;
        bool hanging;
        const char* error;
    } cases[] = {
        {"a printer", "Office", false, ""},
        {"no printer", "", false, "No printer is available."},
        {"a print system that never answers", "Office", true,
         "The print system did not answer within 5 seconds."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quarntest::PrintSystemDouble system;
        system->setPrinter(QLatin1String(c.printer));
        system->setHanging(c.hanging);
        quarntest::EventLoopHeartbeat heartbeat;
        QElapsedTimer clock;
        clock.start();
        QObject context;
        std::optional<PrintTarget> target;
        platform::findPrintTarget(&context, [&](const PrintTarget& found) { target = found; });
        // The callback must not run inside the call, so callers can rely on finishing their own
        // setup first.
        EXPECT_FALSE(target.has_value()) << "the answer comes through the event loop";
        ASSERT_TRUE(waitUntil([&] { return target.has_value(); }, 10s));
        // A blocking wait for the hanging print system would show here as a gap of about five
        // seconds.
        EXPECT_LT(heartbeat.longestGap(), 300ms);
        EXPECT_EQ(target->errorText, QLatin1String(c.error));
        if (c.hanging) {
            // The 50 ms allow for a timer that fires a little early; the upper bound leaves room
            // for a slow machine.
            EXPECT_GE(clock.elapsed(), platform::PrintSystemAnswerMs - 50);
            EXPECT_LT(clock.elapsed(), platform::PrintSystemAnswerMs + 2000);
        } else {
            // Far below the five-second limit, so the answer can't have come from the timeout.
            EXPECT_LT(clock.elapsed(), 2000);
        }
        if (target->ok()) {
            EXPECT_EQ(target->destination, QStringLiteral("Office"));
            EXPECT_EQ(target->pageLayout.pageSize().id(), QPageSize::Letter);
            EXPECT_TRUE(target->pdfFile.isEmpty());
        }
        // One query for each search, the unanswered one included: a timeout does not lead to a
        // second try.
        EXPECT_EQ(system->destinationQueries(), 1);
    }

    // A print into a file asks no print system.
    quarntest::PrintSystemDouble system;
    // With the print system hanging, a search that asked it could not answer within the one second
    // allowed below.
    system->setHanging(true);
    quarntest::TempDir dir;
    platform::setPrintToFile(dir.file(QStringLiteral("print.pdf")));
    // The file setting is global. The guard clears it even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { platform::setPrintToFile(QString()); });
    QObject context;
    std::optional<PrintTarget> target;
    platform::findPrintTarget(&context, [&](const PrintTarget& found) { target = found; });
    ASSERT_TRUE(waitUntil([&] { return target.has_value(); }, 1s));
    EXPECT_TRUE(target->ok());
    EXPECT_EQ(target->pdfFile, dir.file(QStringLiteral("print.pdf")));
    EXPECT_EQ(target->pageLayout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(system->destinationQueries(), 0);
}

TEST(PrintSystemTest, APrintGoesToThePrintCommandWithItsPrinterTitleAndCopies)
{
    static const struct {
        const char* name;
        const char* ending; // of the command's script
        const char* reply;
    } cases[] = {
        {"taken", "exit 0", ""},
        {"refused with a reason",
         "echo \"$0: Destination \\\"Office\\\" is not accepting jobs.\" >&2\nexit 1",
         "Destination \"Office\" is not accepting jobs."},
        {"refused without a word", "exit 1", "The printer refused the print."},
    };
    const QByteArray pdf = "%PDF-1.4 the print";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quarntest::TempDir record;
        // The script writes its arguments one to a line, then copies the last one, the spooled
        // PDF, to "printed". The copy is needed because the spool file is gone by the time the
        // test looks. The case's ending then sets the exit code.
        FakePrintCommand command("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                 record.file(QStringLiteral("arguments")).toLocal8Bit() +
                                 "'\nfor a; do last=$a; done\ncp \"$last\" '" +
                                 record.file(QStringLiteral("printed")).toLocal8Bit() + "'\n" +
                                 c.ending);
        quarntest::EventLoopHeartbeat heartbeat;
        QObject context;
        std::optional<QString> reply;
        platform::deliverPrint(printer(QStringLiteral("Office")), pdf,
                               QStringLiteral("Page \u2014 -t Title"), 2, &context,
                               [&](const QString& error) { reply = error; });
        ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }, 15s));
        EXPECT_LT(heartbeat.longestGap(), 300ms);
        EXPECT_EQ(*reply, QString::fromUtf8(c.reply));
        // The output ends in a line feed, which would otherwise add an empty ninth part.
        const QStringList arguments =
            QString::fromUtf8(quarntest::readAll(record.file(QStringLiteral("arguments"))))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Three options with their values make six, then come "--" and the path of the spooled
        // file. This is an ASSERT because arguments.at(7) is read below.
        ASSERT_EQ(arguments.size(), 8) << arguments.join(u'|').toStdString();
        EXPECT_EQ(arguments.mid(0, 7),
                  (QStringList{QStringLiteral("-d"), QStringLiteral("Office"), QStringLiteral("-n"),
                               QStringLiteral("2"), QStringLiteral("-t"),
                               QStringLiteral("Page \u2014 -t Title"), QStringLiteral("--")}));
        EXPECT_EQ(quarntest::readAll(record.file(QStringLiteral("printed"))), pdf);
        EXPECT_FALSE(QFileInfo::exists(arguments.at(7))) << "the spooled copy is gone";
    }
}

TEST(PrintSystemTest, APrintCommandThatNeverEndsIsEndedWithThePrint)
{
    quarntest::TempDir record;
    const QString pidFile = record.file(QStringLiteral("pid"));
    // $$ is the shell's process id, and exec puts sleep in the shell's place under the same id.
    // The recorded id is therefore that of the process that hangs. Its 60 seconds outlast the
    // waits below, so it can't end by itself in time.
    FakePrintCommand command("echo $$ > '" + pidFile.toLocal8Bit() + "'\nexec sleep 60");
    quarntest::EventLoopHeartbeat heartbeat;
    QElapsedTimer clock;
    clock.start();
    QObject context;
    std::optional<QString> reply;
    platform::deliverPrint(printer(QStringLiteral("Office")), "%PDF-1.4", QString(), 1, &context,
                           [&](const QString& error) { reply = error; });
    // 20 seconds leave ample room for the ten-second limit, so a late reply fails on its text or
    // not at all.
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }, 20s));
    EXPECT_LT(heartbeat.longestGap(), 300ms);
    EXPECT_EQ(*reply, QStringLiteral("The print system did not take the print within 10 seconds."));
    EXPECT_GE(clock.elapsed(), platform::PrintSystemSubmitMs - 50);
    const pid_t pid = pid_t(quarntest::readAll(pidFile).trimmed().toInt());
    // An unreadable id becomes 0, and kill(0, 0) addresses the test's own process group. It would
    // succeed and say nothing about the command.
    ASSERT_GT(pid, 0);
    // Signal 0 delivers nothing and only asks whether the process exists. An ended child still
    // counts as existing until its parent collects it, hence the wait.
    EXPECT_TRUE(waitUntil([pid] { return ::kill(pid, 0) != 0; }, 3s)) << "the command is ended";
}

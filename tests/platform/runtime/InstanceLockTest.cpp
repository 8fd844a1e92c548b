/*
 * Checks how copies of one program find each other through a lock file whose path depends on the
 * program's name. The constructor already tries for the lock: isHeld() tells that it was won,
 * PrevInstance() that another copy had it. XDG_RUNTIME_DIR points at a temporary folder before a
 * lock is made, so that a real copy can't disturb the result.
 */
#include "platform/runtime/InstanceLock.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace quarntest {
namespace {

// Each test has a runtime folder of its own.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_previous); }

    TempDir runtime;

private:
    QByteArray m_previous;
};

TEST_F(InstanceLockTest, ALaterCopyFindsTheLockHeldUntilTheFirstGoes)
{
    const QString path = platform::InstanceLock::lockPath(QStringLiteral("Prog"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), runtime.path());
    {
        platform::InstanceLock first(QStringLiteral("Prog"));
        EXPECT_FALSE(first.PrevInstance());
        EXPECT_TRUE(first.isHeld());
        platform::InstanceLock second(QStringLiteral("Prog"));
        EXPECT_TRUE(second.PrevInstance());
        EXPECT_FALSE(second.isHeld());
        // Another program has a lock of its own.
        EXPECT_FALSE(platform::InstanceLock(QStringLiteral("Other")).PrevInstance());
    }
    // The first lock's end removes the file, so the next copy starts as if none had run.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(platform::InstanceLock(QStringLiteral("Prog")).PrevInstance());
}

TEST_F(InstanceLockTest, TheLockOfACopyThatDiedIsTakenOverAtOnce)
{
    // A lock file as a copy leaves it when it is killed, naming its process.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    // Waiting also reaps the child, so that its process id no longer belongs to a running process.
    ASSERT_TRUE(ended.waitForFinished());
    const QString path = platform::InstanceLock::lockPath(QStringLiteral("Prog"));
    writeAll(path,
             QByteArray::number(pid) + "\nProg\n" + QSysInfo::machineHostName().toUtf8() + "\n");

    platform::InstanceLock start(QStringLiteral("Prog"));
    EXPECT_FALSE(start.PrevInstance());
    EXPECT_TRUE(start.isHeld());
    // start must now hold the file itself, or this further copy would win.
    EXPECT_TRUE(platform::InstanceLock(QStringLiteral("Prog")).PrevInstance());
}

} // namespace
} // namespace quarntest

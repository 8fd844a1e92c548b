// The program as a process: how it ends when a signal asks it to, and what a
// kill during its exit leaves in the settings store.
#include "platform/files/FileLock.h"
#include "platform/registry/RegistryTree.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSection = u"Software\\Program Settings\\QuarnVL11\\Startup"_s;

// A copy of the program in a folder of its own, with the libraries of the
// build beside it: its backup file is written there and nowhere near the
// program that the user starts.
class ProgramCopy {
public:
    ProgramCopy()
    {
        const QFileInfo built(QStringLiteral(QUARN_PROGRAM));
        for (const QFileInfo& library :
             QDir(built.absolutePath()).entryInfoList({u"*.so"_s, u"*.so.*"_s}, QDir::Files)) {
            QFile::link(library.absoluteFilePath(), m_dir.file(library.fileName()));
        }
        m_program = m_dir.file(built.fileName());
        m_ok = QFile::copy(built.absoluteFilePath(), m_program);
        QDir(m_dir.path()).mkpath(u"QuarnHelp"_s);
    }
    bool ok() const { return m_ok; }
    QString program() const { return m_program; }
    QString backupFile() const { return m_dir.file(u"QuarnVLSettings.ini"_s); }

private:
    quarntest::TempDir m_dir;
    QString m_program;
    bool m_ok = false;
};

// The Startup keys that a file of the store holds; empty when the file holds
// nothing readable.
QStringList startupKeys(const QString& storeFile)
{
    const platform::RegistryTree tree =
        platform::RegistryTree::parse(QString::fromUtf8(quarntest::readAll(storeFile)));
    QStringList keys;
    if (const platform::RegistryTree::Key* key =
            tree.find(platform::RegistryTree::splitPath(kSection))) {
        for (const auto& [name, value] : key->values) {
            keys.append(name);
        }
    }
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

QString startupValue(const QString& storeFile, const QString& name)
{
    const platform::RegistryTree tree =
        platform::RegistryTree::parse(QString::fromUtf8(quarntest::readAll(storeFile)));
    const platform::RegistryTree::Key* key = tree.find(platform::RegistryTree::splitPath(kSection));
    const platform::RegistryValue* value = key ? key->value(name) : nullptr;
    return value ? value->text : u"<missing>"_s;
}

QStringList temporariesBeside(const QString& path)
{
    const QFileInfo file(path);
    return QDir(file.absolutePath())
        .entryList({QLatin1Char('.') + file.fileName() + u".??????"_s}, QDir::Files | QDir::Hidden);
}

class ProgramEndTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_copy = std::make_unique<ProgramCopy>(); }
    static void TearDownTestSuite() { s_copy.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_copy->ok());
        QFile::remove(s_copy->backupFile());
        for (const char* folder : {"config", "runtime", "data", "cache"}) {
            QDir(m_home.path()).mkpath(QString::fromLatin1(folder));
        }
        QFile::setPermissions(m_home.file(u"runtime"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString storeFile() const { return m_home.file(u"config/quarn/registry.txt"_s); }

    // Starts the program and waits until its load has placed the window,
    // which a first start keeps in the store at once.
    void start(const std::function<void()>& inChild = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, m_home.file(u"config"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, m_home.file(u"runtime"_s));
        env.insert(u"XDG_DATA_HOME"_s, m_home.file(u"data"_s));
        env.insert(u"XDG_CACHE_HOME"_s, m_home.file(u"cache"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"QTWEBENGINE_CHROMIUM_FLAGS"_s, u"--disable-gpu"_s);
        env.remove(u"QUARN_QUIT_AFTER_START"_s);
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (inChild) {
            m_process->setChildProcessModifier(inChild);
        }
        m_process->start(s_copy->program(), {});
        ASSERT_TRUE(m_process->waitForStarted());
        ASSERT_TRUE(quarntest::waitUntil(
            [this] { return startupValue(storeFile(), u"FormInitialise"_s) == u"T"_s; },
            std::chrono::seconds(60)));
    }

    void signal(int number) { ASSERT_EQ(::kill(pid_t(m_process->processId()), number), 0); }

    static std::unique_ptr<ProgramCopy> s_copy;
    quarntest::TempDir m_home;
    std::unique_ptr<QProcess> m_process;
};

std::unique_ptr<ProgramCopy> ProgramEndTest::s_copy;

} // namespace

TEST_F(ProgramEndTest, EachEndSignalClosesTheWindowAndItsUnloadSavesTheSettings)
{
    struct Row {
        const char* name;
        int signalNumber;
    };
    const Row rows[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(storeFile());
        QFile::remove(s_copy->backupFile());
        start();
        signal(row.signalNumber);
        ASSERT_TRUE(m_process->waitForFinished(30000));
        EXPECT_EQ(m_process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_process->exitCode(), 0);
        // The unload ran: its last key is in the store and in the backup file.
        EXPECT_EQ(startupValue(storeFile(), u"Started"_s), u"True"_s);
        EXPECT_EQ(startupValue(storeFile(), u"ShowAddress"_s), u"Y"_s);
        const QByteArray backup = quarntest::readAll(s_copy->backupFile());
        EXPECT_TRUE(backup.contains("\r\nStarted=True\r\n")) << backup.constData();
        EXPECT_TRUE(backup.contains("\r\nPrintMethod=E\r\n")) << backup.constData();
    }
}

TEST_F(ProgramEndTest, ASecondSignalWhileTheCloseRunsEndsTheProgramAtOnce)
{
    start();
    {
        // The unload waits for the store's lock, which is held here.
        platform::FileLock held(storeFile() + u".lock"_s);
        ASSERT_TRUE(held.acquire(std::chrono::seconds(5)));
        signal(SIGTERM);
        EXPECT_FALSE(m_process->waitForFinished(500));
        signal(SIGINT);
        EXPECT_TRUE(m_process->waitForFinished(3000));
        EXPECT_EQ(m_process->exitStatus(), QProcess::CrashExit);
    }
    EXPECT_EQ(startupValue(storeFile(), u"Started"_s), u"<missing>"_s);
}

// As under nohup: a signal that the program was started to ignore stays ignored.
TEST_F(ProgramEndTest, ASignalIgnoredAtTheStartStaysIgnored)
{
    start([] { ::signal(SIGHUP, SIG_IGN); });
    signal(SIGHUP);
    EXPECT_FALSE(m_process->waitForFinished(1000));
    signal(SIGTERM);
    ASSERT_TRUE(m_process->waitForFinished(30000));
    EXPECT_EQ(m_process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(startupValue(storeFile(), u"Started"_s), u"True"_s);
}

// Killed at growing delays after the exit was asked for, the program leaves
// its store whole, as before the exit or as after it, and its next start
// clears what a killed write left beside the store.
TEST_F(ProgramEndTest, AKillDuringTheExitLeavesTheStoreAsBeforeOrAfterIt)
{
    const QByteArray seed = "[" + kSection.toUtf8() + "]\r\n\"GroupName\"=\"Team\"\r\n";
    QDir().mkpath(QFileInfo(storeFile()).absolutePath());
    for (const int delayMs : {0, 1, 2, 4, 7, 11, 16, 25, 40, 80}) {
        SCOPED_TRACE(delayMs);
        quarntest::writeAll(storeFile(), seed);
        // As a write killed half-way leaves it, whether this loop's kills
        // hit one or not.
        quarntest::writeAll(QFileInfo(storeFile()).absolutePath() + u"/.registry.txt.hAlf01"_s,
                            "[Software");
        QFile::remove(s_copy->backupFile());
        start();
        // The load's own write kept the first positioning; nothing of a
        // killed write is left.
        const QStringList before = startupKeys(storeFile());
        EXPECT_EQ(before, QStringList({u"FormInitialise"_s, u"GroupName"_s}));
        EXPECT_EQ(temporariesBeside(storeFile()), QStringList());

        signal(SIGTERM);
        QThread::msleep(delayMs);
        m_process->kill();
        ASSERT_TRUE(m_process->waitForFinished(30000));

        // Whole, and no mix of the two: before the exit's write the two keys
        // of the load, after it every key of the section.
        const QStringList after = startupKeys(storeFile());
        if (after != before) {
            EXPECT_TRUE(after.contains(u"Started"_s)) << after.join(u' ').toStdString();
            EXPECT_EQ(after.size(), 35) << after.join(u' ').toStdString();
            EXPECT_EQ(startupValue(storeFile(), u"GroupName"_s), u"Team"_s);
        }
    }
}

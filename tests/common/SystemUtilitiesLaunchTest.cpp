/*
 * Runs the lookup and start of programs against a private desktop, so the one the tests run on is
 * left alone. A fixture fills a temporary folder with settings that register a shell script for
 * HTML pages, then points the XDG variables at it. The tests call the common functions and read
 * back what the script recorded. The script runs in a process of its own, so its output file is
 * the one way back and has to be waited for. Environment changes affect the whole test process,
 * which is why they are undone when the fixture goes.
 */
#include "common/SystemUtilities.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : m_old) {
            if (value) {
                qputenv(name.c_str(), *value);
            } else {
                qunsetenv(name.c_str());
            }
        }
    }

private:
    void remember(const char* name) {
        // Just the first change of a name is recorded. A second set() or unset() would otherwise
        // save the test's own value as the old one.
        if (m_old.count(name) == 0) {
            // nullopt stands for a variable that did not exist, which is different from one that
            // exists and is empty. The destructor removes the former and restores the latter.
            m_old[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                          : std::nullopt;
        }
    }
    std::map<std::string, std::optional<QByteArray>> m_old;
};

// A desktop of its own: a stub "browser" that writes its arguments, one a
// line, into a file, registered as the default program for HTML pages.
class StubDesktop : public testing::Test {
protected:
    void SetUp() override {
        const QString root = m_dir.path();
        QDir(root).mkpath("config");
        QDir(root).mkpath("data/applications");
        QDir(root).mkpath("nothing");
        m_script = m_dir.file("stub-browser.sh");
        m_arguments = m_dir.file("arguments.txt");
        // The script writes to a ".part" file and renames it at the end, so arguments.txt appears
        // only when it is complete. recordedArguments() relies on this, as it waits for nothing
        // but the file's existence.
        quarntest::writeAll(m_script,
                            "#!/bin/sh\n"
                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                            "mv \"$0.part\" '" +
                                m_arguments.toUtf8() + "'\n");
        QFile::setPermissions(m_script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // %u marks the place of the address. %i stands for an icon, and this entry has none. The
        // second group has an Exec line too, so a reader that ignores group headers would pick up
        // "false" as the program.
        quarntest::writeAll(m_dir.file("data/applications/quarn-stub.desktop"),
                            "[Desktop Entry]\nType=Application\nName=Stub Browser\n"
                            "Exec=" +
                                m_script.toUtf8() +
                                " --new %u %i\n"
                                "[Desktop Action other]\nName=Other\nExec=false\n");
        quarntest::writeAll(m_dir.file("config/mimeapps.list"),
                            "[Default Applications]\ntext/html=quarn-stub.desktop\n");
        // The system's MIME types stay known while its programs are hidden.
        const QString mimeTypes = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                         "mime", QStandardPaths::LocateDirectory);
        // A fatal failure here ends SetUp, and the test body is then skipped.
        ASSERT_FALSE(mimeTypes.isEmpty());
        QFile::link(mimeTypes, m_dir.file("data/mime"));
        // QStandardPaths reads these variables, so the search for the MIME folder has to come
        // before they change.
        m_env.set("XDG_CONFIG_HOME", QFile::encodeName(m_dir.file("config")));
        m_env.set("XDG_CONFIG_DIRS", QFile::encodeName(m_dir.file("nothing")));
        m_env.set("XDG_DATA_HOME", QFile::encodeName(m_dir.file("data")));
        m_env.set("XDG_DATA_DIRS", QFile::encodeName(m_dir.file("nothing")));
        m_env.set("XDG_CURRENT_DESKTOP", "X-Generic");
        // Leftovers of a real session could contradict the generic desktop named above.
        for (const char* name : {"KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "DISPLAY"}) {
            m_env.unset(name);
        }
    }

    // The arguments the stub was started with.
    QStringList recordedArguments() {
        // The marker text makes a comparison fail with a readable reason instead of an empty list.
        if (!quarntest::waitUntil([&] { return QFile::exists(m_arguments); })) {
            return {QStringLiteral("<the stub never ran>")};
        }
        // Dropping empty parts removes the piece after the last line feed. It would also hide an
        // empty argument.
        return QString::fromUtf8(quarntest::readAll(m_arguments)).split('\n', Qt::SkipEmptyParts);
    }

    // Members are destroyed in reverse order, so m_env restores the variables while m_dir still
    // exists.
    quarntest::TempDir m_dir;
    Environment m_env;
    QString m_script;
    QString m_arguments;
};

} // namespace

TEST_F(StubDesktop, FindsTheDefaultProgramOfAnExtension) {
    // The old texts show that both results are overwritten, on failure as well, where they become
    // empty.
    QString name = "old";
    QString call = "old";
    EXPECT_TRUE(common::QueryProgramForExtension("html", name, call));
    EXPECT_EQ(name, "Stub Browser");
    // %u comes back as %1, the placeholder ProgramCallSetup fills in, and %i is dropped.
    EXPECT_EQ(call, m_script + " --new %1");
    EXPECT_TRUE(common::QueryProgramForExtension(".HTM", name, call)); // the same type

    EXPECT_FALSE(common::QueryProgramForExtension(".csv", name, call)); // no default program
    EXPECT_EQ(name, QString());
    EXPECT_EQ(call, QString());
    EXPECT_FALSE(common::QueryProgramForExtension(".nosuchextension", name, call));
}

TEST_F(StubDesktop, OpensAnAddressAsOneArgument) {
    const QString url = "http://127.0.0.1/a\"b c'; touch /tmp/x; \"d";
    QString error = "kept";
    // The outer blanks are trimmed, while the quotation marks, blanks and semicolon inside must
    // arrive unchanged in one argument.
    ASSERT_TRUE(common::LoadURL("  " + url + " ", error));
    EXPECT_EQ(error, "kept");
    EXPECT_EQ(recordedArguments(), QStringList({"--new", url}));
}

TEST_F(StubDesktop, ReportsWhatStopsAnAddressFromOpening) {
    QString error;
    EXPECT_FALSE(common::LoadURL("   ", error));
    EXPECT_EQ(error, "No URL to Open.");

    // Registered, but it cannot be started.
    quarntest::writeAll(m_script, "#!/no/such/interpreter\n");
    EXPECT_FALSE(common::LoadURL("http://127.0.0.1/", error));
    EXPECT_EQ(error, "Can't Open Browser using URL [http://127.0.0.1/].");

    // The desktop entry is still there, but it names no MIME types itself, so without this list
    // nothing ties it to HTML.
    QFile::remove(m_dir.file("config/mimeapps.list"));
    EXPECT_FALSE(common::LoadURL("http://127.0.0.1/", error));
    EXPECT_EQ(error, "Can't Find Browser to Open URL [http://127.0.0.1/].");
    EXPECT_FALSE(QFile::exists(m_arguments));
}

TEST_F(StubDesktop, ExecutesACommandTextWithoutAShell) {
    // The call has no %1, so the file text is appended in quotation marks. Those keep it one
    // argument, and the semicolon stays plain text.
    const QString command =
        common::ProgramCallSetup("\"" + m_script + "\" one", "two words; echo three");
    EXPECT_EQ(command, "\"" + m_script + "\" one \"two words; echo three\"");
    EXPECT_TRUE(common::ProgramExecute(command));
    EXPECT_EQ(recordedArguments(), QStringList({"one", "two words; echo three"}));

    EXPECT_FALSE(common::ProgramExecute(m_dir.file("no such program")));
    EXPECT_FALSE(common::ProgramExecute(""));
}

TEST(SystemUtilities, SetsUpProgramCalls) {
    struct Row {
        const char* call;
        const char* file;
        const char* command;
    };
    // The file, in quotation marks, replaces the first %1 only. Without a %1 it follows the call
    // after a blank, even when the call is empty.
    const Row rows[] = {
        {"viewer", "/a b.txt", "viewer \"/a b.txt\""},
        {"viewer %1 -x", "/a.txt", "viewer \"/a.txt\" -x"},
        {"viewer \"%1\"", "/a.txt", "viewer \"\"/a.txt\"\""}, // the quotes appear twice
        {"viewer %1 %1", "/a.txt", "viewer \"/a.txt\" %1"},
        {"", "/a.txt", " \"/a.txt\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        EXPECT_EQ(common::ProgramCallSetup(row.call, row.file), QString::fromLatin1(row.command));
    }
}

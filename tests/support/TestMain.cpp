// The main of every test executable: a private folder for settings and
// temporary files, the offscreen display, one QApplication for all tests, and
// a failure for any unexpected warning of the project's own code.
#include "platform/runtime/Application.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace quarntest::detail {
QStringList& allowedPatterns();
QStringList& seenWarnings();
} // namespace quarntest::detail

namespace {

QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler) {
        g_previousHandler(type, context, message);
    }
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) {
        return;
    }
    // Qt's and the engine's own categorised chatter is not ours to judge.
    const QLatin1String category(context.category ? context.category : "default");
    if (category != QLatin1String("default")) {
        return;
    }
    // The offscreen display says so for every window of a fixed size.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    quarntest::detail::seenWarnings().append(message);
    for (const QString& pattern : quarntest::detail::allowedPatterns()) {
        if (message.contains(pattern)) {
            return;
        }
    }
    if (testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
    }
}

QByteArray makeTestRoot()
{
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty()) {
        base = "/tmp";
    }
    QByteArray pattern = base + "/quarn-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray root = makeTestRoot();
    qputenv("QUARN_TEST_ROOT", root);
    QDir().mkpath(QString::fromLocal8Bit(root + "/config"));
    QDir().mkpath(QString::fromLocal8Bit(root + "/tmp"));
    qputenv("XDG_CONFIG_HOME", root + "/config");
    // The browser engine keeps its profile and cache there, not in the home folder.
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("TMPDIR", root + "/tmp");
    // The C locale's number and date texts, with UTF-8 file names.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");

    platform::prepareApplication(platform::ApplicationKind::Tests);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    g_previousHandler = qInstallMessageHandler(messageHandler);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    qInstallMessageHandler(g_previousHandler);
    if (qEnvironmentVariableIsEmpty("QUARN_KEEP_TEST_ROOT")) {
        QDir(QString::fromLocal8Bit(root)).removeRecursively();
    }
    return result;
}

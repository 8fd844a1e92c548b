#include "fuzz/FuzzSupport.h"

#include "platform/runtime/Application.h"
#include "platform/files/TextFile.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray g_folder;

// Qt's and the readers' warnings for broken input would fill the log and slow
// every run; a fatal message still ends it.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

void removeFolder()
{
    QDir(QString::fromLocal8Bit(g_folder)).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty()) {
        base = "/tmp";
    }
    g_folder = base + "/quarn-fuzz-XXXXXX";
    if (::mkdtemp(g_folder.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    std::atexit(removeFolder);
    QDir().mkpath(QString::fromLocal8Bit(g_folder + "/config"));
    QDir().mkpath(QString::fromLocal8Bit(g_folder + "/tmp"));
    qputenv("XDG_CONFIG_HOME", g_folder + "/config");
    qputenv("TMPDIR", g_folder + "/tmp");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    platform::prepareApplication(platform::ApplicationKind::Tests);
    // Alive for the whole run, never destroyed: libFuzzer ends the process
    // with exit(), and the application must outlast every static it uses.
    static QApplication* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    qInstallMessageHandler(quietMessages);
    return 0;
}

namespace quarnfuzz {

QString folder()
{
    return QString::fromLocal8Bit(g_folder);
}

QString file(const QString& name)
{
    return folder() + QLatin1Char('/') + name;
}

QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString text(const uint8_t* data, size_t size)
{
    return platform::TextFile::decodeText(bytes(data, size));
}

void fail(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace quarnfuzz

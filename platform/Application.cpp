#include "platform/Application.h"

#include "platform/BrowserEngine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void setIfUnset(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name)) {
        qputenv(name, value);
    }
}

// The engine needs a private runtime folder; a bare session (CI, su) may lack one.
void ensureRuntimeDir()
{
    QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QFileInfo(QString::fromLocal8Bit(dir)).isDir()) {
        return;
    }
    dir = QByteArray("/tmp/runtime-") + QByteArray::number(geteuid());
    ::mkdir(dir.constData(), 0700);
    ::chmod(dir.constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", dir);
}

} // namespace

void prepareApplication(ApplicationKind kind)
{
    if (kind == ApplicationKind::Tests) {
        setIfUnset("QT_QPA_PLATFORM", "offscreen");
        setIfUnset("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-logging");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
               !qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Wayland lets no program place its own windows; the forms do.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The engine's sandbox cannot run as root; ordinary users keep it.
    if (geteuid() == 0) {
        setIfUnset("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    ensureRuntimeDir();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    registerBrowserSchemes();
}

bool quitAfterStart()
{
    return qEnvironmentVariable("QUARN_QUIT_AFTER_START") == QLatin1String("1");
}

} // namespace platform

#include "platform/Application.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::vector<ApplicationPreparation>& preparations() {
    static std::vector<ApplicationPreparation> steps;
    return steps;
}

// The engine and the single-instance lock need a private runtime folder; a
// bare session (CI, su) may lack one.
void ensureRuntimeDir() {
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

bool addApplicationPreparation(ApplicationPreparation step) {
    preparations().push_back(step);
    return true;
}

void prepareApplication(ApplicationKind kind) {
    if (kind == ApplicationKind::Tests) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
               !qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Wayland lets no program place its own windows; the forms do.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    ensureRuntimeDir();
    for (ApplicationPreparation step : preparations()) {
        step(kind);
    }
}

bool quitAfterStart() {
    return qEnvironmentVariable("QUARN_QUIT_AFTER_START") == QLatin1String("1");
}

QString smokeTestPage()
{
    return qEnvironmentVariable("QUARN_SMOKE_PAGE");
}

} // namespace platform

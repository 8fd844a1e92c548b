#include "platform/runtime/Application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <vector>

#include <fontconfig/fontconfig.h>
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

// Qt's font database ends by destroying fontconfig's current configuration,
// and asking for that configuration first loads it: the system's whole font
// set-up, several milliseconds at the exit of every program that never drew a
// text (most programs of the register control). So before the application
// goes, the current configuration is swapped for an empty one, which the font
// database then destroys instead. Nothing draws text by then; a configuration
// that was loaded is released here, as the font database would have done.
void releaseFontConfiguration() {
    FcConfig* const empty = FcConfigCreate();
    if (empty == nullptr) {
        return;
    }
    // On success the configuration holds a reference of its own.
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
}

void watchApplicationEnd() {
    qAddPostRoutine(releaseFontConfiguration);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchApplicationEnd)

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

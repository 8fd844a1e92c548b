#include "app/frmQuarn2011TLMain.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/TerminationSignals.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int SmokePageTimeoutMs = 60000;

// The smoke test's page goes to the program's browser; once it is shown its
// title goes to the standard output and the program quits, or fails when it
// does not show in time.
void showSmokeTestPage(QWidget& window, const QString& page)
{
    auto* browser = window.findChild<Quarn2011WebHelp*>(QStringLiteral("QZWeb"));
    if (!browser) {
        std::fputs("No browser to show the page in.\n", stderr);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
    }
    const QString path = QFileInfo(page).absoluteFilePath();
    QObject::connect(browser, &Quarn2011WebHelp::DocumentComplete, qApp,
                     [path](const QString& URL, const QString& Title) {
                         if (QUrl(URL).toLocalFile() == path) {
                             std::printf("%s\n", Title.toUtf8().constData());
                             QCoreApplication::exit(0);
                         }
                     });
    QTimer::singleShot(SmokePageTimeoutMs, qApp, [] {
        std::fputs("The page was not shown in time.\n", stderr);
        QCoreApplication::exit(1);
    });
    QTimer::singleShot(0, browser, [browser, path] {
        QString error;
        if (!browser->LoadURL(path, error)) {
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
            QCoreApplication::exit(1);
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    platform::prepareApplication(platform::ApplicationKind::Program);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarn2011VL"));

    platform::TerminationSignals termination;
    frmQuarn2011TLMain window;
    // The close runs the unload, which saves the settings; one held back
    // while a print runs comes again when the print ends. A request heard
    // while the window is still being shown (in a wait of its start) waits
    // for the start to end, so that no unload saves settings half read.
    bool shown = false;
    bool requested = false;
    QObject::connect(&termination, &platform::TerminationSignals::terminationRequested, &window,
                     [&] {
                         requested = true;
                         if (shown && window.close()) {
                             QCoreApplication::exit(0);
                         }
                     });
    window.show();
    shown = true;
    if (requested && window.close()) {
        return 0;
    }
    if (platform::quitAfterStart()) {
        const QString page = platform::smokeTestPage();
        if (page.isEmpty()) {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        } else {
            showSmokeTestPage(window, page);
        }
    }
    return app.exec();
}

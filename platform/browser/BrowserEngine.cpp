#include "platform/browser/BrowserEngine.h"

#include "platform/runtime/Application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

namespace platform {

namespace {

const QByteArray BrowserScheme = QByteArrayLiteral("browser");

// "browser:<address>" links are meant for the host, which sees them in
// BeforeNavigate2 and refuses or redirects them. One that no host took is
// not a page of its own.
class BrowserSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
};

void setIfUnset(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsEmpty(name)) {
        qputenv(name, value);
    }
}

void prepareEngine(ApplicationKind kind) {
    if (kind == ApplicationKind::Tests) {
        setIfUnset("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-logging");
    }
    // The engine's sandbox cannot run as root; ordinary users keep it.
    if (geteuid() == 0) {
        setIfUnset("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    registerBrowserSchemes();
}

// Every program that links the browser component prepares the engine before
// its QApplication exists; one that does not never loads it.
[[maybe_unused]] const bool engineStepAdded = addApplicationPreparation(&prepareEngine);

} // namespace

void registerBrowserSchemes() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Help pages link to "browser:<address>" to open an address in the browser
    // pane; the scheme must be known so that such links reach the navigation
    // check instead of failing as unknown protocols.
    QWebEngineUrlScheme scheme(BrowserScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QWebEngineProfile* browserProfile() {
    static QWebEngineProfile* profile = nullptr;
    if (profile) {
        return profile;
    }
    profile = QWebEngineProfile::defaultProfile();
    profile->installUrlSchemeHandler(BrowserScheme, new BrowserSchemeHandler(profile));

    QWebEngineSettings* settings = profile->settings();
    // Hosts navigate named frames and new windows through window.open, and
    // pages of the help folder link to each other and to the web.
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // The printer decides about backgrounds for each print.
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
    return profile;
}

} // namespace platform

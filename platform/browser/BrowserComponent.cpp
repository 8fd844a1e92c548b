#include "platform/browser/BrowserComponent.h"

#include "platform/browser/BrowserDownloads.h"
#include "platform/browser/BrowserEngine.h"
#include "platform/browser/BrowserHistoryState.h"
#include "platform/browser/BrowserPage.h"
#include "platform/browser/BrowserPrinter.h"
#include "platform/browser/BrowserSettings.h"
#include "platform/browser/BrowserStatusText.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>
#include <utility>

#include <signal.h>

namespace platform {

namespace {

constexpr qint32 ProgressMaximum = 100;
// How long calls wait at most for the engine to wind up a refused navigation
// (it takes a few milliseconds; the guard only keeps a lost end from
// blocking the component).
constexpr int RefusalSettleGuardMs = 1000;
// How long a load that the host started or stopped may go without its end
// before the renderer is asked whether it still answers, and how long the
// renderer has to answer before its page is taken as lost. A renderer that
// works answers within milliseconds, also while a slow server sends a page.
constexpr int CommandAnswerMs = 2000;
constexpr int RendererAnswerMs = 2000;
constexpr char DefaultPage[] = "about:blank";

QString urlText(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

bool isAboutUrl(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("about"), Qt::CaseInsensitive) == 0;
}

// What the desktop's browser is given: documents, not programs or handlers.
bool opensInDesktopBrowser(const QUrl& url)
{
    static const char* const schemes[] = {"http", "https", "ftp", "file"};
    for (const char* scheme : schemes) {
        if (url.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

BrowserComponent::BrowserComponent(QWidget* parent) : AbstractBrowserComponent(parent)
{
    m_view = new QWebEngineView(this);
    // The keyboard goes to the page when the component gets the focus.
    setFocusProxy(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);

    m_statusText = new BrowserStatusText(this);
    setUpPage();
    m_history = new BrowserHistoryState(m_page->action(QWebEnginePage::Back),
                                        m_page->action(QWebEnginePage::Forward), this);
    m_printer = new BrowserPrinter(m_page, this);
    m_downloads = new BrowserDownloads(m_page, this);
    m_settleGuard.setSingleShot(true);
    m_settleGuard.setInterval(RefusalSettleGuardMs);
    connect(&m_settleGuard, &QTimer::timeout, this, [this] {
        m_refusalPending = false;
        runPendingSteps();
    });
    m_commandTimer.setSingleShot(true);
    m_commandTimer.setInterval(CommandAnswerMs);
    connect(&m_commandTimer, &QTimer::timeout, this, &BrowserComponent::commandUnanswered);

    connect(m_statusText, &BrowserStatusText::StatusTextChange, this,
            &BrowserComponent::StatusTextChange);
    connect(m_history, &BrowserHistoryState::CommandStateChange, this,
            &BrowserComponent::CommandStateChange);
    connect(m_printer, &BrowserPrinter::finished, this, &BrowserComponent::PrintFinished);
    connect(m_downloads, &BrowserDownloads::StatusTextChange, this,
            &BrowserComponent::StatusTextChange);
}

// Everything the component sets up on its engine page, for the first page and
// for each fresh one.
void BrowserComponent::setUpPage()
{
    m_page = new BrowserPage(
        browserProfile(), m_view,
        [this](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            return navigationRequested(url, int(type), isMainFrame);
        });
    m_view->setPage(m_page);

    connect(m_page, &QWebEnginePage::linkHovered, m_statusText, &BrowserStatusText::linkHovered);
    connect(m_page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    engineLoadStarted(info.url());
                    break;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                    engineLoadEnded(info.url(), LoadEnd::Succeeded);
                    break;
                case QWebEngineLoadingInfo::LoadFailedStatus:
                    engineLoadEnded(info.url(), LoadEnd::Failed);
                    break;
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    engineLoadEnded(info.url(), LoadEnd::Stopped);
                    break;
                }
            });
    connect(m_page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        if (!url.isEmpty()) {
            m_unshownUrl.clear();
        }
        urlChanged();
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, &BrowserComponent::titleChanged);
    connect(m_page, &QWebEnginePage::loadProgress, this, &BrowserComponent::loadProgress);
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                newWindowRequested(request.requestedUrl());
            });
    // A renderer that dies mid-load never reports the load's end. The page is
    // replaced once the engine has left the signal.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (!m_rendererLostPending) {
            m_rendererLostPending = true;
            // Only while that page is still the one shown: a probe without
            // answer may have replaced it meanwhile.
            QTimer::singleShot(0, this, [this, page = QPointer<BrowserPage>(m_page)] {
                if (page == m_page) {
                    rendererLost(false);
                }
            });
        }
    });
}

BrowserComponent::~BrowserComponent()
{
    if (m_bodyTextLoop) {
        m_bodyTextLoop->quit();
    }
    // The printer's callbacks and the page go before the view that owns the page.
    delete m_printer;
    m_printer = nullptr;
}

void BrowserComponent::Navigate(const QString& url)
{
    const QUrl target = navigationUrl(url);
    if (!target.isValid()) {
        return;
    }
    // The engine never asks about "about:" addresses, so the host is asked here.
    if (isAboutUrl(target)) {
        QString address = urlText(target);
        QString frame;
        bool cancel = false;
        emit BeforeNavigate2(address, frame, cancel);
        if (cancel) {
            return;
        }
        m_reloading = false;
        // A move to an anchor of the shown page loads nothing.
        const bool sameDocument =
            target.hasFragment() && target.adjusted(QUrl::RemoveFragment) ==
                                        m_page->url().adjusted(QUrl::RemoveFragment);
        if (!sameDocument) {
            beginLoad(target);
        }
    }
    load(target);
}

void BrowserComponent::Navigate(const QString& url, const QString& targetFrameName)
{
    if (targetFrameName.isEmpty()) {
        Navigate(url);
        return;
    }
    const QUrl target = navigationUrl(url);
    if (!target.isValid()) {
        return;
    }
    // The arguments travel as JSON values, never as script text.
    const QJsonArray arguments{urlText(target), targetFrameName};
    const QString script =
        QStringLiteral("window.open.apply(window, %1);")
            .arg(QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)));
    whenSettled([this, script] { m_page->runJavaScript(script); });
}

void BrowserComponent::load(const QUrl& url)
{
    watch(Command::Navigate, url);
    whenSettled([this, url] { m_page->load(url); });
}

// Calls into the engine wait while its navigation check runs (calling in
// from there is not safe) and while it still winds up a navigation that the
// host refused: a navigation started meanwhile would be reported as that
// one's end and then not at all.
void BrowserComponent::whenSettled(std::function<void()> step)
{
    if (!m_inNavigationCheck && !m_refusalPending && m_pendingSteps.isEmpty()) {
        step();
        return;
    }
    m_pendingSteps.append(std::move(step));
    QTimer::singleShot(0, this, &BrowserComponent::runPendingSteps);
}

void BrowserComponent::runPendingSteps()
{
    if (m_inNavigationCheck) {
        return; // the check's end runs them
    }
    if (m_refusalPending) {
        if (!m_settleGuard.isActive()) {
            m_settleGuard.start();
        }
        return; // the refused navigation's end, or the guard, runs them
    }
    m_settleGuard.stop();
    const QList<std::function<void()>> steps = std::exchange(m_pendingSteps, {});
    for (const auto& step : steps) {
        step();
    }
}

bool BrowserComponent::GoBack()
{
    if (!m_page->history()->canGoBack()) {
        return false;
    }
    watch(Command::Navigate, m_page->history()->backItem().url());
    whenSettled([this] { m_page->triggerAction(QWebEnginePage::Back); });
    return true;
}

bool BrowserComponent::GoForward()
{
    if (!m_page->history()->canGoForward()) {
        return false;
    }
    watch(Command::Navigate, m_page->history()->forwardItem().url());
    whenSettled([this] { m_page->triggerAction(QWebEnginePage::Forward); });
    return true;
}

bool BrowserComponent::goToSetting(const QString& valueName)
{
    QString address = trimBlanks(browserSetting(QStringLiteral("Main"), valueName));
    if (address.isEmpty()) {
        address = QString::fromLatin1(DefaultPage);
    }
    if (!navigationUrl(address).isValid()) {
        return false;
    }
    Navigate(address);
    return true;
}

bool BrowserComponent::GoHome()
{
    return goToSetting(QStringLiteral("Start Page"));
}

bool BrowserComponent::GoSearch()
{
    return goToSetting(QStringLiteral("Search Page"));
}

void BrowserComponent::Stop()
{
    if (m_loading) {
        watch(Command::Stop, QUrl());
    }
    whenSettled([this] { m_page->triggerAction(QWebEnginePage::Stop); });
}

void BrowserComponent::Refresh()
{
    Refresh2(REFRESH_NORMAL);
}

void BrowserComponent::Refresh2(qint32 level)
{
    if (m_page->url().isEmpty()) {
        if (m_unshownUrl.isEmpty()) {
            return;
        }
        // A fresh page has nothing to reload: it loads what the old one
        // could not show, as a reload.
        const QUrl url = m_unshownUrl;
        m_reloading = true;
        m_allowedUrl = url;
        m_allowedReload = true;
        if (isAboutUrl(url)) {
            beginLoad(url);
        }
        load(url);
        return;
    }
    m_reloading = true;
    if (isAboutUrl(m_page->url())) {
        beginLoad(m_page->url());
    }
    watch(Command::Navigate, m_page->url());
    const auto action = level == REFRESH_COMPLETELY ? QWebEnginePage::ReloadAndBypassCache
                                                    : QWebEnginePage::Reload;
    whenSettled([this, action] { m_page->triggerAction(action); });
}

bool BrowserComponent::ExecWB(qint32 command, qint32 option)
{
    Q_UNUSED(option); // this layer has no print dialog to offer
    if (command != OLECMDID_PRINT) {
        return false;
    }
    return m_printer->print();
}

QString BrowserComponent::LocationURL() const
{
    return urlText(m_page->url().isEmpty() ? m_unshownUrl : m_page->url());
}

QString BrowserComponent::LocationName() const
{
    const QString title = m_page->title();
    return title.isEmpty() ? LocationURL() : title;
}

bool BrowserComponent::Busy() const
{
    return m_loading || m_printer->isPrinting();
}

qint32 BrowserComponent::ReadyState() const
{
    return m_readyState;
}

QString BrowserComponent::Path() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString BrowserComponent::FullName() const
{
    return QCoreApplication::applicationFilePath();
}

bool BrowserComponent::DocumentBodyText(QString& text, int timeoutMs)
{
    if (m_bodyTextLoop) {
        return false;
    }
    struct Answer {
        bool waiting = true;
        bool answered = false;
        QString text;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    m_bodyTextLoop = &loop;
    QPointer<QEventLoop> running(&loop);
    m_page->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                          [answer, running](const QVariant& result) {
                              if (!answer->waiting) {
                                  return;
                              }
                              answer->answered = true;
                              answer->text = result.toString();
                              if (running) {
                                  running->quit();
                              }
                          });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QPointer<BrowserComponent> self(this);
    if (!answer->answered) {
        loop.exec();
    }
    answer->waiting = false;
    if (!self) {
        return false;
    }
    m_bodyTextLoop = nullptr;
    if (answer->answered) {
        text = answer->text;
    }
    return answer->answered;
}

bool BrowserComponent::navigationRequested(const QUrl& url, int type, bool isMainFrame)
{
    // Frames raise nothing; a server's redirect continues the navigation the
    // host already allowed.
    if (!isMainFrame || type == QWebEnginePage::NavigationTypeRedirect) {
        return true;
    }
    ++m_checks;
    // Handlers of the events raised here must not call into the engine now.
    m_inNavigationCheck = true;
    bool accepted = true;
    if (m_allowedUrl.isValid() && url == m_allowedUrl) {
        // A fresh page going on with what the host already allowed.
        m_allowedUrl.clear();
        m_reloading = m_allowedReload;
    } else if (type == QWebEnginePage::NavigationTypeReload) {
        m_reloading = true;
    } else {
        m_reloading = false;
        QString address = urlText(url);
        QString frame;
        bool cancel = false;
        emit BeforeNavigate2(address, frame, cancel);
        accepted = !cancel;
    }
    if (accepted) {
        m_refusedUrls.removeAll(url);
        if (m_loading && m_loadUrl.isValid() && url != m_loadUrl) {
            m_replacedUrl = m_loadUrl;
            m_replacedEnded = false;
        }
        beginLoad(url);
    } else {
        m_refusedUrls.append(url);
        // The engine loads and stops for it; with a load of ours under way
        // that is the end of ours.
        m_refusalPending = m_refusalPending || !m_loading;
    }
    m_inNavigationCheck = false;
    if (!m_pendingSteps.isEmpty()) {
        QTimer::singleShot(0, this, &BrowserComponent::runPendingSteps);
    }
    return accepted;
}

// The engine reports when the page starts and stops loading, not each
// navigation: a navigation that follows one still "loading" gets no start of
// its own, and the end carries the last navigation's address. So a load
// begins when a navigation is allowed (or, for those the engine never asks
// about, when the engine starts loading) and ends with the engine's end.
void BrowserComponent::beginLoad(const QUrl& url)
{
    m_committed = false;
    m_loadUrl = url;
    if (m_loading) {
        return;
    }
    m_loading = true;
    m_lastProgress = -1;
    m_readyState = READYSTATE_LOADING;
    emit DownloadBegin();
    m_statusText->loadBegan(urlText(url));
}

void BrowserComponent::engineLoadStarted(const QUrl& url)
{
    if (!m_loading && !m_refusedUrls.contains(url)) {
        beginLoad(url);
    }
}

void BrowserComponent::committed()
{
    if (!m_loading || m_committed) {
        return;
    }
    // A late title of the document that a newer navigation replaces.
    if (m_replacedUrl.isValid() && m_page->url() == m_replacedUrl) {
        return;
    }
    m_committed = true;
    if (!m_reloading) {
        emit NavigateComplete2(LocationURL());
    }
}

void BrowserComponent::urlChanged()
{
    committed();
}

void BrowserComponent::titleChanged(const QString& title)
{
    committed();
    emit TitleChange(title);
}

void BrowserComponent::loadProgress(int progress)
{
    if (!m_loading) {
        return;
    }
    m_lastProgress = progress;
    emit ProgressChange(progress, ProgressMaximum);
}

void BrowserComponent::engineLoadEnded(const QUrl& url, LoadEnd end)
{
    if (m_refusalPending) {
        // The renderer may still wind up its side of the refused navigation,
        // and would end a navigation started now: one round trip to it first.
        QPointer<BrowserComponent> self(this);
        m_page->runJavaScript(QStringLiteral("0"), [self](const QVariant&) {
            if (self) {
                self->m_refusalPending = false;
                self->runPendingSteps();
            }
        });
    }
    // The end of a refused navigation, or of loading that no load of ours began.
    if (!m_loading || m_refusedUrls.contains(url)) {
        m_refusedUrls.removeAll(url);
        return;
    }
    // The end of the load that a newer navigation replaced, which the
    // renderer, busy meanwhile, only now let end: the newer one goes on, and
    // the engine may show it without an end of its own (the watch sees it).
    if (m_replacedUrl.isValid() && url == m_replacedUrl && url != m_loadUrl) {
        m_replacedUrl.clear();
        m_replacedEnded = true;
        if (m_command == Command::None) {
            m_command = Command::Navigate;
            m_commandTarget = m_loadUrl;
        }
        armWatch();
        return;
    }
    finishLoad(end);
}

void BrowserComponent::finishLoad(LoadEnd end)
{
    m_refusedUrls.clear();
    m_command = Command::None;
    m_commandTimer.stop();
    m_probe = 0;
    m_replacedUrl.clear();
    m_replacedEnded = false;
    m_allowedUrl.clear();
    // A failed load still shows the engine's error page.
    if (end != LoadEnd::Stopped) {
        committed();
    }
    if (end == LoadEnd::Succeeded && m_lastProgress != ProgressMaximum) {
        emit ProgressChange(ProgressMaximum, ProgressMaximum);
    }
    emit ProgressChange(-1, ProgressMaximum);
    m_loading = false;
    m_readyState = READYSTATE_COMPLETE;
    emit DownloadComplete();
    const bool reload = m_reloading;
    m_reloading = false;
    if (m_committed && !reload) {
        emit DocumentComplete(LocationURL());
    }
    m_statusText->loadEnded();
}

void BrowserComponent::newWindowRequested(const QUrl& url)
{
    QString address = urlText(url);
    bool cancel = false;
    emit NewWindow2(address, cancel);
    if (!cancel && opensInDesktopBrowser(url)) {
        QDesktopServices::openUrl(url);
    }
}

// A command of the host goes to a load that should end soon after; the watch
// runs while that load does.
void BrowserComponent::watch(Command command, const QUrl& target)
{
    m_command = command;
    if (command == Command::Navigate) {
        m_commandTarget = target;
    }
    m_checksAtCommand = m_checks;
    armWatch();
}

void BrowserComponent::armWatch()
{
    if (!m_commandTimer.isActive() && m_probe == 0) {
        m_commandTimer.start();
    }
}

// A navigation is answered once it shows (commits) or its load ends, a Stop
// once the load ends.
bool BrowserComponent::commandAnswered() const
{
    if (m_command == Command::None) {
        return true;
    }
    if (!m_loading) {
        // Over, or refused; a navigation that the engine has not asked about
        // yet is not.
        return m_command == Command::Stop || m_checks != m_checksAtCommand;
    }
    return m_command == Command::Navigate && m_committed && !m_replacedEnded;
}

void BrowserComponent::commandUnanswered()
{
    if (commandAnswered()) {
        m_command = Command::None;
        return;
    }
    // A page that shows no document yet has no renderer work to be stuck in;
    // a script sent to it would even report the pending address as shown.
    if (m_page->url().isEmpty()) {
        armWatch();
        return;
    }
    const quint64 probe = ++m_probeSerial;
    m_probe = probe;
    QPointer<BrowserComponent> self(this);
    // In a world of its own, so that the page's scripts cannot answer for it.
    m_page->runJavaScript(QStringLiteral("document.readyState"), QWebEngineScript::ApplicationWorld,
                          [self, probe](const QVariant& state) {
                              if (self) {
                                  self->rendererAnswered(probe, state.toString());
                              }
                          });
    QTimer::singleShot(RendererAnswerMs, this, [this, probe] {
        if (m_probe != probe) {
            return;
        }
        m_probe = 0;
        // A document that shows and keeps its renderer busy is the page's
        // own affair; what the host asked for is done.
        if (m_command == Command::Navigate && m_committed) {
            armWatch();
            return;
        }
        rendererLost(true);
    });
}

void BrowserComponent::rendererAnswered(quint64 probe, const QString& readyState)
{
    if (probe != m_probe) {
        return;
    }
    m_probe = 0;
    if (!m_loading) {
        // The renderer works: nothing is stuck, though the engine may still
        // have to ask about a navigation that waits behind others.
        if (!commandAnswered() && !m_pendingSteps.isEmpty()) {
            armWatch();
        } else {
            m_command = Command::None;
        }
        return;
    }
    if (m_command == Command::Stop) {
        // The renderer works, and the engine had nothing left to stop.
        finishLoad(LoadEnd::Stopped);
        return;
    }
    if (m_replacedEnded && m_committed && readyState == QLatin1String("complete")) {
        // Shown, and the engine will not say so.
        finishLoad(LoadEnd::Succeeded);
        return;
    }
    if (commandAnswered()) {
        m_command = Command::None;
        return;
    }
    armWatch();
}

// The renderer has ended, or does not answer: a fresh page takes the old one's
// place and goes on with the host's navigation, or ends the load.
void BrowserComponent::rendererLost(bool wedged)
{
    m_rendererLostPending = false;
    const bool asked = m_checks != m_checksAtCommand;
    const Command command = std::exchange(m_command, Command::None);
    const QUrl target = m_commandTarget;
    m_commandTimer.stop();
    m_probe = 0;
    const QUrl shown = m_page->url();
    const qint64 renderer = wedged ? m_page->renderProcessPid() : 0;
    // The printer follows last, at either end below: a print that ends with
    // the old page tells its host once the component stands whole again.
    replacePage();
    // A wedged renderer would run on and could be given the next page of its
    // site; the engine has no call that ends it.
    if (renderer > 0) {
        ::kill(pid_t(renderer), SIGKILL);
    }
    // A navigation that never showed goes on (one that the host allowed
    // already is not asked about again); one whose page showed and then took
    // its renderer down is not tried again.
    if (command == Command::Navigate && target.isValid() && (m_loading ? !m_committed : !asked)) {
        m_statusText->pageNotShown();
        if (m_loading) {
            m_allowedUrl = target;
            m_allowedReload = m_reloading;
        }
        m_replacedUrl.clear();
        m_replacedEnded = false;
        m_committed = false;
        m_loadUrl = target;
        // Not watched again: a page that wedges every renderer would be
        // replaced for good. The host's next Stop or address is.
        whenSettled([this, target] { m_page->load(target); });
        m_printer->setPage(m_page);
        return;
    }
    if (!shown.isEmpty()) {
        m_unshownUrl = shown;
    }
    if (m_loading) {
        // After the load's "Done", what became of the page.
        finishLoad(command == Command::Stop ? LoadEnd::Stopped : LoadEnd::Failed);
    }
    m_statusText->pageNotShown();
    m_printer->setPage(m_page);
}

void BrowserComponent::replacePage()
{
    BrowserPage* old = m_page;
    const qreal zoom = old->zoomFactor();
    disconnect(old, nullptr, this, nullptr);
    disconnect(old, nullptr, m_statusText, nullptr);
    // Not the view's any longer, so that the view leaves it alone; it goes
    // once nothing of the engine's runs for it.
    old->setParent(nullptr);
    setUpPage();
    m_page->setZoomFactor(zoom);
    m_history->watch(m_page->action(QWebEnginePage::Back), m_page->action(QWebEnginePage::Forward));
    m_downloads->setPage(m_page);
    m_refusedUrls.clear();
    m_refusalPending = false;
    m_settleGuard.stop();
    old->deleteLater();
}

} // namespace platform

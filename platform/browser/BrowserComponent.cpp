#include "platform/browser/BrowserComponent.h"

#include "platform/browser/BrowserDownloads.h"
#include "platform/browser/BrowserEngine.h"
#include "platform/browser/BrowserHistoryState.h"
#include "platform/browser/BrowserPage.h"
#include "platform/browser/BrowserPrinter.h"
#include "platform/browser/BrowserSettings.h"
#include "platform/browser/BrowserStatusText.h"
#include "platform/browser/PrintTarget.h"
#include "platform/Runtime.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>

#include <memory>
#include <utility>

namespace platform {

namespace {

constexpr qint32 ProgressMaximum = 100;
// How long calls wait at most for the engine to wind up a refused navigation
// (it takes a few milliseconds; the guard only keeps a lost end from
// blocking the component).
constexpr int RefusalSettleGuardMs = 1000;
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
    auto* view = new QWebEngineView(this);
    m_page = new BrowserPage(browserProfile(), view,
                             [this](const QUrl& url, QWebEnginePage::NavigationType type,
                                    bool isMainFrame) {
                                 return navigationRequested(url, int(type), isMainFrame);
                             });
    view->setPage(m_page);

    // The keyboard goes to the page when the component gets the focus.
    setFocusProxy(view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);

    m_statusText = new BrowserStatusText(this);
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

    connect(m_statusText, &BrowserStatusText::StatusTextChange, this,
            &BrowserComponent::StatusTextChange);
    connect(m_history, &BrowserHistoryState::CommandStateChange, this,
            &BrowserComponent::CommandStateChange);
    connect(m_printer, &BrowserPrinter::finished, this, &BrowserComponent::PrintFinished);
    connect(m_downloads, &BrowserDownloads::StatusTextChange, this,
            &BrowserComponent::StatusTextChange);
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
    connect(m_page, &QWebEnginePage::urlChanged, this, &BrowserComponent::urlChanged);
    connect(m_page, &QWebEnginePage::titleChanged, this, &BrowserComponent::titleChanged);
    connect(m_page, &QWebEnginePage::loadProgress, this, &BrowserComponent::loadProgress);
    connect(m_page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                newWindowRequested(request.requestedUrl());
            });
    // A renderer that dies mid-load never reports the load's end.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (m_loading) {
            engineLoadEnded(m_page->url(), LoadEnd::Failed);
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
    whenSettled([this] { m_page->triggerAction(QWebEnginePage::Back); });
    return true;
}

bool BrowserComponent::GoForward()
{
    if (!m_page->history()->canGoForward()) {
        return false;
    }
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
    whenSettled([this] { m_page->triggerAction(QWebEnginePage::Stop); });
}

void BrowserComponent::Refresh()
{
    Refresh2(REFRESH_NORMAL);
}

void BrowserComponent::Refresh2(qint32 level)
{
    if (m_page->url().isEmpty()) {
        return;
    }
    m_reloading = true;
    if (isAboutUrl(m_page->url())) {
        beginLoad(m_page->url());
    }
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
    return m_printer->print(createPrinter());
}

QString BrowserComponent::LocationURL() const
{
    return urlText(m_page->url());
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
    // Handlers of the events raised here must not call into the engine now.
    m_inNavigationCheck = true;
    bool accepted = true;
    if (type == QWebEnginePage::NavigationTypeReload) {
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
    m_refusedUrls.clear();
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

} // namespace platform

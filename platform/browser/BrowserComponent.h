#pragma once

#include "platform/browser/AbstractBrowserComponent.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

class QEventLoop;
class QWebEngineView;

namespace platform {

class BrowserDownloads;
class BrowserHistoryState;
class BrowserPage;
class BrowserPrinter;
class BrowserStatusText;

// The embedded web browser component over the browser engine. It owns the
// engine's view and page behind a zero-margin layout and makes what the
// engine lacks: the event sequence of a load, the status-text stream,
// back/forward states, ready state and busy flag, start and search pages,
// printing with the page-setup header and footer, and saving the files that
// pages ask for.
//
// A page can keep the engine's renderer busy for good (a script that never
// returns, megabytes of binary data taken for text): the load never ends, and
// Stop and new addresses reach the renderer only once it is free again. While
// a load that the host started or stopped runs, the component asks the
// renderer every few seconds whether it still answers; when it does not, or
// when the renderer has ended, the component puts a fresh page in place (its
// settings, handlers and zoom as the old one had them) and goes on with what
// the host asked for. The status text says that the page could not be shown.
class BrowserComponent final : public AbstractBrowserComponent {
    Q_OBJECT

public:
    explicit BrowserComponent(QWidget* parent = nullptr);
    ~BrowserComponent() override;

    using AbstractBrowserComponent::Navigate;
    void Navigate(const QString& url) override;
    void Navigate(const QString& url, const QString& targetFrameName) override;
    bool GoBack() override;
    bool GoForward() override;
    bool GoHome() override;
    bool GoSearch() override;
    void Stop() override;
    void Refresh() override;
    void Refresh2(qint32 level) override;
    bool ExecWB(qint32 command, qint32 option) override;

    QString LocationURL() const override;
    QString LocationName() const override;
    bool Busy() const override;
    qint32 ReadyState() const override;
    bool Offline() const override { return m_offline; }
    void setOffline(bool offline) override { m_offline = offline; }
    QString Path() const override;
    QString FullName() const override;
    bool DocumentBodyText(QString& text, int timeoutMs = BodyTextTimeoutMs) override;

private:
    enum class LoadEnd { Succeeded, Failed, Stopped };
    // What the host last asked of a load, for the renderer watch.
    enum class Command { None, Navigate, Stop };

    void setUpPage();
    bool navigationRequested(const QUrl& url, int type, bool isMainFrame);
    void load(const QUrl& url);
    void whenSettled(std::function<void()> step);
    void runPendingSteps();
    void beginLoad(const QUrl& url);
    void engineLoadStarted(const QUrl& url);
    void committed();
    void urlChanged();
    void titleChanged(const QString& title);
    void loadProgress(int progress);
    void engineLoadEnded(const QUrl& url, LoadEnd end);
    void finishLoad(LoadEnd end);
    void newWindowRequested(const QUrl& url);
    bool goToSetting(const QString& valueName);
    void watch(Command command, const QUrl& target);
    bool commandAnswered() const;
    void commandUnanswered();
    void rendererAnswered(quint64 probe, const QString& readyState);
    void rendererLost(bool wedged);
    void replacePage();
    void armWatch();

    QWebEngineView* m_view = nullptr;
    BrowserPage* m_page = nullptr;
    BrowserStatusText* m_statusText = nullptr;
    BrowserHistoryState* m_history = nullptr;
    BrowserPrinter* m_printer = nullptr;
    BrowserDownloads* m_downloads = nullptr;

    bool m_offline = false;
    qint32 m_readyState = READYSTATE_UNINITIALIZED;
    bool m_loading = false;
    bool m_committed = false;
    // A reload raises no BeforeNavigate2, NavigateComplete2 or
    // DocumentComplete, only the download events and "Done".
    bool m_reloading = false;
    qint32 m_lastProgress = -1;
    // The engine still reports loading for navigations that the host
    // refused; those are not loads.
    QList<QUrl> m_refusedUrls;
    // Calls into the engine wait for these (whenSettled).
    bool m_inNavigationCheck = false;
    bool m_refusalPending = false;
    QList<std::function<void()>> m_pendingSteps;
    QTimer m_settleGuard;
    QPointer<QEventLoop> m_bodyTextLoop;

    // The navigation that the running load is for, and the one it replaced:
    // after such a replacement the engine may end the old one on its own and
    // never report an end of the new one.
    QUrl m_loadUrl;
    QUrl m_replacedUrl;
    bool m_replacedEnded = false;
    // A navigation that the host already allowed: the engine asks again when
    // a fresh page goes on with it.
    QUrl m_allowedUrl;
    bool m_allowedReload = false;
    // The renderer watch: the outstanding command, what it asked to show,
    // and the probe of the renderer in flight (0 for none).
    Command m_command = Command::None;
    QUrl m_commandTarget;
    QTimer m_commandTimer;
    // The engine's navigation checks so far, and their number when the
    // command came: a navigation that the engine has not asked about yet is
    // not answered.
    quint64 m_checks = 0;
    quint64 m_checksAtCommand = 0;
    quint64 m_probe = 0;
    quint64 m_probeSerial = 0;
    bool m_rendererLostPending = false;
    // The address that a replaced page could not show, for LocationURL and
    // Refresh until the fresh page shows one of its own.
    QUrl m_unshownUrl;
};

} // namespace platform

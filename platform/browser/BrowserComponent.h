#pragma once

#include "platform/browser/AbstractBrowserComponent.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

class QEventLoop;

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
    void newWindowRequested(const QUrl& url);
    bool goToSetting(const QString& valueName);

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
};

} // namespace platform

#pragma once

#include "platform/browser/AbstractBrowserComponent.h"

#include <QHash>
#include <QStringList>

namespace quarntest {

// A browser component without an engine, for the tests of the layers above
// it. It keeps a history and raises the component's events in the real one's
// order: Navigate raises BeforeNavigate2 at once and, unless cancelled, the
// rest of the load through the event loop (or when the test calls
// finishLoad, with autoComplete off). Tests may also emit any signal directly.
class FakeBrowserComponent : public platform::AbstractBrowserComponent {
    Q_OBJECT

public:
    explicit FakeBrowserComponent(QWidget* parent = nullptr);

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

    QString LocationURL() const override { return m_location; }
    QString LocationName() const override;
    bool Busy() const override { return m_busy; }
    qint32 ReadyState() const override { return m_readyState; }
    bool Offline() const override { return m_offline; }
    void setOffline(bool offline) override { m_offline = offline; }
    QString Path() const override;
    QString FullName() const override;
    bool DocumentBodyText(QString& text, int timeoutMs = BodyTextTimeoutMs) override;

    // What the test sets up.
    bool autoComplete = true;
    QString startPage = QStringLiteral("about:blank");
    QString searchPage = QStringLiteral("about:blank");
    QString bodyText;
    bool bodyTextAnswers = true;
    void setTitle(const QString& url, const QString& title) { m_titles.insert(url, title); }
    // Completes the pending load (no effect without one).
    void finishLoad();
    void setBusy(bool busy) { m_busy = busy; }

    // What the component was asked to do.
    QStringList navigations;       // every address navigated to, also those the host refused
    QStringList targetNavigations; // "address|frame" of Navigate with a frame name
    QList<qint32> refreshLevels;
    int stops = 0;
    int prints = 0;
    // The page setup as each print found it when it started, as the real
    // component reads it: "header|footer|background".
    QStringList printedPageSetups;
    // The monotonic clock at each print's start, in milliseconds.
    QList<qint64> printTimes;
    // Set: every print fails with this text.
    QString printError;
    QStringList history() const { return m_history; }

private:
    void startLoad(const QString& url, bool addToHistory, bool reload);
    void updateHistoryStates();

    QString m_location;
    QString m_pending;
    bool m_pendingReload = false;
    bool m_busy = false;
    bool m_offline = false;
    qint32 m_readyState = READYSTATE_UNINITIALIZED;
    QHash<QString, QString> m_titles;
    QStringList m_history;
    qsizetype m_current = -1;
    bool m_canBack = false;
    bool m_canForward = false;
    quint64 m_loadId = 0;
};

} // namespace quarntest

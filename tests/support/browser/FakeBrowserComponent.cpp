/*
 * Plays page loads without fetching anything. Navigate, the history moves and Refresh2 hand an
 * address to startLoad, which marks it pending, and finishLoad makes it the current location and
 * raises the events. Only Navigate asks the host through BeforeNavigate2 and adds to the history.
 * m_loadId numbers the loads, so a finish queued for an older one does nothing once a newer load,
 * Stop or a direct finishLoad has moved the number on.
 */
#include "tests/support/browser/FakeBrowserComponent.h"

#include "platform/runtime/Waits.h"
#include "platform/browser/BrowserSettings.h"

#include <QCoreApplication>
#include <QTimer>

namespace quarntest {

FakeBrowserComponent::FakeBrowserComponent(QWidget* parent) : AbstractBrowserComponent(parent) {}

void FakeBrowserComponent::Navigate(const QString& url)
{
    // The real component ignores the same texts.
    if (!platform::navigationUrl(url).isValid()) {
        return;
    }
    navigations.append(url);
    QString address = url;
    QString frame;
    bool cancel = false;
    // The host's slots must set cancel before the emit returns. Only cancel is read back: the load
    // uses url even if a slot changes address.
    emit BeforeNavigate2(address, frame, cancel);
    if (!cancel) {
        startLoad(url, true, false);
    }
}

void FakeBrowserComponent::Navigate(const QString& url, const QString& targetFrameName)
{
    if (targetFrameName.isEmpty()) {
        Navigate(url);
        return;
    }
    // A named frame is only recorded: no event is raised and the current page stays.
    targetNavigations.append(url + QLatin1Char('|') + targetFrameName);
}

bool FakeBrowserComponent::GoBack()
{
    // Covers both the first entry (0) and an empty history (-1).
    if (m_current <= 0) {
        return false;
    }
    --m_current;
    // The history position moves at once, but LocationURL() changes only when the load finishes.
    startLoad(m_history.at(m_current), false, false);
    return true;
}

bool FakeBrowserComponent::GoForward()
{
    if (m_current + 1 >= m_history.size()) {
        return false;
    }
    ++m_current;
    startLoad(m_history.at(m_current), false, false);
    return true;
}

bool FakeBrowserComponent::GoHome()
{
    Navigate(startPage);
    return true;
}

bool FakeBrowserComponent::GoSearch()
{
    Navigate(searchPage);
    return true;
}

void FakeBrowserComponent::Stop()
{
    ++stops;
    if (!m_pending.isEmpty()) {
        m_pending.clear();
        // Makes the queued finish of the stopped load stale. m_location still names the page shown
        // before.
        ++m_loadId;
        m_busy = false;
        m_readyState = READYSTATE_COMPLETE;
        emit ProgressChange(-1, 100);
        emit DownloadComplete();
        emit StatusTextChange(QStringLiteral("Done"));
    }
}

void FakeBrowserComponent::Refresh()
{
    Refresh2(REFRESH_NORMAL);
}

void FakeBrowserComponent::Refresh2(qint32 level)
{
    refreshLevels.append(level);
    // Every level reloads alike, and before a first finished load there is nothing to reload.
    if (!m_location.isEmpty()) {
        startLoad(m_location, false, true);
    }
}

bool FakeBrowserComponent::ExecWB(qint32 command, qint32 option)
{
    Q_UNUSED(option);
    if (command != OLECMDID_PRINT) {
        return false;
    }
    ++prints;
    printedPageSetups.append(
        platform::printHeader() + QLatin1Char('|') + platform::printFooter() + QLatin1Char('|') +
        platform::browserSetting(QStringLiteral("Main"), QStringLiteral("Print_Background")));
    printTimes.append(platform::monotonicMilliseconds());
    // Copied now, so a test that changes printError afterwards does not alter this print's
    // outcome. The outcome arrives through the event loop, and a failing print still returns true
    // here.
    const QString error = printError;
    QTimer::singleShot(0, this, [this, error] { emit PrintFinished(error.isEmpty(), error); });
    return true;
}

QString FakeBrowserComponent::LocationName() const
{
    return m_titles.value(m_location, m_location);
}

QString FakeBrowserComponent::Path() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString FakeBrowserComponent::FullName() const
{
    return QCoreApplication::applicationFilePath();
}

bool FakeBrowserComponent::DocumentBodyText(QString& text, int timeoutMs)
{
    Q_UNUSED(timeoutMs);
    if (!bodyTextAnswers) {
        return false;
    }
    text = bodyText;
    return true;
}

void FakeBrowserComponent::startLoad(const QString& url, bool addToHistory, bool reload)
{
    if (addToHistory) {
        // Drops the entries ahead of the current one: with a, b, c and m_current 0, loading d
        // leaves a, d and m_current 1.
        m_history = m_history.mid(0, m_current + 1);
        m_history.append(url);
        m_current = m_history.size() - 1;
    }
    m_pending = url;
    m_pendingReload = reload;
    m_busy = true;
    m_readyState = READYSTATE_LOADING;
    // With two loads in a row, ids 1 and 2, the first timer finds 2 in m_loadId and does nothing,
    // and the second finishes the later load.
    const quint64 id = ++m_loadId;
    if (autoComplete) {
        // Like the engine, the rest of a load arrives through the event loop.
        QTimer::singleShot(0, this, [this, id] {
            if (id == m_loadId) {
                finishLoad();
            }
        });
    }
}

void FakeBrowserComponent::finishLoad()
{
    if (m_pending.isEmpty()) {
        return;
    }
    const QString url = m_pending;
    const bool reload = m_pendingReload;
    // Cleared before the first signal, so a slot that calls finishLoad again finds nothing
    // pending. The new id does the same for a finish still queued.
    m_pending.clear();
    ++m_loadId;
    emit DownloadBegin();
    emit StatusTextChange(QStringLiteral("Opening page ") + url + QStringLiteral("..."));
    m_location = url;
    if (!reload) {
        emit NavigateComplete2(url);
    }
    emit TitleChange(LocationName());
    updateHistoryStates();
    emit ProgressChange(100, 100);
    emit ProgressChange(-1, 100);
    // Set before DownloadComplete and DocumentComplete, so their slots already see an idle,
    // complete component.
    m_busy = false;
    m_readyState = READYSTATE_COMPLETE;
    emit DownloadComplete();
    if (!reload) {
        emit DocumentComplete(url);
    }
    emit StatusTextChange(QStringLiteral("Done"));
}

void FakeBrowserComponent::updateHistoryStates()
{
    const bool back = m_current > 0;
    const bool forward = m_current + 1 < m_history.size();
    // Signals go out only on a change: the first page raises none, the second turns back on and
    // raises CSC_NAVIGATEBACK alone.
    if (forward != m_canForward) {
        m_canForward = forward;
        emit CommandStateChange(CSC_NAVIGATEFORWARD, forward);
    }
    if (back != m_canBack) {
        m_canBack = back;
        emit CommandStateChange(CSC_NAVIGATEBACK, back);
    }
}

} // namespace quarntest

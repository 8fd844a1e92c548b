#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace quarntest {

ScriptedDialogs::ScriptedDialogs() : m_previous(platform::setDialogBackend(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    platform::setDialogBackend(m_previous);
}

qint32 ScriptedDialogs::messageBox(const platform::MessageBoxRequest& request)
{
    messageBoxes.append(request);
    return onMessageBox ? onMessageBox(request) : platform::ResultOK;
}

std::optional<QString> ScriptedDialogs::fileDialog(const platform::FileDialogRequest& request)
{
    fileDialogs.append(request);
    return onFileDialog ? onFileDialog(request) : std::nullopt;
}

std::optional<qint32> ScriptedDialogs::colourDialog(const platform::ColourDialogRequest& request)
{
    colourDialogs.append(request);
    return onColourDialog ? onColourDialog(request) : std::nullopt;
}

std::optional<QString> ScriptedDialogs::folderDialog(const platform::FolderDialogRequest& request)
{
    folderDialogs.append(request);
    return onFolderDialog ? onFolderDialog(request) : std::nullopt;
}

namespace {

// The watchers of whenModalShows that no modal window has met yet. What they
// captured ends with their test, so the end of a test ends them too: a later
// test's window must not reach a watcher that was waiting for none.
QList<QPointer<QTimer>>& waitingWatchers()
{
    static QList<QPointer<QTimer>> watchers;
    return watchers;
}

class WatcherEnd : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const QPointer<QTimer>& watcher : std::exchange(waitingWatchers(), {})) {
            delete watcher.data();
        }
    }
};

} // namespace

void whenModalShows(std::function<void(QWidget* modal)> answer)
{
    static const bool listening = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new WatcherEnd);
        return true;
    }();
    Q_UNUSED(listening);
    auto* timer = new QTimer(qApp);
    waitingWatchers().append(timer);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            waitingWatchers().removeAll(timer);
            answer(modal);
        }
    });
    timer->start();
}

} // namespace quarntest

#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QTimer>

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

void whenModalShows(std::function<void(QWidget* modal)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

} // namespace quarntest

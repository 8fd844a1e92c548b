#pragma once

#include "platform/forms/Dialogs.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace quarntest {

// Answers every standard dialog while alive, records what was asked, and
// puts the previous backend back when it goes. By default message boxes
// answer OK and the other dialogs are cancelled.
class ScriptedDialogs : public platform::DialogBackend {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::function<qint32(const platform::MessageBoxRequest&)> onMessageBox;
    std::function<std::optional<QString>(const platform::FileDialogRequest&)> onFileDialog;
    std::function<std::optional<qint32>(const platform::ColourDialogRequest&)> onColourDialog;
    std::function<std::optional<QString>(const platform::FolderDialogRequest&)> onFolderDialog;

    QList<platform::MessageBoxRequest> messageBoxes;
    QList<platform::FileDialogRequest> fileDialogs;
    QList<platform::ColourDialogRequest> colourDialogs;
    QList<platform::FolderDialogRequest> folderDialogs;

    qint32 messageBox(const platform::MessageBoxRequest& request) override;
    std::optional<QString> fileDialog(const platform::FileDialogRequest& request) override;
    std::optional<qint32> colourDialog(const platform::ColourDialogRequest& request) override;
    std::optional<QString> folderDialog(const platform::FolderDialogRequest& request) override;

private:
    platform::DialogBackend* m_previous = nullptr;
};

// Runs `answer` on the next modal window that comes up (a form's exec(), a
// Qt dialog), from the event loop that window runs.
void whenModalShows(std::function<void(QWidget* modal)> answer);

} // namespace quarntest

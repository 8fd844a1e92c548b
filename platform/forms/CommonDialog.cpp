#include "platform/forms/CommonDialog.h"

#include "platform/forms/Form.h"

namespace platform {

DialogOwner CommonDialog::owner() const
{
    DialogOwner owner;
    owner.position = m_owner.pos();
    owner.topmost = m_owner.Topmost();
    owner.icon = m_owner.Icon();
    return owner;
}

bool CommonDialog::showFile(FileDialogRequest::Mode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = m_DialogTitle;
    request.filter = m_Filter;
    request.filterIndex = m_FilterIndex;
    request.directory = m_InitDir;
    // The name box gets the bare name; the start folder is InitDir's alone,
    // so that the caller decides between a folder in the name and InitDir.
    request.fileName = m_FileName.mid(m_FileName.lastIndexOf(QLatin1Char('/')) + 1);
    request.defaultExt = m_DefaultExt;
    request.owner = owner();
    const std::optional<QString> chosen = dialogBackend().fileDialog(request);
    if (!chosen) {
        return false;
    }
    m_FileName = *chosen;
    return true;
}

bool CommonDialog::ShowOpen()
{
    return showFile(FileDialogRequest::Open);
}

bool CommonDialog::ShowSave()
{
    return showFile(FileDialogRequest::Save);
}

bool CommonDialog::ShowColor()
{
    ColourDialogRequest request;
    request.colour = m_Color;
    request.owner = owner();
    const std::optional<qint32> chosen = dialogBackend().colourDialog(request);
    if (!chosen) {
        return false;
    }
    m_Color = *chosen;
    return true;
}

} // namespace platform

/*
 * Sets a folder chooser's starting folder when its window reports that it is initialised.
 */
#include "webhelp/lib/Quarn2011BaseCallback.h"

#include <QFileDialog>

namespace Quarn2011BaseCallback {

BrowseCallback FarProc(BrowseCallback address)
{
    return address;
}

qint32 BrowseCallbackProc(QWidget* window, qint32 message, qintptr lParam, const QString& lpData)
{
    if (message == BFFM_INITIALIZED) {
        // The cast gives null for a null window or another widget type.
        if (auto* chooser = qobject_cast<QFileDialog*>(window)) {
            chooser->setDirectory(lpData);
        }
    }
    return 0;
}

} // namespace Quarn2011BaseCallback

#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The callback of the folder chooser: when the chooser's window has come up,
// it selects the starting folder that the caller handed over as its data.
namespace Quarn2011BaseCallback {

// The message the chooser sends once its window is initialised.
constexpr qint32 BFFM_INITIALIZED = 1;

using BrowseCallback = qint32 (*)(QWidget* window, qint32 message, qintptr lParam,
                                  const QString& lpData);

// Returns its argument, so that the callback's address can be stored where
// the chooser expects it.
BrowseCallback FarProc(BrowseCallback address);

// On BFFM_INITIALIZED, a folder chooser window (a QFileDialog) opens at
// lpData; any other message or window is ignored. Always 0.
qint32 BrowseCallbackProc(QWidget* window, qint32 message, qintptr lParam, const QString& lpData);

} // namespace Quarn2011BaseCallback

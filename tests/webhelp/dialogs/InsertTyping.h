#pragma once

#include "platform/forms/EditBox.h"
#include "webhelp/dialogs/InsertDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace quarntest {

// Types into an insert dialog's content box as the user does, at its end.
inline void typeContent(InsertDialog& form, const QString& text)
{
    auto* view = form.txtContent->findChild<QPlainTextEdit*>();
    view->moveCursor(QTextCursor::End);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(view, &key);
}

} // namespace quarntest

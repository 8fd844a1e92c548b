#pragma once

#include <QString>

// The four standard message boxes of both control libraries. Their captions
// are the host program's name and a kind word; they are modal to the whole
// application and return when the user has closed them.
namespace common {

enum class MessageKind { Error, Information, Warning, Query };

// ProgramName followed by " Error", " Information", " Warning" or " Query".
QString MessageBoxCaption(const QString& ProgramName, MessageKind kind);

void MessageError(const QString& ProgramName, const QString& ErrorMessage);
void MessageInfo(const QString& ProgramName, const QString& ErrorMessage);
void MessageWarn(const QString& ProgramName, const QString& ErrorMessage);
// Buttons is a button set plus a default button (260: Yes and No, No first
// chosen); the question icon is added. Returns the button pressed, 1 (OK) to
// 7 (No).
qint32 MessageQuery(const QString& ProgramName, const QString& ErrorMessage, qint32 Buttons);

} // namespace common

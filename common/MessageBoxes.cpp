/*
 * Shows message boxes through the platform's dialog backend. The public functions differ in the
 * kind, which gives the caption its last word, and in the icon style they pass. They meet in one
 * helper that builds the request and returns the backend's answer, which only the query hands on.
 */
#include "common/MessageBoxes.h"

#include "platform/forms/Dialogs.h"

namespace common {

namespace {

qint32 show(const QString& ProgramName, MessageKind kind, const QString& text, qint32 style)
{
    return platform::dialogBackend().messageBox({text, MessageBoxCaption(ProgramName, kind), style});
}

} // namespace

QString MessageBoxCaption(const QString& ProgramName, MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return ProgramName + QStringLiteral(" Error");
    case MessageKind::Information:
        return ProgramName + QStringLiteral(" Information");
    case MessageKind::Warning:
        return ProgramName + QStringLiteral(" Warning");
    case MessageKind::Query:
        return ProgramName + QStringLiteral(" Query");
    }
    // Reached only by a value outside the enumeration; the caption is then the bare program name.
    return ProgramName;
}

void MessageError(const QString& ProgramName, const QString& ErrorMessage)
{
    show(ProgramName, MessageKind::Error, ErrorMessage, platform::MessageBoxStyle::Critical);
}

void MessageInfo(const QString& ProgramName, const QString& ErrorMessage)
{
    show(ProgramName, MessageKind::Information, ErrorMessage,
         platform::MessageBoxStyle::Information);
}

void MessageWarn(const QString& ProgramName, const QString& ErrorMessage)
{
    show(ProgramName, MessageKind::Warning, ErrorMessage, platform::MessageBoxStyle::Exclamation);
}

qint32 MessageQuery(const QString& ProgramName, const QString& ErrorMessage, qint32 Buttons)
{
    // The icon is added as a number, so Buttons must not already contain one.
    return show(ProgramName, MessageKind::Query, ErrorMessage,
                Buttons + platform::MessageBoxStyle::Question);
}

} // namespace common

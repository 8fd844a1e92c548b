/*
 * Splits command texts and starts detached programs through QProcess.
 */
#include "platform/runtime/Processes.h"

#include <QProcess>

namespace platform {

QStringList splitCommandLine(const QString& command) {
    return QProcess::splitCommand(command);
}

bool startProgram(const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.front().isEmpty()) {
        return false;
    }
    QProcess process;
    process.setProgram(arguments.front());
    process.setArguments(arguments.mid(1));
    // With the null device as input, the started program reads end of file at once instead of
    // using the caller's terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace platform

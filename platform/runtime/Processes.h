#pragma once

#include <QString>
#include <QStringList>

// Starting other programs: always with an argument list, never through a
// shell, so nothing in an argument can change what runs.
namespace platform {

// The arguments of a command text, split at blanks outside double quotes
// ("" inside quotes stands for one quote); nothing is expanded.
QStringList splitCommandLine(const QString& command);

// Starts arguments[0] with the rest as its arguments, on its own (it outlives
// the caller). False when it cannot be started.
bool startProgram(const QStringList& arguments);

} // namespace platform

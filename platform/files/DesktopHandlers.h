#pragma once

#include <QString>

#include <optional>

// The desktop's default programs for kinds of files, as its MIME settings
// (mimeapps.list) and the programs' .desktop files say.
namespace platform {

struct DesktopHandler {
    QString name; // the program's Name=
    QString call; // its Exec= with "%1" where the file or address goes
};

// The default program for files with `extension` (".html" or "html"); nullopt
// when the extension has no known type or the type no default program.
std::optional<DesktopHandler> defaultHandlerForExtension(const QString& extension);

} // namespace platform

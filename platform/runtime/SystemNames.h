#pragma once

#include <QString>

// Names that the system reports about itself.
namespace platform {

// The host name as the system reports it; "" when it cannot be read.
QString computerName();

// The login name of the user the program runs as; "" when it cannot be read.
QString userName();

// The folder of the library (or program) file that holds `address`, without
// a trailing "/"; "" when the system cannot tell.
QString libraryFolder(const void* address);

} // namespace platform

#pragma once

#include <QString>

// Names that the system reports about itself.
namespace platform {

// The host name as the system reports it; "" when it cannot be read.
QString computerName();

// The login name of the user the program runs as; "" when it cannot be read.
QString userName();

} // namespace platform

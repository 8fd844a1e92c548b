#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace platform {

// Where the system's prints go: the system's default printer, or a PDF file
// (tests, and hosts that want a file). An empty path means the printer.
void setPrintToFile(const QString& pdfPath);
QString printToFile();

// A printer for the target above, for the print code of platform/ (above it
// QPrinter is not known).
std::unique_ptr<QPrinter> createPrinter();

} // namespace platform

#include "platform/browser/PrintTarget.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
QString& target()
{
    static QString path;
    return path;
}
} // namespace

void setPrintToFile(const QString& pdfPath)
{
    target() = pdfPath;
}

QString printToFile()
{
    return target();
}

std::unique_ptr<QPrinter> createPrinter()
{
    if (!target().isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target());
        return printer;
    }
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

} // namespace platform

#include "platform/browser/PicturePrint.h"

#include "platform/browser/PrintTarget.h"

#include <QPainter>
#include <QPrinter>

namespace platform {

PicturePrintResult printPicture(const QPixmap& picture,
                                const std::function<QSize(const QSize& page)>& fit)
{
    if (picture.isNull()) {
        return {false, QStringLiteral("There is no picture to print.")};
    }
    std::unique_ptr<QPrinter> printer = createPrinter();
    if (!printer->isValid()) {
        return {false, QStringLiteral("There is no printer.")};
    }
    const QSize page = printer->pageLayout().paintRectPixels(printer->resolution()).size();
    const QSize size = fit ? fit(page) : page;
    if (size.isEmpty()) {
        return {false, QStringLiteral("The picture has no size on the page.")};
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return {false, QStringLiteral("The printer could not be started.")};
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    if (!painter.end()) {
        return {false, QStringLiteral("The page could not be printed.")};
    }
    return {true, QString()};
}

} // namespace platform

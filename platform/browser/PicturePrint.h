#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace platform {

struct PicturePrintResult {
    bool Success = false;
    QString ErrorText;
};

// Prints `picture` on one page of the system's printer (see PrintTarget.h),
// stretched into a rectangle at the top left of the page's drawing area,
// under `title` in the print queue. `fit` gets that area's size in the
// printer's own units and gives the size of the rectangle; an empty picture
// or rectangle prints nothing. Waits with the event loop running until the
// print system has the print or has not answered in time.
PicturePrintResult printPicture(const QPixmap& picture,
                                const std::function<QSize(const QSize& page)>& fit,
                                const QString& title = QString());

} // namespace platform

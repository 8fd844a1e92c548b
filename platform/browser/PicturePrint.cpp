/*
 * Prints a picture by drawing it into a one-page PDF in memory and handing that to the print
 * layer. The two steps that may be slow, finding the target and delivering the PDF, answer through
 * callbacks; a nested event loop turns each into a plain wait. The target must come first, because
 * its layout and resolution decide the size of the drawing.
 */
#include "platform/browser/PicturePrint.h"

#include "platform/browser/PrintSystem.h"
#include "platform/browser/PrintTarget.h"

#include <QBuffer>
#include <QEventLoop>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace platform {

namespace {

// Beyond the print system's own limits, which always answer first.
constexpr int WaitGuardMs = 1000;

// A wait with the event loop running, so that the user-interface thread
// keeps painting and taking input, until an answer ends it.
class AnswerWait {
public:
    void answered()
    {
        // An answer that comes before the wait has begun finds no loop and has nothing to quit.
        if (m_loop) {
            m_loop->quit();
        }
    }
    void run(int limitMs)
    {
        QEventLoop loop;
        m_loop = &loop;
        // The timer is tied to the loop, so it goes away with it when the answer comes first. A
        // limit of 5000 ms gives a guard of 6000 ms.
        QTimer::singleShot(limitMs + WaitGuardMs, &loop, &QEventLoop::quit);
        loop.exec();
        m_loop = nullptr;
    }

private:
    QPointer<QEventLoop> m_loop;
};

} // namespace

PicturePrintResult printPicture(const QPixmap& picture,
                                const std::function<QSize(const QSize& page)>& fit,
                                const QString& title)
{
    if (picture.isNull()) {
        return {false, QStringLiteral("There is no picture to print.")};
    }
    // The answers of a wait that has ended go to nobody.
    QObject context;
    AnswerWait wait;
    std::optional<PrintTarget> target;
    // The callback holds locals by reference; that works because it is tied to `context`, which
    // ends with this function.
    findPrintTarget(&context, [&](const PrintTarget& found) {
        target = found;
        wait.answered();
    });
    if (!target) {
        wait.run(PrintSystemAnswerMs);
    }
    if (!target) {
        return {false, printSystemNoAnswerText()};
    }
    if (!target->ok()) {
        return {false, target->errorText};
    }
    const QSize page = target->pageLayout.paintRectPixels(target->resolution).size();
    const QSize size = fit ? fit(page) : page;
    if (size.isEmpty()) {
        return {false, QStringLiteral("The picture has no size on the page.")};
    }
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // This must be the resolution that `page` was computed with, or the rectangle from `fit`
        // would come out at another scale.
        writer.setResolution(target->resolution);
        writer.setPageLayout(target->pageLayout);
        writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {false, QStringLiteral("The printer could not be started.")};
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
        if (!painter.end()) {
            return {false, QStringLiteral("The page could not be printed.")};
        }
    }
    std::optional<QString> failure;
    deliverPrint(*target, pdf, title, 1, &context, [&](const QString& error) {
        failure = error;
        wait.answered();
    });
    // A target that is a file answers before deliverPrint returns. Waiting then would last until
    // the guard, as no further answer comes.
    if (!failure) {
        wait.run(PrintSystemSubmitMs);
    }
    if (!failure) {
        return {false, printSystemNotTakenText()};
    }
    // An empty text means success; a missing one, handled above, means no answer.
    return {failure->isEmpty(), *failure};
}

} // namespace platform

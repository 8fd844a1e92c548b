/*
 * Decides where a print goes, to a set PDF file or to a printer, and brings the finished PDF
 * there. Calls into the print system run on their own thread with a time limit, and the answer or
 * the timeout comes back through the event loop of the calling thread. The file path is shared by
 * the whole process and read when a target is sought; the target found then carries the choice on
 * to delivery.
 */
#include "platform/browser/PrintTarget.h"

#include "platform/files/TempFolder.h"
#include "platform/files/TextFile.h"
#include "platform/browser/PrintSystem.h"

#include <QFile>
#include <QObject>
#include <QPageSize>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

// What a PDF file is printed on: the paper of Qt's PDF printer.
constexpr double FileMarginPoints = 10.0;
constexpr int FileResolution = 1200;

QString& target()
{
    static QString path;
    return path;
}

// Runs `call` on a thread of its own and hands its answer to `answered` on
// this thread, or nothing (nullopt) when it has not come within `limitMs`;
// an answer after that goes nowhere. A call that never returns keeps only its
// own thread.
template <typename Answer>
void askPrintSystem(QObject* context, int limitMs, std::function<Answer()> call,
                    std::function<void(const std::optional<Answer>&)> answered)
{
    // Held jointly by the worker and both callbacks, so a worker that finishes late still has
    // somewhere to write its answer.
    struct Reply {
        Answer answer{};
        bool settled = false; // read and written on this thread only
    };
    auto reply = std::make_shared<Reply>();
    QThread* thread = QThread::create([reply, call = std::move(call)] { reply->answer = call(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // `context` makes the callback run on its thread, after the worker has written the answer. It
    // must live on the calling thread, and if it is destroyed first, `answered` is not called at
    // all.
    QObject::connect(thread, &QThread::finished, context, [reply, answered] {
        if (!std::exchange(reply->settled, true)) {
            answered(reply->answer);
        }
    });
    // Whichever comes first settles the reply. With a limit of 5000 ms and an answer at 5200 ms,
    // nullopt is handed over at 5000 and the later signal finds the reply settled and does
    // nothing.
    QTimer::singleShot(limitMs, Qt::PreciseTimer, context, [reply, answered] {
        if (!std::exchange(reply->settled, true)) {
            answered(std::nullopt);
        }
    });
    thread->start();
}

} // namespace

void setPrintToFile(const QString& pdfPath)
{
    // An empty path sends later prints to the printer again.
    target() = pdfPath;
}

QString printToFile()
{
    return target();
}

void findPrintTarget(QObject* context, std::function<void(const PrintTarget&)> found)
{
    if (!target().isEmpty()) {
        PrintTarget file;
        file.pdfFile = target();
        file.pageLayout = QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(FileMarginPoints, FileMarginPoints, FileMarginPoints, FileMarginPoints),
            QPageLayout::Point);
        file.resolution = FileResolution;
        // Posted through the event loop, so that `found` runs after this function has returned,
        // just as it does for a printer.
        QTimer::singleShot(0, context, [found = std::move(found), file] { found(file); });
        return;
    }
    const std::shared_ptr<PrintSystemCalls> calls = printSystemCalls();
    // The lambda's copy of `calls` keeps the object alive while the worker uses it, even if other
    // calls are put in place meanwhile.
    askPrintSystem<PrintDestination>(
        context, PrintSystemAnswerMs, [calls] { return calls->defaultDestination(); },
        [found = std::move(found)](const std::optional<PrintDestination>& destination) {
            PrintTarget printer;
            if (!destination) {
                printer.errorText = printSystemNoAnswerText();
            } else if (destination->name.isEmpty()) {
                printer.errorText = QStringLiteral("No printer is available.");
            } else {
                printer.destination = destination->name;
                printer.pageLayout = destination->pageLayout;
                printer.resolution = destination->resolution;
            }
            found(printer);
        });
}

void deliverPrint(const PrintTarget& target, const QByteArray& pdf, const QString& title,
                  qint32 copies, QObject* context, std::function<void(const QString&)> done)
{
    // This branch calls `done` before it returns, unlike the printer branch, so a caller must be
    // ready for the answer at once. Title and copies play no part for a file.
    if (!target.pdfFile.isEmpty()) {
        const Status written = TextFile::writeBytes(target.pdfFile, pdf);
        done(written.ok() ? QString()
                          : QStringLiteral("Can't Write File [") + target.pdfFile +
                                QStringLiteral("] - ") + written.description);
        return;
    }
    QTemporaryFile file(privateTempFolder() + QStringLiteral("/printXXXXXX.pdf"));
    // The file must outlive this function, because the worker hands it over later; the worker
    // removes it after submit.
    file.setAutoRemove(false);
    // A short write or a failed flush, as on a full disk, ends the print here, so that no cut-off
    // PDF reaches the printer.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        file.remove();
        done(QStringLiteral("The print could not be spooled."));
        return;
    }
    const PrintJob job{target.destination, file.fileName(), title, copies};
    file.close();
    const std::shared_ptr<PrintSystemCalls> calls = printSystemCalls();
    askPrintSystem<QString>(
        context, PrintSystemSubmitMs,
        [calls, job] {
            // The removal below runs even when the time limit has passed and the reply goes
            // nowhere, so a late job does not leave its file behind.
            const QString reply = calls->submit(job);
            // Only the call knows when the print system has read it.
            QFile::remove(job.pdfFile);
            return reply;
        },
        [done = std::move(done)](const std::optional<QString>& reply) {
            done(reply ? *reply : printSystemNotTakenText());
        });
}

} // namespace platform

#include "platform/browser/BrowserDownloads.h"

#include "platform/forms/Dialogs.h"
#include "platform/runtime/ErrorTable.h"
#include "platform/files/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace platform {

namespace {

constexpr char AllFiles[] = "All Files|*.*";

// The user's download folder; the home folder when there is none.
QString downloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// A name beside the target that nothing has, for the file while it arrives.
QString partialPath(const QFileInfo& target)
{
    QString path;
    do {
        path = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
               QString::number(QRandomGenerator::global()->generate(), 36) +
               QStringLiteral(".part");
    } while (QFileInfo::exists(path));
    return path;
}

} // namespace

BrowserDownloads::BrowserDownloads(QWebEnginePage* page, QObject* parent)
    : QObject(parent), m_page(page)
{
    // The profile is every component's: each takes the requests of its page.
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this,
            &BrowserDownloads::requested);
}

BrowserDownloads::~BrowserDownloads()
{
    for (const Running& running : std::as_const(m_running)) {
        if (running.download) {
            running.download->disconnect(this);
            running.download->cancel();
        }
        QFile::remove(running.partial);
    }
}

void BrowserDownloads::requested(QWebEngineDownloadRequest* download)
{
    if (download->page() != m_page || download->isSavePageDownload() ||
        download->state() != QWebEngineDownloadRequest::DownloadRequested) {
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.filter = QString::fromLatin1(AllFiles);
    request.directory = downloadFolder();
    request.fileName = download->suggestedFileName();
    request.confirmOverwrite = true;
    // The engine keeps the request until this handler returns; the
    // component may go while the dialog is open.
    QPointer<BrowserDownloads> self(this);
    const std::optional<QString> chosen = dialogBackend().fileDialog(request);
    if (!self) {
        download->cancel();
        return;
    }
    if (!chosen || chosen->isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(*chosen);
    // The engine makes a missing folder itself but cancels, without a word,
    // when it cannot.
    if (!QDir().mkpath(target.absolutePath())) {
        download->cancel();
        emit StatusTextChange(QStringLiteral("Download Failed - ") + target.absoluteFilePath() +
                              QStringLiteral(" - ") + systemErrorText(SystemError::PathNotFound));
        return;
    }
    Running running{download, target.absoluteFilePath(), partialPath(target)};
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(QFileInfo(running.partial).fileName());
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            [this, download] { stateChanged(download); });
    m_running.append(running);
    download->accept();
}

void BrowserDownloads::stateChanged(QWebEngineDownloadRequest* download)
{
    switch (download->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted: {
        const Running running = take(download);
        const Status moved = moveFileReplacing(running.partial, running.target);
        if (!moved.ok()) {
            QFile::remove(running.partial);
            emit StatusTextChange(QStringLiteral("Download Failed - ") + running.target +
                                  QStringLiteral(" - ") + moved.description);
            return;
        }
        emit StatusTextChange(QStringLiteral("Download Complete - ") + running.target);
        return;
    }
    case QWebEngineDownloadRequest::DownloadInterrupted:
    case QWebEngineDownloadRequest::DownloadCancelled: {
        // Cancels of this side's own are no longer connected: these are the
        // engine's.
        const Running running = take(download);
        const QString reason = download->interruptReasonString();
        if (download->state() == QWebEngineDownloadRequest::DownloadInterrupted) {
            // An interrupted download could be resumed; this one is not.
            download->cancel();
        }
        QFile::remove(running.partial);
        emit StatusTextChange(QStringLiteral("Download Failed - ") + running.target +
                              QStringLiteral(" - ") + reason);
        return;
    }
    default:
        return;
    }
}

BrowserDownloads::Running BrowserDownloads::take(QWebEngineDownloadRequest* download)
{
    download->disconnect(this);
    for (qsizetype i = 0; i < m_running.size(); ++i) {
        if (m_running.at(i).download == download) {
            return m_running.takeAt(i);
        }
    }
    return {};
}

} // namespace platform

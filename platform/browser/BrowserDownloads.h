#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWebEngineDownloadRequest;
class QWebEnginePage;

namespace platform {

// The files that a page of a browser component asks for and the engine does
// not show (a ".zip", anything sent as "application/octet-stream"): the user
// picks where each goes in the save dialog, which starts in the user's
// download folder; the engine writes it beside the chosen name and the
// finished file takes that name in one step, so a file that was there stays
// whole until then. Cancelling the dialog cancels the download. The end goes
// out as a status text.
class BrowserDownloads : public QObject {
    Q_OBJECT

public:
    BrowserDownloads(QWebEnginePage* page, QObject* parent);
    // Downloads still running are cancelled.
    ~BrowserDownloads() override;

    // The files that another page asks for from now on; the running ones go on.
    void setPage(QWebEnginePage* page) { m_page = page; }

signals:
    // "Download Complete - " and the path, or "Download Failed - ", the path,
    // " - " and why.
    void StatusTextChange(const QString& text);

private:
    struct Running {
        QPointer<QWebEngineDownloadRequest> download;
        QString target;
        QString partial;
    };

    void requested(QWebEngineDownloadRequest* download);
    void stateChanged(QWebEngineDownloadRequest* download);
    Running take(QWebEngineDownloadRequest* download);

    QWebEnginePage* m_page = nullptr;
    QList<Running> m_running;
};

} // namespace platform

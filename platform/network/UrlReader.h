#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace platform {

// One report of an asynchronous read.
struct AsyncReadReport {
    QString PropertyName; // the name the read was started under
    QString Value;        // the temporary file that receives the data
    qint64 BytesRead = 0;
    qint64 BytesMax = 0;  // the size the server announced; 0 when it announced none
    qint32 StatusCode = 0;
    QString Status;       // what the code is about: a host, an address, a file, an error
};

// The container's asynchronous read of a URL (http, https, ftp, file) into a
// temporary file ending in ".tmp" in the private temporary folder. Reads run
// side by side under names chosen by the caller; progress and the end come
// as reports through the event loop, never from inside the call that started
// or cancelled a read. Status codes follow the URL-binding numbering (1
// finding the resource, 2 connecting, 3 each redirect, 4 data begins, 5 data
// arrives, 6 data ends, 11 sending the request, 13 content type, 14 file
// name); 0 is an error, with its text in Status, and ends the read without a
// completion report. An HTTP error status is an error; certificates are
// checked. An ftp address logs in with its user and password (anonymously
// without a user), takes its path from the login directory ("%2F" first for
// one from the root) and reads in binary over the internet functions, on a
// thread of its own. No status text shows a password.
class UrlReader : public QObject {
    Q_OBJECT

public:
    // Read options.
    enum : qint32 { AsyncReadForceUpdate = 16 }; // ask every cache on the way for a fresh copy
    enum : qint32 {
        AsyncStatusError = 0,
        AsyncStatusFindingResource = 1,
        AsyncStatusConnecting = 2,
        AsyncStatusRedirecting = 3,
        AsyncStatusBeginDownloadData = 4,
        AsyncStatusDownloadingData = 5,
        AsyncStatusEndDownloadData = 6,
        AsyncStatusSendingRequest = 11,
        AsyncStatusMimeTypeAvailable = 13,
        AsyncStatusCacheFileNameAvailable = 14,
    };

    explicit UrlReader(QObject* parent = nullptr);
    ~UrlReader() override;

    // Starts reading `url` under `propertyName`; a read of that name that
    // still runs is cancelled first.
    void AsyncRead(const QString& url, const QString& propertyName, qint32 options = 0);
    // Ends the read of that name: no further report comes, and the temporary
    // file stays with what was read. No effect when no such read runs.
    void CancelAsyncRead(const QString& propertyName);
    bool isReading(const QString& propertyName) const;

signals:
    void AsyncReadProgress(const platform::AsyncReadReport& report);
    void AsyncReadComplete(const platform::AsyncReadReport& report);

private:
    struct Read;
    struct FtpTransfer;
    struct FtpAddress;

    void start(const std::shared_ptr<Read>& read);
    void headersArrived(const std::shared_ptr<Read>& read);
    void dataArrived(const std::shared_ptr<Read>& read);
    void finished(const std::shared_ptr<Read>& read);
    static AsyncReadReport reportOf(const Read& read, qint32 code, const QString& status);
    // Emits a report; false when a handler ended the read meanwhile.
    bool report(const std::shared_ptr<Read>& read, qint32 code, const QString& status);
    void fail(const std::shared_ptr<Read>& read, const QString& text);
    void end(std::shared_ptr<Read> read, bool removeFile); // by value: it leaves the table

    void startFtp(const std::shared_ptr<Read>& read);
    // The worker thread's side of an ftp read, and what it hands back.
    static void runFtp(const std::shared_ptr<FtpTransfer>& transfer, const FtpAddress& address);
    static void postFtp(const std::shared_ptr<FtpTransfer>& transfer,
                        std::function<void(UrlReader&, const std::shared_ptr<Read>&)> step);
    void ftpOpened(const std::shared_ptr<Read>& read, qint64 size);
    void ftpData(const std::shared_ptr<Read>& read, const QByteArray& data);
    void ftpEnded(const std::shared_ptr<Read>& read);

    QNetworkAccessManager* m_network = nullptr;
    QHash<QString, std::shared_ptr<Read>> m_reads;
};

} // namespace platform

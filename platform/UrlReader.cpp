/*
 * Reads addresses in the background into temporary files and reports progress through signals.
 * AsyncRead registers a read under its property name and defers start(), which checks the address
 * and sends the request; the reply's signals then drive headersArrived, dataArrived and finished.
 * The Read object is shared by the map and the callbacks, and its ended flag tells late callbacks
 * to do nothing. Signal handlers may cancel or restart a read from inside a report, so the steps
 * check that flag before going on. Success, failure, cancelling and destruction all pass through
 * end().
 */
#include "platform/UrlReader.h"

#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

namespace platform {

// State of one read, held by shared pointer so that a queued start or a reply callback can still
// look at ended after the map has dropped the entry. A null file means that no temporary file
// could be created; bytesMax stays 0 while the length is unknown.
struct UrlReader::Read {
    QString name;
    QUrl url;
    qint32 options = 0;
    QString path;
    std::unique_ptr<QFile> file;
    QPointer<QNetworkReply> reply;
    qint64 bytesRead = 0;
    qint64 bytesMax = 0;
    bool headersSeen = false;
    bool ended = false;
};

namespace {

QUrl readableUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (QDir::isAbsolutePath(trimmed)) {
        return QUrl::fromLocalFile(trimmed);
    }
    return QUrl::fromUserInput(trimmed);
}

bool isHttp(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

QString bracketed(const QString& text, const QUrl& url)
{
    return text + QStringLiteral(" [") + url.toDisplayString() + QLatin1Char(']');
}

} // namespace

AsyncReadReport UrlReader::reportOf(const Read& read, qint32 code, const QString& status)
{
    AsyncReadReport r;
    r.PropertyName = read.name;
    r.Value = read.path;
    r.BytesRead = read.bytesRead;
    r.BytesMax = read.bytesMax;
    r.StatusCode = code;
    r.Status = status;
    return r;
}

UrlReader::UrlReader(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{
    // Redirects are followed from http to https, but not from https down to http.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

UrlReader::~UrlReader()
{
    // Nobody is left to take the data of a read that has not ended.
    const auto reads = m_reads.values();
    // Runs over a copy of the values, because end() removes entries from m_reads.
    for (const auto& read : reads) {
        end(read, true);
    }
}

void UrlReader::AsyncRead(const QString& url, const QString& propertyName, qint32 options)
{
    // One name has at most one read: an earlier one under this name is ended before the new one
    // takes its place.
    CancelAsyncRead(propertyName);
    auto read = std::make_shared<Read>();
    read->name = propertyName;
    read->url = readableUrl(url);
    read->options = options;
    m_reads.insert(propertyName, read);

    QTemporaryFile file(privateTempFolder() + QStringLiteral("/readXXXXXX.tmp"));
    // The file must outlive this local object; start() opens it again by its path.
    file.setAutoRemove(false);
    if (file.open()) {
        read->path = file.fileName();
        file.close();
        read->file = std::make_unique<QFile>(read->path);
    }
    // Deferred so that no signal, not even for a bad address, is emitted before AsyncRead returns.
    // A read cancelled in between is caught by the ended check in start().
    QTimer::singleShot(0, this, [this, read] { start(read); });
}

void UrlReader::CancelAsyncRead(const QString& propertyName)
{
    const auto found = m_reads.constFind(propertyName);
    if (found != m_reads.constEnd()) {
        // Cancelling keeps what has been written so far and emits nothing.
        end(found.value(), false);
    }
}

bool UrlReader::isReading(const QString& propertyName) const
{
    return m_reads.contains(propertyName);
}

void UrlReader::start(const std::shared_ptr<Read>& read)
{
    if (read->ended) {
        return;
    }
    if (!read->file || !read->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(read, QStringLiteral("Can't create a temporary file in [") + privateTempFolder() +
                       QLatin1Char(']'));
        return;
    }
    const QUrl& url = read->url;
    if (!url.isValid() || url.isEmpty()) {
        fail(read, bracketed(QStringLiteral("The address is not valid"), url));
        return;
    }
    if (!isHttp(url) && !url.isLocalFile()) {
        fail(read, bracketed(QStringLiteral("The protocol is not supported"), url));
        return;
    }
    if (isHttp(url)) {
        // Each report may run a handler that cancels the read; the chain then stops and no request
        // is sent.
        if (!report(read, AsyncStatusFindingResource, url.host()) ||
            !report(read, AsyncStatusConnecting, url.host()) ||
            !report(read, AsyncStatusSendingRequest, url.toDisplayString())) {
            return;
        }
    } else if (!report(read, AsyncStatusFindingResource, url.toLocalFile())) {
        return;
    }

    QNetworkRequest request(url);
    if (read->options & AsyncReadForceUpdate) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setRawHeader("Cache-Control", "no-cache");
        request.setRawHeader("Pragma", "no-cache");
    }
    QNetworkReply* reply = m_network->get(request);
    read->reply = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, read](const QUrl& to) {
        report(read, AsyncStatusRedirecting, to.toDisplayString());
    });
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [this, read] { headersArrived(read); });
    connect(reply, &QNetworkReply::readyRead, this, [this, read] { dataArrived(read); });
    connect(reply, &QNetworkReply::finished, this, [this, read] { finished(read); });
}

void UrlReader::headersArrived(const std::shared_ptr<Read>& read)
{
    // Called from several places, so headersSeen keeps the header reports to one round for each
    // read.
    if (read->ended || read->headersSeen || !read->reply) {
        return;
    }
    QNetworkReply* reply = read->reply;
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (statusValue.isValid()) {
        const int status = statusValue.toInt();
        if (status >= 300 && status < 400) {
            return; // the redirect is followed; its target's headers come next
        }
        if (status >= 400) {
            const QString reason =
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            // A 404 with the reason "Not Found" gives "HTTP Error 404 - Not Found [address]", with
            // the address first asked for, not a redirect's target.
            fail(read, bracketed(QStringLiteral("HTTP Error %1 - %2").arg(status).arg(reason),
                                 read->url));
            return;
        }
    }
    read->headersSeen = true;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A missing or negative length becomes 0.
    read->bytesMax = length.isValid() ? qMax<qint64>(0, length.toLongLong()) : 0;
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (!report(read, AsyncStatusMimeTypeAvailable, type) ||
        !report(read, AsyncStatusBeginDownloadData, reply->url().toDisplayString())) {
        return;
    }
    report(read, AsyncStatusCacheFileNameAvailable, read->path);
}

void UrlReader::dataArrived(const std::shared_ptr<Read>& read)
{
    // Makes the header reports come before the first data report, even if data is signalled first.
    headersArrived(read);
    if (read->ended || !read->reply) {
        return;
    }
    const QByteArray data = read->reply->readAll();
    if (data.isEmpty()) {
        return;
    }
    // On disk before the report, so that a handler may take the file as it is.
    if (read->file->write(data) != data.size() || !read->file->flush()) {
        fail(read, QStringLiteral("Can't Write File [") + read->path + QLatin1Char(']'));
        return;
    }
    // With a length of 5096, chunks of 4096 and 1000 bytes are reported as 4096 and then 5096 of
    // 5096.
    read->bytesRead += data.size();
    report(read, AsyncStatusDownloadingData, read->reply->url().toDisplayString());
}

void UrlReader::finished(const std::shared_ptr<Read>& read)
{
    if (read->ended || !read->reply) {
        return;
    }
    QNetworkReply* reply = read->reply;
    if (reply->error() != QNetworkReply::NoError) {
        headersArrived(read); // an HTTP error status has the better text
        if (!read->ended) {
            fail(read, bracketed(reply->errorString(), read->url));
        }
        return;
    }
    // Takes data still waiting in the reply; for an empty body it still sends the header reports
    // if they are due.
    dataArrived(read);
    if (read->ended) {
        return;
    }
    if (!report(read, AsyncStatusEndDownloadData, reply->url().toDisplayString())) {
        return;
    }
    const AsyncReadReport done =
        reportOf(*read, AsyncStatusEndDownloadData, reply->url().toDisplayString());
    // Ending first closes the file and frees the name, so a handler of AsyncReadComplete can read
    // the file or start a new read under the same name.
    end(read, false);
    emit AsyncReadComplete(done);
}

bool UrlReader::report(const std::shared_ptr<Read>& read, qint32 code, const QString& status)
{
    if (read->ended) {
        return false;
    }
    emit AsyncReadProgress(reportOf(*read, code, status));
    // False means that a handler ended this read during the signal, and the caller must stop
    // working on it.
    return !read->ended;
}

// An error ends the read; its partial file is of no use to anyone.
void UrlReader::fail(const std::shared_ptr<Read>& read, const QString& text)
{
    // The report is built first, then the read is ended, then the signal goes out, so a handler
    // can restart the same name at once.
    const AsyncReadReport r = reportOf(*read, AsyncStatusError, text);
    end(read, true);
    emit AsyncReadProgress(r);
}

// Takes the pointer by value: CancelAsyncRead passes a reference into m_reads, which the removal
// below would destroy.
void UrlReader::end(std::shared_ptr<Read> read, bool removeFile)
{
    if (read->ended) {
        return;
    }
    // Set before anything else, so that a nested call finds the read already ended and returns.
    read->ended = true;
    const auto found = m_reads.constFind(read->name);
    if (found != m_reads.constEnd() && found.value() == read) {
        m_reads.remove(read->name);
    }
    if (QNetworkReply* reply = read->reply) {
        read->reply = nullptr;
        // Disconnected before abort(), which can emit finished at once; this also releases the
        // callbacks' shares in the read.
        reply->disconnect(this);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isFinished()) {
            reply->deleteLater();
        } else if (status >= 400) {
            // An error answer ends by itself; aborting it would report a
            // second error on top of the one it already carries.
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        } else {
            reply->abort();
            reply->deleteLater();
        }
    }
    if (read->file) {
        read->file->close();
        if (removeFile) {
            read->file->remove();
        }
    }
}

} // namespace platform

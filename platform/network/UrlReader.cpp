/*
 * Runs named reads of a URL into temporary files and reports their progress as signals on the
 * reader's thread. A read's state is a shared record, listed by name until it ends. Web and local
 * reads advance through the signals of a network reply; an ftp read makes blocking calls on a pool
 * thread, which posts its results back as queued steps. Both ways meet in report(), fail() and
 * end(). A handler of a report may cancel the read or start another, so code that goes on after a
 * report first checks whether the read has ended.
 */
#include "platform/network/UrlReader.h"

#include "platform/files/FileSystem.h"
#include "platform/internet/Internet.h"
#include "platform/files/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace platform {

// What an ftp read's worker thread shares with the reader.
struct UrlReader::FtpTransfer {
    // Set when the read ends: the worker breaks off its call and stops.
    std::atomic<bool> stop{false};
    // Guards queued and owner. stop is also set under it, so that a worker about to wait for room
    // cannot miss the wake-up; being atomic, it can also be read without the lock.
    std::mutex mutex;
    // Signalled when the reader takes a piece and when the read ends, the two changes the waiting
    // worker looks for.
    std::condition_variable room;
    int queued = 0;             // pieces handed over and not yet written
    UrlReader* owner = nullptr; // under the mutex; none once the read has ended
    // Weak because the read holds the transfer: two strong references would keep both alive for
    // good.
    std::weak_ptr<Read> read;   // used on the reader's thread only
};

// The decoded parts of an ftp address, copied for the worker so that it need not touch the read,
// which belongs to the reader's thread.
struct UrlReader::FtpAddress {
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    QString path;
};

// The start timer and the reply's callbacks hold this record too, so it can outlive its place in
// the table; ended, set once and never cleared, tells them to do nothing more.
struct UrlReader::Read {
    QString name;
    QUrl url;
    qint32 options = 0;
    QString path;
    // Null when no temporary file could be made; start() turns that into an error report.
    std::unique_ptr<QFile> file;
    QPointer<QNetworkReply> reply;
    std::shared_ptr<FtpTransfer> ftp;
    qint64 bytesRead = 0;
    qint64 bytesMax = 0;
    bool headersSeen = false;
    bool ended = false;
};

namespace {

QUrl readableUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Tested first, because a path with a drive letter could otherwise be taken for an address
    // with a scheme. Other text is completed by Qt: a bare host name gets http, or ftp when it
    // begins with "ftp.".
    if (QDir::isAbsolutePath(trimmed)) {
        return QUrl::fromLocalFile(trimmed);
    }
    return QUrl::fromUserInput(trimmed);
}

bool isHttp(const QUrl& url)
{
    // QUrl keeps the scheme in lower case, so an exact comparison is enough.
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

bool isFtp(const QUrl& url)
{
    return url.scheme() == QLatin1String("ftp");
}

// Pieces of an ftp read; at most so many wait for the reader at a time, so a
// busy user-interface thread holds the transfer back instead of filling memory.
constexpr qint32 FtpPieceBytes = 64 * 1024;
// With pieces of 64 KiB, at most 512 KiB wait in the reader's event queue for one read, besides
// the piece the worker holds in hand.
constexpr int FtpQueuedPieces = 8;
constexpr char AnonymousUser[] = "anonymous";
constexpr char AnonymousPassword[] = "anonymous@";
// How long the program waits at its end for ftp reads that are breaking off.
constexpr int FtpEndWaitMs = 5000;

QThreadPool* g_ftpThreads = nullptr;

void endFtpThreads()
{
    // Left running (so not deleted) when one does not end in time.
    if (g_ftpThreads && g_ftpThreads->waitForDone(FtpEndWaitMs)) {
        // The pool's destructor waits for its threads without a limit, so it may run only after
        // the limited wait has succeeded.
        delete g_ftpThreads;
    }
    g_ftpThreads = nullptr;
}

// The threads of the ftp reads, which end before the application object goes.
QThreadPool& ftpThreads()
{
    // The pool is made on the first ftp read. The pointer has no lock, so ftp reads are to be
    // started from one thread.
    if (!g_ftpThreads) {
        g_ftpThreads = new QThreadPool;
        // A read beyond the 64th at one time waits in the pool's queue until a thread is free.
        g_ftpThreads->setMaxThreadCount(64);
        qAddPostRoutine(&endFtpThreads);
    }
    return *g_ftpThreads;
}

QString statusText(const Status& status)
{
    return status.description.isEmpty() ? errorDescription(status.kind, status.number)
                                        : status.description;
}

QString bracketed(const QString& text, const QUrl& url)
{
    // toDisplayString() leaves the password out, which keeps it out of the error texts built here.
    return text + QStringLiteral(" [") + url.toDisplayString() + QLatin1Char(']');
}

} // namespace

AsyncReadReport UrlReader::reportOf(const Read& read, qint32 code, const QString& status)
{
    // Copies what it needs, so a report stays valid after the read has ended and left the table.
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
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

UrlReader::~UrlReader()
{
    // Nobody is left to take the data of a read that has not ended.
    const auto reads = m_reads.values();
    // Loops over a copy of the table's values, since end() removes entries from the table itself.
    // No report is emitted on this way out.
    for (const auto& read : reads) {
        end(read, true);
    }
}

void UrlReader::AsyncRead(const QString& url, const QString& propertyName, qint32 options)
{
    // Ends an older read before the new one takes its name, so the table never loses a read that
    // still runs.
    CancelAsyncRead(propertyName);
    auto read = std::make_shared<Read>();
    read->name = propertyName;
    read->url = readableUrl(url);
    read->options = options;
    m_reads.insert(propertyName, read);

    QTemporaryFile file(privateTempFolder() + QStringLiteral("/readXXXXXX.tmp"));
    // The temporary file object serves to claim a unique name; the file must stay on disk after
    // the object goes, for start() to open it again.
    file.setAutoRemove(false);
    if (file.open()) {
        read->path = file.fileName();
        file.close();
        read->file = std::make_unique<QFile>(read->path);
    }
    // Deferred to the event loop, so that even an immediate failure is reported after the caller
    // has returned.
    QTimer::singleShot(0, this, [this, read] { start(read); });
}

void UrlReader::CancelAsyncRead(const QString& propertyName)
{
    const auto found = m_reads.constFind(propertyName);
    if (found != m_reads.constEnd()) {
        end(found.value(), false);
    }
}

bool UrlReader::isReading(const QString& propertyName) const
{
    return m_reads.contains(propertyName);
}

void UrlReader::start(const std::shared_ptr<Read>& read)
{
    // The read may have been cancelled between the call and this timer.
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
    if (isFtp(url)) {
        // A handler that ends the read at either report keeps the worker from being started at
        // all.
        if (report(read, AsyncStatusFindingResource, url.host()) &&
            report(read, AsyncStatusConnecting, url.host())) {
            startFtp(read);
        }
        return;
    }
    if (!isHttp(url) && !url.isLocalFile()) {
        fail(read, bracketed(QStringLiteral("The protocol is not supported"), url));
        return;
    }
    if (isHttp(url)) {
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
    // Reached from three signals, the first of which may be any of them; headersSeen lets the
    // header reports go out once. Calling it from dataArrived() and finished() keeps them ahead of
    // the data, and gives an empty answer its header reports too.
    if (read->ended || read->headersSeen || !read->reply) {
        return;
    }
    QNetworkReply* reply = read->reply;
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A local file has no HTTP status and goes straight on to the header reports.
    if (statusValue.isValid()) {
        const int status = statusValue.toInt();
        if (status >= 300 && status < 400) {
            return; // the redirect is followed; its target's headers come next
        }
        if (status >= 400) {
            const QString reason =
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            fail(read, bracketed(QStringLiteral("HTTP Error %1 - %2").arg(status).arg(reason),
                                 read->url));
            return;
        }
    }
    read->headersSeen = true;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A missing or negative length becomes 0, the value for an unknown size.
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
    // Header reports must precede the first data report; this call may also end the read, hence
    // the test after it.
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
    // Takes what is still unread in the reply, so the last bytes are written and counted before
    // the end is reported.
    dataArrived(read);
    if (read->ended) {
        return;
    }
    if (!report(read, AsyncStatusEndDownloadData, reply->url().toDisplayString())) {
        return;
    }
    // Built before end(), which gives up the reply whose address it uses. The completion signal
    // comes after end(), so its handler finds the name free and can start a new read under it.
    const AsyncReadReport done =
        reportOf(*read, AsyncStatusEndDownloadData, reply->url().toDisplayString());
    end(read, false);
    emit AsyncReadComplete(done);
}

bool UrlReader::report(const std::shared_ptr<Read>& read, qint32 code, const QString& status)
{
    if (read->ended) {
        return false;
    }
    emit AsyncReadProgress(reportOf(*read, code, status));
    // The handler ran inside the emit, so the state is looked at again here; callers stop on
    // false.
    return !read->ended;
}

// An error ends the read; its partial file is of no use to anyone.
void UrlReader::fail(const std::shared_ptr<Read>& read, const QString& text)
{
    // The report is made first and sent last: by then the read has left the table, and the file
    // named in Value has been closed and removed.
    const AsyncReadReport r = reportOf(*read, AsyncStatusError, text);
    end(read, true);
    emit AsyncReadProgress(r);
}

// Ends a read once, whatever the cause, and emits nothing itself; later calls return at the first
// test. The counted reference taken by value keeps the record alive while its table entry, perhaps
// the caller's own reference, is removed.
void UrlReader::end(std::shared_ptr<Read> read, bool removeFile)
{
    if (read->ended) {
        return;
    }
    read->ended = true;
    const auto found = m_reads.constFind(read->name);
    // Compares the record as well as the name, so that a newer read under the same name would stay
    // listed.
    if (found != m_reads.constEnd() && found.value() == read) {
        m_reads.remove(read->name);
    }
    if (QNetworkReply* reply = read->reply) {
        read->reply = nullptr;
        // Must come before abort(), which emits finished at once; it also releases the references
        // to the read held by the reply's callbacks.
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
    if (const std::shared_ptr<FtpTransfer> ftp = read->ftp) {
        {
            std::lock_guard lock(ftp->mutex);
            // From here on postFtp() drops new steps, while stop breaks off the worker's current
            // call or its wait for room.
            ftp->owner = nullptr;
            ftp->stop = true;
        }
        ftp->room.notify_all();
    }
    if (read->file) {
        read->file->close();
        if (removeFile) {
            read->file->remove();
        }
    }
}

void UrlReader::startFtp(const std::shared_ptr<Read>& read)
{
    const QUrl& url = read->url;
    FtpAddress address;
    address.host = url.host();
    address.port = quint16(url.port(21));
    address.user = url.userName(QUrl::FullyDecoded);
    address.password = url.password(QUrl::FullyDecoded);
    // Without a user, a password in the address is replaced as well.
    if (address.user.isEmpty()) {
        address.user = QString::fromLatin1(AnonymousUser);
        address.password = QString::fromLatin1(AnonymousPassword);
    }
    // The path is the login directory's; "%2F" before it makes it the root's.
    address.path = url.path(QUrl::FullyDecoded);
    // Just one slash goes: "/pub/a.txt" becomes "pub/a.txt", below the login directory, while
    // "/%2Fpub/a.txt" decodes to "//pub/a.txt" and becomes "/pub/a.txt", from the root.
    if (address.path.startsWith(QLatin1Char('/'))) {
        address.path.remove(0, 1);
    }
    auto transfer = std::make_shared<FtpTransfer>();
    transfer->owner = this;
    transfer->read = read;
    read->ftp = transfer;
    ftpThreads().start([transfer, address] { runFtp(transfer, address); });
}

void UrlReader::postFtp(const std::shared_ptr<FtpTransfer>& transfer,
                        std::function<void(UrlReader&, const std::shared_ptr<Read>&)> step)
{
    // The reader clears the owner under this lock before it goes, so the
    // owner is alive here; a call still queued when it goes is dropped.
    std::lock_guard lock(transfer->mutex);
    // Steps are queued in the order they are posted, so opening, data and end reach the reader in
    // that order.
    UrlReader* owner = transfer->owner;
    if (!owner) {
        return;
    }
    QMetaObject::invokeMethod(
        owner,
        [owner, transfer, step = std::move(step)] {
            const std::shared_ptr<Read> read = transfer->read.lock();
            // Covers a step that was already queued when the read ended.
            if (read && !read->ended) {
                step(*owner, read);
            }
        },
        Qt::QueuedConnection);
}

void UrlReader::runFtp(const std::shared_ptr<FtpTransfer>& transfer, const FtpAddress& address)
{
    namespace Net = Internet;
    // The flag applies to the calling thread, so it is set here on the worker, before the first
    // call that can block.
    Net::setThreadInterruptFlag(&transfer->stop);
    Net::Handle session = 0;
    Net::Handle connection = 0;
    Net::Handle file = 0;
    Status status = Net::open(QCoreApplication::applicationName(), session);
    if (status.ok()) {
        status = Net::connect(session, address.host, address.port, address.user, address.password,
                              Net::Flag::Passive, connection);
    }
    if (status.ok()) {
        postFtp(transfer, [](UrlReader& reader, const std::shared_ptr<Read>& read) {
            reader.report(read, AsyncStatusSendingRequest, read->url.toDisplayString());
        });
        // The size, when the server lists the file; a mask would list others.
        qint64 size = 0;
        Net::FindRecord record;
        Net::Handle find = 0;
        // The size is looked up before the file is opened, because an open file makes its
        // connection refuse other calls. A failed lookup does not fail the read; the size just
        // stays 0.
        if (!hasWildcards(address.path) &&
            Net::ftpFindFirstFile(connection, address.path, record, Net::Flag::Reload, find).ok()) {
            if ((record.attributes & Net::FindAttribute::Directory) == 0) {
                size = record.size;
            }
            Net::closeHandle(find);
        }
        status = Net::ftpOpenFile(connection, address.path, Net::Access::Read,
                                  quint32(Net::TransferType::Binary) | Net::Flag::Reload, file);
        if (status.ok()) {
            postFtp(transfer, [size](UrlReader& reader, const std::shared_ptr<Read>& read) {
                reader.ftpOpened(read, size);
            });
        }
    }
    while (status.ok()) {
        QByteArray piece;
        // A piece is full except at the end of the file, and an empty one means the end. A file of
        // 150000 bytes gives 65536, 65536 and 18928 bytes, then an empty piece that ends the loop.
        status = Net::readFile(file, piece, FtpPieceBytes);
        if (!status.ok() || piece.isEmpty()) {
            break;
        }
        {
            std::unique_lock lock(transfer->mutex);
            transfer->room.wait(
                lock, [&] { return transfer->stop || transfer->queued < FtpQueuedPieces; });
            if (transfer->stop) {
                // The status is still good here, so the end step below is posted, but the owner is
                // already cleared and postFtp() drops it.
                break;
            }
            // Counted before the piece is posted, so the reader's decrement cannot come first.
            ++transfer->queued;
        }
        postFtp(transfer, [piece, transfer](UrlReader& reader, const std::shared_ptr<Read>& read) {
            {
                // The lock is released before the write and the report, since a handler that
                // cancels the read makes end() take the same mutex.
                std::lock_guard lock(transfer->mutex);
                --transfer->queued;
            }
            transfer->room.notify_all();
            reader.ftpData(read, piece);
        });
    }
    if (session != 0) {
        // Closing the session closes the connection and the file opened through it, so this one
        // call serves success, failure and a stop alike.
        Net::closeHandle(session);
    }
    // Pool threads are used again, and the flag lives in this transfer: left set, it would affect
    // a later read or outlive its memory.
    Net::setThreadInterruptFlag(nullptr);
    if (!status.ok()) {
        const QString text = statusText(status);
        postFtp(transfer, [text](UrlReader& reader, const std::shared_ptr<Read>& read) {
            reader.fail(read, bracketed(text, read->url));
        });
        return;
    }
    postFtp(transfer,
            [](UrlReader& reader, const std::shared_ptr<Read>& read) { reader.ftpEnded(read); });
}

void UrlReader::ftpOpened(const std::shared_ptr<Read>& read, qint64 size)
{
    // Set before the first report, so that the handler of the data's beginning already sees the
    // total.
    read->bytesMax = size;
    if (report(read, AsyncStatusBeginDownloadData, read->url.toDisplayString())) {
        report(read, AsyncStatusCacheFileNameAvailable, read->path);
    }
}

void UrlReader::ftpData(const std::shared_ptr<Read>& read, const QByteArray& data)
{
    // On disk before the report, so that a handler may take the file as it is.
    if (read->file->write(data) != data.size() || !read->file->flush()) {
        fail(read, QStringLiteral("Can't Write File [") + read->path + QLatin1Char(']'));
        return;
    }
    // Counted after the write has succeeded, so BytesRead never exceeds what was written to the
    // file.
    read->bytesRead += data.size();
    report(read, AsyncStatusDownloadingData, read->url.toDisplayString());
}

void UrlReader::ftpEnded(const std::shared_ptr<Read>& read)
{
    const QString address = read->url.toDisplayString();
    if (!report(read, AsyncStatusEndDownloadData, address)) {
        return;
    }
    // As for a web read, the final report is taken before the read ends and sent after it, when
    // the file is closed and the name is free.
    const AsyncReadReport done = reportOf(*read, AsyncStatusEndDownloadData, address);
    end(read, false);
    emit AsyncReadComplete(done);
}

} // namespace platform

#include "platform/internet/FtpConnection.h"

#include "platform/files/AtomicFile.h"
#include "platform/internet/FtpListing.h"
#include "platform/files/TextFile.h"

#include <QDate>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::Internet {

namespace {

// Larger buffers than libcurl's default let a loopback transfer run at disk speed.
constexpr long kBufferSize = 256 * 1024;
// Uploads go out in libcurl's smallest pieces: the receiving server gets to
// work on the first bytes sooner, and a loopback put measured a fifth faster
// than with 64 or 256 KiB pieces.
constexpr long kUploadBufferSize = 16 * 1024;
// How much of a chunked download is read ahead of the caller before the
// transfer pauses.
constexpr qsizetype kReadAhead = 1024 * 1024;
// How much of a download is collected before it goes to the file.
constexpr size_t kWriteBatch = 256 * 1024;
constexpr int kPollMilliseconds = 100;

CURL* easyOf(void* handle) {
    return static_cast<CURL*>(handle);
}

CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Whether libcurl waits for one of its sockets. At times it waits for none
// and asks for a long time-out although it could go on at once (7.88, after a
// reply to EPSV that had come before it looked): its poll would then sleep
// through that time-out.
bool waitsForASocket(CURLM* multi) {
    fd_set read;
    fd_set write;
    fd_set except;
    FD_ZERO(&read);
    FD_ZERO(&write);
    FD_ZERO(&except);
    int maxFd = -1;
    return curl_multi_fdset(multi, &read, &write, &except, &maxFd) != CURLM_OK || maxFd >= 0;
}

long wholeSeconds(std::chrono::milliseconds time) {
    return qMax<long>(1, long((time.count() + 999) / 1000));
}

// ASCII mode sends every line end as CR LF: a lone LF gets its CR.
class CrLfWriter {
public:
    QByteArray convert(QByteArrayView chunk) {
        QByteArray out;
        out.reserve(chunk.size() + chunk.size() / 16 + 1);
        for (const char c : chunk) {
            if (c == '\n' && !m_lastWasCr) {
                out += '\r';
            }
            out += c;
            m_lastWasCr = c == '\r';
        }
        return out;
    }

private:
    bool m_lastWasCr = false;
};

// libcurl hands a download over in pieces of at most 16 KiB, and a write to
// the file costs about as much for such a piece as for a large one (the file
// system updates the file's times, and journals them, at every call): the
// pieces are collected and written a batch at a time.
class BatchedWriter {
public:
    explicit BatchedWriter(AtomicFile& file) : m_file(file) { m_pending.reserve(kWriteBatch); }

    bool write(const char* data, size_t size) {
        if (m_pending.size() + size > kWriteBatch && !flush()) {
            return false;
        }
        if (size >= kWriteBatch) {
            return m_file.write(data, qint64(size));
        }
        m_pending.insert(m_pending.end(), data, data + size);
        return true;
    }

    bool flush() {
        if (m_pending.empty()) {
            return true;
        }
        const bool written = m_file.write(m_pending.data(), qint64(m_pending.size()));
        m_pending.clear();
        return written;
    }

    void discard() { m_pending.clear(); }

private:
    AtomicFile& m_file;
    std::vector<char> m_pending;
};

size_t headerCallback(char* data, size_t size, size_t count, void* connection) {
    return static_cast<FtpConnection*>(connection)->onHeader(data, size * count);
}

size_t writeCallback(char* data, size_t size, size_t count, void* connection) {
    return static_cast<FtpConnection*>(connection)->onWrite(data, size * count);
}

size_t readCallback(char* data, size_t size, size_t count, void* connection) {
    return static_cast<FtpConnection*>(connection)->onRead(data, size * count);
}

int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* connection) {
    static_cast<FtpConnection*>(connection)->onDebug(int(type), data, size);
    return 0;
}

bool isReplyEnd(const QByteArray& line) {
    return line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) &&
           std::isdigit(uchar(line[2])) &&
           (line.size() == 3 || line[3] == ' ' || line[3] == '\r' || line[3] == '\n');
}

QByteArray typeCommand(bool ascii) {
    return ascii ? QByteArrayLiteral("TYPE A") : QByteArrayLiteral("TYPE I");
}

QByteArray command(const char* verb, const QByteArray& argument) {
    return QByteArray(verb) + ' ' + argument;
}

// A folder as the key of its entries' paths: without its trailing "/", the
// root as "".
QString folderKey(const QString& directory) {
    QString key = directory;
    while (key.endsWith(QLatin1Char('/'))) {
        key.chop(1);
    }
    return key;
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

struct FtpConnection::Job {
    // Absolute, as the server spells it; "" for commands without a transfer.
    QByteArray path;
    bool directory = false; // path is a directory to list
    QList<QByteArray> quote;
    QList<QByteArray> prequote;
    QByteArray customRequest;
    bool upload = false;
    std::function<size_t(const char*, size_t)> sink; // bytes received
    std::function<size_t(char*, size_t)> source;     // bytes to send
    std::function<void()> restart;                   // before a second attempt

    QByteArray url;
    curl_slist* quoteList = nullptr;
    curl_slist* prequoteList = nullptr;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() { freeLists(); }

    void freeLists() {
        curl_slist_free_all(quoteList);
        curl_slist_free_all(prequoteList);
        quoteList = nullptr;
        prequoteList = nullptr;
    }
};

struct FtpConnection::Stream {
    Job job;
    bool ascii = false;
    // Download: bytes received and not yet read.
    QByteArray buffer;
    qsizetype offset = 0;
    qsizetype want = 0;
    // Upload: bytes handed over and not yet sent.
    CrLfWriter crlf;
    bool readAsked = false;
    bool finishing = false;
    bool paused = false;

    qsizetype available() const { return buffer.size() - offset; }
    void compact() {
        if (offset > kReadAhead) {
            buffer.remove(0, offset);
            offset = 0;
        }
    }
};

FtpConnection::FtpConnection(const Login& login, const Timeouts& timeouts)
    : m_login(login), m_timeouts(timeouts) {
    QUrl base;
    base.setScheme(QStringLiteral("ftp"));
    base.setHost(login.host);
    base.setPort(login.port);
    m_base = base.toEncoded();

    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
    CURL* easy = easyOf(m_easy);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    // A direct connection: no proxy from the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_USERNAME, login.user.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, login.password.toUtf8().constData());
    // Paths go to the server as given, whole, in the command itself.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    // No SIZE before a download: servers refuse it in ASCII mode, where the
    // size would not match the bytes sent anyway.
    curl_easy_setopt(easy, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(timeouts.connect.count()));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, wholeSeconds(timeouts.idle));
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, long(timeouts.idle.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, wholeSeconds(timeouts.idle));
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferSize);
    if (!login.passive) {
        // Active: the server connects back to the address of the control connection.
        curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, headerCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(easy, CURLOPT_READDATA, this);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
}

FtpConnection::~FtpConnection() {
    endTransfer();
    // The multi handle holds the control connection; its cleanup says goodbye.
    curl_multi_cleanup(multiOf(m_multi));
    curl_easy_cleanup(easyOf(m_easy));
}

QString FtpConnection::absolutePath(const QString& name) const {
    if (name.startsWith(QLatin1Char('/'))) {
        return name;
    }
    QString base = m_directory;
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    return base + name;
}

QByteArray FtpConnection::urlOf(const QByteArray& wirePath, bool directory) const {
    if (wirePath.isEmpty()) {
        return m_base + '/';
    }
    // "%2F" makes the path absolute: libcurl takes a plain one from the
    // login directory.
    QByteArray url = m_base + "/%2F" + wirePath.mid(1).toPercentEncoding("/");
    if (directory && !url.endsWith('/')) {
        url += '/';
    }
    return url;
}

void FtpConnection::configure(Job& job, bool fresh) {
    CURL* easy = easyOf(m_easy);
    job.freeLists();
    for (const QByteArray& line : job.quote) {
        job.quoteList = curl_slist_append(job.quoteList, line.constData());
    }
    for (const QByteArray& line : job.prequote) {
        job.prequoteList = curl_slist_append(job.prequoteList, line.constData());
    }
    job.url = urlOf(job.path, job.directory);
    curl_easy_setopt(easy, CURLOPT_URL, job.url.constData());
    curl_easy_setopt(easy, CURLOPT_NOBODY, job.path.isEmpty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, job.upload ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST,
                     job.customRequest.isEmpty() ? nullptr : job.customRequest.constData());
    curl_easy_setopt(easy, CURLOPT_QUOTE, job.quoteList);
    curl_easy_setopt(easy, CURLOPT_PREQUOTE, job.prequoteList);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, fresh ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, detail::tracing() ? 1L : 0L);

    m_job = &job;
    m_done = false;
    m_result = CURLE_OK;
    m_partialLine.clear();
    m_replyText.clear();
    m_replies.clear();
    m_userAccepted = false;
    m_localStatus = Status::success();
}

void FtpConnection::pump(const std::function<bool()>& enough) {
    // Rounds in a row without a socket to wait for: the first goes on at
    // once, the later ones after waits that grow to the usual poll, in case
    // libcurl does wait for a timer of its own.
    int socketless = 0;
    while (true) {
        if (detail::interrupted()) {
            m_done = true;
            m_result = CURLE_ABORTED_BY_CALLBACK;
            return;
        }
        int running = 0;
        const CURLMcode code = curl_multi_perform(multiOf(m_multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &left)) {
            if (message->msg == CURLMSG_DONE) {
                m_done = true;
                m_result = message->data.result;
            }
        }
        if (m_done || (enough && enough())) {
            return;
        }
        if (code != CURLM_OK) {
            m_done = true;
            m_result = CURLE_FAILED_INIT;
            return;
        }
        int wait = kPollMilliseconds;
        if (waitsForASocket(multiOf(m_multi))) {
            socketless = 0;
        } else if (socketless++ == 0) {
            continue;
        } else {
            wait = qMin(kPollMilliseconds, 1 << qMin(socketless, 7));
        }
        curl_multi_poll(multiOf(m_multi), nullptr, 0, wait, nullptr);
    }
}

Status FtpConnection::runOnce(Job& job, bool fresh, bool& reused) {
    configure(job, fresh);
    curl_multi_add_handle(multiOf(m_multi), easyOf(m_easy));
    pump(nullptr);
    long connects = 0;
    curl_easy_getinfo(easyOf(m_easy), CURLINFO_NUM_CONNECTS, &connects);
    reused = connects == 0;
    curl_multi_remove_handle(multiOf(m_multi), easyOf(m_easy));
    m_job = nullptr;
    return statusOf(m_result);
}

Status FtpConnection::perform(Job& job) {
    bool reused = false;
    Status status = runOnce(job, false, reused);
    // A control connection that the server dropped while it waited in the
    // cache fails on its first use: log in again and do it once more.
    const bool dropped = m_result == CURLE_SEND_ERROR || m_result == CURLE_RECV_ERROR ||
                         m_result == CURLE_GOT_NOTHING || failingReplyCode() == 421;
    if (!status.ok() && reused && dropped) {
        if (job.restart) {
            job.restart();
        }
        status = runOnce(job, true, reused);
    }
    return status;
}

int FtpConnection::failingReplyCode() const {
    if (m_replies.empty() || m_replies.back().code < 400) {
        return 0;
    }
    return m_replies.back().code;
}

Status FtpConnection::statusOf(int curlCode) const {
    if (curlCode == CURLE_OK) {
        return Status::success();
    }
    if (!m_localStatus.ok()) {
        return m_localStatus;
    }
    switch (curlCode) {
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return Status::system(SystemError::InternetTimeout);
    case CURLE_COULDNT_RESOLVE_HOST:
        return Status::system(SystemError::InternetNameNotResolved);
    case CURLE_COULDNT_CONNECT:
        return Status::system(SystemError::InternetCannotConnect);
    case CURLE_LOGIN_DENIED:
        return Status::system(m_userAccepted ? SystemError::InternetIncorrectPassword
                                             : SystemError::InternetIncorrectUserName);
    case CURLE_ABORTED_BY_CALLBACK:
        return Status::system(SystemError::InternetOperationCancelled);
    case CURLE_OUT_OF_MEMORY:
        return Status::system(SystemError::NotEnoughMemory);
    case CURLE_URL_MALFORMAT:
        return Status::system(SystemError::InternetInvalidUrl);
    default:
        break;
    }
    if (failingReplyCode() != 0) {
        return Status::system(SystemError::InternetExtendedError,
                              TextFile::decodeText(m_replies.back().text).trimmed());
    }
    switch (curlCode) {
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
        return Status::system(SystemError::FtpNoPassiveMode);
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
        return Status::system(SystemError::InternetCannotConnect);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
        return Status::system(SystemError::InternetConnectionAborted);
    default:
        return Status::system(SystemError::InternetInternalError);
    }
}

QString FtpConnection::lastResponse() const {
    return TextFile::decodeText(m_lastReply.text);
}

size_t FtpConnection::onHeader(const char* data, size_t size) {
    m_partialLine.append(data, qsizetype(size));
    qsizetype end;
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        const QByteArray line = m_partialLine.left(end + 1);
        m_partialLine.remove(0, end + 1);
        m_replyText += line;
        if (isReplyEnd(line)) {
            const Reply reply{line.left(3).toInt(), m_replyText};
            m_replyText.clear();
            m_replies.push_back(reply);
            m_lastReply = reply;
            if (reply.code == 331) {
                m_userAccepted = true;
            }
        }
    }
    return size;
}

size_t FtpConnection::onWrite(const char* data, size_t size) {
    return m_job && m_job->sink ? m_job->sink(data, size) : size;
}

size_t FtpConnection::onRead(char* data, size_t size) {
    return m_job && m_job->source ? m_job->source(data, size) : 0;
}

void FtpConnection::onDebug(int type, const char* data, size_t size) {
    if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN) {
        return;
    }
    const QString text = TextFile::decodeText(QByteArray(data, qsizetype(size)));
    const QLatin1String direction(type == CURLINFO_HEADER_OUT ? "> " : "< ");
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (type == CURLINFO_HEADER_OUT &&
            line.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive)) {
            detail::trace(direction + QLatin1String("PASS ****"));
        } else {
            detail::trace(direction + line.toString());
        }
    }
}

Status FtpConnection::quoted(const QList<QByteArray>& commands) {
    Job job;
    job.quote = commands;
    return perform(job);
}

Status FtpConnection::logIn() {
    // libcurl asks for the directory itself after the login; the second
    // question only makes sure there is an answer to read.
    const Status status = quoted({QByteArrayLiteral("*PWD")});
    if (!status.ok()) {
        return status;
    }
    for (auto reply = m_replies.rbegin(); reply != m_replies.rend(); ++reply) {
        if (reply->code == 257) {
            takeDirectory(reply->text);
            break;
        }
    }
    return status;
}

void FtpConnection::takeDirectory(const QByteArray& reply) {
    const QByteArray bytes = FtpListing::directoryBytesOfPwdReply(reply.trimmed());
    QStringList levels;
    QHash<QString, QByteArray> wireNames;
    QString path;
    for (const QByteArray& level : bytes.split('/')) {
        const QString name = TextFile::decodeBytes(level);
        if (!levels.isEmpty() && !name.isEmpty()) {
            path += QLatin1Char('/') + name;
            if (name.toUtf8() != level) {
                wireNames.insert(path, level);
            }
        }
        levels.append(name);
    }
    const QString directory = levels.join(QLatin1Char('/'));
    // Every later command starts with it: a server's stray CR stays out.
    if (directory.isEmpty() || !isCommandSafe(directory)) {
        return;
    }
    m_directory = directory;
    if (bytes.startsWith('/')) {
        m_wireNames.insert(wireNames);
    }
}

Status FtpConnection::setCurrentDirectory(const QString& directory) {
    const QString target = absolutePath(directory);
    const Status status = quoted({command("CWD", wirePath(target)), QByteArrayLiteral("PWD")});
    if (!status.ok()) {
        return status;
    }
    m_directory = target;
    if (!m_replies.empty() && m_replies.back().code == 257) {
        takeDirectory(m_replies.back().text);
    }
    return status;
}

QByteArray FtpConnection::wirePath(const QString& name) {
    const QString path = absolutePath(name);
    learnNames(path);
    QByteArray wire;
    QString key;
    const QStringList levels = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < levels.size(); ++i) {
        if (i > 0) {
            wire += '/';
        }
        const QString& level = levels.at(i);
        if (level.isEmpty()) {
            continue;
        }
        key += QLatin1Char('/') + level;
        const auto listed = m_wireNames.constFind(key);
        wire += listed != m_wireNames.cend() ? *listed : level.toUtf8();
    }
    return wire;
}

void FtpConnection::learnNames(const QString& absolutePath) {
    QString folder;
    for (const QString& level : absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Once per folder: a listing that fails is not asked again.
        if (!isAscii(level) && !m_namesLearned.contains(folder)) {
            m_namesLearned.insert(folder);
            std::vector<FindRecord> records;
            list(folder + QLatin1Char('/'), records);
        }
        folder += QLatin1Char('/') + level;
    }
}

void FtpConnection::rememberNames(const QString& directory,
                                  const std::vector<FindRecord>& records) {
    const QString folder = folderKey(directory);
    const QString prefix = folder + QLatin1Char('/');
    m_namesLearned.insert(folder);
    // What an earlier listing of the folder said goes.
    m_wireNames.removeIf([&prefix](const QHash<QString, QByteArray>::iterator& entry) {
        return entry.key().startsWith(prefix) &&
               entry.key().indexOf(QLatin1Char('/'), prefix.size()) < 0;
    });
    // Two entries that read as the same name: the first one listed is it.
    QSet<QString> seen;
    for (const FindRecord& record : records) {
        if (seen.contains(record.name)) {
            continue;
        }
        seen.insert(record.name);
        if (!record.wireName.isEmpty() && record.wireName != record.name.toUtf8()) {
            m_wireNames.insert(prefix + record.name, record.wireName);
        }
    }
}

Status FtpConnection::createDirectory(const QString& directory) {
    return quoted({command("MKD", wirePath(directory))});
}

Status FtpConnection::removeDirectory(const QString& directory) {
    return quoted({command("RMD", wirePath(directory))});
}

Status FtpConnection::deleteFile(const QString& file) {
    return quoted({command("DELE", wirePath(file))});
}

Status FtpConnection::getFile(const QString& remoteFile, const QString& localFile, bool ascii) {
    AtomicFile file(localFile, ErrorKind::System);
    if (const Status status = file.open(); !status.ok()) {
        return status;
    }
    BatchedWriter writer(file);
    Job job;
    job.path = wirePath(remoteFile);
    // The type goes in a command of its own, so that libcurl does not turn
    // the CR LF of ASCII mode into LF.
    job.prequote = {typeCommand(ascii)};
    job.sink = [this, &file, &writer](const char* data, size_t size) -> size_t {
        if (!writer.write(data, size)) {
            m_localStatus = file.status();
            return 0;
        }
        return size;
    };
    job.restart = [&file, &writer] {
        writer.discard();
        file.abandon();
        file.open();
    };
    const Status status = perform(job);
    if (!status.ok()) {
        file.abandon();
        return status;
    }
    if (!writer.flush()) {
        const Status failed = file.status();
        file.abandon();
        return failed;
    }
    return file.commit();
}

Status FtpConnection::putFile(const QString& localFile, const QString& remoteFile, bool ascii) {
    const QByteArray native = QFile::encodeName(localFile);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return pathStatusFromErrno(ErrorKind::System, errno, native);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return statusFromErrno(ErrorKind::System, error);
    }
    CrLfWriter crlf;
    QByteArray pending;
    qsizetype offset = 0;
    const auto readLocal = [this, fd](char* data, size_t size) -> qint64 {
        while (true) {
            const ssize_t n = ::read(fd, data, size);
            if (n >= 0 || errno != EINTR) {
                if (n < 0) {
                    m_localStatus = statusFromErrno(ErrorKind::System, errno);
                }
                return n;
            }
        }
    };
    Job job;
    job.path = wirePath(remoteFile);
    job.upload = true;
    job.prequote = {typeCommand(ascii)};
    job.source = [&](char* data, size_t size) -> size_t {
        if (!ascii) {
            const qint64 n = readLocal(data, size);
            return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
        }
        while (offset >= pending.size()) {
            // Half a buffer, since every byte may become two.
            QByteArray raw(qMax<qsizetype>(1, qsizetype(size / 2)), Qt::Uninitialized);
            const qint64 n = readLocal(raw.data(), size_t(raw.size()));
            if (n <= 0) {
                return n < 0 ? CURL_READFUNC_ABORT : 0;
            }
            raw.truncate(n);
            pending = crlf.convert(raw);
            offset = 0;
        }
        const qsizetype n = qMin<qsizetype>(qsizetype(size), pending.size() - offset);
        memcpy(data, pending.constData() + offset, size_t(n));
        offset += n;
        return size_t(n);
    };
    job.restart = [&] {
        ::lseek(fd, 0, SEEK_SET);
        crlf = CrLfWriter();
        pending.clear();
        offset = 0;
    };
    const Status status = perform(job);
    ::close(fd);
    return status;
}

Status FtpConnection::list(const QString& directory, std::vector<FindRecord>& records) {
    records.clear();
    QByteArray bytes;
    Job job;
    job.path = wirePath(directory);
    job.directory = true;
    job.sink = [&bytes](const char* data, size_t size) -> size_t {
        bytes.append(data, qsizetype(size));
        return size;
    };
    job.restart = [&bytes] { bytes.clear(); };
    Status status;
    if (m_machineListing) {
        job.customRequest = QByteArrayLiteral("MLSD");
        status = perform(job);
        // A server without it does not know the command; one that knows it
        // answers 501 for a directory it does not have.
        const int code = failingReplyCode();
        if (!status.ok() && (code == 500 || code == 502)) {
            m_machineListing = false;
            bytes.clear();
            job.customRequest.clear();
        }
    }
    if (!m_machineListing) {
        status = perform(job);
    }
    if (!status.ok()) {
        const int code = failingReplyCode();
        const bool noDirectory = code == 550 || code == 450 || code == 501;
        return noDirectory ? Status::system(SystemError::NoMoreFiles) : status;
    }
    records = FtpListing::parseListing(bytes, m_machineListing, QDate::currentDate());
    rememberNames(directory, records);
    return status;
}

Status FtpConnection::beginRead(const QString& remoteFile, bool ascii) {
    const QByteArray path = wirePath(remoteFile);
    m_stream = std::make_unique<Stream>();
    Stream& stream = *m_stream;
    stream.ascii = ascii;
    stream.job.path = path;
    stream.job.prequote = {typeCommand(ascii)};
    stream.job.sink = [this](const char* data, size_t size) -> size_t {
        Stream& s = *m_stream;
        if (s.available() >= qMax(kReadAhead, s.want)) {
            s.paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        s.buffer.append(data, qsizetype(size));
        return size;
    };
    const auto started = [this] {
        for (const Reply& reply : m_replies) {
            if (reply.code == 125 || reply.code == 150) {
                return true;
            }
        }
        return m_stream->available() > 0;
    };
    configure(stream.job, false);
    curl_multi_add_handle(multiOf(m_multi), easyOf(m_easy));
    pump(started);
    if (m_done && m_result != CURLE_OK) {
        const Status status = statusOf(m_result);
        endTransfer();
        return status;
    }
    return Status::success();
}

Status FtpConnection::read(QByteArray& buffer, qint32 size) {
    buffer.clear();
    if (!m_stream || m_stream->job.upload) {
        return Status::system(SystemError::InternetIncorrectHandleType);
    }
    Stream& stream = *m_stream;
    const qsizetype wanted = qMax<qsizetype>(0, size);
    stream.want = wanted;
    while (stream.available() < wanted && !m_done) {
        if (stream.paused) {
            stream.paused = false;
            curl_easy_pause(easyOf(m_easy), CURLPAUSE_CONT);
            continue;
        }
        pump([&] { return stream.available() >= wanted || stream.paused; });
    }
    const qsizetype n = qMin(wanted, stream.available());
    buffer = stream.buffer.mid(stream.offset, n);
    stream.offset += n;
    stream.compact();
    // A short read is the end of the file only when the transfer ended well:
    // one broken off (the server gone) fails here, with the bytes it had.
    if (n < wanted && m_done && m_result != CURLE_OK) {
        return statusOf(m_result);
    }
    return Status::success();
}

Status FtpConnection::beginWrite(const QString& remoteFile, bool ascii) {
    const QByteArray path = wirePath(remoteFile);
    m_stream = std::make_unique<Stream>();
    Stream& stream = *m_stream;
    stream.ascii = ascii;
    stream.job.path = path;
    stream.job.upload = true;
    stream.job.prequote = {typeCommand(ascii)};
    stream.job.source = [this](char* data, size_t size) -> size_t {
        Stream& s = *m_stream;
        s.readAsked = true;
        if (s.available() > 0) {
            const qsizetype n = qMin<qsizetype>(qsizetype(size), s.available());
            memcpy(data, s.buffer.constData() + s.offset, size_t(n));
            s.offset += n;
            s.compact();
            return size_t(n);
        }
        if (s.finishing) {
            return 0;
        }
        s.paused = true;
        return CURL_READFUNC_PAUSE;
    };
    configure(stream.job, false);
    curl_multi_add_handle(multiOf(m_multi), easyOf(m_easy));
    pump([&stream] { return stream.readAsked; });
    if (m_done) {
        const Status status = m_result != CURLE_OK
                                  ? statusOf(m_result)
                                  : Status::system(SystemError::InternetConnectionAborted);
        endTransfer();
        return status;
    }
    return Status::success();
}

Status FtpConnection::write(QByteArrayView bytes) {
    if (!m_stream || !m_stream->job.upload) {
        return Status::system(SystemError::InternetIncorrectHandleType);
    }
    Stream& stream = *m_stream;
    if (!m_done) {
        stream.buffer += stream.ascii ? stream.crlf.convert(bytes) : bytes.toByteArray();
    }
    while (stream.available() > 0 && !m_done) {
        if (stream.paused) {
            stream.paused = false;
            curl_easy_pause(easyOf(m_easy), CURLPAUSE_CONT);
        }
        pump([&stream] { return stream.available() == 0 || stream.paused; });
    }
    if (m_done) {
        // The server ended the upload before it was complete.
        return m_result != CURLE_OK ? statusOf(m_result)
                                    : Status::system(SystemError::InternetConnectionAborted);
    }
    return Status::success();
}

Status FtpConnection::endTransfer() {
    if (!m_stream) {
        return Status::success();
    }
    Stream& stream = *m_stream;
    Status status;
    if (stream.job.upload && !m_done) {
        stream.finishing = true;
        if (stream.paused) {
            stream.paused = false;
            curl_easy_pause(easyOf(m_easy), CURLPAUSE_CONT);
        }
        pump(nullptr);
    }
    if (stream.job.upload) {
        status = statusOf(m_result);
    }
    // A download that is not at its end is broken off here.
    curl_multi_remove_handle(multiOf(m_multi), easyOf(m_easy));
    m_job = nullptr;
    m_stream.reset();
    return status;
}

} // namespace platform::Internet

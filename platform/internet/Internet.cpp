/*
 * Implements the handle-based FTP calls on top of FtpConnection. Sessions, connections, open files
 * and finds are entries in one mutex-guarded map, each linked to the handle it was opened through.
 * A caller opens a session, connects, and then works on the connection; a call looks up its
 * handle, checks the kind and runs on the shared FtpConnection outside the registry's lock. Calls
 * that talk to the server also keep its last reply for the calling thread. While a transfer is
 * open, its connection takes no other command, and closing a handle closes everything opened
 * through it.
 */
#include "platform/internet/Internet.h"

#include "platform/internet/CurlLibrary.h"
#include "platform/files/FileSystem.h"
#include "platform/internet/FtpConnection.h"

#include <QUrl>

#include <curl/curl.h>

#include <ifaddrs.h>
#include <map>
#include <memory>
#include <mutex>
#include <net/if.h>

namespace platform::Internet {

namespace {

enum class Kind { Session, Connection, File, Find };

// What a handle number stands for. A session has parent 0, which is no valid handle since numbers
// start at 1; agent is set for sessions, records and next for finds. The FtpConnection lives until
// the last entry or running call that shares it lets go.
struct Entry {
    Kind kind = Kind::Session;
    Handle parent = 0;
    QString agent;
    // A connection's own, shared with the file open on it.
    std::shared_ptr<FtpConnection> connection;
    std::vector<FindRecord> records;
    // Index of the record findNextFile returns; it starts at 1 once ftpFindFirstFile has given out
    // record 0.
    size_t next = 0;
};

// The mutex guards every other field here, but not the contents of the entries. nextHandle only
// counts up and closing gives no number back, so a stale handle finds no entry instead of a newer
// one.
struct Registry {
    std::mutex mutex;
    std::map<Handle, std::shared_ptr<Entry>> handles;
    Handle nextHandle = 1;
    Timeouts timeouts;
    ConnectedStateProvider connectedState;
    TraceHandler trace;
};

// A local static is built on first use, and C++ makes that safe when two threads arrive together;
// it also works from another file's static initialisers.
Registry& registry() {
    static Registry r;
    return r;
}

// The last reply is the thread's, as the platform's was.
thread_local QString t_lastResponse;
// Points to the caller's flag and does not own it; null means that this thread cannot be
// interrupted.
thread_local const std::atomic<bool>* t_interrupt = nullptr;

// Returns a shared copy, so the entry outlives the lock even when another thread closes the handle
// meanwhile.
std::shared_ptr<Entry> entryOf(Handle handle) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.handles.find(handle);
    return found == r.handles.end() ? nullptr : found->second;
}

Handle addEntry(std::shared_ptr<Entry> entry) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const Handle handle = r.nextHandle++;
    r.handles.emplace(handle, std::move(entry));
    return handle;
}

// The handle and everything opened through it, children first.
void collectFamily(const std::map<Handle, std::shared_ptr<Entry>>& handles, Handle handle,
                   std::vector<Handle>& family) {
    // With session 1, connection 2 and file 3 the family of 1 is 3, 2, 1. The recursion ends
    // because a parent is an older handle than its child. The caller must hold the registry's
    // mutex and may erase only after this returns.
    for (const auto& [child, entry] : handles) {
        if (entry->parent == handle) {
            collectFamily(handles, child, family);
        }
    }
    family.push_back(handle);
}

// Loads libcurl on the first session; the reason it cannot, if so.
bool curlReady(QString& error) {
    if (!CurlLibrary::load(error)) {
        return false;
    }
    // Runs once, after the library has loaded, and the result is kept: a failed initialisation is
    // reported again on later calls, not retried.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) {
        error = QStringLiteral("The FTP library could not be initialised.");
    }
    return ready;
}

Status invalidHandle() {
    return Status::system(SystemError::InvalidHandle);
}

Status invalidParameter() {
    return Status::system(SystemError::InvalidParameter);
}

bool usableName(const QString& name) {
    return !name.isEmpty() && isCommandSafe(name);
}

// The connection of a handle that may take a command now.
Status connectionOf(Handle handle, std::shared_ptr<FtpConnection>& connection) {
    // The checks go from unknown handle to wrong kind to busy, and the out parameter is set only
    // when all three pass.
    const std::shared_ptr<Entry> entry = entryOf(handle);
    if (!entry) {
        return invalidHandle();
    }
    if (entry->kind != Kind::Connection) {
        return Status::system(SystemError::InternetIncorrectHandleType);
    }
    if (entry->connection->transferOpen()) {
        return Status::system(SystemError::FtpTransferInProgress);
    }
    connection = entry->connection;
    return Status::success();
}

// Runs a call on a connection and keeps the server's last reply.
template <typename Call> Status onConnection(Handle handle, Call call) {
    // This shared_ptr keeps the connection alive through the call, even if its handle is closed
    // meanwhile. When the lookup fails no command is sent, and the thread's earlier reply stays.
    std::shared_ptr<FtpConnection> connection;
    if (const Status status = connectionOf(handle, connection); !status.ok()) {
        return status;
    }
    const Status status = call(*connection);
    // Kept before the status is looked at, so the server's text for a refused command can still be
    // read through lastResponseInfo.
    t_lastResponse = connection->lastResponse();
    return status;
}

// Runs a call on the transfer of an open file.
template <typename Call> Status onFile(Handle handle, Call call) {
    // Unlike connectionOf, this does not turn down a connection with an open transfer, since that
    // transfer is what the call works on.
    const std::shared_ptr<Entry> entry = entryOf(handle);
    if (!entry) {
        return invalidHandle();
    }
    if (entry->kind != Kind::File) {
        return Status::system(SystemError::InternetIncorrectHandleType);
    }
    const Status status = call(*entry->connection);
    t_lastResponse = entry->connection->lastResponse();
    return status;
}

// "host", "host:port", "[v6]" or "[v6]:port"; a bare IPv6 address keeps `port`.
bool splitServer(const QString& server, quint16 port, QString& host, quint16& serverPort) {
    host = server;
    // Port 0 means that the caller named none, which gives FTP's 21 unless the server text carries
    // its own.
    serverPort = port == 0 ? 21 : port;
    QString portText;
    if (server.startsWith(QLatin1Char('['))) {
        const qsizetype close = server.indexOf(QLatin1Char(']'));
        if (close < 0) {
            return false;
        }
        // For "[::1]:2121" the bracket closes at index 4, so mid(1, 3) gives "::1" and the rest,
        // ":2121", gives the port text "2121".
        host = server.mid(1, close - 1);
        const QString rest = server.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':'))) {
                return false;
            }
            portText = rest.mid(1);
        }
    } else if (server.count(QLatin1Char(':')) == 1) {
        // Exactly one colon separates a port; "::1" has more and is left whole as an address.
        // "host:" gives an empty port text and keeps the default.
        const qsizetype colon = server.indexOf(QLatin1Char(':'));
        host = server.left(colon);
        portText = server.mid(colon + 1);
    }
    if (!portText.isEmpty()) {
        bool ok = false;
        const uint number = portText.toUInt(&ok);
        // A port may be given in one place only: "host:2121" together with a non-zero port
        // argument is refused, even if the two agree.
        if (!ok || number == 0 || number > 65535 || port != 0) {
            return false;
        }
        serverPort = quint16(number);
    }
    // The URL parser would forgive blanks around a name; the platform did not.
    for (const QChar c : host) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    // The URL serves only as a strict check of the host's form and is then thrown away; no name is
    // looked up here.
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host, QUrl::StrictMode);
    return !host.isEmpty() && url.isValid() && !url.host().isEmpty();
}

// A mask matches without regard to case, as the system's masks do; a name
// without wildcards is the one entry of that exact name, which a later
// command on it will find.
bool matchesLastLevel(const QString& mask, const QString& name) {
    // An empty mask comes from a pattern that is empty or ends in a slash, such as "pub/", and
    // takes the whole folder.
    if (mask.isEmpty()) {
        return true;
    }
    return hasWildcards(mask) ? maskMatches(mask, name) : name == mask;
}

} // namespace

namespace detail {

// The handler may change right after this answer, so trace looks it up again for itself.
bool tracing() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return bool(r.trace);
}

bool interrupted()
{
    return t_interrupt && t_interrupt->load();
}

void trace(const QString& line) {
    // The handler is copied under the lock and called after it is released. It may call back into
    // these functions, and std::mutex is not recursive, so calling it under the lock could
    // deadlock. A handler that was just replaced may therefore still get one more line.
    TraceHandler handler;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        handler = r.trace;
    }
    if (handler) {
        handler(line);
    }
}

} // namespace detail

Timeouts timeouts() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.timeouts;
}

// Affects connections made from now on; connect hands each FtpConnection its own copy when it is
// built.
void setTimeouts(const Timeouts& value) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.timeouts = value;
}

bool getConnectedState(qint32& flags) {
    ConnectedStateProvider provider;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        provider = r.connectedState;
    }
    flags = 0;
    // A provider replaces the interface check completely, and it runs outside the lock for the
    // same reason as the trace handler. flags is already 0, so the provider need only set what
    // applies.
    if (provider) {
        return provider(flags);
    }
    // The system's own list rather than Qt Network's: a program of the
    // register control then never loads that library and the dozen it pulls in.
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        const unsigned state = entry->ifa_flags;
        // One interface that is up, running and not the loopback is enough. The loop leaves by
        // break and not by return, so that the list is still freed below.
        if ((state & IFF_UP) && (state & IFF_RUNNING) && !(state & IFF_LOOPBACK)) {
            connected = true;
            break;
        }
    }
    ::freeifaddrs(interfaces);
    if (connected) {
        // Reported as Lan whatever kind of interface was found.
        flags = ConnectionFlag::Lan;
    }
    return connected;
}

void setConnectedStateProvider(ConnectedStateProvider provider) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.connectedState = std::move(provider);
}

void setTraceHandler(TraceHandler handler) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.trace = std::move(handler);
}

// Must be called on the thread that will make the calls. The flag is not copied, so it has to
// outlive its use here or be taken back with nullptr.
void setThreadInterruptFlag(const std::atomic<bool>* flag)
{
    t_interrupt = flag;
}

// An FTP command ends at CR LF, so text holding either would be split into two commands, and a NUL
// ends a C string early. Empty text passes; usableName turns that down where a name is required.
bool isCommandSafe(QStringView text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0)) {
            return false;
        }
    }
    return true;
}

// Contacts no server: a session is only an entry that connections hang from. session stays 0 when
// libcurl cannot be used.
Status open(const QString& agent, Handle& session) {
    session = 0;
    if (QString error; !curlReady(error)) {
        return Status::system(SystemError::InternetInternalError, error);
    }
    auto entry = std::make_shared<Entry>();
    entry->kind = Kind::Session;
    entry->agent = agent;
    session = addEntry(std::move(entry));
    return Status::success();
}

Status connect(Handle session, const QString& server, quint16 port, const QString& user,
               const QString& password, quint32 flags, Handle& connection) {
    connection = 0;
    const std::shared_ptr<Entry> parent = entryOf(session);
    if (!parent) {
        return invalidHandle();
    }
    if (parent->kind != Kind::Session) {
        return Status::system(SystemError::InternetIncorrectHandleType);
    }
    if (!isCommandSafe(server) || !isCommandSafe(user) || !isCommandSafe(password)) {
        return invalidParameter();
    }
    FtpConnection::Login login;
    if (!splitServer(server, port, login.host, login.port)) {
        return Status::system(SystemError::InternetNameNotResolved);
    }
    login.user = user;
    login.password = password;
    // Passive is the default; only the Active bit turns it off.
    login.passive = (flags & Flag::Active) == 0;
    auto ftp = std::make_shared<FtpConnection>(login, timeouts());
    // The login comes before any entry exists, so a connection handle stands for a login that
    // succeeded. On failure the FtpConnection goes when this function returns, but its reply has
    // been kept for the caller.
    const Status status = ftp->logIn();
    t_lastResponse = ftp->lastResponse();
    if (!status.ok()) {
        return status;
    }
    auto entry = std::make_shared<Entry>();
    entry->kind = Kind::Connection;
    entry->parent = session;
    entry->connection = std::move(ftp);
    connection = addEntry(std::move(entry));
    return Status::success();
}

Status closeHandle(Handle handle) {
    // Declared outside the locked block so that the transfers end, and the connections are
    // destroyed, after the mutex is released. That work can wait on the server, and a trace line
    // written under the lock would deadlock.
    std::vector<std::shared_ptr<Entry>> closing;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        if (r.handles.find(handle) == r.handles.end()) {
            return invalidHandle();
        }
        std::vector<Handle> family;
        collectFamily(r.handles, handle, family);
        for (const Handle member : family) {
            closing.push_back(r.handles[member]);
            r.handles.erase(member);
        }
    }
    // Children first: a file ends its transfer before its connection goes.
    for (const std::shared_ptr<Entry>& entry : closing) {
        if (entry->kind == Kind::File) {
            // The status is dropped here and closeHandle still reports success. A caller who must
            // know whether an upload was accepted calls finishFile first.
            entry->connection->endTransfer();
        }
    }
    return Status::success();
}

QString lastResponseInfo() {
    return t_lastResponse;
}

Status ftpGetFile(Handle connection, const QString& remoteFile, const QString& localFile,
                  quint32 flags) {
    if (!usableName(remoteFile) || localFile.isEmpty()) {
        return invalidParameter();
    }
    // The two low bits of flags choose the transfer type; whatever is not Ascii there counts as
    // not ascii.
    const bool ascii = (flags & 3) == TransferType::Ascii;
    return onConnection(
        connection, [&](FtpConnection& ftp) { return ftp.getFile(remoteFile, localFile, ascii); });
}

Status ftpPutFile(Handle connection, const QString& localFile, const QString& remoteFile,
                  quint32 flags) {
    if (!usableName(remoteFile) || localFile.isEmpty()) {
        return invalidParameter();
    }
    const bool ascii = (flags & 3) == TransferType::Ascii;
    return onConnection(
        connection, [&](FtpConnection& ftp) { return ftp.putFile(localFile, remoteFile, ascii); });
}

Status ftpOpenFile(Handle connection, const QString& remoteFile, quint32 access, quint32 flags,
                   Handle& file) {
    file = 0;
    if (!usableName(remoteFile) || (access != Access::Read && access != Access::Write)) {
        return invalidParameter();
    }
    std::shared_ptr<FtpConnection> ftp;
    // Does not go through onConnection because the connection itself is needed afterwards, to be
    // shared with the new file entry.
    if (const Status status = connectionOf(connection, ftp); !status.ok()) {
        return status;
    }
    const bool ascii = (flags & 3) == TransferType::Ascii;
    const Status status = access == Access::Read ? ftp->beginRead(remoteFile, ascii)
                                                 : ftp->beginWrite(remoteFile, ascii);
    t_lastResponse = ftp->lastResponse();
    if (!status.ok()) {
        return status;
    }
    auto entry = std::make_shared<Entry>();
    entry->kind = Kind::File;
    // Makes the file part of the connection's family, so closing the connection or its session
    // ends this transfer too.
    entry->parent = connection;
    entry->connection = std::move(ftp);
    file = addEntry(std::move(entry));
    return Status::success();
}

Status readFile(Handle file, QByteArray& buffer, qint32 size) {
    // Cleared before the handle is checked, so no failure leaves bytes of an earlier read in the
    // buffer.
    buffer.clear();
    return onFile(file, [&](FtpConnection& ftp) { return ftp.read(buffer, size); });
}

Status writeFile(Handle file, QByteArrayView bytes, qint32& written) {
    written = 0;
    const Status status = onFile(file, [&](FtpConnection& ftp) { return ftp.write(bytes); });
    // All or nothing: written is the full size on success and 0 on failure, even if part of the
    // bytes had already gone out.
    if (status.ok()) {
        written = qint32(bytes.size());
    }
    return status;
}

// Passes on the status of the transfer's end. The handle stays registered and still has to be
// closed.
Status finishFile(Handle file) {
    return onFile(file, [](FtpConnection& ftp) { return ftp.endTransfer(); });
}

Status ftpFindFirstFile(Handle connection, const QString& pattern, FindRecord& record,
                        quint32 flags, Handle& find) {
    Q_UNUSED(flags); // there is no cache to bypass
    find = 0;
    if (!isCommandSafe(pattern)) {
        return invalidParameter();
    }
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : pattern.left(slash + 1);
    const QString mask = pattern.mid(slash + 1);
    std::vector<FindRecord> records;
    // The whole folder is fetched at once, so the connection is free for other commands while the
    // caller steps through the find.
    const Status status = onConnection(connection, [&](FtpConnection& ftp) {
        return ftp.list(ftp.absolutePath(folder), records);
    });
    if (!status.ok()) {
        return status;
    }
    auto entry = std::make_shared<Entry>();
    entry->kind = Kind::Find;
    entry->parent = connection;
    for (FindRecord& candidate : records) {
        if (matchesLastLevel(mask, candidate.name)) {
            entry->records.push_back(std::move(candidate));
        }
    }
    // No match means no handle: find stays 0 and there is nothing to close.
    if (entry->records.empty()) {
        return Status::system(SystemError::NoMoreFiles);
    }
    record = entry->records.front();
    entry->next = 1;
    find = addEntry(std::move(entry));
    return Status::success();
}

Status findNextFile(Handle find, FindRecord& record) {
    const std::shared_ptr<Entry> entry = entryOf(find);
    if (!entry) {
        return invalidHandle();
    }
    if (entry->kind != Kind::Find) {
        return Status::system(SystemError::InternetIncorrectHandleType);
    }
    // The end is reported on every further call, and the handle stays open until closeHandle. next
    // is changed outside the registry's mutex, so one find must be stepped by one thread at a
    // time.
    if (entry->next >= entry->records.size()) {
        return Status::system(SystemError::NoMoreFiles);
    }
    record = entry->records[entry->next++];
    return Status::success();
}

Status ftpCreateDirectory(Handle connection, const QString& directory) {
    if (!usableName(directory)) {
        return invalidParameter();
    }
    return onConnection(connection,
                        [&](FtpConnection& ftp) { return ftp.createDirectory(directory); });
}

Status ftpRemoveDirectory(Handle connection, const QString& directory) {
    if (!usableName(directory)) {
        return invalidParameter();
    }
    return onConnection(connection,
                        [&](FtpConnection& ftp) { return ftp.removeDirectory(directory); });
}

Status ftpSetCurrentDirectory(Handle connection, const QString& directory) {
    if (!usableName(directory)) {
        return invalidParameter();
    }
    return onConnection(connection,
                        [&](FtpConnection& ftp) { return ftp.setCurrentDirectory(directory); });
}

Status ftpGetCurrentDirectory(Handle connection, QString& directory) {
    directory.clear();
    std::shared_ptr<FtpConnection> ftp;
    if (const Status status = connectionOf(connection, ftp); !status.ok()) {
        return status;
    }
    // Answered from the path the connection remembers, without a command, so lastResponseInfo
    // keeps its earlier text.
    directory = ftp->currentDirectory();
    return Status::success();
}

Status ftpDeleteFile(Handle connection, const QString& file) {
    if (!usableName(file)) {
        return invalidParameter();
    }
    return onConnection(connection, [&](FtpConnection& ftp) { return ftp.deleteFile(file); });
}

// Counts entries of all four kinds; closing a session lowers it by the size of its whole family.
qsizetype openHandleCount() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return qsizetype(r.handles.size());
}

} // namespace platform::Internet

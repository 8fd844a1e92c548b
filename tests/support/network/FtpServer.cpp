/*
 * Runs a real FTP server as a Python child process for a test, and holds small guards that switch
 * settings of platform::Internet. start() passes the folder, port and options as arguments and the
 * login on standard input, then waits for the port that the script prints. The port stays in
 * m_port over a stop, so host() has a usable address only after a first successful start. The raw
 * file functions work on the served folder directly, whether or not the server runs. Each guard
 * sets in its constructor and resets to an empty or default value in its destructor, so guards of
 * one kind do not nest.
 */
#include "tests/support/network/FtpServer.h"

#include "platform/internet/Internet.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace quarntest {

namespace {

constexpr char kUser[] = "quarn";
// Found in no reply, message or log: tests search their texts for it.
constexpr char kPassword[] = "Pw-7x!q2Zr9";

// The server, configured beyond what pyftpdlib's command line offers: no
// pause after a refused login, file names in the bytes they have on disk, and
// its port printed once it listens. The
// login comes on standard input, so that no process list shows the password.
constexpr char kServerScript[] = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, port, machine_listing = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
anonymous = sys.argv[4] == "1"
user = sys.stdin.readline().rstrip("\n")
password = sys.stdin.readline().rstrip("\n")
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
if anonymous:
    authorizer.add_anonymous(root)

class Handler(FTPHandler):
    # A name on disk that is not UTF-8 is listed, taken and answered in its
    # own bytes, as servers that pass names through do.
    unicode_errors = "surrogateescape"

    def push(self, s):
        super(FTPHandler, self).push(s.encode("utf8", "surrogateescape"))

Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0
Handler.banner = "Quarn test server ready."
if not machine_listing:
    Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k != "MLSD"}
server = FTPServer(("127.0.0.1", port), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)PY";

// Applies twice in start(), to the launch of the process and then to its port line, so these two
// waits can add up to 30 seconds.
constexpr int kStartMilliseconds = 15000;

} // namespace

FtpServer::FtpServer() : FtpServer(Options{}) {}

// A failed start is not thrown or returned here; running() tells whether the server came up.
FtpServer::FtpServer(const Options& options) : m_options(options) {
    start();
}

// The server is stopped first, so that it no longer serves the folder while the entries are
// removed. m_root still exists at this point and removes the emptied folder afterwards.
FtpServer::~FtpServer() {
    stop();
    // Names that are not UTF-8 are beyond what the folder's own removal reads.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(QFile::encodeName(root()).toStdString(), error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
}

// The port alone would not do: it keeps its value after stop(), so the process state is asked too.
bool FtpServer::running() const {
    return m_process && m_process->state() == QProcess::Running && m_port != 0;
}

bool FtpServer::start() {
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(QStringLiteral("/usr/bin/python3"));
    // m_port is 0 on the first start, which lets the system pick a free port. A later start passes
    // the number found then, so addresses that a test already holds stay valid. The third argument
    // is the option turned round: withoutMachineListing gives "0".
    m_process->setArguments(
        {QStringLiteral("-c"), QString::fromLatin1(kServerScript), root(), QString::number(m_port),
         m_options.withoutMachineListing ? QStringLiteral("0") : QStringLiteral("1"),
         m_options.anonymous ? QStringLiteral("1") : QStringLiteral("0")});
    // Appending keeps the lines from before a restart, so log() covers all runs of this object.
    m_process->setStandardErrorFile(m_work.filePath(QStringLiteral("server.log")),
                                    QIODevice::Append);
    m_process->start();
    if (!m_process->waitForStarted(kStartMilliseconds)) {
        return false;
    }
    // One line each, in the order in which the script reads them. QProcess buffers the bytes and
    // sends them during the waits below.
    m_process->write(QByteArray(kUser) + '\n' + QByteArray(kPassword) + '\n');
    const QDeadlineTimer deadline(kStartMilliseconds);
    QByteArray printed;
    while (!printed.contains('\n') && !deadline.hasExpired() &&
           m_process->state() == QProcess::Running) {
        // Short waits let the loop notice an expired deadline or a process that died. The output
        // may come in pieces, so it is gathered until the line end.
        m_process->waitForReadyRead(100);
        printed += m_process->readAllStandardOutput();
    }
    // toUShort() gives 0 for empty or non-numeric text, so a timeout and a script that ended early
    // both land in the failure branch.
    const quint16 port = printed.trimmed().toUShort();
    if (port == 0) {
        stop();
        return false;
    }
    m_port = port;
    return true;
}

void FtpServer::stop() {
    if (!m_process) {
        return;
    }
    // Asks politely for up to 5 seconds, then kills. The process has to be over before the
    // QProcess object is destroyed below.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate(); // SIGTERM to the server's own process id
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    // m_port is kept on purpose: start() hands it to the next process.
    m_process.reset();
}

QString FtpServer::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString FtpServer::user() const {
    return QString::fromLatin1(kUser);
}

QString FtpServer::password() const {
    return QString::fromLatin1(kPassword);
}

QString FtpServer::file(const QString& name) const {
    return m_root.filePath(name);
}

namespace {

// Only the root is encoded from a QString; the bytes of `path` go in unchanged, so a name such as
// "a\xFF" survives. An empty path gives the root itself. The path must be relative, since
// operator/ drops the root before an absolute one.
std::filesystem::path rawPath(const QString& root, const QByteArray& path) {
    return std::filesystem::path(QFile::encodeName(root).toStdString()) /
           std::filesystem::path(path.toStdString());
}

} // namespace

// Replaces an existing file. The stream creates no folders, so makeFolderRaw() has to come first
// for a path below a new one.
void FtpServer::writeRaw(const QByteArray& path, const QByteArray& bytes) const {
    std::ofstream out(rawPath(root(), path), std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), std::streamsize(bytes.size()));
}

void FtpServer::makeFolderRaw(const QByteArray& path) const {
    std::filesystem::create_directories(rawPath(root(), path));
}

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray FtpServer::readRaw(const QByteArray& path) const {
    std::ifstream in(rawPath(root(), path), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

QList<QByteArray> FtpServer::entriesRaw(const QByteArray& folder) const {
    QList<QByteArray> names;
    // Lists one level, without "." and "..", and throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(rawPath(root(), folder))) {
        names.append(QByteArray::fromStdString(entry.path().filename().native()));
    }
    // The file system gives entries in no fixed order; sorting by bytes lets tests compare whole
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

QString FtpServer::log() const {
    QFile file(m_work.filePath(QStringLiteral("server.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

SilentServer::SilentServer() {
    // Connections wait in the backlog: nothing here runs the event loop
    // that would accept them, and nothing would answer them.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString SilentServer::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

// Listening on port 0 finds a free port, and closing frees it again. The result holds as long as
// no other program takes that port in the meantime.
QString refusingHost() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

ConnectedState::ConnectedState(bool online) {
    platform::Internet::setConnectedStateProvider([online](qint32& flags) {
        flags = online ? platform::Internet::ConnectionFlag::Lan : 0;
        return online;
    });
}

ConnectedState::~ConnectedState() {
    platform::Internet::setConnectedStateProvider({});
}

// The handler holds `this` and may be called from other threads, hence the lock around each access
// to m_lines. The destructor takes the handler out before the list goes.
FtpTrace::FtpTrace() {
    platform::Internet::setTraceHandler([this](const QString& line) {
        std::lock_guard lock(m_mutex);
        m_lines.append(line);
    });
}

FtpTrace::~FtpTrace() {
    platform::Internet::setTraceHandler({});
}

QStringList FtpTrace::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

qsizetype FtpTrace::count(const QString& start) const {
    std::lock_guard lock(m_mutex);
    qsizetype n = 0;
    for (const QString& line : m_lines) {
        n += line.startsWith(start) ? 1 : 0;
    }
    return n;
}

void FtpTrace::clear()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

ShortTimeouts::ShortTimeouts() {
    using namespace std::chrono_literals;
    platform::Internet::setTimeouts({1000ms, 1000ms});
}

ShortTimeouts::~ShortTimeouts() {
    platform::Internet::setTimeouts({});
}

} // namespace quarntest

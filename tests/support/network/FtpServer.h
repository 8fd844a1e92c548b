#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace quarntest {

// A real FTP server for one test: Debian's pyftpdlib on 127.0.0.1, on a port
// of its own choosing, serving a fresh temporary folder with one login that
// may read and write. It is stopped by its process id when the object goes.
class FtpServer {
public:
    struct Options {
        // Without the machine listing (MLSD), as older servers are.
        bool withoutMachineListing = false;
        // Also an anonymous login, which may read the same folder.
        bool anonymous = false;
    };

    FtpServer();
    explicit FtpServer(const Options& options);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    bool running() const;
    // Stops the server; start() brings it back on the same port.
    void stop();
    bool start();

    quint16 port() const { return m_port; }
    // "127.0.0.1:port", as a member's Host.
    QString host() const;
    QString user() const;
    QString password() const;
    // The folder it serves, and a path in it.
    QString root() const { return m_root.path(); }
    QString file(const QString& name) const;
    // Files and folders by the bytes of their path below root(), names that
    // are not UTF-8 too.
    void writeRaw(const QByteArray& path, const QByteArray& bytes) const;
    void makeFolderRaw(const QByteArray& path) const;
    QByteArray readRaw(const QByteArray& path) const;
    // The names in a folder below root() ("" for root()), sorted.
    QList<QByteArray> entriesRaw(const QByteArray& folder = {}) const;
    // What the server wrote about itself.
    QString log() const;

private:
    Options m_options;
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

// A port that takes connections but never says a word: an FTP server that
// does not answer.
class SilentServer {
public:
    SilentServer();
    QString host() const;

private:
    QTcpServer m_server;
};

// A port on which nothing listens: a host that refuses the connection.
QString refusingHost();

// While alive, the machine counts as online, so that servers on 127.0.0.1
// can be reached (or as offline, when asked).
class ConnectedState {
public:
    explicit ConnectedState(bool online = true);
    ~ConnectedState();
    ConnectedState(const ConnectedState&) = delete;
    ConnectedState& operator=(const ConnectedState&) = delete;
};

// While alive, collects what the internet functions send and read ("> USER
// quarn", "< 230 Login successful."), also on other threads.
class FtpTrace {
public:
    FtpTrace();
    ~FtpTrace();
    FtpTrace(const FtpTrace&) = delete;
    FtpTrace& operator=(const FtpTrace&) = delete;

    QStringList lines() const;
    // Lines that begin with `start`.
    qsizetype count(const QString& start) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

// While alive, connections give up on a silent server within about a second.
class ShortTimeouts {
public:
    ShortTimeouts();
    ~ShortTimeouts();
    ShortTimeouts(const ShortTimeouts&) = delete;
    ShortTimeouts& operator=(const ShortTimeouts&) = delete;
};

} // namespace quarntest

#pragma once

#include "platform/internet/Internet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform::Internet {

// One logged-in FTP connection over libcurl: one easy handle driven through
// its own multi handle, whose connection cache keeps the control connection
// open between calls. Private to the internet functions.
class FtpConnection {
public:
    struct Login {
        QString host;
        quint16 port = 21;
        QString user;
        QString password;
        bool passive = true;
    };

    FtpConnection(const Login& login, const Timeouts& timeouts);
    ~FtpConnection();
    FtpConnection(const FtpConnection&) = delete;
    FtpConnection& operator=(const FtpConnection&) = delete;

    // Connects, logs in and learns the directory the server starts in.
    Status logIn();

    QString currentDirectory() const { return m_directory; }
    // A name relative to the current directory made absolute.
    QString absolutePath(const QString& name) const;

    Status setCurrentDirectory(const QString& directory);
    Status createDirectory(const QString& directory);
    Status removeDirectory(const QString& directory);
    Status deleteFile(const QString& file);
    Status getFile(const QString& remoteFile, const QString& localFile, bool ascii);
    Status putFile(const QString& localFile, const QString& remoteFile, bool ascii);
    // The entries of a directory (absolute); 18 when the directory has none or
    // the server has no such directory.
    Status list(const QString& directory, std::vector<FindRecord>& records);

    // A chunked transfer; one at a time.
    bool transferOpen() const { return m_stream != nullptr; }
    Status beginRead(const QString& remoteFile, bool ascii);
    Status read(QByteArray& buffer, qint32 size);
    Status beginWrite(const QString& remoteFile, bool ascii);
    Status write(QByteArrayView bytes);
    // Ends the transfer: a write sends its end and waits for the server's
    // answer, a read stops wherever it is.
    Status endTransfer();

    // The server's last reply, every line with its CR LF; "" before the first.
    QString lastResponse() const;

    // libcurl's callbacks.
    size_t onHeader(const char* data, size_t size);
    size_t onWrite(const char* data, size_t size);
    size_t onRead(char* data, size_t size);
    void onDebug(int type, const char* data, size_t size);

private:
    struct Reply {
        int code = 0;
        QByteArray text;
    };
    struct Job;
    struct Stream;

    Status perform(Job& job);
    Status runOnce(Job& job, bool fresh, bool& reused);
    void configure(Job& job, bool fresh);
    void pump(const std::function<bool()>& enough);
    Status statusOf(int curlCode) const;
    QByteArray urlOf(const QByteArray& wirePath, bool directory) const;
    // The absolute path of a name as the server spells it: each level that a
    // listing or a PWD reply gave in other bytes than its UTF-8 goes back in
    // those bytes. A level beyond ASCII in a folder not yet looked at has
    // that folder listed first.
    QByteArray wirePath(const QString& name);
    void learnNames(const QString& absolutePath);
    void rememberNames(const QString& directory, const std::vector<FindRecord>& records);
    // The directory of a 257 reply, each level read by itself.
    void takeDirectory(const QByteArray& reply);
    Status quoted(const QList<QByteArray>& commands);
    int failingReplyCode() const;

    Login m_login;
    Timeouts m_timeouts;
    QByteArray m_base; // "ftp://host:port"
    // libcurl's CURL and CURLM, which are void pointers: no curl include here.
    void* m_easy = nullptr;
    void* m_multi = nullptr;
    QString m_directory = QStringLiteral("/");
    bool m_machineListing = true; // MLSD until the server says it has none
    // The levels whose bytes are not their UTF-8, by decoded absolute path
    // ("/pub/café.txt" gives "caf\xE9.txt"), and the folders looked at.
    QHash<QString, QByteArray> m_wireNames;
    QSet<QString> m_namesLearned;

    // The running job's state, read by the callbacks.
    Job* m_job = nullptr;
    std::unique_ptr<Stream> m_stream;
    bool m_done = false;
    int m_result = 0;
    QByteArray m_partialLine;
    QByteArray m_replyText;
    std::vector<Reply> m_replies; // of the running job
    Reply m_lastReply;
    bool m_userAccepted = false; // a 331 came: a later 530 refuses the password
    Status m_localStatus;        // a local file that failed the transfer
};

// Tracing of the internet functions (Internet.cpp).
namespace detail {
bool tracing();
void trace(const QString& line);
// The calling thread was asked to stop (setThreadInterruptFlag).
bool interrupted();
} // namespace detail

} // namespace platform::Internet

#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

namespace quarntest {

// A small HTTP/1.1 server on 127.0.0.1 for tests, running in the test's own
// event loop (it answers while a test waits). Every answer closes its
// connection; a path without a route answers 404.
class HttpTestServer : public QObject {
    Q_OBJECT

public:
    HttpTestServer();
    ~HttpTestServer() override;

    quint16 port() const;
    // "http://127.0.0.1:<port>" + path
    QString url(const QString& path) const;

    void addPage(const QString& path, const QByteArray& body,
                 const QByteArray& contentType = "text/html; charset=utf-8");
    void addStatus(const QString& path, int status, const QByteArray& body = {});
    void addRedirect(const QString& path, const QString& location, int status = 302);
    // The body in pieces of `chunkSize` bytes, one piece per `interval`.
    void addSlow(const QString& path, const QByteArray& body, int chunkSize,
                 std::chrono::milliseconds interval,
                 const QByteArray& contentType = "application/octet-stream");
    // Announces `announced` bytes, sends `sent` and then nothing, keeping the
    // connection open.
    void addStall(const QString& path, qint64 announced, const QByteArray& sent);

    // How often a path was asked for, and the header lines of its last
    // request (names in lower case).
    int requestCount(const QString& path) const;
    QHash<QByteArray, QByteArray> lastRequestHeaders(const QString& path) const;

    // `size` bytes of a repeating pattern that shows misplaced or lost bytes.
    static QByteArray patternBytes(qint64 size);
    // `size` random bytes, the same for the same seed.
    static QByteArray randomBytes(qint64 size, quint32 seed);

private:
    enum class Kind { Page, Redirect, Slow, Stall };
    struct Route {
        Kind kind = Kind::Page;
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QString location;
        int chunkSize = 0;
        std::chrono::milliseconds interval{0};
        qint64 announced = 0;
    };

    void accept();
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& path, bool headOnly);
    void sendSlowly(QTcpSocket* socket, const Route& route);

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QString, int> m_counts;
    QHash<QString, QHash<QByteArray, QByteArray>> m_headers;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

} // namespace quarntest

/*
 * Answers HTTP requests on a loopback port from a table of routes, so that tests can shape pages,
 * redirects, slow bodies and stalled ones. The add functions fill m_routes by path, a later call
 * replacing an earlier one. accept() takes connections, readRequest() gathers bytes in m_pending
 * until the header ends and counts the request, and answer() writes what the route's kind asks
 * for. Everything runs on Qt signals in one thread, so there are no locks, and a test that blocks
 * its event loop gets no answer.
 */
#include "tests/support/network/HttpTestServer.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace quarntest {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The length is given apart from the body, so that a HEAD answer or a stalled one can announce
// bytes that are not sent. `extra` must be whole lines, each with its "\r\n", because the closing
// lines follow directly. "no-store" keeps a client's cache from answering in the server's place,
// which would upset the request counts.
QByteArray head(int status, const QByteArray& contentType, qint64 length,
                const QByteArray& extra = {})
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                     "\r\n";
    if (!contentType.isEmpty()) {
        out += "Content-Type: " + contentType + "\r\n";
    }
    out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    out += extra;
    out += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    return out;
}

// Call this after the last write. With an empty buffer no further bytesWritten would come, so the
// socket is closed at once; otherwise the signal may fire several times for a large body, and only
// the one that finds the buffer empty closes.
void closeWhenWritten(QTcpSocket* socket)
{
    if (socket->bytesToWrite() == 0) {
        socket->disconnectFromHost();
        return;
    }
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0) {
            socket->disconnectFromHost();
        }
    });
}

} // namespace

HttpTestServer::HttpTestServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::accept);
    m_server.listen(QHostAddress::LocalHost, 0);
}

HttpTestServer::~HttpTestServer()
{
    m_server.close();
}

quint16 HttpTestServer::port() const
{
    return m_server.serverPort();
}

// `path` begins with "/". It is put in last, so that percent signs in it, as in "/%C3%9Cber", are
// not taken for place markers by another arg().
QString HttpTestServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpTestServer::addPage(const QString& path, const QByteArray& body,
                             const QByteArray& contentType)
{
    Route route;
    route.body = body;
    route.contentType = contentType;
    m_routes.insert(path, route);
}

void HttpTestServer::addStatus(const QString& path, int status, const QByteArray& body)
{
    Route route;
    route.status = status;
    route.body = body;
    route.contentType = "text/html; charset=utf-8";
    m_routes.insert(path, route);
}

void HttpTestServer::addRedirect(const QString& path, const QString& location, int status)
{
    Route route;
    route.kind = Kind::Redirect;
    route.status = status;
    route.location = location;
    m_routes.insert(path, route);
}

void HttpTestServer::addSlow(const QString& path, const QByteArray& body, int chunkSize,
                             std::chrono::milliseconds interval, const QByteArray& contentType)
{
    Route route;
    route.kind = Kind::Slow;
    route.body = body;
    route.contentType = contentType;
    // At least one byte per piece: with 0, sendSlowly() would never get to the end of the body.
    route.chunkSize = qMax(1, chunkSize);
    route.interval = interval;
    m_routes.insert(path, route);
}

void HttpTestServer::addStall(const QString& path, qint64 announced, const QByteArray& sent)
{
    Route route;
    route.kind = Kind::Stall;
    route.body = sent;
    route.announced = announced;
    route.contentType = "application/octet-stream";
    m_routes.insert(path, route);
}

// Gives 0 for a path that was never asked for. Requests answered with 404 count as well.
int HttpTestServer::requestCount(const QString& path) const
{
    return m_counts.value(path);
}

QHash<QByteArray, QByteArray> HttpTestServer::lastRequestHeaders(const QString& path) const
{
    return m_headers.value(path);
}

QByteArray HttpTestServer::patternBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // For example, byte 0 is 0, byte 1 is 7, and byte 256 is (1792 + 1) & 0xff = 1, so it differs
    // from byte 0.
    for (qint64 i = 0; i < size; ++i) {
        // Position-dependent and not periodic in 256, so a shifted block shows.
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    }
    return bytes;
}

QByteArray HttpTestServer::randomBytes(qint64 size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) {
        bytes[i] = char(generator.generate() & 0xff);
    }
    return bytes;
}

void HttpTestServer::accept()
{
    // One newConnection signal may stand for several waiting connections, so all are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // Dropping the buffer matters when a client leaves before its header is complete: a later
        // socket could get the same address and inherit the old bytes. deleteLater() is used
        // because the socket is still emitting its signal.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::readRequest(QTcpSocket* socket)
{
    if (!m_pending.contains(socket) && socket->property("answered").toBool()) {
        socket->readAll(); // one request per connection
        return;
    }
    // A header may arrive in several pieces; each call adds to the buffer and returns until the
    // blank line is there. The reference is dead once the entry is removed below, so the lines are
    // copied out first.
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    m_pending.remove(socket);
    socket->setProperty("answered", true);

    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    const QByteArray method = request.value(0);
    // path() drops the query and decodes escapes: "/a%20b?x=1" becomes "/a b". Routes and counts
    // therefore go by the decoded path.
    const QString path = QUrl(QString::fromLatin1(request.value(1))).path();
    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            headers.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
        }
    }
    m_counts[path] += 1;
    m_headers.insert(path, headers);
    answer(socket, path, method == "HEAD");
}

void HttpTestServer::answer(QTcpSocket* socket, const QString& path, bool headOnly)
{
    const auto found = m_routes.constFind(path);
    if (found == m_routes.constEnd()) {
        const QByteArray body = "<html><body>Not Found</body></html>";
        socket->write(head(404, "text/html", body.size()));
        if (!headOnly) {
            socket->write(body);
        }
        closeWhenWritten(socket);
        return;
    }
    const Route& route = found.value();
    switch (route.kind) {
    case Kind::Page:
        socket->write(head(route.status, route.contentType, route.body.size()));
        if (!headOnly) {
            socket->write(route.body);
        }
        closeWhenWritten(socket);
        break;
    case Kind::Redirect:
        socket->write(head(route.status, {}, 0, "Location: " + route.location.toUtf8() + "\r\n"));
        closeWhenWritten(socket);
        break;
    case Kind::Slow:
        socket->write(head(route.status, route.contentType, route.body.size()));
        if (headOnly) {
            closeWhenWritten(socket);
        } else {
            sendSlowly(socket, route);
        }
        break;
    // The socket is not closed here, so a client that was promised more bytes goes on waiting
    // until it gives up itself.
    case Kind::Stall:
        socket->write(head(route.status, route.contentType, route.announced));
        if (!headOnly) {
            socket->write(route.body);
        }
        break;
    }
}

void HttpTestServer::sendSlowly(QTcpSocket* socket, const Route& route)
{
    // The timer belongs to the socket, so it ends with it when the client leaves early.
    auto* timer = new QTimer(socket);
    timer->setInterval(route.interval);
    auto sent = std::make_shared<qsizetype>(0);
    // A copy, because a test may replace the route while pieces are still going out.
    const QByteArray body = route.body;
    const int chunk = route.chunkSize;
    // The first piece goes after one interval. A body of 450 bytes in pieces of 200 goes as 200,
    // 200 and 50, since mid() stops at the end; the count then stands at 600, which ends the
    // timer. An empty body closes at the first tick.
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body, chunk] {
        socket->write(body.mid(*sent, chunk));
        *sent += chunk;
        if (*sent >= body.size()) {
            timer->stop();
            closeWhenWritten(socket);
        }
    });
    timer->start();
}

} // namespace quarntest

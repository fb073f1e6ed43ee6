/*
 * Serves scripted HTTP/1.1 replies on the loopback address, over plain TCP or TLS, one request per
 * connection. incomingConnection() wraps an accepted descriptor in a socket and attaches a
 * ScriptedConnection, which buffers input until head and body are complete, has the server record
 * the request and look up the reply by path, and then writes it. Depending on the reply, the body
 * is cut to the requested range, sent in chunks, or left unfinished by a stall or a dropped
 * connection.
 */
#include "ScriptedHttpServer.h"

#include <QHostAddress>
#include <QSslSocket>

namespace SereluxTest {

namespace {

const QByteArray HeaderEnd = QByteArrayLiteral("\r\n\r\n");

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status " + QByteArray::number(status);
    }
}

// Sizes are in hexadecimal, and a chunk of size 0 ends the body: 10 bytes with a chunkSize of 4 go
// out as chunks of 4, 4, 2 and 0. chunkSize must be above 0, or the loop would not advance.
QByteArray chunked(const QByteArray &body, int chunkSize)
{
    QByteArray wire;
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray piece = body.mid(at, chunkSize);
        wire += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return wire + "0\r\n\r\n";
}

// "bytes=first-" or "bytes=first-last" of a body of that size; false for anything else.
bool parseRange(const QByteArray &header, qint64 size, qint64 &first, qint64 &last)
{
    if (!header.startsWith("bytes="))
        return false;
    const QList<QByteArray> bounds = header.mid(6).split('-');
    if (bounds.size() != 2)
        return false;
    bool ok = false;
    // An empty first bound, as in "bytes=-5", is no number and so is rejected here.
    first = bounds[0].toLongLong(&ok);
    if (!ok)
        return false;
    // An open end means the last byte: "bytes=10-" of 100 bytes gives 10 to 99.
    last = bounds[1].isEmpty() ? size - 1 : bounds[1].toLongLong(&ok);
    return ok && first <= last;
}

// Applies a Range request to the scripted reply: the asked part with 206, or 416.
HttpReply ranged(HttpReply reply, const QByteArray &range)
{
    const qint64 size = reply.body.size();
    qint64 first = 0;
    qint64 last = 0;
    if (!parseRange(range, size, first, last) || first >= size) {
        reply.status = 416;
        reply.headers.append({"Content-Range", "bytes */" + QByteArray::number(size)});
        reply.body.clear();
        return reply;
    }
    // An end past the body is cut back: "bytes=90-200" of 100 bytes sends 10 bytes as "bytes
    // 90-99/100".
    last = std::min(last, size - 1);
    reply.status = 206;
    reply.headers.append({"Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last)
                                               + '/' + QByteArray::number(size)});
    reply.body = reply.body.mid(first, last - first + 1);
    return reply;
}

} // namespace

HttpReply HttpReply::redirect(int status, const QUrl &location)
{
    HttpReply reply;
    reply.status = status;
    reply.headers.append({"Location", location.toEncoded()});
    return reply;
}

// Reads one request from its socket and sends the scripted answer.
class ScriptedConnection : public QObject
{
public:
    // The socket owns this object, so the deleteLater() on disconnect frees both.
    ScriptedConnection(ScriptedHttpServer *server, QTcpSocket *socket)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedConnection::read);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void read()
    {
        m_buffer += m_socket->readAll();
        // Data may arrive in pieces, so the whole buffer is parsed again on each read until the
        // request is complete. Whatever follows the answered request is ignored.
        if (m_answered || !parse())
            return;
        m_answered = true;
        // Recording comes before the lookup: a slot connected directly to requestReceived() can
        // still script the reply to this very request.
        m_server->record(m_request);
        const HttpReply scripted = m_server->replyFor(m_request.target);
        const QByteArray range = m_request.headers.value("range");
        answer(scripted.servesRanges && !range.isEmpty() ? ranged(scripted, range) : scripted);
    }

    bool parse()
    {
        const qsizetype headerEnd = m_buffer.indexOf(HeaderEnd);
        if (headerEnd < 0)
            return false;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes.
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        m_request = {};
        m_request.method = requestLine.value(0);
        m_request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                m_request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype bodyStart = headerEnd + HeaderEnd.size();
        // Without a Content-Length this is 0, and the request is complete with its head.
        const qint64 length = m_request.headers.value("content-length").toLongLong();
        if (m_buffer.size() - bodyStart < length)
            return false;
        m_request.body = m_buffer.mid(bodyStart, length);
        return true;
    }

    void answer(const HttpReply &reply)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
        bool ownLength = false;
        for (const auto &[name, value] : reply.headers) {
            head += name + ": " + value + "\r\n";
            // A scripted Content-Length takes the place of the computed one, so a reply can
            // announce another length than it sends.
            ownLength |= name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        }
        if (reply.chunkSize > 0)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!ownLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";

        const QByteArray body = reply.chunkSize > 0 ? chunked(reply.body, reply.chunkSize) : reply.body;
        // The socket stays open, so the client goes on waiting for the rest. Like dropAfter, the
        // count is of bytes on the wire, chunk framing included, and a stall wins when both are
        // set.
        if (reply.stallAfter >= 0) {
            m_socket->write(head + body.left(reply.stallAfter));
            return;
        }
        if (reply.dropAfter >= 0) {
            m_socket->write(head + body.left(reply.dropAfter));
            // abort() throws away what is still in the write buffer, so the part meant to arrive
            // is pushed out first.
            m_socket->flush();
            m_socket->abort();
            return;
        }
        m_socket->write(head + body);
        // Closes only after the buffered bytes have been written.
        m_socket->disconnectFromHost();
    }

    ScriptedHttpServer *m_server;
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    HttpRequest m_request;
    bool m_answered = false;
};

ScriptedHttpServer::ScriptedHttpServer(QObject *parent)
    : QTcpServer(parent)
{
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

bool ScriptedHttpServer::start(const QSslConfiguration &tls)
{
    m_tls = tls;
    // Port 0 lets the system pick a free one; url() asks for it, so it is of use only after a
    // successful start.
    return listen(QHostAddress::LocalHost, 0);
}

QUrl ScriptedHttpServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(m_tls.isNull() ? QStringLiteral("http") : QStringLiteral("https"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(serverPort());
    url.setPath(path);
    return url;
}

void ScriptedHttpServer::script(const QByteArray &path, const HttpReply &reply)
{
    m_scripts.insert(path, reply);
}

void ScriptedHttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (m_tls.isNull()) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto *tlsSocket = new QSslSocket(this);
        tlsSocket->setSocketDescriptor(descriptor);
        tlsSocket->setSslConfiguration(m_tls);
        tlsSocket->startServerEncryption();
        socket = tlsSocket;
    }
    new ScriptedConnection(this, socket);
}

HttpReply ScriptedHttpServer::replyFor(const QByteArray &target) const
{
    // The query plays no part in the lookup: "/file?x=1" finds the script for "/file". A path
    // without a script gets a 404.
    const qsizetype query = target.indexOf('?');
    const QByteArray path = query < 0 ? target : target.left(query);
    if (const auto found = m_scripts.constFind(path); found != m_scripts.cend())
        return *found;
    HttpReply missing;
    missing.status = 404;
    return missing;
}

void ScriptedHttpServer::record(const HttpRequest &request)
{
    m_requests.append(request);
    Q_EMIT requestReceived();
}

} // namespace SereluxTest

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

#include <utility>

namespace SereluxTest {

// One scripted answer of the test server.
struct HttpReply
{
    int status = 200;
    // A "Content-Length" among them replaces the one the server would send (a lying server).
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // > 0: the body goes out with chunked transfer coding, in pieces of this size.
    int chunkSize = 0;
    // >= 0: only that many bytes of the body go out; then the server falls silent and
    // keeps the connection open (stall) or closes it (drop).
    qint64 stallAfter = -1;
    qint64 dropAfter = -1;
    // A request with a Range header gets 206 with that part of the body, or 416.
    bool servesRanges = false;

    static HttpReply redirect(int status, const QUrl &location);
};

// One request as the test server read it.
struct HttpRequest
{
    QByteArray method;
    QByteArray target;
    // Names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// An HTTP/1.1 server on 127.0.0.1 at a free port that answers each path as scripted (404
// for any other path), with one request per connection. It lives on the test's thread, so
// the test must run its event loop (QTRY_*, QSignalSpy::wait) while a client waits.
class ScriptedHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    // With a TLS configuration the server speaks HTTPS only.
    bool start(const QSslConfiguration &tls = {});
    QUrl url(const QString &path) const;

    void script(const QByteArray &path, const HttpReply &reply);
    QList<HttpRequest> requests() const { return m_requests; }

Q_SIGNALS:
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class ScriptedConnection;
    HttpReply replyFor(const QByteArray &target) const;
    void record(const HttpRequest &request);

    QSslConfiguration m_tls;
    QMap<QByteArray, HttpReply> m_scripts;
    QList<HttpRequest> m_requests;
};

// A TLS server configuration with a throwaway self-signed certificate for 127.0.0.1,
// made at run time; no client trusts it.
QSslConfiguration selfSignedServerConfiguration();

} // namespace SereluxTest

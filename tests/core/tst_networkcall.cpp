/*
 * Sends real requests through XNetworkCall to servers on the local host and checks what goes over
 * the wire, which code, message and body come back, and on which thread. The callbacks write into
 * a shared Outcome, whose counter goes up last and is what the tests wait for. The servers live on
 * the test thread and are served by its event loop, so waiting has to keep that loop running.
 * Subclasses of the call open up its request and JSON hooks, and a stepped clock shortens the
 * pauses between retries.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ScriptedHttpServer.h"
#include "SteppedClock.h"
#include "XDispatch.h"
#include "XNetworkCall.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Lets a scripted answer be a column type, as the JSON table uses it.
Q_DECLARE_METATYPE(SereluxTest::HttpReply)

using SereluxTest::HttpReply;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::SteppedClock;

using QueryItems = QList<std::pair<QString, QString>>;

namespace {

// An upper bound for hanging tests. The waits end as soon as their condition holds, so a large
// value costs nothing when a test passes.
constexpr int ReplyTimeoutMs = 30000;
// Short enough that a stalled answer times out quickly, long enough for a loaded machine
// to deliver a prompt one.
constexpr int ShortTransferTimeoutMs = 500;

// What a callback received, and on which thread. Written on the delivering thread before
// the count goes up, read by the test after it did.
struct Outcome
{
    // Atomic, because the callback may run on the network thread or a worker while the test thread
    // polls it. The other fields are plain and may be read only after this count has been seen to
    // rise.
    std::atomic_int calls{0};
    int code = 0;
    QString message;
    QByteArray body;
    QJsonObject json;
    QThread *thread = nullptr;

    void record(int resultCode, const QString &resultMessage)
    {
        code = resultCode;
        message = resultMessage;
        thread = QThread::currentThread();
        // Has to stay the last step: the increment publishes the fields written before it, so a
        // test that sees the new count also sees them.
        calls.fetch_add(1);
    }
};
using OutcomePtr = std::shared_ptr<Outcome>;

// The callback holds a share of the outcome, so an answer that comes in after a test has given up
// still writes to living memory.
XNetworkCall::DataCallback recordData(const OutcomePtr &outcome)
{
    return [outcome](int code, const QString &message, const QByteArray &body) {
        // The body is stored before record() runs, because record() raises the count that releases
        // the waiting test.
        outcome->body = body;
        outcome->record(code, message);
    };
}

XNetworkCall::JsonCallback recordJson(const OutcomePtr &outcome)
{
    return [outcome](int code, const QString &message, const QJsonObject &json) {
        outcome->json = json;
        outcome->record(code, message);
    };
}

// A call whose request can be adjusted or replaced after the standard headers went in.
class HookedCall : public XNetworkCall
{
public:
    using XNetworkCall::XNetworkCall;
    using RequestHook = std::function<QNetworkReply *(QNetworkAccessManager *, QNetworkRequest *)>;

    // Set it before execute(). The hook is then called on the network thread, so changing it while
    // a request is under way would race.
    void setRequestHook(RequestHook hook) { m_hook = std::move(hook); }

    // Makes a hook that gives up when no data moves for the given time. It returns null, so the
    // call goes on to send the adjusted request itself.
    static RequestHook transferTimeout(int timeoutMs)
    {
        return [timeoutMs](QNetworkAccessManager *, QNetworkRequest *request) -> QNetworkReply * {
            request->setTransferTimeout(timeoutMs);
            return nullptr;
        };
    }

protected:
    QNetworkReply *onNetworkRequest(QNetworkAccessManager *manager, QNetworkRequest *request) override
    {
        // The base version runs first to put in the standard headers, so that a hook sees them and
        // can override them.
        XNetworkCall::onNetworkRequest(manager, request);
        // A null result leaves the sending to the call, while a reply made by the hook is awaited
        // in its place.
        return m_hook ? m_hook(manager, request) : nullptr;
    }

private:
    RequestHook m_hook;
};

// A call that reads its result code out of the JSON body, as service-specific calls do.
class BodyCodeCall : public XNetworkCall
{
public:
    using XNetworkCall::XNetworkCall;

protected:
    void onJsonResponse(int, const QString &, const QJsonObject &json, const JsonCallback &callback) override
    {
        // The HTTP result is ignored, so even a 404 is reported with the code from the body. A
        // body without a numeric result_code would give 0.
        callback(json.value(QStringLiteral("result_code")).toInt(), QStringLiteral("from body"), json);
    }
};

// Accepts connections and never answers.
class SilentServer : public QTcpServer
{
public:
    // Counts connections, not requests, since nothing is read from the sockets. Both the count and
    // the readers are on the test thread, so a plain int is enough.
    int connections() const { return m_connections; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The socket is a child of the server, which keeps the connection open. If it were closed,
        // the client would see a lost connection at once and not run into its timeout.
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        ++m_connections;
    }

private:
    int m_connections = 0;
};

// Query items as a form parser reads them: "+" is a space, then percent-decoding.
QueryItems formItems(const QByteArray &encoded)
{
    QueryItems items;
    // Splitting an empty array gives one empty element, which would turn into an item with an
    // empty name.
    if (encoded.isEmpty())
        return items;
    for (QByteArray item : encoded.split('&')) {
        // The order matters: a literal plus is sent as %2B, and decoding first would turn it into
        // a space too. So a%2Bb%20c is read as "a+b c".
        item.replace('+', ' ');
        const qsizetype equals = item.indexOf('=');
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(item.left(equals))),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(equals < 0 ? QByteArray() : item.mid(equals + 1)))});
    }
    return items;
}

QByteArray queryOf(const QByteArray &target)
{
    // The target is the raw path of the request line, so the query is still encoded and left for
    // formItems() to decode.
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

quint16 closedPort()
{
    // Port 0 lets the system choose a free one. The server goes out of scope on return, so by the
    // time the test connects nobody listens there and the connection is refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

QThread *networkThread()
{
    return XNetworkContext::instance()->dispatch()->thread();
}

HttpReply reply(int status, const QByteArray &body = {})
{
    HttpReply scripted;
    scripted.status = status;
    scripted.body = body;
    return scripted;
}

HttpReply stalledReply()
{
    // An answer that begins but does not complete. A call waiting for it ends by a timeout, by
    // abort() or by the loss of its owner.
    HttpReply stalled = reply(200, "never sent in full");
    stalled.stallAfter = 0;
    return stalled;
}


// While it lives, the network queue runs by a stepped clock, which waitFor() moves on: the
// second or two between a failed attempt and the next pass at once.
class SteppedNetworkQueue
{
public:
    // The clock member is created by its own initializer, which runs before this body, so it
    // exists when it is handed over.
    SteppedNetworkQueue() { XNetworkContext::instance()->dispatch()->setClock(m_clock); }
    // The context is one shared instance, so the clock has to be taken off again or later tests
    // would run on a clock that nobody moves.
    ~SteppedNetworkQueue() { XNetworkContext::instance()->dispatch()->setClock(nullptr); }

    // A copy would take the clock off when it is destroyed, while the first object still relies on
    // it.
    SteppedNetworkQueue(const SteppedNetworkQueue &) = delete;
    SteppedNetworkQueue &operator=(const SteppedNetworkQueue &) = delete;

    // Executes the call and waits for its one result.
    OutcomePtr execute(const QSharedPointer<XNetworkCall> &call)
    {
        const OutcomePtr outcome = std::make_shared<Outcome>();
        call->execute(recordData(outcome));
        // The QTest macros leave their function with a bare return, which does not fit a function
        // that returns a value, so they sit in a lambda called on the spot. After a failure the
        // outcome is still returned, with whatever it holds.
        [&] {
            QVERIFY(m_clock->advanceUntil([&] { return outcome->calls.load() > 0; }, 250, ReplyTimeoutMs));
            // A retried call must not report its failed attempts, so one result is expected
            // however many requests were made.
            QCOMPARE(outcome->calls.load(), 1);
        }();
        return outcome;
    }

private:
    std::shared_ptr<SteppedClock> m_clock = std::make_shared<SteppedClock>();
};

} // namespace

class tst_NetworkCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The servers are shared by all of them, and their scripts and
    // lists of requests carry over from one test to the next.
    void initTestCase()
    {
        GuiThreadTestLog::install();
        QVERIFY(m_server.start());
        const QSslConfiguration tls = SereluxTest::selfSignedServerConfiguration();
        QVERIFY(!tls.isNull());
        QVERIFY(m_tlsServer.start(tls));
        QVERIFY(m_silentServer.listen(QHostAddress::LocalHost, 0));
        // Used by several tests, which is why it is scripted here and not in one of them. The TLS
        // server needs no script, as its client gives up during the handshake.
        m_server.script("/ok", reply(200, "fine"));
    }

    // The first five columns describe the call and the last three what the server should receive.
    // An empty wireType means that no content type is sent.
    void requestBuilding_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("wireType");
        QTest::addColumn<QueryItems>("query");
        QTest::addColumn<QByteArray>("body");

        const QJsonObject two{{"b", 2}};
        // A QJsonObject keeps its keys sorted, so the order of the expected items is fixed. The
        // text holds a plus, a space, an ampersand, an equals sign and a non-ASCII letter, each of
        // which has to survive the encoding.
        const QJsonObject mixed{{"arr", QJsonArray{1, "x"}},
                                {"flag", true},
                                {"n", 1.5},
                                {"none", QJsonValue::Null},
                                {"text", QStringLiteral("a+b c&d=\u00e9")}};
        // The length is given because the data starts with a zero byte, at which a C string would
        // end.
        const QByteArray raw("\x00\x01raw", 5);
        // Indented output with a final newline, as QJsonDocument writes it by default. The
        // comparison is byte for byte.
        const QByteArray json = "{\n    \"b\": 2\n}\n";

        // Options are added behind the items that the URL already has and do not replace them.
        QTest::newRow("get after the url's own items") << "GET" << "/echo?a=1" << "" << two << QByteArray() << QByteArray()
                                                       << QueryItems{{"a", "1"}, {"b", "2"}} << QByteArray();
        // Arrays travel as compact JSON, null becomes an empty value, and booleans and numbers are
        // written as plain text.
        QTest::newRow("get converts values") << "GET" << "/echo" << "" << mixed << QByteArray() << QByteArray()
                                             << QueryItems{{"arr", "[1,\"x\"]"},
                                                           {"flag", "true"},
                                                           {"n", "1.5"},
                                                           {"none", ""},
                                                           {"text", "a+b c&d=\u00e9"}}
                                             << QByteArray();
        QTest::newRow("delete") << "DELETE" << "/echo" << "" << QJsonObject{{"id", 7}} << QByteArray() << QByteArray()
                                << QueryItems{{"id", "7"}} << QByteArray();
        // Without a type or data of its own a POST turns its options into a form body, and the URL
        // keeps only its own items. The plus has to go out as %2B, since a form reader takes a
        // bare one for a space.
        QTest::newRow("post options as a form") << "POST" << "/echo?a=1" << "" << QJsonObject{{"b", 2}, {"s", "a+b c"}}
                                                << QByteArray() << QByteArray("application/x-www-form-urlencoded")
                                                << QueryItems{{"a", "1"}} << QByteArray("b=2&s=a%2Bb%20c");
        QTest::newRow("post json") << "POST" << "/echo?a=1" << "application/json" << two << QByteArray()
                                   << QByteArray("application/json") << QueryItems{{"a", "1"}} << json;
        QTest::newRow("put json") << "PUT" << "/echo" << "application/json" << two << QByteArray()
                                  << QByteArray("application/json") << QueryItems() << json;
        // Explicit data takes the body, so the options move to the query. With no type set, the
        // data is declared as binary.
        QTest::newRow("post data as binary") << "POST" << "/echo" << "" << two << raw
                                             << QByteArray("application/x-binary") << QueryItems{{"b", "2"}} << raw;
        QTest::newRow("put data with a type") << "PUT" << "/echo" << "text/plain" << QJsonObject() << QByteArray("hello")
                                              << QByteArray("text/plain") << QueryItems() << QByteArray("hello");
        // Options can be written as a form or as JSON but not as plain text, so they go to the
        // query and the body stays empty.
        QTest::newRow("other type moves options") << "POST" << "/echo" << "text/plain" << two << QByteArray()
                                                  << QByteArray("text/plain") << QueryItems{{"b", "2"}} << QByteArray();
        // Even with the form type the given data stays as it is, and the options are not merged
        // into it.
        QTest::newRow("form type with data") << "POST" << "/echo" << "application/x-www-form-urlencoded" << two
                                             << QByteArray("x=1") << QByteArray("application/x-www-form-urlencoded")
                                             << QueryItems{{"b", "2"}} << QByteArray("x=1");
    }

    void requestBuilding()
    {
        QFETCH(QString, method);
        QFETCH(QString, target);
        QFETCH(QString, contentType);
        QFETCH(QJsonObject, options);
        QFETCH(QByteArray, data);

        m_server.script("/echo", reply(200));
        // The list holds the requests of earlier tests and rows too, so the check further down is
        // relative to this size.
        const qsizetype seen = m_server.requests().size();
        // Resolving against the base address keeps the ?a=1 of a target as a query.
        const auto call = QSharedPointer<XNetworkCall>::create(m_server.url({}).resolved(QUrl(target)), method, this);
        call->setContentType(contentType);
        call->setOptions(options);
        call->setContentData(data);
        const OutcomePtr outcome = execute(call);
        QCOMPARE(outcome->code, 0);

        QFETCH(QByteArray, wireType);
        QFETCH(QueryItems, query);
        QFETCH(QByteArray, body);
        QCOMPARE(m_server.requests().size(), seen + 1);
        const SereluxTest::HttpRequest request = m_server.requests().constLast();
        QCOMPARE(request.method, method.toLatin1());
        QCOMPARE(formItems(queryOf(request.target)), query);
        QCOMPARE(request.headers.value("content-type"), wireType);
        QCOMPARE(request.body, body);
        // Rows without a content type send no body, so the length is checked only where there is
        // one.
        if (!wireType.isEmpty())
            QCOMPARE(request.headers.value("content-length"), QByteArray::number(body.size()));
    }

    void headersKeepFirstPlaceAndLastValue()
    {
        const auto call = QSharedPointer<HookedCall>::create(m_server.url(QStringLiteral("/ok")), this);
        call->setHeader(QStringLiteral("X-First"), QStringLiteral("1"));
        call->setHeader(QStringLiteral("X-Second"), QStringLiteral("\u00e4"));
        // Sets the same name again. The value has to be replaced while the header keeps its place
        // in front of X-Second.
        call->setHeader(QStringLiteral("X-First"), QStringLiteral("3"));
        // Shared between the test and the hook, which writes it on the network thread. It is read
        // only after the result has come in, so the two do not meet.
        auto order = std::make_shared<QList<QByteArray>>();
        call->setRequestHook([order](QNetworkAccessManager *, QNetworkRequest *request) -> QNetworkReply * {
            *order = request->rawHeaderList();
            return nullptr;
        });
        QCOMPARE(execute(call)->code, 0);

        // The server's header map would not show the order, so it is taken from the request
        // itself. The full comparison also shows that no further raw headers were set at that
        // point.
        QCOMPARE(*order, (QList<QByteArray>{"X-First", "X-Second"}));
        const SereluxTest::HttpRequest request = m_server.requests().constLast();
        QCOMPARE(request.headers.value("x-first"), QByteArray("3"));
        // A value outside ASCII is sent as UTF-8.
        QCOMPARE(request.headers.value("x-second"), QStringLiteral("\u00e4").toUtf8());
    }

    // A 200 gives 0 and any other HTTP status gives -1000 minus the status, so 404 becomes -1404.
    // A failure of the transport gives the negated QNetworkReply error, a smaller number that
    // cannot be mixed up with a status.
    void resultCodes_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("body");

        m_server.script("/created", reply(201, "made"));
        m_server.script("/empty", reply(204));
        m_server.script("/missing", reply(404, "no such thing"));
        m_server.script("/broken", reply(500, "oops"));
        m_server.script("/moved", HttpReply::redirect(302, m_server.url(QStringLiteral("/ok"))));
        HttpReply dropped = reply(200, "cut off in the middle");
        dropped.dropAfter = 3;
        m_server.script("/dropped", dropped);
        // The same address as a working one except for the port, so the refusal is all that
        // differs.
        QUrl refused = m_server.url(QStringLiteral("/ok"));
        refused.setPort(closedPort());

        QTest::newRow("200") << m_server.url(QStringLiteral("/ok")) << 0 << "OK" << QByteArray("fine");
        QTest::newRow("redirect followed") << m_server.url(QStringLiteral("/moved")) << 0 << "OK" << QByteArray("fine");
        // Only 200 counts as success. Other codes of the 2xx range are reported as failures, but
        // with their body.
        QTest::newRow("201") << m_server.url(QStringLiteral("/created")) << -1201 << "Status 201" << QByteArray("made");
        QTest::newRow("204") << m_server.url(QStringLiteral("/empty")) << -1204 << "Status 204" << QByteArray();
        QTest::newRow("404 with its body") << m_server.url(QStringLiteral("/missing")) << -1404 << "Not Found"
                                           << QByteArray("no such thing");
        QTest::newRow("500 with its body") << m_server.url(QStringLiteral("/broken")) << -1500
                                           << "Internal Server Error" << QByteArray("oops");
        // A data URL loads without HTTP, so there is no status to take off and the code is -1000 -
        // 0.
        QTest::newRow("no http status") << QUrl(QStringLiteral("data:,plain")) << -1000 << "" << QByteArray("plain");
        QTest::newRow("connection refused") << refused << -int(QNetworkReply::ConnectionRefusedError) << QString()
                                            << QByteArray();
        // The status line said 200, but the transport error wins, and the part of the body that
        // did arrive is not handed out.
        QTest::newRow("200 broken off") << m_server.url(QStringLiteral("/dropped"))
                                        << -int(QNetworkReply::RemoteHostClosedError) << QString() << QByteArray();
        // The certificate is self-signed, so the handshake fails before any request is sent.
        QTest::newRow("untrusted certificate") << m_tlsServer.url(QStringLiteral("/ok"))
                                               << -int(QNetworkReply::SslHandshakeFailedError) << QString()
                                               << QByteArray();
    }

    void resultCodes()
    {
        QFETCH(QUrl, url);
        const auto call = QSharedPointer<XNetworkCall>::create(url, this);
        const OutcomePtr outcome = execute(call);

        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QByteArray, body);
        QCOMPARE(outcome->code, code);
        QCOMPARE(outcome->body, body);
        // A transport failure carries Qt's own wording.
        if (XNetworkCall::toNetworkError(code) == 0)
            QCOMPARE(outcome->message, message);
        else
            QVERIFY(!outcome->message.isEmpty());
        // The owner is the test object, so the result has to arrive on the test thread although
        // the request ran on the network thread.
        QCOMPARE(outcome->thread, QThread::currentThread());
    }

    // The limit counts the repeats and not the first try, so one retry makes two attempts. A limit
    // of -1 stands for leaving the call's own default alone, which at three retries makes four
    // attempts.
    void timeoutsAreRetried_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("maxRetries");
        QTest::addColumn<int>("attempts");

        QTest::newRow("stalled body, default limit") << false << -1 << 4;
        QTest::newRow("stalled body, one retry") << false << 1 << 2;
        QTest::newRow("silent server, no retry") << true << 0 << 1;
        QTest::newRow("silent server, one retry") << true << 1 << 2;
    }

    // Qt reports a transfer timeout as a cancel; it must still count as the timeout it is.
    void timeoutsAreRetried()
    {
        QFETCH(bool, silent);
        QFETCH(int, maxRetries);
        QFETCH(int, attempts);

        m_server.script("/stalled", stalledReply());
        // Both counts are taken before the call, as earlier rows have already added to them.
        const int connectionsBefore = m_silentServer.connections();
        const qsizetype requestsBefore = m_server.requests().size();
        QUrl url = m_server.url(QStringLiteral("/stalled"));
        if (silent)
            url.setPort(m_silentServer.serverPort());

        const auto call = QSharedPointer<HookedCall>::create(url, this);
        // Shortens the real wait of each attempt. The stepped clock acts only on the pauses in the
        // queue, not on the timeout inside Qt's network code.
        call->setRequestHook(HookedCall::transferTimeout(ShortTransferTimeoutMs));
        if (maxRetries >= 0)
            call->setMaxRetries(maxRetries);
        // Has to exist before the call is executed and until its result is in, so that each pause
        // runs by the stepped clock.
        SteppedNetworkQueue queue;
        const OutcomePtr outcome = queue.execute(call);

        QCOMPARE(outcome->code, -int(QNetworkReply::TimeoutError));
        // The silent server reads no requests, so there the attempts are counted by connections.
        const qsizetype sent = silent ? m_silentServer.connections() - connectionsBefore
                                      : m_server.requests().size() - requestsBefore;
        QCOMPARE(sent, attempts);
    }

    void retryCanSucceed()
    {
        m_server.script("/flaky", stalledReply());
        // The arrival of a request replaces the script, so an attempt made after the stalled one
        // gets a complete answer.
        const QMetaObject::Connection healing = connect(&m_server, &ScriptedHttpServer::requestReceived, this, [this] {
            m_server.script("/flaky", reply(200, "second time lucky"));
        });

        const auto call = QSharedPointer<HookedCall>::create(m_server.url(QStringLiteral("/flaky")), this);
        call->setRequestHook(HookedCall::transferTimeout(ShortTransferTimeoutMs));
        SteppedNetworkQueue queue;
        const OutcomePtr outcome = queue.execute(call);
        // The connection is tied to the test object, which outlives this function, so it would
        // otherwise go on rescripting the path with each request of later tests.
        disconnect(healing);

        QCOMPARE(outcome->code, 0);
        QCOMPARE(outcome->body, QByteArray("second time lucky"));
    }

    void abortIsNotRetried()
    {
        m_server.script("/held", stalledReply());
        const qsizetype before = m_server.requests().size();
        const auto call = QSharedPointer<XNetworkCall>::create(m_server.url(QStringLiteral("/held")), this);
        const OutcomePtr outcome = std::make_shared<Outcome>();
        QSignalSpy received(&m_server, &ScriptedHttpServer::requestReceived);
        call->execute([outcome](int code, const QString &message) { outcome->record(code, message); });
        // Waits until the request has reached the server, so that abort() meets a running request
        // and not one still in the queue.
        QVERIFY(received.wait(ReplyTimeoutMs));

        call->abort();
        QTRY_COMPARE_WITH_TIMEOUT(outcome->calls.load(), 1, ReplyTimeoutMs);
        // A cancel asked for by the user keeps its own code. Qt ends a transfer timeout in a
        // similar way, so this and the timeout test together hold the two apart.
        QCOMPARE(outcome->code, -int(QNetworkReply::OperationCanceledError));
        // One request in total, so the cancel was not followed by another attempt.
        QCOMPARE(m_server.requests().size(), before + 1);
    }

    void unbuildableRequests_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown method") << "PATCH" << QJsonObject{{"a", 1}} << "invalid http method";
        // Methods are compared with case, so "get" is as unknown as a made-up name.
        QTest::newRow("method in lower case") << "get" << QJsonObject() << "invalid http method";
        // With neither options nor data there is nothing to derive a content type from, and a POST
        // or PUT is not sent without one.
        QTest::newRow("post of nothing") << "POST" << QJsonObject() << "empty content-type";
        QTest::newRow("put of nothing") << "PUT" << QJsonObject() << "empty content-type";
    }

    // Reported at once on the network thread, even to a call without owner.
    void unbuildableRequests()
    {
        QFETCH(QString, method);
        QFETCH(QJsonObject, options);
        const qsizetype before = m_server.requests().size();
        // There is no owner to deliver to, yet the error still reaches the callback. An answer
        // from a server would be dropped for such a call, as the lifetime test shows.
        const auto call = QSharedPointer<XNetworkCall>::create(m_server.url(QStringLiteral("/ok")), method, nullptr);
        call->setOptions(options);
        const OutcomePtr outcome = execute(call);

        QFETCH(QString, message);
        QCOMPARE(outcome->code, -999);
        QCOMPARE(outcome->message, message);
        QCOMPARE(outcome->thread, networkThread());
        // The request is turned down before anything is sent.
        QCOMPARE(m_server.requests().size(), before);
    }

    void ownerThread_data()
    {
        QTest::addColumn<bool>("ownerOnWorker");
        QTest::newRow("test thread") << false;
        QTest::newRow("worker thread") << true;
    }

    void ownerThread()
    {
        QFETCH(bool, ownerOnWorker);
        QThread worker;
        worker.start();
        auto *owner = new QObject;
        // The owner is deleted in its own thread: on the worker as that thread finishes, or
        // otherwise later by the event loop of the test.
        QObject::connect(&worker, &QThread::finished, owner, &QObject::deleteLater);
        // An object can be moved only from the thread it lives in, so this has to happen here,
        // before the call is made.
        if (ownerOnWorker)
            owner->moveToThread(&worker);
        // Destroying a running QThread ends the program. The guard stops it also when a failed
        // check returns early.
        const auto stopWorker = qScopeGuard([&worker] {
            worker.quit();
            worker.wait();
        });

        // The path has no script, and the server answers such paths with a 404.
        const auto call = QSharedPointer<XNetworkCall>::create(m_server.url(QStringLiteral("/missing-here")), owner);
        // Uses the JSON form, so the delivery is checked after the parsing step too.
        const OutcomePtr outcome = execute(call, &recordJson);
        QCOMPARE(outcome->code, -1404);
        QCOMPARE(outcome->thread, ownerOnWorker ? &worker : QThread::currentThread());
    }

    void callLifetime_data()
    {
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<bool>("deleteOwnerInFlight");
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<int>("calls");

        QTest::newRow("delivered") << true << false << true << 1;
        QTest::newRow("without callback") << true << false << false << 0;
        // The answer does arrive, but with no owner there is no thread to deliver it on, so the
        // callback is not called.
        QTest::newRow("without owner") << false << false << true << 0;
        QTest::newRow("owner deleted in flight") << true << true << true << 0;
    }

    // The creator drops its pointer at once; the call lives exactly as long as it has work.
    void callLifetime()
    {
        QFETCH(bool, withOwner);
        QFETCH(bool, deleteOwnerInFlight);
        QFETCH(bool, withCallback);

        m_server.script("/held", stalledReply());
        auto owner = std::make_unique<QObject>();
        // The owner can be deleted in flight only if the answer does not come first, so that row
        // asks for the stalled path. The others take an unscripted one and get a quick 404.
        auto call = QSharedPointer<HookedCall>::create(
            m_server.url(deleteOwnerInFlight ? QStringLiteral("/held") : QStringLiteral("/missing-here")),
            withOwner ? owner.get() : nullptr);
        // Far beyond the wait below, so that only the owner's going can end the request.
        call->setRequestHook(HookedCall::transferTimeout(4 * ReplyTimeoutMs));
        // Does not keep the call alive, so it turns null when the last real reference goes.
        const QWeakPointer<XNetworkCall> weak = call;
        const OutcomePtr outcome = std::make_shared<Outcome>();
        QSignalSpy received(&m_server, &ScriptedHttpServer::requestReceived);
        if (withCallback)
            call->execute(recordData(outcome));
        else
            call->execute();
        // From here on only the references inside the network code hold the call. If they were
        // missing, it would vanish before its request went out.
        call.reset();

        // The spy was set up before execute(). Waiting here makes sure that the request is in
        // flight before the owner is deleted.
        QVERIFY(received.wait(ReplyTimeoutMs));
        if (deleteOwnerInFlight)
            owner.reset();
        QTRY_VERIFY_WITH_TIMEOUT(weak.isNull(), ReplyTimeoutMs);

        QFETCH(int, calls);
        // Checked once the call has gone, when its work is over.
        QCOMPARE(outcome->calls.load(), calls);
    }

    // The owner can go on its own thread while the request is being made, before the call
    // watches it; the wait for the answer ends all the same.
    void ownerGoneWhileTheRequestIsMade()
    {
        m_server.script("/held", stalledReply());
        auto *owner = new QObject;
        // Puts the owner on the thread that runs the hook, so the hook may delete it directly.
        owner->moveToThread(networkThread());
        auto call = QSharedPointer<HookedCall>::create(m_server.url(QStringLiteral("/held")), owner);
        call->setRequestHook([owner](QNetworkAccessManager *manager, QNetworkRequest *request) {
            // A second run of the hook would delete the owner twice. The timeout of 120 seconds
            // against a wait of 30 keeps a retry from coming into it.
            delete owner;
            return HookedCall::transferTimeout(4 * ReplyTimeoutMs)(manager, request);
        });
        const QWeakPointer<XNetworkCall> weak = call;
        const OutcomePtr outcome = std::make_shared<Outcome>();
        call->execute(recordData(outcome));
        call.reset();

        // If the call missed the owner's going, it would wait for the stalled answer and this
        // check would run out of time.
        QTRY_VERIFY_WITH_TIMEOUT(weak.isNull(), ReplyTimeoutMs);
        QCOMPARE(outcome->calls.load(), 0);
    }

    void jsonForm_data()
    {
        QTest::addColumn<HttpReply>("script");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QJsonObject>("json");

        QJsonParseError parseError;
        // Takes the expected message from Qt itself, so the test does not depend on the wording of
        // one Qt version.
        QJsonDocument::fromJson("not json", &parseError);

        QTest::newRow("object") << reply(200, R"({"a": 1})") << 0 << "OK" << QJsonObject{{"a", 1}};
        // An empty body counts as an empty object and not as a parse error.
        QTest::newRow("empty body") << reply(200) << 0 << "OK" << QJsonObject();
        // Valid JSON of another kind still fails, as the callback can only be given an object.
        // With a 200 there is no other error to report, so the code is -901.
        QTest::newRow("array") << reply(200, "[]") << -901 << "json is not an object" << QJsonObject();
        QTest::newRow("not json") << reply(200, "not json") << -901 << parseError.errorString() << QJsonObject();
        // The body of an error answer is parsed as well, so details sent by a service reach the
        // callback next to the HTTP code.
        QTest::newRow("error object") << reply(404, R"({"error": "x"})") << -1404 << "Not Found"
                                      << QJsonObject{{"error", "x"}};
        // The HTTP failure comes first: the code stays -1404 and is not replaced by -901, and only
        // the message tells of the unusable body.
        QTest::newRow("error array keeps its code") << reply(404, "[1]") << -1404 << "json is not an object"
                                                    << QJsonObject();
    }

    void jsonForm()
    {
        QFETCH(HttpReply, script);
        m_server.script("/json", script);
        const auto call = QSharedPointer<XNetworkCall>::create(m_server.url(QStringLiteral("/json")), this);
        const OutcomePtr outcome = execute(call, &recordJson);

        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QJsonObject, json);
        QCOMPARE(outcome->code, code);
        QCOMPARE(outcome->message, message);
        QCOMPARE(outcome->json, json);
    }

    void jsonResponseOverride_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        // The override turns the -1404 of the answer into the 9906 from the body, which shows that
        // it has the last word on the code.
        QTest::newRow("object reaches the override") << QByteArray(R"({"result_code": 9906})") << 9906 << "from body";
        // Without an object there is nothing to hand to the override, so the call reports the
        // failure itself.
        QTest::newRow("array does not") << QByteArray("[]") << -1404 << "json is not an object";
    }

    void jsonResponseOverride()
    {
        QFETCH(QByteArray, body);
        m_server.script("/coded", reply(404, body));
        const auto call = QSharedPointer<BodyCodeCall>::create(m_server.url(QStringLiteral("/coded")), this);
        const OutcomePtr outcome = execute(call, &recordJson);

        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(outcome->code, code);
        QCOMPARE(outcome->message, message);
        QCOMPARE(outcome->thread, QThread::currentThread());
    }

    void requestOverrideReplyIsAwaited()
    {
        m_server.script("/instead", reply(200, "other answer"));
        const qsizetype before = m_server.requests().size();
        const auto call = QSharedPointer<HookedCall>::create(m_server.url(QStringLiteral("/ok")), this);
        // Sends a request of its own through the manager it is given, on that manager's thread,
        // and returns the reply.
        call->setRequestHook([this](QNetworkAccessManager *manager, QNetworkRequest *) {
            return manager->get(QNetworkRequest(m_server.url(QStringLiteral("/instead"))));
        });
        const OutcomePtr outcome = execute(call);

        QCOMPARE(outcome->code, 0);
        QCOMPARE(outcome->body, QByteArray("other answer"));
        // Just one request went out, and it was the hook's, so the original request to /ok was
        // dropped.
        QCOMPARE(m_server.requests().size(), before + 1);
        QCOMPARE(m_server.requests().constLast().target, QByteArray("/instead"));
    }

private:
    // Runs the call with a callback of the kind the recorder makes and waits for its one result.
    template <typename Callback = XNetworkCall::DataCallback>
    static OutcomePtr execute(const QSharedPointer<XNetworkCall> &call,
                              Callback (*recorder)(const OutcomePtr &) = &recordData)
    {
        // The callback type follows from the recorder that is passed. A default argument takes no
        // part in deduction, which is why the template parameter needs a default too.
        const OutcomePtr outcome = std::make_shared<Outcome>();
        call->execute(recorder(outcome));
        // A failed check in waitFor() returns only from there, so the outcome is handed back in
        // any case and the caller's own checks run on its initial values.
        waitFor(*outcome);
        return outcome;
    }

    static void waitFor(const Outcome &outcome)
    {
        // Polls while the event loop runs. Both the servers and the callbacks owned by the test
        // object need that loop, so a blocking wait would never see a result.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.calls.load() > 0, ReplyTimeoutMs);
        QCOMPARE(outcome.calls.load(), 1);
    }

    // Scripts stay in place and requests pile up for the whole run, so the tests compare the list
    // with its size at their start or look at its last entry.
    ScriptedHttpServer m_server;
    ScriptedHttpServer m_tlsServer;
    SilentServer m_silentServer;
};

int main(int argc, char **argv)
{
    // Created before the application object and destroyed after it, so the isolated home is in
    // place for as long as Qt runs. This order is why main() is written out here.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    // Qt builds settings and data paths from these two names, so they are set before the test
    // object exists.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_networkcall"));
    tst_NetworkCall test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkcall.moc"

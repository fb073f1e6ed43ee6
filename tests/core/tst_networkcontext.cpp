/*
 * Checks the network context against faked addresses and a scripted local HTTP server. Most tests
 * build a fresh context, which does its work on a thread of its own, while the test thread waits
 * for status changes, signal counts or finished requests. Anything that touches the manager is
 * therefore posted or synced onto that thread, and results come back through shared state. The
 * order in a test matters: addresses are set before the context exists, and server paths are
 * scripted before a request goes out. After each test the context is destroyed and its thread
 * awaited, so the next one starts clean.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "QueuedSignalSpy.h"
#include "ScriptedHttpServer.h"
#include "XDispatch.h"
#include "XDownloadLimit.h"
#include "XNetworkCall.h"
#include "XNetworkContext.h"
#include "XPlatform.h"
#include "XPlatformNotifications.h"
#include "XThreadHandOver.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <memory>

// Lets HttpReply travel through QVariant, which addColumn() and QFETCH need. The macro has to
// stand outside all namespaces.
Q_DECLARE_METATYPE(SereluxTest::HttpReply)

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::QueuedSignalSpy;
using SereluxTest::ScriptedHttpServer;

namespace {

// An upper bound for each wait, not a delay: the QTRY macros return as soon as their condition
// holds.
constexpr int RequestTimeoutMs = 20000;

// One GET on the context's manager, run on the network thread as every request is.
class Fetch
{
public:
    struct Outcome
    {
        // Written last on the network thread and read first on the test thread. The plain fields
        // below have no lock of their own and rely on this flag for their visibility.
        std::atomic_bool done{false};
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        int status = 0;
        QByteArray body;
    };

    // Returns at once, with the request only posted. The context is captured by reference and must
    // outlive the posted call, while the outcome is shared, so a reply that finishes after a
    // timed-out test has dropped its Fetch still writes to valid memory.
    Fetch(XNetworkContext &context, const QNetworkRequest &request)
        : m_outcome(std::make_shared<Outcome>())
    {
        context.dispatch()->post(nullptr, {}, [&context, request, outcome = m_outcome] {
            QNetworkReply *reply = context.manager()->get(request);
            // Carried: the connection may be dropped on the HTTP thread (see XNetworkCall).
            QObject::connect(reply, &QNetworkReply::finished, reply, XThreadHandOver::Carried([reply, outcome] {
                outcome->error = reply->error();
                outcome->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                outcome->body = reply->readAll();
                // Deferred because this runs inside the reply's own finished signal, where
                // deleting it directly would destroy the sender in mid-emission.
                reply->deleteLater();
                // Must stay after the other writes: once isDone() returns true the test thread
                // reads error, status and body.
                outcome->done.store(true);
            }));
        });
    }

    bool isDone() const { return m_outcome->done.load(); }
    // Read this only after isDone() has returned true; before that the network thread may still be
    // writing the fields.
    const Outcome &outcome() const { return *m_outcome; }

private:
    std::shared_ptr<Outcome> m_outcome;
};

// The numbers 0 to 999, each followed by a space: 20 + 270 + 3600 = 3890 bytes. Content that
// differs by position lets a range test notice a wrong offset.
QByteArray sampleBody()
{
    QByteArray body;
    for (int i = 0; i < 1000; ++i)
        body += QByteArray::number(i) + ' ';
    return body;
}

} // namespace

// Qt Test runs the private slots as tests, in order of declaration, and feeds each one from the
// slot of the same name ending in _data. Helpers such as makeContext() belong in the plain private
// section, or they would run as tests too.
class tst_NetworkContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        GuiThreadTestLog::install();
        FakeAddresses::install();
        // Runs before the data slots, so requests_data() can already ask the server for a URL.
        QVERIFY(m_server.start());
    }

    // A context's thread ends after the context; wait for it so that none outlives its test.
    void cleanup()
    {
        if (!m_context)
            return;
        // Taken before the reset, since the thread is reached through the context. The pointer
        // turns null when the QThread object is destroyed, which is what the wait below looks for.
        const QPointer<QThread> thread = m_context->dispatch()->thread();
        m_context.reset();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), RequestTimeoutMs);
    }

    // A result code packs two kinds of failure into one int. From -1 to -899 it is the negated Qt
    // error, so -6 gives 6; from -1000 down it is -1000 minus the HTTP status, so -1404 gives 404.
    // Codes from -900 to -999 belong to neither range and yield 0 from both functions, as do zero
    // and positive values.
    void resultCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("networkError");
        QTest::addColumn<int>("httpStatus");

        QTest::newRow("success") << 0 << 0 << 0;
        QTest::newRow("first qt error") << -1 << 1 << 0;
        QTest::newRow("qt timeout") << -4 << 4 << 0;
        QTest::newRow("ssl handshake") << -6 << 6 << 0;
        QTest::newRow("last qt error") << -899 << 899 << 0;
        QTest::newRow("unused gap") << -900 << 0 << 0;
        QTest::newRow("aborted") << -901 << 0 << 0;
        QTest::newRow("storage space") << -904 << 0 << 0;
        QTest::newRow("idle timeout") << -907 << 0 << 0;
        QTest::newRow("request not built") << -999 << 0 << 0;
        QTest::newRow("no status") << -1000 << 0 << 0;
        QTest::newRow("status 1") << -1001 << 0 << 1;
        QTest::newRow("status 206") << -1206 << 0 << 206;
        QTest::newRow("status 404") << -1404 << 0 << 404;
        QTest::newRow("passed on status") << 206 << 0 << 0;
    }

    void resultCodes()
    {
        QFETCH(int, code);
        QFETCH(int, networkError);
        QFETCH(int, httpStatus);
        QCOMPARE(XNetworkCall::toNetworkError(code), networkError);
        QCOMPARE(XNetworkCall::toHttpStatus(code), httpStatus);
    }

    // Each inner list is the address set seen by one recomputation, and the outer list needs at
    // least one because reachability() takes its first. The signal counts cover the whole
    // sequence, including the step out of StatusUnknown.
    void reachability_data()
    {
        QTest::addColumn<QList<QStringList>>("recomputations");
        QTest::addColumn<XNetworkContext::NetworkStatus>("status");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<int>("statusSignals");
        QTest::addColumn<int>("accessibleSignals");

        const QString a = QStringLiteral("192.0.2.10");
        const QString b = QStringLiteral("198.51.100.7");
        const QString v6 = QStringLiteral("2001:db8::5");
        using L = QList<QStringList>;
        QTest::newRow("no usable address") << L{{}} << XNetworkContext::StatusNotAccessible << false << 1 << 0;
        QTest::newRow("an address") << L{{a}} << XNetworkContext::StatusAccessible << true << 1 << 1;
        // The same two addresses in another order count as unchanged, so only the first set
        // signals.
        QTest::newRow("same addresses are silent") << L{{a, b}, {b, a}, {a, b}} << XNetworkContext::StatusAccessible
                                                   << true << 1 << 1;
        // Both signals fire again although the context stays accessible: a changed address set is
        // announced even when the accessible value remains true.
        QTest::newRow("new lease while connected") << L{{a}, {b}} << XNetworkContext::StatusAccessible << true << 2 << 2;
        QTest::newRow("IPv6 address added") << L{{a}, {a, v6}} << XNetworkContext::StatusAccessible << true << 2 << 2;
        // Three sets are expected to give three statusChanged but only two accessibleChanged.
        QTest::newRow("last address lost") << L{{a}, {}, {}} << XNetworkContext::StatusNotAccessible << false << 3 << 2;
        QTest::newRow("address regained") << L{{}, {a}} << XNetworkContext::StatusAccessible << true << 2 << 1;
    }

    void reachability()
    {
        QFETCH(QList<QStringList>, recomputations);

        // The context's own first recomputation sees the first set.
        FakeAddresses::set(recomputations.first());
        XNetworkContext &context = makeContext();
        // Emitted on the network thread: counted on this one.
        QueuedSignalSpy statusSpy(&context, &XNetworkContext::statusChanged);
        QueuedSignalSpy accessibleSpy(&context, &XNetworkContext::accessibleChanged);
        // The first set must have been seen before the loop replaces it, or its signals would be
        // missing from the counts.
        QTRY_VERIFY_WITH_TIMEOUT(context.status() != XNetworkContext::StatusUnknown, RequestTimeoutMs);

        for (qsizetype i = 1; i < recomputations.size(); ++i) {
            FakeAddresses::set(recomputations[i]);
            context.updateStatusLater(0);
            // An empty call used as a barrier: the test relies on the recomputation having run by
            // the time it returns, so that the next set cannot overtake this one.
            QVERIFY(context.dispatch()->sync(nullptr, {}));
        }
        // With a single set the loop body never runs, which makes this the only barrier before the
        // counts are compared.
        QVERIFY(context.dispatch()->sync(nullptr, {}));

        QFETCH(XNetworkContext::NetworkStatus, status);
        QFETCH(bool, accessible);
        QFETCH(int, statusSignals);
        QFETCH(int, accessibleSignals);
        QCOMPARE(context.status(), status);
        QCOMPARE(context.isAccessible(), accessible);
        QCOMPARE(statusSpy.size(), statusSignals);
        QCOMPARE(accessibleSpy.size(), accessibleSignals);
    }

    void connectivityNoticeRecomputes()
    {
        FakeAddresses::set({});
        XNetworkContext &context = makeContext();
        // Waiting here keeps the context's first recomputation from picking up the address set
        // below, which would let the test pass without the notice having any effect.
        QTRY_COMPARE_WITH_TIMEOUT(context.status(), XNetworkContext::StatusNotAccessible, RequestTimeoutMs);

        FakeAddresses::set({QStringLiteral("192.0.2.10")});
        Q_EMIT XPlatform::notifications()->networkConnectivityChanged();
        QTRY_COMPARE_WITH_TIMEOUT(context.status(), XNetworkContext::StatusAccessible, RequestTimeoutMs);
    }

    void shouldMigrate_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("boundTo");
        QTest::addColumn<bool>("migrate");

        const QStringList connected{QStringLiteral("192.0.2.10")};
        // With no address there is nothing to migrate to, so the answer is false even though
        // nothing is bound.
        QTest::newRow("no network") << QStringList() << QString() << false;
        QTest::newRow("not bound") << connected << QString() << true;
        QTest::newRow("bound to loopback") << connected << QStringLiteral("127.0.0.1") << true;
        // The bound address is not in the current set, so a connection using it has lost its
        // network.
        QTest::newRow("address gone") << connected << QStringLiteral("203.0.113.250") << true;
    }

    void shouldMigrate()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, boundTo);
        QFETCH(bool, migrate);

        FakeAddresses::set(addresses);
        XNetworkContext &context = makeContext();
        QTRY_VERIFY_WITH_TIMEOUT(context.status() != XNetworkContext::StatusUnknown, RequestTimeoutMs);
        QCOMPARE(context.shouldMigrate(boundTo), migrate);
    }

    // An empty address list passes, since the loops then have nothing to check; the test does not
    // require a connected machine.
    void onlyUsableAddressesCount()
    {
        for (const bool withIPv6 : {false, true}) {
            const QStringList addresses = XNetworkContext::networkAddresses(withIPv6);
            for (const QString &text : addresses) {
                const QHostAddress address(text);
                QVERIFY2(!address.isLoopback() && !address.isLinkLocal(), qPrintable(text));
                QVERIFY2(withIPv6 || address.protocol() == QAbstractSocket::IPv4Protocol, qPrintable(text));
            }
        }
        QVERIFY(!XNetworkContext::networkInterface(QStringLiteral("127.0.0.1")).isValid());
        QVERIFY(XNetworkContext::networkName(QStringLiteral("127.0.0.1")).isEmpty());
    }

    void requests_data()
    {
        QTest::addColumn<HttpReply>("script");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        const QByteArray body = sampleBody();
        HttpReply plain;
        plain.body = body;
        HttpReply chunked = plain;
        chunked.chunkSize = 100;
        HttpReply ranged = plain;
        ranged.servesRanges = true;
        HttpReply dropped = plain;
        dropped.dropAfter = 10;
        HttpReply missing;
        missing.status = 404;

        QTest::newRow("chunked body") << chunked << QByteArray() << QNetworkReply::NoError << 200 << body;
        // Status and body are those of the final answer, so 200 is expected and not 302. The
        // target path is scripted by requests().
        QTest::newRow("redirect followed") << HttpReply::redirect(302, m_server.url(QStringLiteral("/plain")))
                                           << QByteArray() << QNetworkReply::NoError << 200 << body;
        QTest::newRow("not found") << missing << QByteArray() << QNetworkReply::ContentNotFoundError << 404
                                   << QByteArray();
        // Both ends of an HTTP range are inclusive, so 10-19 is ten bytes, here "5 6 7 8 9 " with
        // its final space.
        QTest::newRow("range") << ranged << QByteArray("bytes=10-19") << QNetworkReply::NoError << 206
                               << body.mid(10, 10);
        // The start lies far past the 3890 bytes of the body. Qt has no error of its own for
        // status 416 and reports it as unknown content error.
        QTest::newRow("range beyond the end") << ranged << QByteArray("bytes=999999-")
                                              << QNetworkReply::UnknownContentError << 416 << QByteArray();
        // The status is still 200 because the headers arrive before the connection breaks; only
        // the error shows that the body is incomplete.
        QTest::newRow("connection dropped") << dropped << QByteArray() << QNetworkReply::RemoteHostClosedError << 200
                                            << QByteArray();
    }

    void requests()
    {
        QFETCH(HttpReply, script);
        QFETCH(QByteArray, range);
        HttpReply plain;
        plain.body = sampleBody();
        // Scripted for each row, though only the redirect leads here.
        m_server.script("/plain", plain);
        m_server.script("/scripted", script);

        XNetworkContext &context = makeContext();
        QNetworkRequest request(m_server.url(QStringLiteral("/scripted")));
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        const Fetch fetch(context, request);
        QTRY_VERIFY_WITH_TIMEOUT(fetch.isDone(), RequestTimeoutMs);

        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QCOMPARE(fetch.outcome().error, error);
        QCOMPARE(fetch.outcome().status, status);
        // A failed reply may hold part of a body or an error page, so the body column counts only
        // for rows that succeed.
        if (error == QNetworkReply::NoError)
            QCOMPARE(fetch.outcome().body, body);
    }

    void stalledTransferTimesOut()
    {
        HttpReply stalled;
        stalled.body = sampleBody();
        stalled.stallAfter = 10;
        m_server.script("/stalled", stalled);

        XNetworkContext &context = makeContext();
        // The manager lives on the network thread and has to be used there. Waiting for the call
        // also puts the new timeout in place before the request is made.
        context.dispatch()->sync(nullptr, [&context] {
            // Every request has a transfer timeout; shortened so the test need not wait for it.
            QVERIFY(context.manager()->transferTimeout() > 0);
            context.manager()->setTransferTimeout(300);
        });
        const Fetch fetch(context, QNetworkRequest(m_server.url(QStringLiteral("/stalled"))));
        QTRY_VERIFY_WITH_TIMEOUT(fetch.isDone(), RequestTimeoutMs);
        // Qt aborts a transfer that exceeds its timeout and reports it as cancelled, not as
        // TimeoutError.
        QCOMPARE(fetch.outcome().error, QNetworkReply::OperationCanceledError);
    }

    void untrustedCertificateFails()
    {
        const QSslConfiguration tls = SereluxTest::selfSignedServerConfiguration();
        QVERIFY(!tls.isNull());
        // A separate server, because the shared one was started without TLS.
        ScriptedHttpServer server;
        QVERIFY(server.start(tls));
        server.script("/secret", HttpReply());

        XNetworkContext &context = makeContext();
        const Fetch fetch(context, QNetworkRequest(server.url(QStringLiteral("/secret"))));
        QTRY_VERIFY_WITH_TIMEOUT(fetch.isDone(), RequestTimeoutMs);
        QCOMPARE(fetch.outcome().error, QNetworkReply::SslHandshakeFailedError);
        // The handshake fails before any HTTP is sent, so the server must not have seen a request.
        QVERIFY(server.requests().isEmpty());
    }

    // The context itself belongs to the application's thread, while its manager and download limit
    // live on the dispatch thread. This instance is not held in m_context, so cleanup() leaves it
    // alone.
    void singleton()
    {
        XNetworkContext *context = XNetworkContext::instance();
        QVERIFY(context);
        QCOMPARE(XNetworkContext::instance(), context);
        QCOMPARE(context->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(context->dispatch()->thread()->objectName(), QStringLiteral("XNetworkContext"));
        QCOMPARE(context->manager()->thread(), context->dispatch()->thread());
        QCOMPARE(context->downloadLimit()->thread(), context->dispatch()->thread());
    }

private:
    XNetworkContext &makeContext()
    {
        m_context = std::make_unique<XNetworkContext>();
        return *m_context;
    }

    // Shared by the tests, so a scripted path stays in place until it is scripted again.
    ScriptedHttpServer m_server;
    std::unique_ptr<XNetworkContext> m_context;
};

int main(int argc, char **argv)
{
    // Declared before the application object, so it is set up first and destroyed last.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_networkcontext"));
    tst_NetworkContext test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkcontext.moc"

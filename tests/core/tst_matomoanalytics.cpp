/*
 * These tests run the Matomo back end from the posted record to the HTTP request: records go in
 * through MovrelAnalytics, become lines in a hit file under the home folder, and leave as JSON
 * batches to a scripted local server. Consent comes from setRunning(true) and reachability from
 * setAddresses(), and an upload needs both, so the tests use the order of the two to decide when
 * sending starts. Upload delays run on m_clock, which the tests advance by hand, while hits
 * written by the analytics thread are awaited in real time. Environment variables and settings
 * outlive a single test, so init() puts back the variables, files and addresses that the next test
 * relies on.
 */
#include "AnalyticsFixture.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "MovrelAnalytics.h"
#include "ScriptedHttpServer.h"
#include "XEnvironment.h"
#include "XMatomoAnalyticsService.h"
#include "XMatomoHitFile.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrlQuery>

#include <memory>

using SereluxTest::AnalyticsClock;
using SereluxTest::AnalyticsWaitMs;
using SereluxTest::FakeAddresses;
using SereluxTest::HandedOver;
using SereluxTest::HttpReply;
using SereluxTest::HttpRequest;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::pendingHits;
using SereluxTest::setAddresses;

namespace {

// Throwaway tokens of this test; no server knows them.
const QString WorldToken = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString ChinaToken = QStringLiteral("fedcba9876543210fedcba9876543210");

const QByteArray WorldPath = "/matomo.php";
const QByteArray ChinaPath = "/china/matomo.php";

QString logPath()
{
    return XEnvironment::homeDirPath() + QStringLiteral("/MatomoAnalytics.log");
}

// An upload works on this file: the current one is renamed to it, so new hits can go on being
// written to logPath() meanwhile.
QString oldPath()
{
    return logPath() + QStringLiteral(".old");
}

// The running number makes each hit distinct, so a comparison also catches a wrong order or a
// repeated hit: numberedHits(100, 3) ends in n=100, n=101 and n=102. The lines carry no line end
// of their own.
QList<QByteArray> numberedHits(int first, int count)
{
    QList<QByteArray> hits;
    for (int i = first; i < first + count; ++i)
        hits.append("e_a=hit&e_c=test&idsite=20&n=" + QByteArray::number(i));
    return hits;
}

// A body that is no JSON object gives an empty object, so a bad request fails the caller's
// comparison instead of stopping here.
QJsonObject bodyOf(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Undoes the wrapping of a batch, so that the result compares directly with lines of a hit file.
// One entry without the leading '?' empties the whole list, which makes the caller's comparison
// fail.
QList<QByteArray> hitsSentBy(const HttpRequest &request)
{
    QList<QByteArray> hits;
    for (const QJsonValue &entry : bodyOf(request).value(QStringLiteral("requests")).toArray()) {
        const QString text = entry.toString();
        if (!text.startsWith(QLatin1Char('?')))
            return {};
        hits.append(text.mid(1).toUtf8());
    }
    return hits;
}

} // namespace

class tst_MatomoAnalytics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void activeNeedsConsentAddressAndToken_data();
    void activeNeedsConsentAddressAndToken();
    void nothingIsRecordedWithoutConsent();
    void recordsBecomeHits_data();
    void recordsBecomeHits();
    void hitsOfEarlierRunsAreKept();
    void identityIsMadeByTheFirstHit();
    void discardedHitsStayGone();

    void leftOldFileGoesOutFirstInBatches();
    void rejectedBatchesStayOnDisk();
    void retriesRestAfterSixAttempts();
    void regionChangeTakesTheNextBatchElsewhere();
    void hitTooLongForAnyBatchIsDropped();

private:
    // Answers the tracking requests in turn with these statuses, the last one from then on.
    void answerInTurn(const QByteArray &path, const QList<int> &statuses);
    std::unique_ptr<XMatomoAnalyticsService> runningService();

    // The back ends' delays pass on it.
    AnalyticsClock m_clock;
    // Made anew by init() for each test and data row, so request counts start at zero.
    std::unique_ptr<ScriptedHttpServer> m_server;
};

void tst_MatomoAnalytics::initTestCase()
{
    GuiThreadTestLog::install();
    // The default locale stands for the system's here, so that "lang" and "country" are known.
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
    XNetworkContext::instance();
}

// Qt Test runs this before each test function and each data row. The server has to be started
// before its addresses are put into the variables.
void tst_MatomoAnalytics::init()
{
    // No upload may start before a test has its files and answers in place.
    setAddresses({});
    QFile::remove(logPath());
    QFile::remove(oldPath());

    m_server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(m_server->start());
    // Set each time because regionChangeTakesTheNextBatchElsewhere() leaves "china" behind.
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
    XEnvironment::setVar(QStringLiteral("analytics.matomo.api"), m_server->url(QString::fromLatin1(WorldPath)));
    XEnvironment::setVar(QStringLiteral("analytics.matomo.api.china"), m_server->url(QString::fromLatin1(ChinaPath)));
    XEnvironment::setVar(QStringLiteral("analytics.matomo.token"), WorldToken);
    XEnvironment::setVar(QStringLiteral("analytics.matomo.token.china"), ChinaToken);
    XEnvironment::setVar(QStringLiteral("analytics.matomo.idsite.world"), QStringLiteral("20"));
    XEnvironment::setVar(QStringLiteral("analytics.matomo.idsite.china"), QStringLiteral("12"));
}

void tst_MatomoAnalytics::cleanup()
{
    m_server.reset();
}

// With {500, 200} the first request gets value(0) = 500, the second value(1) = 200, and a third
// finds no value(2) and gets the last one, 200, again. The list must not be empty, because its
// first and last entries are read unchecked.
void tst_MatomoAnalytics::answerInTurn(const QByteArray &path, const QList<int> &statuses)
{
    const auto reply = [](int status) {
        HttpReply answer;
        answer.status = status;
        return answer;
    };
    ScriptedHttpServer *server = m_server.get();
    server->script(path, reply(statuses.constFirst()));
    // Told of each request before it is answered, so the script set here answers it.
    connect(server, &ScriptedHttpServer::requestReceived, server, [=] {
        // The request being handled is already counted, hence the index received - 1. The count
        // belongs to the server and not to the path, so two scripted paths share one sequence.
        const qsizetype received = server->requests().size();
        server->script(path, reply(statuses.value(received - 1, statuses.constLast())));
    });
}

// The caller owns the service, and consent is given before it is returned. If addresses are
// already set, that alone can start an upload, so hit files and answers must be in place before
// the call.
std::unique_ptr<XMatomoAnalyticsService> tst_MatomoAnalytics::runningService()
{
    auto service = std::make_unique<XMatomoAnalyticsService>();
    service->setRunning(true);
    return service;
}

void tst_MatomoAnalytics::activeNeedsConsentAddressAndToken_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("active");

    // Each row after this one takes away exactly one of the three conditions.
    QTest::newRow("all there") << "https://127.0.0.1/matomo.php" << WorldToken << true << true;
    QTest::newRow("no consent") << "https://127.0.0.1/matomo.php" << WorldToken << false << false;
    QTest::newRow("no address") << QString() << WorldToken << true << false;
    QTest::newRow("no token") << "https://127.0.0.1/matomo.php" << QString() << true << false;
}

void tst_MatomoAnalytics::activeNeedsConsentAddressAndToken()
{
    QFETCH(const QString, api);
    QFETCH(const QString, token);
    QFETCH(const bool, running);
    QFETCH(const bool, active);

    // Replaces what init() has set, before the service is built.
    XEnvironment::setVar(QStringLiteral("analytics.matomo.api"), api);
    XEnvironment::setVar(QStringLiteral("analytics.matomo.token"), token);
    XMatomoAnalyticsService service;
    QCOMPARE(service.authToken(), token);
    QCOMPARE(service.idSite(), QStringLiteral("20"));

    QSignalSpy activeChanges(&service, &XMatomoAnalyticsService::isActiveChanged);
    service.setRunning(running);
    QCOMPARE(service.isActive(), active);
    // Consent without an address or a token must not even emit the signal, so the spy stays at 0
    // in three of the four rows.
    QCOMPARE(activeChanges.size(), active ? 1 : 0);

    service.setRunning(false);
    QVERIFY(!service.isActive());
}

void tst_MatomoAnalytics::nothingIsRecordedWithoutConsent()
{
    XMatomoAnalyticsService service;
    HandedOver handedOver;
    MovrelAnalytics::instance()->postEvent(QStringLiteral("off"), QStringLiteral("a"), QString());
    MovrelAnalytics::instance()->postEvent(QStringLiteral("off"), QStringLiteral("b"), QString());
    // Both records have to be through the hand-over before consent is given. Otherwise one of them
    // could still be waiting and be recorded under the new consent.
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 2, AnalyticsWaitMs);

    // Hits are written in order, so once this one is there, none came before it.
    service.setRunning(true);
    MovrelAnalytics::instance()->postEvent(QStringLiteral("on"), QStringLiteral("c"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), 1, AnalyticsWaitMs);
    QVERIFY(pendingHits(logPath()).constFirst().contains("e_c=on"));
}

void tst_MatomoAnalytics::recordsBecomeHits_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");

    // The test passes no name for the start and end of the application, so the back end has to
    // fill in the application's own name.
    QTest::newRow("app start") << "appStart" << "app" << "start" << QCoreApplication::applicationName();
    QTest::newRow("app end") << "appEnd" << "app" << "end" << QCoreApplication::applicationName();
    QTest::newRow("view start") << "viewStart" << "view" << "start" << "home";
    QTest::newRow("view end") << "viewEnd" << "view" << "end" << "home";
    QTest::newRow("event") << "event" << "timer" << "pause" << "button";
    QTest::newRow("event without description") << "event" << "timer" << "pause" << QString();
}

void tst_MatomoAnalytics::recordsBecomeHits()
{
    QFETCH(const QString, record);
    QFETCH(const QString, category);
    QFETCH(const QString, action);
    QFETCH(const QString, name);

    auto service = runningService();
    MovrelAnalytics *front = MovrelAnalytics::instance();
    const QVariantMap props{{QStringLiteral("dimension12"), QStringLiteral("2026-12-16 11:00:00")}};

    // A view end counts only for a started view; its hit is the only one of the test.
    if (record == QLatin1String("viewEnd")) {
        // The start is posted with consent withdrawn, so it opens the view without leaving a hit.
        // The empty event is only a marker: records are handled in order, so once it is counted
        // the view start has passed too, and consent can return.
        service->setRunning(false);
        front->postViewStart(name);
        HandedOver handedOver;
        front->postEvent({}, {}, {});
        QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, AnalyticsWaitMs);
        service->setRunning(true);
    }

    // These two readings bracket the post call. The e_v stamp must lie between them, so it has to
    // be taken while the record is posted and not later, when the analytics thread handles it.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    if (record == QLatin1String("appStart"))
        front->postAppStart(props);
    else if (record == QLatin1String("appEnd"))
        front->postAppEnd(props);
    else if (record == QLatin1String("viewStart"))
        front->postViewStart(name, props);
    else if (record == QLatin1String("viewEnd"))
        front->postViewEnd(name, props);
    else
        front->postEvent(category, action, name, props);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), 1, AnalyticsWaitMs);
    const QUrlQuery hit(QString::fromUtf8(pendingHits(logPath()).constFirst()));

    QCOMPARE(hit.queryItemValue(QStringLiteral("e_c")), category);
    QCOMPARE(hit.queryItemValue(QStringLiteral("e_a")), action);
    QCOMPARE(hit.queryItemValue(QStringLiteral("e_n")), name);
    // The stamp goes out only along with a name: the event without description must carry no e_v
    // at all.
    QCOMPARE(hit.hasQueryItem(QStringLiteral("e_v")), !name.isEmpty());
    if (!name.isEmpty()) {
        const qint64 stamp = hit.queryItemValue(QStringLiteral("e_v")).toLongLong();
        QVERIFY(before <= stamp && stamp <= after);
    }
    // The colons and the space travel percent-encoded, so the value is fully decoded before it is
    // compared.
    QCOMPARE(hit.queryItemValue(QStringLiteral("dimension12"), QUrl::FullyDecoded),
             QStringLiteral("2026-12-16 11:00:00"));
    QCOMPARE(hit.queryItemValue(QStringLiteral("idsite")), QStringLiteral("20"));
    QCOMPARE(hit.queryItemValue(QStringLiteral("rec")), QStringLiteral("1"));
    QCOMPARE(hit.queryItemValue(QStringLiteral("lang")), QStringLiteral("de-CH"));
    QCOMPARE(hit.queryItemValue(QStringLiteral("country")), QStringLiteral("ch"));
    const qint64 created = hit.queryItemValue(QStringLiteral("cdt")).toLongLong();
    // cdt counts whole seconds while the readings are in milliseconds: a reading of 1700000000900
    // allows a cdt from 1700000000 on. The extra second leaves room for a hit that is built only
    // after the post call has returned.
    QVERIFY(before / 1000 <= created && created <= after / 1000 + 1);
    QVERIFY(!hit.hasQueryItem(QStringLiteral("uid")));

    // The client is the stored identity, without its hyphens.
    const QString uuid = QSettings().value(QStringLiteral("Analytics/uuid")).toString();
    // 36 characters are 32 hex digits and 4 hyphens, so the _id that is sent has 32 characters.
    QCOMPARE(uuid.size(), 36);
    QCOMPARE(hit.queryItemValue(QStringLiteral("_id")), QString(uuid).remove(QLatin1Char('-')));
    QCOMPARE(service->clientIdentity(), QString(uuid).remove(QLatin1Char('-')));
}

// Destroying the service must not lose hits that are already posted, and a later service must
// append to the same file. The test forces the hard case, in which the last record is still inside
// the hand-over when destruction begins.
void tst_MatomoAnalytics::hitsOfEarlierRunsAreKept()
{
    constexpr int EarlierHits = 20;
    {
        auto earlier = runningService();
        // The analytics thread stops inside the hand-over of the last hit, so that its
        // write is still waiting when the back end starts to go.
        QSemaphore lastHandedOver;
        QSemaphore resume;
        // Declared after the semaphores and so destroyed before them, which ends the connection
        // while the objects its lambda refers to still exist.
        QObject receiver;
        connect(MovrelAnalytics::instance(), &MovrelAnalytics::eventFired, &receiver,
                [&](const QString &, const QString &action) {
                    if (action == QLatin1String("last")) {
                        lastHandedOver.release();
                        resume.acquire();
                    }
                }, Qt::DirectConnection);
        // Posts 1 to 19; the record "last" makes it 20.
        for (int i = 1; i < EarlierHits; ++i)
            MovrelAnalytics::instance()->postEvent(QStringLiteral("run"), QString::number(i), QString());
        MovrelAnalytics::instance()->postEvent(QStringLiteral("run"), QStringLiteral("last"), QString());
        QVERIFY(lastHandedOver.tryAcquire(1, AnalyticsWaitMs));

        // Going away waits for the thread; once resumed, the last hit is written first.
        std::unique_ptr<QThread> resumer(QThread::create([&resume] {
            QThread::msleep(300);
            resume.release();
        }));
        resumer->start();
        earlier.reset();
        QVERIFY(resumer->wait(AnalyticsWaitMs));
    }
    const QList<QByteArray> earlierHits = pendingHits(logPath());
    QCOMPARE(earlierHits.size(), EarlierHits);
    QVERIFY(earlierHits.constLast().contains("e_a=last&"));
    const QString identity = QSettings().value(QStringLiteral("Analytics/uuid")).toString();

    auto later = runningService();
    MovrelAnalytics::instance()->postEvent(QStringLiteral("run"), QStringLiteral("later"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), EarlierHits + 1, AnalyticsWaitMs);
    const QList<QByteArray> hits = pendingHits(logPath());
    // The earlier lines must still stand first, unchanged and in their order.
    QCOMPARE(hits.mid(0, EarlierHits), earlierHits);
    QVERIFY(hits.constLast().contains("e_a=later&"));
    // One client across runs.
    QCOMPARE(QSettings().value(QStringLiteral("Analytics/uuid")).toString(), identity);
}

// No identifier exists before a hit is recorded with consent.
void tst_MatomoAnalytics::identityIsMadeByTheFirstHit()
{
    const QString key = QStringLiteral("Analytics/uuid");
    // The settings are shared by all tests of this run, so an identity made by an earlier test has
    // to go first.
    QSettings().remove(key);
    XMatomoAnalyticsService service;
    HandedOver handedOver;
    MovrelAnalytics::instance()->postEvent(QStringLiteral("off"), QStringLiteral("a"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, AnalyticsWaitMs);
    service.setRunning(true);
    // Neither a record posted without consent nor the consent itself may create the identity.
    QVERIFY(!QSettings().contains(key));
    QVERIFY(service.clientIdentity().isEmpty());

    MovrelAnalytics::instance()->postEvent(QStringLiteral("on"), QStringLiteral("b"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), 1, AnalyticsWaitMs);
    const QString uuid = QSettings().value(key).toString();
    QCOMPARE(uuid.size(), 36);
    const QUrlQuery hit(QString::fromUtf8(pendingHits(logPath()).constFirst()));
    QCOMPARE(hit.queryItemValue(QStringLiteral("_id")), QString(uuid).remove(QLatin1Char('-')));
    QCOMPARE(service.clientIdentity(), QString(uuid).remove(QLatin1Char('-')));
}

// Hits discarded while a batch of them is on its way do not come back with its answer,
// nor go out with a later consent.
void tst_MatomoAnalytics::discardedHitsStayGone()
{
    // The hits are placed in the old file, so the first upload sends them without a rename.
    QVERIFY(XMatomoHitFile::rewrite(oldPath(), numberedHits(0, 3)));
    // A 500 would normally keep the batch for another attempt. Here that must not happen, because
    // the hits are discarded before the answer arrives.
    answerInTurn(WorldPath, {500, 200});
    auto service = runningService();
    ScriptedHttpServer *server = m_server.get();
    connect(server, &ScriptedHttpServer::requestReceived, service.get(), [&] {
        // Runs while the first request is still unanswered. The count limits it to that request,
        // so the fresh hit sent by the second one is not discarded as well.
        if (server->requests().size() == 1)
            service->discardPendingHits();
    });
    setAddresses({QStringLiteral("192.0.2.10")});
    QVERIFY(m_clock.advanceUntil([&] { return !server->requests().isEmpty(); }));
    QCOMPARE(server->requests().size(), 1);
    QVERIFY(!QFile::exists(oldPath()));
    QVERIFY(!QFile::exists(logPath()));

    MovrelAnalytics::instance()->postEvent(QStringLiteral("later"), QStringLiteral("fresh"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), 1, AnalyticsWaitMs);
    // Withdrawing consent and giving it again starts a new round, which moves the fresh hit out of
    // the current file and sends it.
    service->setRunning(false);
    service->setRunning(true);
    QVERIFY(m_clock.advanceUntil([&] { return server->requests().size() >= 2; }));
    // A retry of the discarded batch would show up here as one more request, or as old hits in the
    // last one.
    QCOMPARE(server->requests().size(), 2);
    const QList<QByteArray> sent = hitsSentBy(server->requests().constLast());
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.constFirst().contains("e_a=fresh"));
}

void tst_MatomoAnalytics::leftOldFileGoesOutFirstInBatches()
{
    const QList<QByteArray> left = numberedHits(0, 25);
    const QList<QByteArray> current = numberedHits(100, 3);
    QVERIFY(XMatomoHitFile::rewrite(oldPath(), left));
    QVERIFY(XMatomoHitFile::rewrite(logPath(), current));
    answerInTurn(WorldPath, {200});

    auto service = runningService();
    setAddresses({QStringLiteral("192.0.2.10")});

    // The old file disappears only once its last batch is accepted, so at this point all its
    // requests have been received.
    QVERIFY(m_clock.advanceUntil([] { return !QFile::exists(oldPath()); }));
    const QList<HttpRequest> requests = m_server->requests();
    // 25 hits at ten a batch make requests of 10, 10 and 5.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(hitsSentBy(requests[0]), left.mid(0, 10));
    QCOMPARE(hitsSentBy(requests[1]), left.mid(10, 10));
    QCOMPARE(hitsSentBy(requests[2]), left.mid(20));
    for (const HttpRequest &request : requests) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, WorldPath);
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(bodyOf(request).value(QStringLiteral("token_auth")).toString(), WorldToken);
        // Nothing besides "requests" and "token_auth" may be in the body.
        QCOMPARE(bodyOf(request).size(), 2);
    }
    // The current file waits for the next round.
    QCOMPARE(pendingHits(logPath()), current);
}

void tst_MatomoAnalytics::rejectedBatchesStayOnDisk()
{
    const QList<QByteArray> hits = numberedHits(0, 12);
    QVERIFY(XMatomoHitFile::rewrite(logPath(), hits));
    // Twelve hits make batches of 10 and 2. The answers are used up as follows: first batch
    // refused, first batch accepted, second batch refused, second batch accepted.
    answerInTurn(WorldPath, {500, 200, 500, 200});
    SereluxTest::LogCapture log;

    auto service = runningService();
    setAddresses({QStringLiteral("192.0.2.10")});

    const QString failure = QStringLiteral("[FAIL] fail to upload matomo analytics data, err:");
    QVERIFY(m_clock.advanceUntil([&] { return !log.messages(failure).isEmpty(); }));
    QCOMPARE(log.messages(failure).size(), 1);
    // The status 500 appears in the message as -1500.
    QVERIFY(log.messages(failure).constFirst().contains(QStringLiteral("-1500")));
    // The refused batch is still complete on disk: the whole current file was renamed, and nothing
    // is cut from it before a batch is accepted.
    QCOMPARE(pendingHits(oldPath()), hits);
    QVERIFY(!QFile::exists(logPath()));

    // The retry sends the same batch; once accepted, only the rest stays on disk, also
    // while the next batch is refused.
    QVERIFY(m_clock.advanceUntil([&] { return log.messages(failure).size() >= 2; }));
    // The second failure belongs to the third request, the first try of the remaining two hits.
    // The accepted second request logs none.
    QCOMPARE(log.messages(failure).size(), 2);
    QCOMPARE(m_server->requests().size(), 3);
    QCOMPARE(hitsSentBy(m_server->requests()[1]), hits.mid(0, 10));
    QCOMPARE(hitsSentBy(m_server->requests()[0]), hits.mid(0, 10));
    QCOMPARE(pendingHits(oldPath()), hits.mid(10));

    QVERIFY(m_clock.advanceUntil([] { return !QFile::exists(oldPath()); }));
    QCOMPARE(m_server->requests().size(), 4);
    QCOMPARE(hitsSentBy(m_server->requests()[3]), hits.mid(10));

    // The token is a secret of the request body alone.
    for (const QString &message : log.messages())
        QVERIFY2(!message.contains(WorldToken), qPrintable(message));
}

void tst_MatomoAnalytics::retriesRestAfterSixAttempts()
{
    QVERIFY(XMatomoHitFile::rewrite(logPath(), numberedHits(0, 1)));
    answerInTurn(WorldPath, {500});
    SereluxTest::LogCapture log;
    const QString failure = QStringLiteral("[FAIL] fail to upload matomo analytics data, err:");

    auto service = runningService();
    setAddresses({QStringLiteral("192.0.2.10")});
    // The single status 500 answers every request, so each attempt adds one failure message.
    QVERIFY(m_clock.advanceUntil([&] { return log.messages(failure).size() == 6; }));
    QCOMPARE(m_server->requests().size(), 6);

    // A seventh attempt would be due 5 s after the sixth.
    m_clock.advanceQuietly(8000);
    QCOMPARE(m_server->requests().size(), 6);
    QCOMPARE(log.messages(failure).size(), 6);
    QCOMPARE(pendingHits(oldPath()), numberedHits(0, 1));

    // A change of reachability starts a new round.
    setAddresses({QStringLiteral("192.0.2.11")});
    QVERIFY(m_clock.advanceUntil([&] { return log.messages(failure).size() == 7; }));
    QCOMPARE(m_server->requests().size(), 7);
}

void tst_MatomoAnalytics::regionChangeTakesTheNextBatchElsewhere()
{
    answerInTurn(WorldPath, {200});
    answerInTurn(ChinaPath, {200});
    auto service = runningService();
    MovrelAnalytics::instance()->postEvent(QStringLiteral("region"), QStringLiteral("world"), QString());
    // The hit must be on disk before the region changes, so that it is built with site 20. Nothing
    // is sent yet, because no address is set.
    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), 1, AnalyticsWaitMs);

    // Changed under a running service: address and token are those of the region at the time of
    // sending, not those at construction.
    XEnvironment::varRef(QStringLiteral("server.location")) = QStringLiteral("china");
    setAddresses({QStringLiteral("192.0.2.10")});

    QVERIFY(m_clock.advanceUntil([&] { return !m_server->requests().isEmpty(); }));
    QCOMPARE(m_server->requests().size(), 1);
    const HttpRequest request = m_server->requests().constFirst();
    QCOMPARE(request.target, ChinaPath);
    QCOMPARE(bodyOf(request).value(QStringLiteral("token_auth")).toString(), ChinaToken);
    // The service may take up the new site a little later than the request goes out, so this waits
    // instead of comparing at once.
    QTRY_COMPARE_WITH_TIMEOUT(service->idSite(), QStringLiteral("12"), AnalyticsWaitMs);
    // Built before the change, the hit keeps its site.
    const QUrlQuery hit(QString::fromUtf8(hitsSentBy(request).value(0)));
    QCOMPARE(hit.queryItemValue(QStringLiteral("idsite")), QStringLiteral("20"));
}

// The long line sits between two normal ones, so it ends the first batch early. It is then dropped
// with a log message, and the hit behind it goes out in a second request. One bad line must
// neither block the file nor take its neighbours with it.
void tst_MatomoAnalytics::hitTooLongForAnyBatchIsDropped()
{
    const QByteArray tooLong = "e_c=long&x=" + QByteArray(100000, 'a');
    const QList<QByteArray> hits = numberedHits(0, 2);
    QVERIFY(XMatomoHitFile::rewrite(logPath(), {hits[0], tooLong, hits[1]}));
    answerInTurn(WorldPath, {200});
    SereluxTest::LogCapture log;

    // Here the consent starts the upload.
    setAddresses({QStringLiteral("192.0.2.10")});
    auto service = runningService();

    // Both conditions are needed: the second request is counted before its answer is handled, and
    // the old file is removed only after that.
    QVERIFY(m_clock.advanceUntil([&] { return m_server->requests().size() >= 2 && !QFile::exists(oldPath()); }));
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(hitsSentBy(m_server->requests()[0]), hits.mid(0, 1));
    QCOMPARE(hitsSentBy(m_server->requests()[1]), hits.mid(1));
    QCOMPARE(log.messages(QStringLiteral("[FAIL] analytics hit too long to send, dropped:")).size(), 1);
}

int main(int argc, char **argv)
{
    // Declared first, so the isolated home is in place before anything looks up a path and goes
    // away only after the application and the test object.
    SereluxTest::IsolatedHome home;
    FakeAddresses::install();
    // Variables only: without an application object yet, no logger starts.
    XEnvironment::initialize(QStringLiteral("tst_matomoanalytics"), QStringLiteral("tst_matomoanalytics"),
                             QStringLiteral("1.2.13.0"));
    QCoreApplication app(argc, argv);
    tst_MatomoAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_matomoanalytics.moc"

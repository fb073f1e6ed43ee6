#include "AnalyticsFixture.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "MovrelAnalytics.h"
#include "ScriptedHttpServer.h"
#include "XAnalyticsHitFile.h"
#include "XEnvironment.h"
#include "XGoogleAnalyticsService.h"
#include "XMatomoAnalyticsService.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

#include <functional>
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
const QString MatomoToken = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString GoogleToken = QStringLiteral("UA-98765432-1");

// What tells the back ends apart for these tests: where they keep their hits, where they
// send them, how many go in a batch and how a request carries them.
struct BackEnd
{
    QString logName;
    QByteArray path;
    QByteArray contentType;
    int batchLines = 0;
    std::function<std::unique_ptr<XAnalyticsService>()> make;
    // The lines a request carries, as the hits' "n" numbers.
    std::function<QList<int>(const HttpRequest &)> numbersSent;
};

QList<int> numbersIn(const QList<QByteArray> &hits)
{
    QList<int> numbers;
    for (const QByteArray &hit : hits)
        numbers.append(QUrlQuery(QString::fromUtf8(hit)).queryItemValue(QStringLiteral("n")).toInt());
    return numbers;
}

BackEnd backEnd(const QString &name)
{
    if (name == QLatin1String("matomo")) {
        return {QStringLiteral("MatomoAnalytics.log"), "/matomo.php", "application/json", 10,
                [] { return std::make_unique<XMatomoAnalyticsService>(); },
                [](const HttpRequest &request) {
                    QList<QByteArray> hits;
                    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
                    for (const QJsonValue &entry : body.value(QStringLiteral("requests")).toArray())
                        hits.append(entry.toString().mid(1).toUtf8());
                    return numbersIn(hits);
                }};
    }
    return {QStringLiteral("GoogleAnalytics.log"), "/collect/batch", "application/x-binary", 20,
            [] { return std::make_unique<XGoogleAnalyticsService>(); },
            [](const HttpRequest &request) { return numbersIn(request.body.split('\n')); }};
}

QString logPath(const BackEnd &backEnd)
{
    return XEnvironment::homeDirPath() + QLatin1Char('/') + backEnd.logName;
}

QString oldPath(const BackEnd &backEnd)
{
    return logPath(backEnd) + QStringLiteral(".old");
}

QList<QByteArray> numberedHits(int first, int count)
{
    QList<QByteArray> hits;
    for (int i = first; i < first + count; ++i)
        hits.append("_=1700000000000&t=event&n=" + QByteArray::number(i));
    return hits;
}

QList<int> numbers(int first, int count)
{
    QList<int> numbers;
    for (int i = first; i < first + count; ++i)
        numbers.append(i);
    return numbers;
}

} // namespace

// The pending-hits machinery every back end shares, run through each of them against a
// scripted server: hits wait on disk, go out in batches, stay there when refused and
// come back after a restart. The back ends' delays pass on the analytics clock.
class tst_AnalyticsUploads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void eachBackEnd_data();
    void leftOldFileGoesOutFirstInBatches_data() { eachBackEnd_data(); }
    void leftOldFileGoesOutFirstInBatches();
    void nothingIsRecordedOrSentWithoutConsent_data() { eachBackEnd_data(); }
    void nothingIsRecordedOrSentWithoutConsent();
    void refusedHitsWaitForTheNextRun_data() { eachBackEnd_data(); }
    void refusedHitsWaitForTheNextRun();
    void retriesRestAfterSixAttempts_data() { eachBackEnd_data(); }
    void retriesRestAfterSixAttempts();

private:
    // Answers the requests of the path with this status from now on.
    void answer(const QByteArray &path, int status);
    std::unique_ptr<XAnalyticsService> runningService(const BackEnd &backEnd);

    AnalyticsClock m_clock;
    std::unique_ptr<ScriptedHttpServer> m_server;
};

void tst_AnalyticsUploads::initTestCase()
{
    GuiThreadTestLog::install();
    XNetworkContext::instance();
}

void tst_AnalyticsUploads::init()
{
    // No upload may start before a test has its files and answers in place.
    setAddresses({});
    for (const QString &name : {QStringLiteral("matomo"), QStringLiteral("google")}) {
        QFile::remove(logPath(backEnd(name)));
        QFile::remove(oldPath(backEnd(name)));
    }

    m_server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(m_server->start());
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
    XEnvironment::setVar(QStringLiteral("analytics.matomo.api"), m_server->url(QStringLiteral("/matomo.php")));
    XEnvironment::setVar(QStringLiteral("analytics.matomo.token"), MatomoToken);
    XEnvironment::setVar(QStringLiteral("analytics.matomo.idsite"), QStringLiteral("20"));
    XEnvironment::setVar(QStringLiteral("analytics.google.api"), m_server->url(QStringLiteral("/collect/batch")));
    XEnvironment::setVar(QStringLiteral("analytics.google.token"), GoogleToken);
}

void tst_AnalyticsUploads::cleanup()
{
    m_server.reset();
}

void tst_AnalyticsUploads::answer(const QByteArray &path, int status)
{
    HttpReply reply;
    reply.status = status;
    m_server->script(path, reply);
}

std::unique_ptr<XAnalyticsService> tst_AnalyticsUploads::runningService(const BackEnd &backEnd)
{
    std::unique_ptr<XAnalyticsService> service = backEnd.make();
    service->setRunning(true);
    return service;
}

void tst_AnalyticsUploads::eachBackEnd_data()
{
    QTest::addColumn<QString>("backEnd");
    QTest::newRow("matomo") << "matomo";
    QTest::newRow("google") << "google";
}

void tst_AnalyticsUploads::leftOldFileGoesOutFirstInBatches()
{
    QFETCH(const QString, backEnd);
    const BackEnd tested = ::backEnd(backEnd);
    const int leftCount = 2 * tested.batchLines + 5;
    QVERIFY(XAnalyticsHitFile::rewrite(oldPath(tested), numberedHits(0, leftCount)));
    QVERIFY(XAnalyticsHitFile::rewrite(logPath(tested), numberedHits(100, 3)));
    answer(tested.path, 200);

    auto service = runningService(tested);
    setAddresses({QStringLiteral("192.0.2.10")});

    QVERIFY(m_clock.advanceUntil([&] { return !QFile::exists(oldPath(tested)); }));
    const QList<HttpRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(tested.numbersSent(requests[0]), numbers(0, tested.batchLines));
    QCOMPARE(tested.numbersSent(requests[1]), numbers(tested.batchLines, tested.batchLines));
    QCOMPARE(tested.numbersSent(requests[2]), numbers(2 * tested.batchLines, 5));
    for (const HttpRequest &request : requests) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, tested.path);
        QCOMPARE(request.headers.value("content-type"), tested.contentType);
    }
    // The current file waits for the next round.
    QCOMPARE(pendingHits(logPath(tested)), numberedHits(100, 3));
}

void tst_AnalyticsUploads::nothingIsRecordedOrSentWithoutConsent()
{
    QFETCH(const QString, backEnd);
    const BackEnd tested = ::backEnd(backEnd);
    QVERIFY(XAnalyticsHitFile::rewrite(logPath(tested), numberedHits(0, 2)));
    answer(tested.path, 200);

    std::unique_ptr<XAnalyticsService> service = tested.make();
    HandedOver handedOver;
    MovrelAnalytics::instance()->postEvent(QStringLiteral("off"), QStringLiteral("a"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, AnalyticsWaitMs);
    // A change of reachability would start an upload 1 s later, were the back end on.
    setAddresses({QStringLiteral("192.0.2.10")});
    m_clock.advanceQuietly(2000);
    QCOMPARE(m_server->requests().size(), 0);
    QCOMPARE(pendingHits(logPath(tested)), numberedHits(0, 2));

    // The consent sends what was on disk before, and only that.
    service->setRunning(true);
    QVERIFY(m_clock.advanceUntil([&] { return !m_server->requests().isEmpty(); }));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(tested.numbersSent(m_server->requests().constFirst()), numbers(0, 2));
}

void tst_AnalyticsUploads::refusedHitsWaitForTheNextRun()
{
    QFETCH(const QString, backEnd);
    const BackEnd tested = ::backEnd(backEnd);
    QVERIFY(XAnalyticsHitFile::rewrite(logPath(tested), numberedHits(0, 3)));
    answer(tested.path, 500);
    SereluxTest::LogCapture log;
    setAddresses({QStringLiteral("192.0.2.10")});
    {
        auto refused = runningService(tested);
        QVERIFY(m_clock.advanceUntil([&] { return !m_server->requests().isEmpty(); }));
        QCOMPARE(m_server->requests().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!log.messages(QStringLiteral("[FAIL] fail to upload")).isEmpty(), AnalyticsWaitMs);
        QVERIFY(log.messages(QStringLiteral("[FAIL] fail to upload")).constFirst().contains(QStringLiteral("-1500")));
        // The refused hits stay in the ".old" file; new ones go to a new log meanwhile.
        QCOMPARE(pendingHits(oldPath(tested)), numberedHits(0, 3));
        MovrelAnalytics::instance()->postEvent(QStringLiteral("later"), QStringLiteral("a"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath(tested)).size(), 1, AnalyticsWaitMs);
    }

    // The next run sends the ".old" file before the log.
    answer(tested.path, 200);
    const qsizetype before = m_server->requests().size();
    auto service = runningService(tested);
    QVERIFY(m_clock.advanceUntil([&] { return !QFile::exists(oldPath(tested)); }));
    QCOMPARE(m_server->requests().size(), before + 1);
    QCOMPARE(tested.numbersSent(m_server->requests().constLast()), numbers(0, 3));
    QCOMPARE(pendingHits(logPath(tested)).size(), 1);

    // The token is a secret of the request alone.
    for (const QString &message : log.messages()) {
        QVERIFY2(!message.contains(MatomoToken), qPrintable(message));
        QVERIFY2(!message.contains(GoogleToken), qPrintable(message));
    }
}

void tst_AnalyticsUploads::retriesRestAfterSixAttempts()
{
    QFETCH(const QString, backEnd);
    const BackEnd tested = ::backEnd(backEnd);
    QVERIFY(XAnalyticsHitFile::rewrite(logPath(tested), numberedHits(0, 1)));
    answer(tested.path, 500);
    SereluxTest::LogCapture log;
    const QString failure = QStringLiteral("[FAIL] fail to upload");

    auto service = runningService(tested);
    setAddresses({QStringLiteral("192.0.2.10")});
    QVERIFY(m_clock.advanceUntil([&] { return log.messages(failure).size() == 6; }));
    QCOMPARE(m_server->requests().size(), 6);

    // A seventh attempt would be due 5 s after the sixth.
    m_clock.advanceQuietly(8000);
    QCOMPARE(m_server->requests().size(), 6);
    QCOMPARE(log.messages(failure).size(), 6);
    QCOMPARE(pendingHits(oldPath(tested)), numberedHits(0, 1));

    // A change of reachability starts a new round.
    setAddresses({QStringLiteral("192.0.2.11")});
    QVERIFY(m_clock.advanceUntil([&] { return log.messages(failure).size() == 7; }));
    QCOMPARE(m_server->requests().size(), 7);
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    FakeAddresses::install();
    // Variables only: without an application object yet, no logger starts.
    XEnvironment::initialize(QStringLiteral("tst_analyticsuploads"), QStringLiteral("tst_analyticsuploads"),
                             QStringLiteral("1.2.13.0"));
    QCoreApplication app(argc, argv);
    tst_AnalyticsUploads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_analyticsuploads.moc"

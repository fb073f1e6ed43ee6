/*
 * Drives SrServerLocation through its two ways of deciding the region, the system locale and a
 * scripted geolocation service, and through the change from one to the other. A test sets the
 * region variable and the service's reply, makes the object with start(), waits for the decision
 * and then compares the object's state, "server.location" and the number of requests. Environment,
 * network state and server are shared by the tests: init() resets the region and the reply, while
 * requests accumulate and are counted from a value taken beforehand.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "QueuedSignalSpy.h"
#include "ScriptedHttpServer.h"
#include "SrServerLocation.h"
#include "XEnvironment.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QTest>
#include <QUrlQuery>

#include <memory>

Q_DECLARE_METATYPE(SereluxTest::HttpReply)

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::QueuedSignalSpy;
using SereluxTest::ScriptedHttpServer;

namespace {

// Upper bound for a single wait; the QTRY macros go on as soon as their condition holds.
constexpr int DecisionTimeoutMs = 30000;
const QByteArray GeolocationPath("/geo");
const QString ServerLocation = QStringLiteral("server.location");
const QByteArray hongKong(R"({"countryCode":"HK","country":"Hong Kong","city":"Central",)"
                          R"("lat":22.28,"lon":114.16,"query":"203.0.113.7"})");
// The coordinates are text here and numbers in hongKong, so the two replies cover both forms the
// lookup has to accept.
const QByteArray unitedStates(R"({"countryCode":"US","country":"United States",)"
                              R"("city":"Boston","lat":"42.36","lon":"-71.06"})");

// The region as the rest of the program would read it, for comparison with what the object says of
// itself.
QString serverLocation()
{
    return XEnvironment::var(ServerLocation).toString();
}

HttpReply jsonReply(int status, const QByteArray &body)
{
    return HttpReply{status, {{"Content-Type", "application/json"}}, body};
}

} // namespace

// The region decision as the program makes it: from the system locale (this test runs in
// "zh_CN"), or with the user's consent from the geolocation service, written into
// "server.location".
class tst_ServerLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void localeDecidesWithoutConsent_data();
    void localeDecidesWithoutConsent();

    void serviceDecidesWithConsent_data();
    void serviceDecidesWithConsent();

    void failuresFallBackToLocale_data();
    void failuresFallBackToLocale();

    void goingAwayDuringLookup();
    void localeDecidesWithoutNetwork();
    void unconfiguredServiceIsNotAsked();

private:
    // A lookup object as the program makes it at start-up, the consent applied at once.
    std::unique_ptr<SrServerLocation> start(bool consent);

    ScriptedHttpServer m_server;
};

void tst_ServerLocation::initTestCase()
{
    GuiThreadTestLog::install();
    // The fake address has to be in place and the network seen as accessible before a test starts
    // a lookup; without network the locale decides and the service is not asked.
    FakeAddresses::install();
    FakeAddresses::set({QStringLiteral("192.0.2.10")});
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), DecisionTimeoutMs);

    QVERIFY(m_server.start());
    XEnvironment::setVar(QStringLiteral("location.api"), m_server.url(QString::fromLatin1(GeolocationPath)).toString());
    // The lookup sends this as the query item "key", which serviceDecidesWithConsent() checks.
    XEnvironment::setVar(QStringLiteral("location.api.key"), QStringLiteral("test-key"));
}

// Runs before each data row too. The default reply is an error, so a test that wants the service
// to decide has to script a good one after this.
void tst_ServerLocation::init()
{
    XEnvironment::setVar(ServerLocation, QStringLiteral("world"));
    m_server.script(GeolocationPath, jsonReply(500, "{}"));
}

// The caller owns the object and can end it early, as goingAwayDuringLookup() does. The decision
// may still be pending on return, so tests wait for initialChecked() or locationStatus() before
// they compare.
std::unique_ptr<SrServerLocation> tst_ServerLocation::start(bool consent)
{
    auto location = std::make_unique<SrServerLocation>();
    location->setQueryWithIpEnabled(consent);
    return location;
}

// The locale gives China in each row. The decision replaces the region and keeps a ".staging"
// ending, so "world.staging" becomes "china.staging" with one change signalled.
void tst_ServerLocation::localeDecidesWithoutConsent_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("regionChanges");

    QTest::newRow("world") << "world" << "china" << 1;
    QTest::newRow("world staging") << "world.staging" << "china.staging" << 1;
    // The same decision leaves the variable as it is.
    QTest::newRow("china staging") << "china.staging" << "china.staging" << 0;
}

void tst_ServerLocation::localeDecidesWithoutConsent()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, regionChanges);

    XEnvironment::setVar(ServerLocation, before);
    const qsizetype requestsBefore = m_server.requests().size();
    const auto location = start(false);
    // Decided on the location's queue: counted on this thread.
    QueuedSignalSpy regionChanged(location.get(), &SrServerLocation::isWorldWideChanged);
    QTRY_VERIFY_WITH_TIMEOUT(location->initialChecked(), DecisionTimeoutMs);

    QVERIFY(!location->isUpdating());
    QVERIFY(!location->isWorldWide());
    // The locale names a country but no position, so the status stays NoLocation although
    // countryCode() is filled.
    QCOMPARE(location->locationStatus(), SrServerLocation::NoLocation);
    QCOMPARE(location->countryCode(), QStringLiteral("CN"));
    QCOMPARE(location->country(), QStringLiteral("China"));
    QCOMPARE(serverLocation(), after);
    QCOMPARE(regionChanged.size(), regionChanges);
    // Without consent the service must not be contacted at all.
    QCOMPARE(m_server.requests().size(), requestsBefore);
}

void tst_ServerLocation::serviceDecidesWithConsent_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("worldWide");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("afterWithdrawal");

    // HK counts as the China region. The locale would choose the same region, so country code and
    // city show that the service decided.
    QTest::newRow("Hong Kong") << "world.staging" << hongKong << false << "china.staging"
                               << "HK"
                               << "Central"
                               << "china.staging";
    // Here service and locale disagree: "china" turns to "world" by the reply and back to "china"
    // once consent is withdrawn.
    QTest::newRow("United States") << "china" << unitedStates << true << "world"
                                   << "US"
                                   << "Boston"
                                   << "china";
}

void tst_ServerLocation::serviceDecidesWithConsent()
{
    QFETCH(QString, before);
    QFETCH(QByteArray, reply);
    QFETCH(bool, worldWide);
    QFETCH(QString, after);
    QFETCH(QString, countryCode);
    QFETCH(QString, city);
    QFETCH(QString, afterWithdrawal);

    XEnvironment::setVar(ServerLocation, before);
    m_server.script(GeolocationPath, jsonReply(200, reply));
    const auto location = start(true);
    // LatandLon is reached through a reply with a usable position, so this waits for the service
    // and not for the locale.
    QTRY_COMPARE_WITH_TIMEOUT(location->locationStatus(), SrServerLocation::LatandLon, DecisionTimeoutMs);

    QVERIFY(location->initialChecked());
    QCOMPARE(location->isWorldWide(), worldWide);
    QCOMPARE(serverLocation(), after);
    QCOMPARE(location->countryCode(), countryCode);
    QCOMPARE(location->city(), city);
    const QUrlQuery query(QUrl::fromEncoded(m_server.requests().constLast().target));
    QCOMPARE(query.queryItemValue(QStringLiteral("key")), QStringLiteral("test-key"));

    // Without consent the locale decides again; the city of the service stays.
    location->setQueryWithIpEnabled(false);
    QTRY_COMPARE_WITH_TIMEOUT(location->locationStatus(), SrServerLocation::NoLocation, DecisionTimeoutMs);
    QCOMPARE(location->countryCode(), QStringLiteral("CN"));
    QCOMPARE(location->city(), city);
    QCOMPARE(serverLocation(), afterWithdrawal);
}

// Replies that must count as failed lookups. Four of them come with status 200, so the status
// alone does not make a success: one lacks the latitude, and another has 222, where a latitude
// ends at 90.
void tst_ServerLocation::failuresFallBackToLocale_data()
{
    QTest::addColumn<HttpReply>("reply");

    QTest::newRow("server error") << jsonReply(500, "{}");
    QTest::newRow("no latitude") << jsonReply(200, R"({"countryCode":"HK","lon":114.16})");
    QTest::newRow("not an object") << jsonReply(200, "[]");
    QTest::newRow("not JSON") << jsonReply(200, "<html>");
    QTest::newRow("position off the globe") << jsonReply(200, R"({"countryCode":"HK","lat":222,"lon":114})");
}

// The service first places the user world-wide; then it fails. Only the locale turns the
// region to China, so the region tells when the locale took over.
void tst_ServerLocation::failuresFallBackToLocale()
{
    QFETCH(HttpReply, reply);

    m_server.script(GeolocationPath, jsonReply(200, unitedStates));
    const auto location = start(true);
    QTRY_COMPARE_WITH_TIMEOUT(location->locationStatus(), SrServerLocation::LatandLon, DecisionTimeoutMs);
    QVERIFY(location->isWorldWide());

    // Taken after the first good lookup, so the counts below cover just the two rounds that
    // follow.
    const qsizetype before = m_server.requests().size();
    m_server.script(GeolocationPath, reply);
    // In the second round below, the service answers its fifth request again.
    connect(&m_server, &ScriptedHttpServer::requestReceived, location.get(), [this, before] {
        // Requests 1 to 5 fail in the first round and 6 to 9 in the second; the tenth must already
        // get the good reply, so the script is changed as it arrives. With the location as
        // context, the connection ends with that object.
        if (m_server.requests().size() == before + 10)
            m_server.script(GeolocationPath, jsonReply(200, unitedStates));
    });
    // Switching consent off and on starts a new lookup. No events are processed here in between,
    // and the count of before + 5 expects the region to stay world-wide until five requests have
    // failed.
    const auto lookAgain = [&location] {
        location->setQueryWithIpEnabled(false);
        location->setQueryWithIpEnabled(true);
    };

    lookAgain();
    QTRY_VERIFY_WITH_TIMEOUT(!location->isWorldWide(), DecisionTimeoutMs);
    // One lookup makes five attempts before it gives up and leaves the region to the locale.
    QCOMPARE(m_server.requests().size(), before + 5);
    QCOMPARE(location->locationStatus(), SrServerLocation::NoLocation);
    QCOMPARE(location->countryCode(), QStringLiteral("CN"));
    QCOMPARE(serverLocation(), QStringLiteral("china"));

    // The locale's decision starts the count again: four failures are retried once more.
    lookAgain();
    QTRY_COMPARE_WITH_TIMEOUT(location->locationStatus(), SrServerLocation::LatandLon, DecisionTimeoutMs);
    QCOMPARE(m_server.requests().size(), before + 10);
    QVERIFY(location->isWorldWide());
}

// The scripted reply is held back, so the object is destroyed while its request is still open.
void tst_ServerLocation::goingAwayDuringLookup()
{
    HttpReply silent = jsonReply(200, hongKong);
    silent.stallAfter = 0;
    m_server.script(GeolocationPath, silent);
    const qsizetype before = m_server.requests().size();
    auto location = start(true);
    // Makes sure that the request has reached the server; an earlier reset would not test a call
    // in flight.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), before + 1, DecisionTimeoutMs);
    QVERIFY(location->isUpdating());

    // The call in flight loses its owner: it ends without a word to the object.
    location.reset();
    // The Hong Kong reply and the locale would both have written "china", so "world" shows that
    // neither decision was made.
    QCOMPARE(serverLocation(), QStringLiteral("world"));
}

void tst_ServerLocation::localeDecidesWithoutNetwork()
{
    FakeAddresses::set({});
    // Asks for a fresh look at the addresses; the wait below ends once the network counts as gone.
    XNetworkContext::instance()->updateStatusLater(0);
    QTRY_VERIFY_WITH_TIMEOUT(!XNetworkContext::instance()->isAccessible(), DecisionTimeoutMs);

    // A reply that would give "world", so a region of China can come only from the locale.
    m_server.script(GeolocationPath, jsonReply(200, unitedStates));
    const qsizetype requestsBefore = m_server.requests().size();
    const auto location = start(true);
    QTRY_VERIFY_WITH_TIMEOUT(location->initialChecked(), DecisionTimeoutMs);
    QCOMPARE(location->locationStatus(), SrServerLocation::NoLocation);
    QVERIFY(!location->isWorldWide());
    QCOMPARE(m_server.requests().size(), requestsBefore);

    // Once the network is back, the service is asked.
    FakeAddresses::set({QStringLiteral("192.0.2.10")});
    // Nothing is called on the location here: it has to notice the returning network by itself and
    // start the lookup. This also leaves the network accessible for the next test.
    XNetworkContext::instance()->updateStatusLater(0);
    QTRY_COMPARE_WITH_TIMEOUT(location->locationStatus(), SrServerLocation::LatandLon, DecisionTimeoutMs);
    QVERIFY(location->isWorldWide());
    QCOMPARE(m_server.requests().size(), requestsBefore + 1);
}

// A build without the service's address decides by the locale at once, with one line in
// the log for the run instead of five failed requests per lookup.
void tst_ServerLocation::unconfiguredServiceIsNotAsked()
{
    // Kept to be put back at the end, since the variable is shared by the whole process.
    const QString address = XEnvironment::var(QStringLiteral("location.api")).toString();
    XEnvironment::setVar(QStringLiteral("location.api"), QString());
    const qsizetype requestsBefore = m_server.requests().size();
    SereluxTest::LogCapture log;

    const auto location = start(true);
    QueuedSignalSpy updating(location.get(), &SrServerLocation::isUpdatingChanged);
    QTRY_VERIFY_WITH_TIMEOUT(location->initialChecked(), DecisionTimeoutMs);
    // A second lookup, to show that the log line below is not repeated for it.
    location->tryUpdate();
    // Two lookups, each signalling its start and its end.
    QTRY_COMPARE_WITH_TIMEOUT(updating.size(), 4, DecisionTimeoutMs);
    QCOMPARE(location->locationStatus(), SrServerLocation::NoLocation);
    QCOMPARE(location->countryCode(), QStringLiteral("CN"));
    QCOMPARE(m_server.requests().size(), requestsBefore);
    QCOMPARE(log.messages(QStringLiteral("online service location.api not configured")).size(), 1);
    // A service that is not configured is a normal state and must not be logged as a failure.
    QVERIFY2(log.messages(QStringLiteral("[FAIL]")).isEmpty(), qPrintable(log.messages().join(QLatin1Char('\n'))));
    XEnvironment::setVar(QStringLiteral("location.api"), address);
}

// With zh_CN the locale's decision is fixed as China, which the tests count on wherever the
// service does not decide. It is set before the application object exists.
int main(int argc, char **argv)
{
    // The system locale: one of the China region.
    qputenv("LC_ALL", "zh_CN.UTF-8");
    // Declared ahead of the environment's set-up and destroyed after the tests, so it spans the
    // whole run.
    SereluxTest::IsolatedHome home;
    XEnvironment::initialize(QStringLiteral("tst_serverlocation"), QStringLiteral("tst_serverlocation"),
                             QStringLiteral("1.2.13.0"));
    QCoreApplication app(argc, argv);
    tst_ServerLocation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverlocation.moc"

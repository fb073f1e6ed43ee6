/*
 * Feeds start, end, view and event records to XGoogleAnalyticsService and compares the hit found
 * in its log file with the expected query parameters; other tests check when the service becomes
 * active and which token it takes. Settings travel through XEnvironment variables that the service
 * reads once, so a test sets them first and then creates its own service. Variables and log file
 * are shared between tests, and init() resets them. main() prepares the home folder, the locale
 * and the environment before the tests run.
 */
#include "AnalyticsFixture.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "XEnvironment.h"
#include "XGoogleAnalyticsService.h"
#include "XNetworkContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using SereluxTest::AnalyticsWaitMs;
using SereluxTest::pendingHits;

namespace {

const QString Token = QStringLiteral("UA-98765432-1");
const QString AppToken = QStringLiteral("UA-11111111-1");
// Serves as the start time of the records. The end lies 1500 ms later, so the end rows expect the
// difference, 1500, in ev, while the event rows expect the moment itself, 1700000001500.
const QDateTime Start = QDateTime::fromMSecsSinceEpoch(1700000000000);

QString logPath()
{
    return XEnvironment::homeDirPath() + QStringLiteral("/GoogleAnalytics.log");
}

} // namespace

// The Google back end's own side: its settings, and the hit each record becomes. Uploads
// are the shared machinery's, tested with both back ends in tst_analyticsuploads.
class tst_GoogleAnalytics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiThreadTestLog::install(); }

    void init();

    void activeNeedsConsentAddressAndToken_data();
    void activeNeedsConsentAddressAndToken();
    void applicationTokenComesFirst();
    void recordsBecomeHits_data();
    void recordsBecomeHits();
};

// Qt Test calls this before every data row too. Without the removal, a hit left by the row before
// would spoil the count of 1 in recordsBecomeHits(). The empty application token undoes what
// applicationTokenComesFirst() sets.
void tst_GoogleAnalytics::init()
{
    QFile::remove(logPath());
    XEnvironment::setVar(QStringLiteral("analytics.google.api"), QStringLiteral("https://127.0.0.1/batch"));
    XEnvironment::setVar(QStringLiteral("analytics.google.token"), Token);
    XEnvironment::setVar(QStringLiteral("analytics.google.token.") + QCoreApplication::applicationName(), QString());
}

void tst_GoogleAnalytics::activeNeedsConsentAddressAndToken_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("active");

    QTest::newRow("all there") << "https://127.0.0.1/batch" << Token << true << true;
    QTest::newRow("no consent") << "https://127.0.0.1/batch" << Token << false << false;
    QTest::newRow("no address") << QString() << Token << true << false;
    QTest::newRow("no token") << "https://127.0.0.1/batch" << QString() << true << false;
}

void tst_GoogleAnalytics::activeNeedsConsentAddressAndToken()
{
    QFETCH(const QString, api);
    QFETCH(const QString, token);
    QFETCH(const bool, running);
    QFETCH(const bool, active);

    XEnvironment::setVar(QStringLiteral("analytics.google.api"), api);
    XEnvironment::setVar(QStringLiteral("analytics.google.token"), token);
    XGoogleAnalyticsService service;
    QCOMPARE(service.trackingToken(), token);

    // The spy has to exist before setRunning(), or the change it should count would already be
    // over.
    QSignalSpy activeChanges(&service, &XGoogleAnalyticsService::isActiveChanged);
    service.setRunning(running);
    QCOMPARE(service.isActive(), active);
    QCOMPARE(activeChanges.size(), active ? 1 : 0);

    // Read once: a token that turns up later does not wake the back end.
    XEnvironment::setVar(QStringLiteral("analytics.google.api"), QStringLiteral("https://127.0.0.1/batch"));
    XEnvironment::setVar(QStringLiteral("analytics.google.token"), Token);
    // After a stop and a start only the first values count. In the row without consent the result
    // is now true, because address and token were there from the beginning and only running was
    // missing; in the rows with an empty value it stays false.
    service.setRunning(false);
    service.setRunning(true);
    QCOMPARE(service.isActive(), !api.isEmpty() && !token.isEmpty());
}

void tst_GoogleAnalytics::applicationTokenComesFirst()
{
    // The plain token is still set by init(), so the result shows which of the two wins.
    XEnvironment::setVar(QStringLiteral("analytics.google.token.") + QCoreApplication::applicationName(), AppToken);
    XGoogleAnalyticsService service;
    QCOMPARE(service.trackingToken(), AppToken);
}

void tst_GoogleAnalytics::recordsBecomeHits_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QDateTime>("startTime");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("fields");

    // An invalid QDateTime. No duration can be worked out without a start, so the row using it
    // expects ev=0.
    const QDateTime none;
    // The rows list only what is special to a record; recordsBecomeHits() adds the parameters
    // common to the hits.
    QTest::newRow("app start") << "appStart" << Start << QString() << "cd=app&sc=start&t=screenview";
    QTest::newRow("app end") << "appEnd" << Start << QString()
                             << "cd=app&el=duration&ev=1500&sc=end&t=screenview";
    QTest::newRow("app end without a start") << "appEnd" << none << QString()
                                             << "cd=app&el=duration&ev=0&sc=end&t=screenview";
    QTest::newRow("view start") << "viewStart" << Start << QString() << "cd=home&sc=start&t=screenview";
    QTest::newRow("view end") << "viewEnd" << Start << QString() << "cd=home&el=duration&ev=1500&sc=end&t=screenview";
    QTest::newRow("event") << "event" << Start << "button" << "ea=press&ec=timer&el=button&ev=1700000001500&t=event";
    QTest::newRow("event with an empty label")
        << "event" << Start << QString() << "ea=press&ec=timer&el=&ev=1700000001500&t=event";
}

void tst_GoogleAnalytics::recordsBecomeHits()
{
    QFETCH(const QString, record);
    QFETCH(const QDateTime, startTime);
    QFETCH(const QString, desc);
    QFETCH(const QString, fields);

    XGoogleAnalyticsService service;
    service.setRunning(true);
    const QDateTime endTime = Start.addMSecs(1500);
    const QVariantMap props{{QStringLiteral("cd1"), QStringLiteral("x")}};

    // The creation time comes from the clock during the post call, so the test can only bracket it
    // between two readings of its own.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    if (record == QLatin1String("appStart"))
        service.postAppStart(startTime, props);
    else if (record == QLatin1String("appEnd"))
        service.postAppEnd(startTime, endTime, props);
    else if (record == QLatin1String("viewStart"))
        service.postViewStart(QStringLiteral("home"), startTime, props);
    else if (record == QLatin1String("viewEnd"))
        service.postViewEnd(QStringLiteral("home"), startTime, endTime, props);
    else
        service.postEvent(QStringLiteral("timer"), QStringLiteral("press"), desc, endTime, props);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // The hit may reach the log after the post call has returned, so the check is repeated while
    // the event loop runs, up to the time limit.
    QTRY_COMPARE_WITH_TIMEOUT(pendingHits(logPath()).size(), 1, AnalyticsWaitMs);
    QUrlQuery hit(QString::fromUtf8(pendingHits(logPath()).constFirst()));
    const qint64 created = hit.queryItemValue(QStringLiteral("_")).toLongLong();
    QVERIFY(before <= created && created <= after);

    // The client is the stored identity as it is, hyphens and all.
    const QString uuid = QSettings().value(QStringLiteral("Analytics/uuid")).toString();
    // 32 hex digits and 4 hyphens: a UUID without braces.
    QCOMPARE(uuid.size(), 36);
    QCOMPARE(service.clientIdentity(), uuid);

    // The first arg() fills %1, the second fills %2 to %4 in a single pass, so a percent sign in
    // the application name can't be taken for a place marker. ul=de-CH follows from the default
    // locale set in main().
    const QUrlQuery common(QStringLiteral("_=%1&an=%2&av=1.2.13.0&cd1=x&cid=%3&ds=app&tid=%4&ul=de-CH&v=1")
                               .arg(created)
                               .arg(QCoreApplication::applicationName(), uuid, Token));
    QUrlQuery expected(fields);
    for (const auto &item : common.queryItems())
        expected.addQueryItem(item.first, item.second);
    // Sorting makes the order of parameters irrelevant. One that is missing, extra or doubled
    // still fails, as whole lists are compared.
    auto sorted = [](QList<std::pair<QString, QString>> items) {
        std::sort(items.begin(), items.end());
        return items;
    };
    QCOMPARE(sorted(hit.queryItems()), sorted(expected.queryItems()));
}

int main(int argc, char **argv)
{
    // Declared first and so destroyed last, after the application and the test object.
    SereluxTest::IsolatedHome home;
    // No address: the records stay on disk, nothing is sent.
    SereluxTest::FakeAddresses::install();
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
    XEnvironment::initialize(QStringLiteral("tst_googleanalytics"), QStringLiteral("tst_googleanalytics"),
                             QStringLiteral("1.2.13.0"));
    QCoreApplication app(argc, argv);
    tst_GoogleAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_googleanalytics.moc"

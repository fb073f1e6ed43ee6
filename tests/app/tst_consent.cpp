#include "IsolatedHome.h"
#include "ProgramSettings.h"
#include "ScriptedHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <functional>

using SereluxTest::HttpReply;
using SereluxTest::HttpRequest;
using SereluxTest::IsolatedHome;
using SereluxTest::ScriptedHttpServer;

namespace {

// What the rows may wait for in all, inside CTest's 300 s for the suite: a sanitizer build
// of the program starts six times, on a loaded machine in half a minute each.
constexpr int SuiteTimeMs = 270000;
// A killed program is gone at once.
constexpr int KillTimeoutMs = 10000;

const QByteArray GeolocationPath = "/geo";
const QByteArray AnalyticsPath = "/matomo.php";
const QByteArray UpdatePath = "/tvservice_api/api/response.php";

const QString OwnIdentifier = QStringLiteral("3C9A41E7-5B20-4D8F-A6E1-9F0B2C7D4E58");
const QString MakerIdentifier = QStringLiteral("E1B7C3D9-0A42-4F6E-8B15-7C2D9E4F0A63");

const QByteArray ConsentOn = "[consent] usage statistics and region lookup on";
const QByteArray ConsentOff = "[consent] usage statistics and region lookup off";
const QByteArray ConsentHeld = "[consent] held until the changed privacy policy is answered";

QString programHome(const IsolatedHome &home)
{
    return home.filePath(QStringLiteral(".local/share/Corvane/Serelux"));
}

QString makerStorePath(const IsolatedHome &home)
{
    return home.filePath(QStringLiteral(".config/Corvane/Common/ExtraInfo.conf"));
}

// Every pending-hits file an analytics back end of the program may leave in its home.
QStringList pendingHitFiles(const IsolatedHome &home)
{
    QStringList files;
    for (const QString &name : {QStringLiteral("MatomoAnalytics.log"), QStringLiteral("GoogleAnalytics.log")}) {
        files << programHome(home) + QLatin1Char('/') + name;
        files << programHome(home) + QLatin1Char('/') + name + QStringLiteral(".old");
    }
    return files;
}

QStringList existing(const QStringList &files)
{
    QStringList found;
    for (const QString &file : files) {
        if (QFile::exists(file))
            found << file;
    }
    return found;
}

// The hits the program keeps for a later upload, in the pending file and in the one being
// uploaded; a line not yet ended by its line feed is still being written.
QList<QUrlQuery> queuedMatomoHits(const IsolatedHome &home)
{
    QList<QUrlQuery> hits;
    const QString log = programHome(home) + QStringLiteral("/MatomoAnalytics.log");
    for (const QString &path : {QString(log + QStringLiteral(".old")), log}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeLast();
        for (const QByteArray &line : std::as_const(lines))
            hits << QUrlQuery(QString::fromUtf8(line));
    }
    return hits;
}

// The hits of bulk uploads: each request body holds them as "?" and the hit's query.
QList<QUrlQuery> uploadedHits(const QList<HttpRequest> &uploads)
{
    QList<QUrlQuery> hits;
    for (const HttpRequest &upload : uploads) {
        const QJsonArray requests = QJsonDocument::fromJson(upload.body).object().value(QStringLiteral("requests")).toArray();
        for (const QJsonValue &request : requests)
            hits << QUrlQuery(request.toString().mid(1));
    }
    return hits;
}

// The user-level environment document: every online service at the test's server.
void pointServicesAt(const IsolatedHome &home, const ScriptedHttpServer &server)
{
    QDir().mkpath(programHome(home));
    QFile file(programHome(home) + QStringLiteral("/Serelux.env"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const auto option = [](const char *key, const QString &value) {
        return QStringLiteral("    <option key=\"%1\">%2</option>\n").arg(QLatin1String(key), value).toUtf8();
    };
    file.write("<environment>\n");
    file.write(option("location.api", server.url(QString::fromLatin1(GeolocationPath)).toString()));
    file.write(option("analytics.matomo.api", server.url(QString::fromLatin1(AnalyticsPath)).toString()));
    file.write(option("ota.api", server.url(QStringLiteral("/")).toString()));
    file.write("</environment>\n");
}

// The built program as a user starts it, in the test's home folder, with one simulated
// monitor and a region setting outside China.
class ProgramRun
{
public:
    ProgramRun()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SERELUX_SIMULATED_MONITORS"), QStringLiteral("sensors"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(SERELUX_PROGRAM), QStringList());
    }

    ~ProgramRun()
    {
        m_process.kill();
        m_process.waitForFinished(KillTimeoutMs);
    }

    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    bool logged(const QByteArray &line)
    {
        m_output += m_process.readAll();
        return m_output.contains(line);
    }

    // Whether the program counts the network as reachable, by the last status it logged:
    // only then does it upload hits and ask the region lookup's service.
    bool networkReachable() const
    {
        const qsizetype at = m_output.lastIndexOf(NetworkStatusLine);
        return m_output.mid(at + NetworkStatusLine.size()).startsWith("StatusAccessible");
    }

    static constexpr QByteArrayView NetworkStatusLine = "[NETWORK] status changed: ";

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// What the program sends and keeps in each state of the user's consent, watched from
// outside: every online service points at a local server, and the home folder shows the
// identifiers and pending hits it writes.
class tst_Consent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void requestsAndFilesPerConsent_data();
    void requestsAndFilesPerConsent();

private:
    // The requests of the current run to the path.
    QList<HttpRequest> requestsTo(const QByteArray &path) const;

    ScriptedHttpServer m_server;
    qsizetype m_runStart = 0;
    QDeadlineTimer m_suiteTime;
    int m_rowsLeft = 0;
};

void tst_Consent::initTestCase()
{
    m_suiteTime.setRemainingTime(SuiteTimeMs);
    QVERIFY(m_server.start());
    m_server.script(GeolocationPath, HttpReply{200, {{"Content-Type", "application/json"}},
                                                R"({"countryCode":"US","country":"United States",)"
                                                R"("city":"Boston","lat":"42.36","lon":"-71.06"})"});
    // No result code: up to date.
    m_server.script(UpdatePath, HttpReply{200, {{"Content-Type", "application/json"}}, "{}"});
    m_server.script(AnalyticsPath, HttpReply{200, {}, "{}"});
}

QList<HttpRequest> tst_Consent::requestsTo(const QByteArray &path) const
{
    QList<HttpRequest> found;
    for (const HttpRequest &request : m_server.requests().mid(m_runStart)) {
        if (request.target.startsWith(path))
            found << request;
    }
    return found;
}

void tst_Consent::requestsAndFilesPerConsent_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("makerIdentifier");
    QTest::addColumn<bool>("hitsQueuedBefore");
    QTest::addColumn<QByteArray>("consentLine");
    QTest::addColumn<bool>("startsUp");
    QTest::addColumn<bool>("locatesByAddress");
    QTest::addColumn<bool>("recordsHits");

    const int eula = shippedConsentVersion(QStringLiteral("eula"));
    const int gdpr = shippedConsentVersion(QStringLiteral("gdpr"));
    const auto answered = [&](bool agreed, int privacyVersion) {
        return QVariantMap{{QStringLiteral("eulaVersion"), eula},
                           {QStringLiteral("gdprVersion"), privacyVersion},
                           {QStringLiteral("gdprAgreed"), agreed},
                           {QStringLiteral("app/Disclaimer"), agreed}};
    };
    QVariantMap withdrawn = answered(true, gdpr);
    withdrawn.insert(QStringLiteral("app/Disclaimer"), false);
    withdrawn.insert(QStringLiteral("Analytics/uuid"), OwnIdentifier);
    QVariantMap olderText = answered(true, gdpr - 1);
    olderText.insert(QStringLiteral("Analytics/uuid"), OwnIdentifier);

    const auto row = [this](const char *tag) -> QTestData & {
        ++m_rowsLeft;
        return QTest::newRow(tag);
    };
    // The licence page stays open.
    row("unanswered") << QVariantMap() << QString() << false << ConsentOff << false << false << false;
    row("refused") << answered(false, gdpr) << QString() << false << ConsentOff << true << false << false;
    row("agreed") << answered(true, gdpr) << QString() << false << ConsentOn << true << true << true;
    row("agreed, another program's identifier")
        << answered(true, gdpr) << MakerIdentifier << false << ConsentOn << true << true << true;
    row("withdrawn after hits were queued")
        << withdrawn << QString() << true << ConsentOff << true << false << false;
    // The privacy page asks about the new text and stays open.
    row("older text agreed") << olderText << QString() << true << ConsentHeld << false << false << false;
}

void tst_Consent::requestsAndFilesPerConsent()
{
    QFETCH(const QVariantMap, stored);
    QFETCH(const QString, makerIdentifier);
    QFETCH(const bool, hitsQueuedBefore);
    QFETCH(const QByteArray, consentLine);
    QFETCH(const bool, startsUp);
    QFETCH(const bool, locatesByAddress);
    QFETCH(const bool, recordsHits);

    IsolatedHome home;
    pointServicesAt(home, m_server);
    {
        const std::unique_ptr<QSettings> settings = programSettings(home);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }
    if (!makerIdentifier.isEmpty())
        QSettings(makerStorePath(home), QSettings::NativeFormat).setValue(QStringLiteral("UUID"), makerIdentifier);
    const QByteArray earlierHit = "e_a=timer_start&e_c=timer&dimension5=SN0001&_id=" + OwnIdentifier.toLatin1() + "\n";
    if (hitsQueuedBefore) {
        for (const QString &file : pendingHitFiles(home)) {
            QFile pending(file);
            QVERIFY(pending.open(QIODevice::WriteOnly));
            pending.write(earlierHit);
        }
    }
    m_runStart = m_server.requests().size();

    // Every wait of the row takes from the row's share of what is left of the suite's time:
    // a slow row takes what quicker ones left, and one that fails at a wait ends with that
    // line, in time for the rows after it. (QTRY_* would wait again after a timed-out wait,
    // to tell how long the condition took.)
    const QDeadlineTimer rowTime(m_suiteTime.remainingTime() / std::max(m_rowsLeft--, 1));
    const auto waitFor = [&rowTime](const std::function<bool()> &condition) {
        return QTest::qWaitFor(condition, int(rowTime.remainingTime()));
    };

    ProgramRun program;
    QVERIFY2(waitFor([&] { return program.logged(consentLine); }), consentLine.constData());
    QVERIFY2(waitFor([&] { return program.logged(ProgramRun::NetworkStatusLine.toByteArray()); }),
             "the program tells the network's status");
    const bool reachable = program.networkReachable();
    if (startsUp) {
        // The update check comes after the start-up step, seconds after the consent. It
        // goes out whether or not the network counts as reachable.
        QVERIFY2(waitFor([&] { return !requestsTo(UpdatePath).isEmpty(); }), "an update check");
    }

    // The region lookup asks the service only with consent to the current text, and only
    // where the network counts as reachable; elsewhere the locale decides, and no request
    // is made to the service.
    const bool asksForTheRegion = locatesByAddress && reachable;
    if (locatesByAddress && !reachable)
        qInfo("The network does not count as reachable: the region comes from the locale, and the hits stay queued");
    if (asksForTheRegion)
        QVERIFY2(waitFor([&] { return !requestsTo(GeolocationPath).isEmpty(); }), "a region lookup");
    else
        QVERIFY(requestsTo(GeolocationPath).isEmpty());

    const std::unique_ptr<QSettings> settings = programSettings(home);
    if (recordsHits) {
        // The monitor's connection is the first event; it waits for the location. Where the
        // network counts as reachable, the consent starts an upload 100 ms later, and a hit
        // may be on the server and its file gone before the test looks: the hits are those
        // the server received and those still queued.
        QList<QUrlQuery> hits;
        QVERIFY2(waitFor([&] {
                     hits = uploadedHits(requestsTo(AnalyticsPath)) + queuedMatomoHits(home);
                     return !hits.isEmpty();
                 }),
                 "a hit, sent or queued");
        if (!reachable)
            QVERIFY(requestsTo(AnalyticsPath).isEmpty());
        settings->sync();
        const QString own = settings->value(QStringLiteral("Analytics/uuid")).toString();
        QCOMPARE(own.size(), 36);
        const QString shared = makerIdentifier.isEmpty() ? own : makerIdentifier;
        QCOMPARE(QSettings(makerStorePath(home), QSettings::NativeFormat).value(QStringLiteral("UUID")).toString(),
                 shared);
        for (const QUrlQuery &hit : std::as_const(hits)) {
            QCOMPARE(hit.queryItemValue(QStringLiteral("_id")), QString(own).remove(QLatin1Char('-')));
            QCOMPARE(hit.queryItemValue(QStringLiteral("dimension1")), shared);
        }
    } else {
        // No identifier is made without consent; one made with an earlier consent stays.
        QCOMPARE(settings->value(QStringLiteral("Analytics/uuid")).toString(),
                 stored.value(QStringLiteral("Analytics/uuid")).toString());
        QVERIFY(!QFile::exists(makerStorePath(home)));
        if (hitsQueuedBefore && consentLine == ConsentOff) {
            // A withdrawal leaves nothing behind that a later consent would send.
            waitFor([&] { return existing(pendingHitFiles(home)).isEmpty(); });
            QCOMPARE(existing(pendingHitFiles(home)), QStringList());
        } else if (hitsQueuedBefore) {
            // Not answered yet: the hits wait, unsent, for the answer.
            QCOMPARE(existing(pendingHitFiles(home)), pendingHitFiles(home));
        } else {
            QCOMPARE(existing(pendingHitFiles(home)), QStringList());
        }
        QVERIFY(requestsTo(AnalyticsPath).isEmpty());
    }

    // Only the update check goes out without consent, and only past the consent pages; so
    // too with consent where the network does not count as reachable.
    QCOMPARE(requestsTo(UpdatePath).isEmpty(), !startsUp);
    if (!asksForTheRegion) {
        for (const HttpRequest &request : m_server.requests().mid(m_runStart))
            QVERIFY2(request.target.startsWith(UpdatePath), request.target.constData());
    }
    // An answer not yet given keeps the stored one.
    const QString consentKey = QStringLiteral("app/Disclaimer");
    QCOMPARE(settings->contains(consentKey), stored.contains(consentKey));
    QCOMPARE(settings->value(consentKey).toBool(), stored.value(consentKey).toBool());
}

QTEST_GUILESS_MAIN(tst_Consent)

#include "tst_consent.moc"

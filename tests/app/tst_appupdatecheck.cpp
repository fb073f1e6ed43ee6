/*
 * Runs SereloAppUpdate's checks against a local scripted HTTP server and compares the state,
 * status, version and open-check flag they end with. main prepares a home folder, fake addresses
 * and the environment before the application is made; initTestCase then starts the server and
 * makes the network reachable. Before each row init makes a new download folder and points ota.api
 * back at the server; after it cleanup drops the selected monitor and makes the network reachable
 * again. Environment values and the server outlive a row, so a test counts requests from a number
 * it took beforehand, and one that changes a value init does not set has to put it back.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "QueuedSignalSpy.h"
#include "RegionLookup.h"
#include "ScriptedHttpServer.h"
#include "SereloAppUpdate.h"
#include "SimulatedDisplays.h"
#include "SrMonitorModel.h"
#include "SrQmlRegistrations.h"
#include "SystemContext.h"
#include "TestFiles.h"
#include "XEnvironment.h"
#include "XNetworkContext.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::writeFile;

namespace {

// ota.api holds only the server's root, and the update check adds this path itself, so replies
// have to be scripted under it.
const QByteArray ServicePath("/tvservice_api/api/response.php");
// Building the monitor list reads each monitor over DDC/CI; the service answers at once.
constexpr int TimeoutMs = 30000;

// The status stays at HttpReply's default. serviceReply uses an empty object here and then swaps
// the body, so that even text that is no JSON goes out with the JSON content type.
HttpReply jsonReply(const QJsonObject &body)
{
    HttpReply reply;
    reply.headers = {{"Content-Type", "application/json"}};
    reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return reply;
}

// An address on which nothing listens, so that a request fails in transport.
QUrl unreachable()
{
    // The system picks a free port, and the listener closes when this local object goes out of
    // scope, after the address has been built from its port.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
}

// Runs the event loop until the state leaves StateChecking, and returns false on a timeout. A
// verdict does not mean that the check is over: an unknown result code gives StateFailed while
// checking() stays true, so callers test that flag separately.
bool waitForVerdict(const SereloAppUpdate &update)
{
    return QTest::qWaitFor([&] { return update.state() != MovrelAppUpdate::StateChecking; }, TimeoutMs);
}

// Sets whether the network counts as reachable, and returns once the region lookup that
// a change starts has ended.
void setAccessible(bool accessible)
{
    // The test macros below return from this helper only. After a failure here the caller goes on,
    // with the failure already recorded.
    XNetworkContext *network = XNetworkContext::instance();
    // Read before the addresses change. Where the network already has the wanted status no signal
    // follows, and waiting for one would run into the timeout.
    const bool changing = network->isAccessible() != accessible;
    // Connected before the status update is asked for, so that the signal cannot be missed.
    SereluxTest::QueuedSignalSpy changes(network, &XNetworkContext::accessibleChanged);
    // The address comes from a range reserved for documentation; an empty list stands for a
    // machine without a network.
    FakeAddresses::set(accessible ? QStringList{QStringLiteral("192.0.2.10")} : QStringList());
    network->updateStatusLater(0);
    QTRY_COMPARE_WITH_TIMEOUT(network->isAccessible(), accessible, TimeoutMs);
    // The region lookup, connected before this spy, has heard of the change by now.
    if (changing)
        QTRY_VERIFY_WITH_TIMEOUT(changes.size() > 0, TimeoutMs);
    // Done even when nothing changed, so that no lookup is still running when the next row starts.
    QVERIFY(SereluxTest::settleRegionLookup(TimeoutMs));
}

} // namespace

// QtTest calls init and cleanup around each row of each test and runs the tests in the order of
// their declaration, all on one object, so the server is the same for the whole run.
class tst_AppUpdateCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void serviceReply_data();
    void serviceReply();
    void requestCarriesTheBuild();
    void unreachableServiceFallsBackToADownloadedPackage_data();
    void unreachableServiceFallsBackToADownloadedPackage();
    void unconfiguredServiceIsNotAsked_data();
    void unconfiguredServiceIsNotAsked();
    void endOfLifeMonitorIsNotOffered();
    void openCheckIsAskedAgain();
    void latestUpdateIsKept();
    void packageNameFollowsTheRegion_data();
    void packageNameFollowsTheRegion();
    void qmlReachesTheStatesThroughTheType();

private:
    // Limits the search for downloaded packages to the row's own folder, where only the files the
    // test has written can turn up.
    void useFolder(SereloAppUpdate &update) const { update.setDownloadFolder(QUrl::fromLocalFile(m_folder->path())); }
    void selectMonitor(const QString &profile);

    SereluxTest::ScriptedHttpServer m_server;
    // Replaced by init for each row; the folder before it is deleted with its packages, so none
    // leaks into a later row.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Set only by selectMonitor and released by cleanup; null in the tests that need no monitor.
    std::unique_ptr<SereluxTest::SimulatedDisplays> m_displays;
};

void tst_AppUpdateCheck::initTestCase()
{
    GuiThreadTestLog::install();
    SystemContext::initialize();
    registerSereluxQmlTypes();
    QVERIFY(m_server.start());
    // The region the other tests run with; packageNameFollowsTheRegion returns to it at its end.
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
    setAccessible(true);
}

void tst_AppUpdateCheck::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Set anew for each row because some tests point it at a dead port or clear it.
    XEnvironment::setVar(QStringLiteral("ota.api"), m_server.url(QStringLiteral("/")).toString());
}

void tst_AppUpdateCheck::cleanup()
{
    // The selection is cleared before the simulated displays behind it go away.
    SystemContext::getInstance()->setCurrentMonitorModel(nullptr);
    m_displays.reset();
    setAccessible(true);
}

// Plugs in one simulated monitor of the given profile and makes it the current one. cleanup undoes
// both.
void tst_AppUpdateCheck::selectMonitor(const QString &profile)
{
    m_displays = std::make_unique<SereluxTest::SimulatedDisplays>();
    m_displays->plug(profile, QString());
    SystemContext *context = SystemContext::getInstance();
    context->updateMonitorModelList();
    // The list is built in the background, so it is read only once it is no longer busy.
    QVERIFY(QTest::qWaitFor([&] { return !context->monitorModelListIsBusy(); }, TimeoutMs));
    // Also guards the constFirst() below, which must not be called on an empty list.
    QCOMPARE(context->monitorModelList().size(), 1);
    context->setCurrentMonitorModel(context->monitorModelList().constFirst());
}

// The stillChecking column is apart from the state because StateFailed comes both with a check
// that is over and with one that stays open.
void tst_AppUpdateCheck::serviceReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<MovrelAppUpdate::State>("state");
    QTest::addColumn<MovrelAppUpdate::Status>("status");
    QTest::addColumn<bool>("stillChecking");

    // Fills the body column and returns the row, so that each call adds the remaining three
    // columns in the order declared above.
    const auto row = [](const char *name, const QJsonObject &body) -> QTestData & {
        return QTest::newRow(name) << QJsonDocument(body).toJson(QJsonDocument::Compact);
    };
    row("up to date", {{"result_code", 1}}) << MovrelAppUpdate::StateCompleted << MovrelAppUpdate::StatusUpToDate
                                            << false;
    row("without a code", {{"message", "fine"}})
        << MovrelAppUpdate::StateCompleted << MovrelAppUpdate::StatusUpToDate << false;
    // These codes are strings under "ResultCode", while other rows use "result_code", with numbers
    // or a string, so both keys and both types of value are covered.
    for (const char *code : {"9901", "9902", "9903", "9911", "9999"}) {
        row(code, {{"ResultCode", code}}) << MovrelAppUpdate::StateFailed << MovrelAppUpdate::StatusOtherError
                                          << false;
    }
    // The only row whose check stays open after its verdict; openCheckIsAskedAgain follows the
    // same code further.
    row("unknown code", {{"result_code", 9904}})
        << MovrelAppUpdate::StateFailed << MovrelAppUpdate::StatusUnknown << true;
    // A reply that cannot be read ends the check: the user may ask again at once.
    QTest::newRow("no JSON") << QByteArray("<html>busy</html>") << MovrelAppUpdate::StateFailed
                             << MovrelAppUpdate::StatusUnknown << false;
    // Valid JSON, but an array has no result code to look up, so it has to end like a reply that
    // cannot be parsed.
    QTest::newRow("JSON but no object") << QByteArray("[1, 2]") << MovrelAppUpdate::StateFailed
                                        << MovrelAppUpdate::StatusUnknown << false;
    // The link is percent-encoded. Its last part, SereluxSetup-1.3.0.tar.gz, is the name of the
    // file serviceReply writes for the row whose package is already there.
    const QJsonObject update{{"versionName", "1.3.0"},
                             {"downloadLink", "https%3A%2F%2Fupdates.invalid%2Fpkgs%2FSereluxSetup-1.3.0.tar.gz"}};
    row("newer version", {{"result_code", "9906"}, {"getUpdateList", update}})
        << MovrelAppUpdate::StateChecked << MovrelAppUpdate::StatusNewVersionAvailable << false;
    // serviceReply recognises this row by the end of its tag and writes the package for it, so the
    // tag cannot be reworded here alone.
    QTest::newRow("newer version already downloaded")
        << QJsonDocument(QJsonObject{{"result_code", 9906}, {"getUpdateList", update}}).toJson()
        << MovrelAppUpdate::StateDownloaded << MovrelAppUpdate::StatusNewVersionDownloaded << false;
}

void tst_AppUpdateCheck::serviceReply()
{
    QFETCH(QByteArray, body);
    QFETCH(MovrelAppUpdate::State, state);
    QFETCH(MovrelAppUpdate::Status, status);
    QFETCH(bool, stillChecking);

    HttpReply reply = jsonReply({});
    reply.body = body;
    m_server.script(ServicePath, reply);
    if (QByteArray(QTest::currentDataTag()).endsWith("already downloaded"))
        QVERIFY(writeFile(m_folder->filePath(QStringLiteral("SereluxSetup-1.3.0.tar.gz")), "package"));

    SereloAppUpdate update;
    useFolder(update);
    update.checkUpdate();
    // checkUpdate only opens the check; the verdict arrives while waitForVerdict runs the event
    // loop.
    QVERIFY(update.checking());
    QVERIFY(waitForVerdict(update));
    QCOMPARE(update.state(), state);
    QCOMPARE(update.status(), status);
    QCOMPARE(update.checking(), stillChecking);
    if (status == MovrelAppUpdate::StatusNewVersionAvailable || status == MovrelAppUpdate::StatusNewVersionDownloaded)
        QCOMPARE(update.version(), QStringLiteral("1.3.0"));
}

void tst_AppUpdateCheck::requestCarriesTheBuild()
{
    m_server.script(ServicePath, jsonReply({{"result_code", 1}}));
    const qsizetype before = m_server.requests().size();
    SereloAppUpdate update;
    update.checkUpdate();
    QVERIFY(waitForVerdict(update));

    // Exactly one request: a check that ends with a verdict is not sent twice.
    QCOMPARE(m_server.requests().size(), before + 1);
    const SereluxTest::HttpRequest request = m_server.requests().constLast();
    QCOMPARE(request.method, QByteArray("GET"));
    // The target is a path with a query and no host, which QUrl reads as a relative address.
    const QUrlQuery query(QUrl(QString::fromUtf8(request.target)));
    // The order counts here: lang has to be the first item of the query.
    QCOMPARE(query.queryItems().constFirst().first, QStringLiteral("lang"));
    QCOMPARE(query.queryItemValue(QStringLiteral("versionCode")), QStringLiteral("102130000"));
    QVERIFY(query.hasQueryItem(QStringLiteral("model")));
    QVERIFY(query.hasQueryItem(QStringLiteral("packageName")));
    QCOMPARE(request.headers.value("action"), QByteArray("CheckAndroidVerInfo"));
    QCOMPARE(request.headers.value("apiversion"), QByteArray("1.0"));
    // Only the presence of the signature is checked, not its value.
    QVERIFY(request.headers.contains("signature"));
}

void tst_AppUpdateCheck::unreachableServiceFallsBackToADownloadedPackage_data()
{
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<MovrelAppUpdate::Status>("status");
    QTest::addColumn<QString>("version");

    QTest::newRow("none") << QStringList() << MovrelAppUpdate::StatusNetworkError << QString();
    QTest::newRow("newer") << QStringList{"SereluxSetup-1.3.0.tar.gz"} << MovrelAppUpdate::StatusNewVersionDownloaded
                           << "1.3.0";
    QTest::newRow("same") << QStringList{"SereluxSetup-1.2.13.0.tar.gz"} << MovrelAppUpdate::StatusNetworkError
                          << QString();
    QTest::newRow("older") << QStringList{"SereluxSetup-1.2.9.tar.gz"} << MovrelAppUpdate::StatusNetworkError
                           << QString();
    // Names compare as text: 1.9 sorts after 1.10, and only the last one counts.
    QTest::newRow("last by name") << QStringList{"SereluxSetup-1.10.0.tar.gz", "SereluxSetup-1.9.0.tar.gz"}
                                  << MovrelAppUpdate::StatusNewVersionDownloaded << "1.9.0";
    // The version is higher than the running one, but the file name does not start like the
    // program's own packages, so it is passed over.
    QTest::newRow("another program's") << QStringList{"OtherSetup-9.0.tar.gz"}
                                       << MovrelAppUpdate::StatusNetworkError << QString();
}

void tst_AppUpdateCheck::unreachableServiceFallsBackToADownloadedPackage()
{
    QFETCH(QStringList, packages);
    QFETCH(MovrelAppUpdate::Status, status);
    QFETCH(QString, version);

    for (const QString &package : packages)
        QVERIFY(writeFile(m_folder->filePath(package), "package"));
    // Replaces the address init has set; the next row's init puts the server back.
    XEnvironment::setVar(QStringLiteral("ota.api"), unreachable().toString());

    SereloAppUpdate update;
    useFolder(update);
    update.checkUpdate();
    QVERIFY(waitForVerdict(update));
    QCOMPARE(update.status(), status);
    // The state follows from the status, so the table has no column for it: a package found gives
    // StateDownloaded, none gives StateFailed.
    QCOMPARE(update.state(), status == MovrelAppUpdate::StatusNewVersionDownloaded ? MovrelAppUpdate::StateDownloaded
                                                                                   : MovrelAppUpdate::StateFailed);
    QCOMPARE(update.version(), version);
    QVERIFY(!update.checking());
}

void tst_AppUpdateCheck::unconfiguredServiceIsNotAsked_data()
{
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<MovrelAppUpdate::Status>("status");

    // This row has to stay first: its first check writes the log line that appears once in a run,
    // and the row after it expects none.
    QTest::newRow("none") << QStringList() << MovrelAppUpdate::StatusNetworkError;
    QTest::newRow("newer") << QStringList{"SereluxSetup-1.3.0.tar.gz"} << MovrelAppUpdate::StatusNewVersionDownloaded;
}

// A build without the service's address ends its checks as if the service were out of
// reach, with one line in the log instead of failed requests.
void tst_AppUpdateCheck::unconfiguredServiceIsNotAsked()
{
    QFETCH(QStringList, packages);
    QFETCH(MovrelAppUpdate::Status, status);

    for (const QString &package : packages)
        QVERIFY(writeFile(m_folder->filePath(package), "package"));
    XEnvironment::setVar(QStringLiteral("ota.api"), QString());
    const qsizetype before = m_server.requests().size();
    // Made before the first check, so that the line this check logs is captured.
    SereluxTest::LogCapture log;

    SereloAppUpdate update;
    useFolder(update);
    // The second round shows that a finished check can be started again on the same object, and
    // that it ends the same way.
    for (int check = 0; check < 2; ++check) {
        update.checkUpdate();
        QVERIFY(waitForVerdict(update));
        QCOMPARE(update.status(), status);
        QVERIFY(!update.checking());
    }
    QCOMPARE(m_server.requests().size(), before);
    QVERIFY2(log.messages(QStringLiteral("[FAIL]")).isEmpty(), qPrintable(log.messages().join(QLatin1Char('\n'))));
    // Said once in a run, by its first check, not at every check.
    const QString notConfigured = QStringLiteral("online service ota.api not configured");
    // The "none" row made two checks but expects one line. The "newer" row expects none, as the
    // line has been written by then.
    QCOMPARE(log.messages(notConfigured).size(), QTest::currentDataTag() == QLatin1String("none") ? 1 : 0);
}

void tst_AppUpdateCheck::endOfLifeMonitorIsNotOffered()
{
    selectMonitor(QStringLiteral("eol"));
    QVERIFY(SystemContext::getInstance()->isEolMonitor(
        SystemContext::getInstance()->currentMonitorModel()->modelName()));
    // The service would answer with the code for a newer version, so an up-to-date verdict below
    // cannot come from its reply.
    m_server.script(ServicePath, jsonReply({{"result_code", 9906}}));
    const qsizetype before = m_server.requests().size();

    // With the network at hand the check answers at once, without asking the service.
    SereloAppUpdate update;
    useFolder(update);
    update.checkUpdate();
    // Read without waiting: the verdict is there when checkUpdate returns, with no turn of the
    // event loop.
    QCOMPARE(update.state(), MovrelAppUpdate::StateCompleted);
    QCOMPARE(update.status(), MovrelAppUpdate::StatusUpToDate);
    QVERIFY(!update.checking());

    // Without it the request fails, and a newer package at hand is not offered either.
    QVERIFY(writeFile(m_folder->filePath(QStringLiteral("SereluxSetup-1.3.0.tar.gz")), "package"));
    XEnvironment::setVar(QStringLiteral("ota.api"), unreachable().toString());
    setAccessible(false);
    update.checkUpdate();
    QVERIFY(waitForVerdict(update));
    // In unreachableServiceFallsBackToADownloadedPackage the same file gives
    // StatusNewVersionDownloaded; here the monitor rules it out.
    QCOMPARE(update.status(), MovrelAppUpdate::StatusNetworkError);
    // Covers both checks, since the count was taken before the first one.
    QCOMPARE(m_server.requests().size(), before);
}

// A check without a verdict is sent again every 10 seconds until one arrives.
void tst_AppUpdateCheck::openCheckIsAskedAgain()
{
    // This code gives no verdict that ends a check, so the check stays open and is repeated.
    m_server.script(ServicePath, jsonReply({{"result_code", 9904}}));
    const qsizetype before = m_server.requests().size();
    SereloAppUpdate update;
    update.startCheckUpdate();
    update.startCheckUpdate();
    // The timeout of 30 seconds leaves room for a repeat that comes after 10.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), before + 2, TimeoutMs);
    QVERIFY(update.checking());

    // Swapped while the check is open: a later repeat gets result code 1, which ends it.
    m_server.script(ServicePath, jsonReply({{"result_code", 1}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), before + 3, TimeoutMs);
    // The server counts a request before its reply has reached the update object, so the status
    // needs a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(update.status(), MovrelAppUpdate::StatusUpToDate, TimeoutMs);
    QVERIFY(!update.checking());
    QCOMPARE(update.state(), MovrelAppUpdate::StateCompleted);
}

void tst_AppUpdateCheck::latestUpdateIsKept()
{
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30));
    {
        // The inner block destroys this object before the stored value is read, so what follows
        // depends on the settings alone.
        SereloAppUpdate update;
        QSignalSpy changed(&update, &SereloAppUpdate::latestUpdateChanged);
        update.setLatestUpdate(when);
        // Setting the same time again must not signal, hence the single change counted below.
        update.setLatestUpdate(when);
        QCOMPARE(changed.size(), 1);
    }
    QCOMPARE(QSettings().value(QStringLiteral("ota/LatestUpdate")).toDateTime(), when);
    // A new object has to find the stored time by itself when it is made.
    SereloAppUpdate again;
    QCOMPARE(again.latestUpdate(), when);
}

// A staging region shares the package name of the region it belongs to.
void tst_AppUpdateCheck::packageNameFollowsTheRegion_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("name");

    QTest::newRow("world") << "world" << "linuxserelux";
    QTest::newRow("world staging") << "world.staging" << "linuxserelux";
    QTest::newRow("china") << "china" << "linuxserelux.cn";
    QTest::newRow("china staging") << "china.staging" << "linuxserelux.cn";
}

// The name is the base from ota.packagename.linux, followed for the Chinese regions by a dot and
// the region's suffix: linuxserelux and cn give linuxserelux.cn.
void tst_AppUpdateCheck::packageNameFollowsTheRegion()
{
    QFETCH(QString, region);
    QFETCH(QString, name);

    // As the program's environment document has them.
    XEnvironment::setVar(QStringLiteral("ota.packagename.linux"), QStringLiteral("linuxserelux"));
    for (const QString &suffix : {QStringLiteral("world"), QStringLiteral("world.staging")})
        XEnvironment::setVar(QStringLiteral("ota.packagename.suffix.") + suffix, QString());
    for (const QString &suffix : {QStringLiteral("china"), QStringLiteral("china.staging")})
        XEnvironment::setVar(QStringLiteral("ota.packagename.suffix.") + suffix, QStringLiteral("cn"));
    XEnvironment::setVar(QStringLiteral("server.location"), region);
    // Made after the region is set, so the test covers the name a new object gives, not a change
    // of region during its life.
    SereloAppUpdate update;
    QCOMPARE(update.packageName(), name);
    // init does not set the region, so it is put back here for the tests that follow.
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
}

// QML has to reach, through the registered type name SereloAppUpdate, the enumerators that C++
// names through MovrelAppUpdate. This needs the type registration done in initTestCase.
void tst_AppUpdateCheck::qmlReachesTheStatesThroughTheType()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport SereloAppUpdate 1.0\n"
                      "QtObject { property var update: SereloAppUpdate {}\n"
                      "property int failed: SereloAppUpdate.StateFailed\n"
                      "property int invalid: SereloAppUpdate.StatusSignatureInvalid }",
                      QUrl());
    // Declared after the engine and the component, so it is destroyed before them. On an error in
    // the document create() returns null, and the check below prints the reason.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("failed").toInt(), int(MovrelAppUpdate::StateFailed));
    QCOMPARE(object->property("invalid").toInt(), int(MovrelAppUpdate::StatusSignatureInvalid));
}

int main(int argc, char **argv)
{
    // Declared first and so destroyed last, after the application and the test object with its
    // server and folders.
    SereluxTest::IsolatedHome home;
    FakeAddresses::install();
    // The version is given here and again to QCoreApplication below; the two have to agree. The
    // package rows and the expected versionCode are chosen against it.
    XEnvironment::initialize(QStringLiteral("tst_appupdatecheck"), QStringLiteral("Serelux"),
                             QStringLiteral("1.2.13.0"));
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.13.0"));
    tst_AppUpdateCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appupdatecheck.moc"

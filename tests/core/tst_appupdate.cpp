#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "MovrelAppUpdate.h"
#include "PackageSigning.h"
#include "ScriptedHttpServer.h"
#include "TestFiles.h"
#include "XDownloadLimit.h"
#include "XEnvironment.h"
#include "XNetworkContext.h"
#include "XRsaCipher.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::readFile;
using SereluxTest::signFile;
using SereluxTest::writeFile;

namespace {

const QByteArray PackageContent("package of 1.3.0");
const QString PackageName = QStringLiteral("SereluxSetup-1.3.0.tar.gz");
const QUrl PackageUrl(QStringLiteral("https://updates.invalid/packages/") + PackageName);
const QByteArray ServedPackagePath("/packages/" + PackageName.toUtf8());
// Transfers run on the loopback interface, but a loaded machine may be slow.
constexpr int TransferTimeoutMs = 60000;

HttpReply served(const QByteArray &body, int status = 200)
{
    HttpReply reply;
    reply.status = status;
    reply.body = body;
    reply.servesRanges = status == 200;
    return reply;
}

// An update whose check answers when the test says so, and whose installer only notes
// what it was given.
class ScriptedUpdate : public MovrelAppUpdate
{
public:
    using MovrelAppUpdate::ensureFreeSpace;

    FoundCallback found;
    ResultCallback result;
    QStringList installed;
    State installOutcome = StateCompleted;

protected:
    void onCheckUpdate(FoundCallback foundCallback, ResultCallback resultCallback) override
    {
        found = std::move(foundCallback);
        result = std::move(resultCallback);
    }

    void onInstallUpdate(const QString &packagePath, const QStringList &extraParams, DoneCallback done) override
    {
        installed << packagePath << extraParams;
        done(installOutcome);
    }
};

// The same with the platform layer's installer.
class PlatformInstalledUpdate : public MovrelAppUpdate
{
public:
    FoundCallback found;

protected:
    void onCheckUpdate(FoundCallback foundCallback, ResultCallback) override { found = std::move(foundCallback); }
};

} // namespace

class tst_AppUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void checkOutcome_data();
    void checkOutcome();
    void answersOfAClosedCheckAreIgnored();
    void eachChangeIsSignalledOnce();
    void packageNameStaysInTheFolder_data();
    void packageNameStaysInTheFolder();

    void installation_data();
    void installation();
    void platformInstallerFailureFails();

    void downloadedPackageIsInstalledOnlyWhenSigned_data();
    void downloadedPackageIsInstalledOnlyWhenSigned();
    void failedDownloadResumesWhereItStopped();
    void packageWaitsForItsSignature();
    void downloadEndingAfterANewCheckIsNotReported();
    void stoppedDownloadIsForgotten();

    void freeSpaceShortageIsReported();
    void delayedWhileTheWindowIsClosed();

private:
    QString packagePath() const { return m_folder->filePath(PackageName); }
    void useFolder(MovrelAppUpdate &update) const { update.setDownloadFolder(QUrl::fromLocalFile(m_folder->path())); }
    void writeSignedPackage(const XRsaCipherPtr &signer) const;
    // A check that found the package on the test server.
    void findServedPackage(ScriptedUpdate &update) const;
    QList<SereluxTest::HttpRequest> packageRequests() const;

    SereluxTest::ScriptedHttpServer m_server;

    XRsaCipherPtr m_key;
    XRsaCipherPtr m_otherKey;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_AppUpdate::initTestCase()
{
    GuiThreadTestLog::install();
    m_key = XRsaCipher::generate(2048);
    m_otherKey = XRsaCipher::generate(2048);
    QVERIFY(m_key && m_otherKey);
    XEnvironment::setVar(QStringLiteral("ota.package.publickey"),
                         QString::fromUtf8(m_key->toPublicCipher()->toPEM(QString())));
    QVERIFY(m_server.start());
    // Downloads start only while the network is at hand.
    FakeAddresses::set({QStringLiteral("192.0.2.10")});
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), TransferTimeoutMs);
}

void tst_AppUpdate::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void tst_AppUpdate::writeSignedPackage(const XRsaCipherPtr &signer) const
{
    QVERIFY(writeFile(packagePath(), PackageContent));
    QVERIFY(writeFile(packagePath() + QStringLiteral(".sig"), signFile(packagePath(), signer->toPEM(QString()))));
}

void tst_AppUpdate::findServedPackage(ScriptedUpdate &update) const
{
    useFolder(update);
    update.checkUpdate();
    update.found(QStringLiteral("1.3.0"), m_server.url(QString::fromUtf8(ServedPackagePath)), QString());
    QCOMPARE(update.state(), MovrelAppUpdate::StateChecked);
}

QList<SereluxTest::HttpRequest> tst_AppUpdate::packageRequests() const
{
    QList<SereluxTest::HttpRequest> requests = m_server.requests();
    requests.removeIf([](const SereluxTest::HttpRequest &request) { return request.target != ServedPackagePath; });
    return requests;
}

void tst_AppUpdate::checkOutcome_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<MovrelAppUpdate::Status>("answer");
    QTest::addColumn<bool>("packageLiesReady");
    QTest::addColumn<MovrelAppUpdate::State>("state");
    QTest::addColumn<MovrelAppUpdate::Status>("status");

    QTest::newRow("newer version") << true << MovrelAppUpdate::StatusUnknown << false << MovrelAppUpdate::StateChecked
                                   << MovrelAppUpdate::StatusNewVersionAvailable;
    QTest::newRow("newer version already downloaded")
        << true << MovrelAppUpdate::StatusUnknown << true << MovrelAppUpdate::StateDownloaded
        << MovrelAppUpdate::StatusNewVersionDownloaded;
    const QList<MovrelAppUpdate::Status> verdicts{MovrelAppUpdate::StatusUpToDate, MovrelAppUpdate::StatusNetworkError,
                                                  MovrelAppUpdate::StatusOtherError, MovrelAppUpdate::StatusUnknown};
    for (const MovrelAppUpdate::Status verdict : verdicts) {
        QTest::addRow("%s", QMetaEnum::fromType<MovrelAppUpdate::Status>().valueToKey(verdict))
            << false << verdict << false
            << (verdict == MovrelAppUpdate::StatusUpToDate ? MovrelAppUpdate::StateCompleted
                                                           : MovrelAppUpdate::StateFailed)
            << verdict;
    }
}

void tst_AppUpdate::checkOutcome()
{
    QFETCH(bool, found);
    QFETCH(MovrelAppUpdate::Status, answer);
    QFETCH(bool, packageLiesReady);
    QFETCH(MovrelAppUpdate::State, state);
    QFETCH(MovrelAppUpdate::Status, status);

    if (packageLiesReady)
        QVERIFY(writeFile(packagePath(), "package"));
    ScriptedUpdate update;
    useFolder(update);
    QSignalSpy version(&update, &MovrelAppUpdate::versionChanged);
    update.checkUpdate();
    QCOMPARE(update.state(), MovrelAppUpdate::StateChecking);
    QCOMPARE(update.status(), MovrelAppUpdate::StatusUnknown);

    if (found)
        update.found(QStringLiteral("1.3.0"), PackageUrl, QString());
    else
        update.result(answer);
    QCOMPARE(update.state(), state);
    QCOMPARE(update.status(), status);
    QCOMPARE(update.version(), found ? QStringLiteral("1.3.0") : QString());
    QCOMPARE(version.size(), found ? 1 : 0);
}

void tst_AppUpdate::answersOfAClosedCheckAreIgnored()
{
    ScriptedUpdate update;
    useFolder(update);
    update.checkUpdate();
    update.reset();
    QSignalSpy state(&update, &MovrelAppUpdate::stateChanged);
    QSignalSpy status(&update, &MovrelAppUpdate::statusChanged);
    update.found(QStringLiteral("1.3.0"), PackageUrl, QString());
    update.result(MovrelAppUpdate::StatusNetworkError);
    QCOMPARE(update.state(), MovrelAppUpdate::StateUnknown);
    QCOMPARE(update.status(), MovrelAppUpdate::StatusUnknown);
    QCOMPARE(update.version(), QString());
    QCOMPARE(state.size() + status.size(), 0);

    // A check that is asked again stays open for the late answer of the first request.
    update.checkUpdate();
    const auto firstResult = update.result;
    update.checkUpdate();
    firstResult(MovrelAppUpdate::StatusUpToDate);
    QCOMPARE(update.state(), MovrelAppUpdate::StateCompleted);

    // And the callbacks outlive the object harmlessly.
    auto late = std::make_unique<ScriptedUpdate>();
    late->checkUpdate();
    const auto orphan = late->result;
    late.reset();
    orphan(MovrelAppUpdate::StatusUpToDate);
}

void tst_AppUpdate::eachChangeIsSignalledOnce()
{
    ScriptedUpdate update;
    QSignalSpy state(&update, &MovrelAppUpdate::stateChanged);
    QSignalSpy status(&update, &MovrelAppUpdate::statusChanged);
    QSignalSpy folder(&update, &MovrelAppUpdate::downloadFolderChanged);
    QCOMPARE(update.downloadFolder(),
             QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));

    update.reset();
    QCOMPARE(state.size() + status.size(), 0);
    update.checkUpdate();
    update.checkUpdate();
    QCOMPARE(state.size(), 1);
    QCOMPARE(status.size(), 0);
    update.result(MovrelAppUpdate::StatusNetworkError);
    QCOMPARE(state.size(), 2);
    QCOMPARE(status.size(), 1);
    update.reset();
    QCOMPARE(state.size(), 3);
    QCOMPARE(status.size(), 2);

    useFolder(update);
    useFolder(update);
    QCOMPARE(folder.size(), 1);
}

void tst_AppUpdate::packageNameStaysInTheFolder_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<MovrelAppUpdate::State>("state");

    QTest::newRow("parent folder") << "https://updates.invalid/packages/%2E%2E" << MovrelAppUpdate::StateFailed;
    QTest::newRow("no name") << "https://updates.invalid/packages/" << MovrelAppUpdate::StateFailed;
    QTest::newRow("encoded separators")
        << "https://updates.invalid/a/%2E%2E%2F%2E%2E%2Fpackage.tar.gz" << MovrelAppUpdate::StateDownloaded;
}

// The name comes from the server and becomes a file of the download folder.
void tst_AppUpdate::packageNameStaysInTheFolder()
{
    QFETCH(QString, link);
    QFETCH(MovrelAppUpdate::State, state);

    QVERIFY(writeFile(m_folder->filePath(QStringLiteral("package.tar.gz")), "package"));
    ScriptedUpdate update;
    useFolder(update);
    update.checkUpdate();
    update.found(QStringLiteral("1.3.0"), QUrl(link), QString());
    QCOMPARE(update.state(), state);
    if (state == MovrelAppUpdate::StateFailed)
        QCOMPARE(update.status(), MovrelAppUpdate::StatusOtherError);
}

void tst_AppUpdate::installation_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<bool>("installs");

    QTest::newRow("signed by the update key") << "signed" << QString() << true;
    QTest::newRow("signed, md5 matches")
        << "signed" << QString::fromLatin1(QCryptographicHash::hash(PackageContent, QCryptographicHash::Md5).toHex())
        << true;
    QTest::newRow("signed, md5 differs") << "signed" << QStringLiteral("0123456789abcdef0123456789abcdef") << false;
    QTest::newRow("signed by another key") << "other key" << QString() << false;
    QTest::newRow("altered after signing") << "altered" << QString() << false;
    QTest::newRow("without signature") << "unsigned" << QString() << false;
    QTest::newRow("missing") << "missing" << QString() << false;
}

void tst_AppUpdate::installation()
{
    QFETCH(QString, package);
    QFETCH(QString, md5);
    QFETCH(bool, installs);

    if (package != u"missing")
        writeSignedPackage(package == u"other key" ? m_otherKey : m_key);
    if (package == u"altered")
        QVERIFY(writeFile(packagePath(), "package of 6.6.6"));
    if (package == u"unsigned")
        QVERIFY(QFile::remove(packagePath() + QStringLiteral(".sig")));

    ScriptedUpdate update;
    useFolder(update);
    update.checkUpdate();
    update.found(QStringLiteral("1.3.0"), PackageUrl, md5);
    QSignalSpy state(&update, &MovrelAppUpdate::stateChanged);
    update.installUpdate({QStringLiteral("--quiet")});

    if (installs) {
        QCOMPARE(update.installed, (QStringList{packagePath(), QStringLiteral("--quiet")}));
        QCOMPARE(update.state(), MovrelAppUpdate::StateCompleted);
        QCOMPARE(state.size(), 2); // installing, then completed
    } else {
        QCOMPARE(update.installed, QStringList());
        QCOMPARE(update.state(), MovrelAppUpdate::StateFailed);
        QCOMPARE(update.status(), MovrelAppUpdate::StatusSignatureInvalid);
    }
}

// A verified package that the platform layer still cannot install (it is no archive of
// a program folder) fails without ending the application.
void tst_AppUpdate::platformInstallerFailureFails()
{
    writeSignedPackage(m_key);
    PlatformInstalledUpdate update;
    useFolder(update);
    update.checkUpdate();
    update.found(QStringLiteral("1.3.0"), PackageUrl, QString());
    QSignalSpy state(&update, &MovrelAppUpdate::stateChanged);
    QSignalSpy quit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    update.installUpdate();
    QCOMPARE(state.size(), 2);
    QCOMPARE(update.state(), MovrelAppUpdate::StateFailed);
    QCOMPARE(update.status(), MovrelAppUpdate::StatusNewVersionDownloaded);
    QCoreApplication::processEvents();
    QCOMPARE(quit.size(), 0);
}

void tst_AppUpdate::downloadedPackageIsInstalledOnlyWhenSigned_data()
{
    QTest::addColumn<bool>("signedByTheUpdateKey");

    QTest::newRow("signed by the update key") << true;
    QTest::newRow("signed by another key") << false;
}

void tst_AppUpdate::downloadedPackageIsInstalledOnlyWhenSigned()
{
    QFETCH(bool, signedByTheUpdateKey);

    // The server's copy is signed beside the download folder.
    const QString original = m_folder->filePath(QStringLiteral("original"));
    const QByteArray package(256 * 1024, 'p');
    QVERIFY(writeFile(original, package));
    m_server.script(ServedPackagePath, served(package));
    m_server.script(ServedPackagePath + ".sig",
                    served(signFile(original, (signedByTheUpdateKey ? m_key : m_otherKey)->toPEM(QString()))));

    ScriptedUpdate update;
    findServedPackage(update);
    QSignalSpy progress(&update, &MovrelAppUpdate::downloadProgress);
    QSignalSpy completed(&update, &MovrelAppUpdate::downloadCompleted);
    update.startDownload();
    QCOMPARE(update.state(), MovrelAppUpdate::StateDownloading);
    QTRY_COMPARE_WITH_TIMEOUT(update.state(), MovrelAppUpdate::StateDownloaded, TransferTimeoutMs);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(readFile(packagePath()), package);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast(), (QList<QVariant>{qlonglong(package.size()), qlonglong(package.size())}));

    update.installUpdate();
    QCOMPARE(update.installed.isEmpty(), !signedByTheUpdateKey);
    QCOMPARE(update.state(), signedByTheUpdateKey ? MovrelAppUpdate::StateCompleted : MovrelAppUpdate::StateFailed);
    if (!signedByTheUpdateKey)
        QCOMPARE(update.status(), MovrelAppUpdate::StatusSignatureInvalid);
}

void tst_AppUpdate::failedDownloadResumesWhereItStopped()
{
    const QByteArray package(64 * 1024, 'r');
    m_server.script(ServedPackagePath + ".sig", served("signature"));
    // An earlier run got this far.
    QVERIFY(writeFile(packagePath() + QStringLiteral(".download"), package.left(1000)));

    m_server.script(ServedPackagePath, served("busy", 500));
    ScriptedUpdate update;
    findServedPackage(update);
    QSignalSpy failed(&update, &MovrelAppUpdate::downloadFailed);
    SereluxTest::LogCapture log;
    update.startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(update.state(), MovrelAppUpdate::StateFailed, TransferTimeoutMs);
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.constFirst().constFirst().toInt() != 0);
    const QStringList warnings = log.messages(QStringLiteral("[FAIL] can't download from:"));
    QCOMPARE(warnings.size(), 1);
    // The package itself, not its signature.
    QVERIFY2(warnings.first().contains(QString::fromUtf8(ServedPackagePath + '"')), qPrintable(warnings.first()));
    QCOMPARE(update.status(), MovrelAppUpdate::StatusNewVersionAvailable);

    m_server.script(ServedPackagePath, served(package));
    update.startDownload(true);
    QTRY_COMPARE_WITH_TIMEOUT(update.state(), MovrelAppUpdate::StateDownloaded, TransferTimeoutMs);
    QCOMPARE(packageRequests().constLast().headers.value("range"), QByteArray("bytes=1000-"));
    QCOMPARE(readFile(packagePath()), package);
    QCOMPARE(failed.size(), 1);
}

// Without its signature a package could never be installed, so it is not fetched.
void tst_AppUpdate::packageWaitsForItsSignature()
{
    m_server.script(ServedPackagePath, served("package"));
    m_server.script(ServedPackagePath + ".sig", served("gone", 404));
    ScriptedUpdate update;
    findServedPackage(update);
    QSignalSpy failed(&update, &MovrelAppUpdate::downloadFailed);
    const qsizetype packagesBefore = packageRequests().size();
    SereluxTest::LogCapture log;
    update.startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(update.state(), MovrelAppUpdate::StateFailed, TransferTimeoutMs);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(packageRequests().size(), packagesBefore);
    // The warning names the file that failed.
    const QStringList warnings = log.messages(QStringLiteral("[FAIL] can't download from:"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QString::fromUtf8(ServedPackagePath + ".sig")),
             qPrintable(warnings.first()));
    QVERIFY(!QFile::exists(packagePath()));
}

void tst_AppUpdate::downloadEndingAfterANewCheckIsNotReported()
{
    m_server.script(ServedPackagePath, served("package"));
    m_server.script(ServedPackagePath + ".sig", served("signature"));
    ScriptedUpdate update;
    findServedPackage(update);
    QSignalSpy completed(&update, &MovrelAppUpdate::downloadCompleted);
    QSignalSpy failed(&update, &MovrelAppUpdate::downloadFailed);
    update.startDownload();
    update.checkUpdate();
    QCOMPARE(update.state(), MovrelAppUpdate::StateChecking);
    // The signature arrives while the check is open: the package is not fetched.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(packagePath() + QStringLiteral(".sig")), TransferTimeoutMs);
    QTest::qWait(200);
    QCOMPARE(update.state(), MovrelAppUpdate::StateChecking);
    QCOMPARE(completed.size() + failed.size(), 0);
    QVERIFY(!QFile::exists(packagePath()));
}

void tst_AppUpdate::stoppedDownloadIsForgotten()
{
    ScriptedUpdate update;
    QSignalSpy state(&update, &MovrelAppUpdate::stateChanged);
    update.stopDownload();
    QCOMPARE(state.size(), 0);

    // The server sends part of the package and then falls silent.
    HttpReply stalling = served(QByteArray(64 * 1024, 's'));
    stalling.stallAfter = 1024;
    m_server.script(ServedPackagePath, stalling);
    m_server.script(ServedPackagePath + ".sig", served("signature"));
    findServedPackage(update);
    QSignalSpy progress(&update, &MovrelAppUpdate::downloadProgress);
    QSignalSpy failed(&update, &MovrelAppUpdate::downloadFailed);
    update.startDownload();
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), TransferTimeoutMs);
    update.stopDownload();
    QCOMPARE(update.state(), MovrelAppUpdate::StateUnknown);
    QCOMPARE(update.status(), MovrelAppUpdate::StatusNewVersionAvailable);
    QTest::qWait(200);
    QCOMPARE(failed.size(), 0);
}

void tst_AppUpdate::freeSpaceShortageIsReported()
{
    ScriptedUpdate update;
    QSignalSpy required(&update, &MovrelAppUpdate::freeSpaceRequired);
    QSignalSpy failed(&update, &MovrelAppUpdate::downloadFailed);
    const QString folder = m_folder->filePath(QStringLiteral("not/yet/made"));

    QVERIFY(update.ensureFreeSpace(folder, 1));
    QVERIFY(QDir(folder).exists());
    QCOMPARE(required.size() + failed.size(), 0);

    constexpr qint64 Huge = Q_INT64_C(1) << 60;
    QVERIFY(!update.ensureFreeSpace(folder, Huge));
    QCOMPARE(required.size(), 1);
    QCOMPARE(required.constFirst().constFirst().toLongLong(), Huge);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.constFirst().at(0).toInt(), -904);
    QVERIFY(failed.constFirst().at(1).toString().startsWith(QStringLiteral("free space required: %1, available: ").arg(Huge)));
    QCOMPARE(update.state(), MovrelAppUpdate::StateUnknown);
}

void tst_AppUpdate::delayedWhileTheWindowIsClosed()
{
    XDownloadLimit *limit = XNetworkContext::instance()->downloadLimit();
    limit->setClock([] { return QTime(3, 0); });
    const QJsonObject morning{{QStringLiteral("download_start"), QStringLiteral("08:00")},
                              {QStringLiteral("download_end"), QStringLiteral("12:00")}};
    limit->loadSetting(QJsonObject{{QStringLiteral("download_timing_switch"), true},
                                   {QStringLiteral("download_timing_list"), QJsonArray{morning}}});
    ScriptedUpdate update;
    QVERIFY(update.isDelayed());
    limit->loadSetting(QJsonObject());
    QVERIFY(!update.isDelayed());
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    FakeAddresses::install();
    XEnvironment::initialize(QStringLiteral("tst_appupdate"), QStringLiteral("tst_appupdate"),
                             QStringLiteral("1.2.13.0"));
    QCoreApplication app(argc, argv);
    tst_AppUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appupdate.moc"

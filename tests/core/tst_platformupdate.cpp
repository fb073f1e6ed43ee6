#include "PackageSigning.h"
#include "TestFiles.h"
#include "XPlatform.h"
#include "XPlatform_p.h"
#include "XRsaCipher.h"
#include "XUpdateInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <unistd.h>

using SereluxTest::readFile;
using SereluxTest::signFile;
using SereluxTest::writeFile;

namespace {

constexpr char ChildOption[] = "--cascaded-exit-child";
constexpr char InstallChildOption[] = "--install-child";
const QString Program = QStringLiteral("bin/Serelux");
// Names that a shell would take apart if they reached it unquoted.
const QString AwkwardFolder = QStringLiteral("my apps 'q' $HOME `id`");
const QString AwkwardFile = QStringLiteral("notes \"1\" 'a' $PATH.txt");

// A program folder whose program, once started, notes that it runs.
void makeProgramFolder(const QString &root, const QByteArray &version)
{
    const QString program = QDir(root).filePath(Program);
    writeFile(program, "#!/bin/sh\necho " + version + " > started\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(QDir(root).filePath(AwkwardFile), version);
}

bool runTar(const QString &workingFolder, const QStringList &arguments)
{
    QProcess tar;
    tar.setWorkingDirectory(workingFolder);
    tar.start(QStringLiteral("tar"), arguments);
    return tar.waitForFinished(60000) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

// The id of a process that has already ended.
qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

int runScript(const QString &script)
{
    return QProcess::execute(QStringLiteral("/bin/sh"), {script});
}

// The quiet child of cascadedExitQuitsWithParent: it notes when it watches and when it quit.
int runCascadedExitChild(int argc, char **argv, const QString &folder)
{
    QCoreApplication app(argc, argv);
    XPlatform::requestCascadedExit();
    writeFile(folder + QStringLiteral("/watching"), "1");
    const int code = QCoreApplication::exec();
    writeFile(folder + QStringLiteral("/quit"), QByteArray::number(code));
    return code;
}

// The child of interruptedInstallLeavesAProgram: the whole installation, from the package
// to the finished script, as the program and its script run it.
int runInstallChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    const QString &root = arguments.at(0), &home = arguments.at(1), &package = arguments.at(2), &key = arguments.at(3);
    XUpdateInstaller installer({root, Program, home, endedProcess()}, readFile(key));
    const QString script = installer.prepare(package);
    if (script.isEmpty() || !installer.swap())
        return 1;
    return runScript(script);
}

} // namespace

class tst_PlatformUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void goodPackageInstalls();
    void refusedPackage_data();
    void refusedPackage();
    void failedSwapLeavesTheOldProgram();
    void secondSwapPutsTheOldProgramBack();
    void interruptedInstallLeavesAProgram();
    void staleStagingIsRemoved();
    void updateWithoutKeyIsRefused();

    void softRestartInSlaveMode();
    void cascadedExitQuitsWithParent();

private:
    QString packageOf(const QString &builtFolder, const QStringList &members = {QStringLiteral(".")});
    QString prepare(const QString &package);
    QString signedPackage();
    XUpdateInstaller installerFor(qint64 processId) const;
    QStringList stagingFolders() const;
    void verifyUntouched();

    XRsaCipherPtr m_key;
    XRsaCipherPtr m_otherKey;
    std::unique_ptr<QTemporaryDir> m_base;
    QString m_root;
    QString m_home;
};

void tst_PlatformUpdate::initTestCase()
{
    m_key = XRsaCipher::generate(2048);
    m_otherKey = XRsaCipher::generate(2048);
    QVERIFY(m_key && m_otherKey);
}

void tst_PlatformUpdate::init()
{
    m_base = std::make_unique<QTemporaryDir>();
    m_root = m_base->filePath(AwkwardFolder + QStringLiteral("/Serelux"));
    m_home = m_base->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    makeProgramFolder(m_root, "old");
}

QString tst_PlatformUpdate::packageOf(const QString &builtFolder, const QStringList &members)
{
    const QString package = m_base->filePath(QStringLiteral("Serelux 1.3 'beta' $1.tar.gz"));
    if (!runTar(builtFolder, QStringList{QStringLiteral("-czPf"), package} + members))
        return {};
    return package;
}

XUpdateInstaller tst_PlatformUpdate::installerFor(qint64 processId) const
{
    return XUpdateInstaller({m_root, Program, m_home, processId}, m_key->toPublicCipher()->toPEM(QString()));
}

QString tst_PlatformUpdate::prepare(const QString &package)
{
    return installerFor(endedProcess()).prepare(package);
}

QStringList tst_PlatformUpdate::stagingFolders() const
{
    return QDir(QFileInfo(m_root).absolutePath())
        .entryList({QStringLiteral(".Serelux-update-*")}, QDir::Dirs | QDir::Hidden);
}

void tst_PlatformUpdate::verifyUntouched()
{
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    QVERIFY(!QFile::exists(m_root + QStringLiteral(".previous")));
    QVERIFY(!QFile::exists(QDir(m_home).filePath(QStringLiteral("XAppUpdate.sh"))));
    QCOMPARE(stagingFolders(), QStringList());
}

QString tst_PlatformUpdate::signedPackage()
{
    const QString built = m_base->filePath(QStringLiteral("built"));
    makeProgramFolder(built, "new");
    const QString package = packageOf(built);
    if (!writeFile(package + QStringLiteral(".sig"), signFile(package, m_key->toPEM(QString()))))
        return {};
    return package;
}

void tst_PlatformUpdate::goodPackageInstalls()
{
    XUpdateInstaller installer = installerFor(endedProcess());
    const QString script = installer.prepare(signedPackage());
    QCOMPARE(script, QDir(m_home).filePath(QStringLiteral("XAppUpdate.sh")));
    // The verified copy waits in a folder of this user's only, beside the installation.
    const QStringList staging = stagingFolders();
    QCOMPARE(staging.size(), 1);
    const QFileInfo stagingInfo(QFileInfo(m_root).absolutePath() + u'/' + staging.constFirst());
    QCOMPARE(stagingInfo.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));

    QVERIFY(installer.swap());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("new"));
    QCOMPARE(runScript(script), 0);
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("new"));
    QCOMPARE(readFile(QDir(m_root + QStringLiteral(".previous")).filePath(AwkwardFile)), QByteArray("old"));
    QCOMPARE(stagingFolders(), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(readFile(QDir(m_root).filePath(QStringLiteral("started"))), QByteArray("new\n"), 30000);
}

void tst_PlatformUpdate::refusedPackage_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("signed with another key") << "other key" << "the signature does not match";
    QTest::newRow("altered after signing") << "altered" << "the signature does not match";
    QTest::newRow("no signature") << "unsigned" << "no signature";
    QTest::newRow("entry outside the folder") << "dot-dot" << "archive entry outside the program folder";
    QTest::newRow("link outside the folder") << "link" << "link outside the program folder";
    QTest::newRow("no program") << "no program" << "no program";
}

void tst_PlatformUpdate::refusedPackage()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString built = m_base->filePath(QStringLiteral("built"));
    makeProgramFolder(built, "new");
    QStringList members{QStringLiteral(".")};
    if (fault == u"dot-dot") {
        QVERIFY(writeFile(m_base->filePath(QStringLiteral("evil.txt")), "evil"));
        members.append(QStringLiteral("../evil.txt"));
    } else if (fault == u"link") {
        QVERIFY(QFile::link(QStringLiteral("/etc"), QDir(built).filePath(QStringLiteral("etc"))));
    } else if (fault == u"no program") {
        QVERIFY(QFile::remove(QDir(built).filePath(Program)));
    }
    const QString package = packageOf(built, members);
    QVERIFY(!package.isEmpty());
    if (fault != u"unsigned")
        QVERIFY(writeFile(package + QStringLiteral(".sig"), signFile(package, (fault == u"other key" ? m_otherKey : m_key)->toPEM(QString()))));
    if (fault == u"altered") {
        QFile file(package);
        QVERIFY(file.open(QIODevice::Append));
        file.write("tail");
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] update package refused: .* \"")
                                                          + QRegularExpression::escape(reason)));
    QCOMPARE(prepare(package), QString());
    verifyUntouched();
}

void tst_PlatformUpdate::failedSwapLeavesTheOldProgram()
{
    XUpdateInstaller installer = installerFor(endedProcess());
    QVERIFY(!installer.prepare(signedPackage()).isEmpty());

    // The unpacked folder disappears before it is put in place.
    const QString staging = QFileInfo(m_root).absolutePath() + u'/' + stagingFolders().constFirst();
    QVERIFY(QDir(staging + QStringLiteral("/swap")).removeRecursively());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] can't put the update in place: ")));
    QVERIFY(!installer.swap());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    QVERIFY(QFileInfo(QDir(m_root).filePath(Program)).isExecutable());
}

void tst_PlatformUpdate::secondSwapPutsTheOldProgramBack()
{
    // What the program does when its script cannot start: nobody would finish the update.
    XUpdateInstaller installer = installerFor(endedProcess());
    QVERIFY(!installer.prepare(signedPackage()).isEmpty());
    QVERIFY(installer.swap());
    QVERIFY(installer.swap());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    XUpdateInstaller::removeStaleStaging(m_root);
    QCOMPARE(stagingFolders(), QStringList());
}

void tst_PlatformUpdate::interruptedInstallLeavesAProgram()
{
    // A power loss at any moment of an installation, from the package to the end of the
    // script: the whole process group is killed at delays that span the installation.
    const QString package = signedPackage();
    const QString key = m_base->filePath(QStringLiteral("key.pem"));
    QVERIFY(writeFile(key, m_key->toPublicCipher()->toPEM(QString())));
    const QString backup = m_base->filePath(QStringLiteral("old"));
    QVERIFY(QDir().rename(m_root, backup));
    QVERIFY(runTar(m_base->path(), {QStringLiteral("-cf"), QStringLiteral("old.tar"), QStringLiteral("old")}));

    const auto freshInstallation = [&] {
        QDir(m_root).removeRecursively();
        QDir(m_root + QStringLiteral(".previous")).removeRecursively();
        XUpdateInstaller::removeStaleStaging(m_root);
        return QDir().mkpath(m_root)
            && runTar(m_root, {QStringLiteral("-xf"), m_base->filePath(QStringLiteral("old.tar")),
                               QStringLiteral("--strip-components=1")});
    };
    const auto startInstallation = [&](QProcess &child) {
        child.setChildProcessModifier([] { ::setsid(); });
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(InstallChildOption), m_root, m_home, package, key});
        return child.waitForStarted();
    };

    // An installation left alone shows how long one takes on this machine now.
    QVERIFY(freshInstallation());
    QElapsedTimer clock;
    clock.start();
    {
        QProcess child;
        QVERIFY(startInstallation(child));
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
    }
    const qint64 lengthMs = clock.elapsed();
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("new"));

    constexpr int Trials = 30;
    for (int trial = 0; trial < Trials; ++trial) {
        QVERIFY(freshInstallation());
        QProcess child;
        QVERIFY(startInstallation(child));
        if (!child.waitForFinished(int(lengthMs * trial / Trials))) {
            ::kill(-pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
        }
        const QByteArray version = readFile(QDir(m_root).filePath(AwkwardFile));
        QVERIFY2(version == "old" || version == "new",
                 qPrintable(QStringLiteral("killed after %1 ms: \"%2\"").arg(lengthMs * trial / Trials).arg(QString::fromLatin1(version))));
        QVERIFY(QFileInfo(QDir(m_root).filePath(Program)).isExecutable());
        XUpdateInstaller::removeStaleStaging(m_root);
        QCOMPARE(stagingFolders(), QStringList());
    }
}

void tst_PlatformUpdate::staleStagingIsRemoved()
{
    const QString parent = QFileInfo(m_root).absolutePath();
    const QString stale = parent + QStringLiteral("/.Serelux-update-a1B2c3");
    QVERIFY(QDir().mkpath(stale + QStringLiteral("/swap/bin")));
    // Only this installation's staging folders go: not another program's, not a link's target.
    const QString other = parent + QStringLiteral("/.Other-update-a1B2c3");
    QVERIFY(QDir().mkpath(other));
    const QString outside = m_base->filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/kept"), "kept"));
    QVERIFY(QFile::link(outside, parent + QStringLiteral("/.Serelux-update-z9Y8x7")));

    XUpdateInstaller::removeStaleStaging(m_root);
    QCOMPARE(stagingFolders(), QStringList());
    QVERIFY(QFileInfo::exists(other));
    QCOMPARE(readFile(outside + QStringLiteral("/kept")), QByteArray("kept"));
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
}

void tst_PlatformUpdate::updateWithoutKeyIsRefused()
{
    // No key ships with the program: without one from the environment nothing installs.
    const QString built = m_base->filePath(QStringLiteral("built"));
    makeProgramFolder(built, "new");
    const QString package = packageOf(built);
    QVERIFY(writeFile(package + QStringLiteral(".sig"), signFile(package, m_key->toPEM(QString()))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] update package refused: .* \"no usable public key\"")));
    QVERIFY(!XPlatform::installApplicationUpdate(package, {}, true));
}

void tst_PlatformUpdate::softRestartInSlaveMode()
{
    XPlatformPrivate::instance().slaveMode = true;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [] { XPlatform::restartApplication(false); });
    QCOMPARE(loop.exec(), 777);
    XPlatformPrivate::instance().slaveMode = false;
}

void tst_PlatformUpdate::cascadedExitQuitsWithParent()
{
    // A shell starts this test program as a child that watches its parent, waits
    // until it watches and ends; the child must then quit by itself.
    const QString folder = m_base->filePath(QStringLiteral("child"));
    QVERIFY(QDir().mkpath(folder));
    const QString parentScript = QStringLiteral("\"$0\" %1 \"$1\" & while [ ! -e \"$1/watching\" ]; do sleep 0.1; done")
                                     .arg(QString::fromLatin1(ChildOption));
    QProcess parent;
    parent.setStandardOutputFile(QProcess::nullDevice());
    parent.setStandardErrorFile(QProcess::nullDevice());
    parent.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), parentScript, QCoreApplication::applicationFilePath(), folder});
    QVERIFY(parent.waitForFinished(60000));
    QTRY_COMPARE_WITH_TIMEOUT(readFile(folder + QStringLiteral("/quit")), QByteArray("0"), 30000);
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0)
        return runCascadedExitChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 6 && qstrcmp(argv[1], InstallChildOption) == 0)
        return runInstallChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_PlatformUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformupdate.moc"

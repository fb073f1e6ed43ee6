#include "PackageSigning.h"
#include "TestFiles.h"
#include "XPlatform.h"
#include "XPlatform_p.h"
#include "XRsaCipher.h"
#include "XUpdateInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using SereluxTest::readFile;
using SereluxTest::signFile;
using SereluxTest::writeFile;

namespace {

constexpr char ChildOption[] = "--cascaded-exit-child";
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
    void failedMoveRollsBack();
    void updateWithoutKeyIsRefused();

    void softRestartInSlaveMode();
    void cascadedExitQuitsWithParent();

private:
    QString packageOf(const QString &builtFolder, const QStringList &members = {QStringLiteral(".")});
    QString prepare(const QString &package);
    QString prepareGoodPackage();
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

QString tst_PlatformUpdate::prepare(const QString &package)
{
    XUpdateInstaller installer({m_root, Program, m_home, endedProcess()}, m_key->toPublicCipher()->toPEM(QString()));
    return installer.prepare(package);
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

QString tst_PlatformUpdate::prepareGoodPackage()
{
    const QString built = m_base->filePath(QStringLiteral("built"));
    makeProgramFolder(built, "new");
    const QString package = packageOf(built);
    if (!writeFile(package + QStringLiteral(".sig"), signFile(package, m_key->toPEM(QString()))))
        return {};
    return prepare(package);
}

void tst_PlatformUpdate::goodPackageInstalls()
{
    const QString script = prepareGoodPackage();
    QCOMPARE(script, QDir(m_home).filePath(QStringLiteral("XAppUpdate.sh")));
    // The verified copy waits in a folder of this user's only, beside the installation.
    const QStringList staging = stagingFolders();
    QCOMPARE(staging.size(), 1);
    const QFileInfo stagingInfo(QFileInfo(m_root).absolutePath() + u'/' + staging.constFirst());
    QCOMPARE(stagingInfo.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));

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

void tst_PlatformUpdate::failedMoveRollsBack()
{
    const QString script = prepareGoodPackage();
    QVERIFY(!script.isEmpty());

    // The new folder disappears before the script runs, so moving it into place fails.
    const QString staging = QFileInfo(m_root).absolutePath() + u'/' + stagingFolders().constFirst();
    QVERIFY(QDir(staging + QStringLiteral("/new")).removeRecursively());
    QVERIFY(runScript(script) != 0);
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    QVERIFY(!QFile::exists(m_root + QStringLiteral(".previous")));
    QCOMPARE(stagingFolders(), QStringList());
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
    QCoreApplication app(argc, argv);
    tst_PlatformUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformupdate.moc"

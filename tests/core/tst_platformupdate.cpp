#include "PackageSigning.h"
#include "PowerCutDisk.h"
#include "RunTool.h"
#include "TestFiles.h"
#include "XPlatform.h"
#include "XPlatform_p.h"
#include "XRsaCipher.h"
#include "XUpdateInstaller.h"
#include "XUpdateStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using SereluxTest::PowerCutDisk;
using SereluxTest::readFile;
using SereluxTest::signFile;
using SereluxTest::writeFile;

namespace {

constexpr char ChildOption[] = "--cascaded-exit-child";
constexpr char InstallChildOption[] = "--install-child";
constexpr char PrepareChildOption[] = "--prepare-child";
constexpr char CleanUpChildOption[] = "--clean-up-child";
constexpr char Prepared[] = "prepared\n";
const QString Program = QStringLiteral("bin/Serelux");
// Names that a shell would take apart if they reached it unquoted.
const QString AwkwardFolder = QStringLiteral("my apps 'q' $HOME `id`");
const QString AwkwardFile = QStringLiteral("notes \"1\" 'a' $PATH.txt");

const QString StartedFile = QStringLiteral("started");

// A program folder whose program, once started, notes that it runs; libraries adds as
// many files of some size beside it, each with the version in every line.
void makeProgramFolder(const QString &root, const QByteArray &version, int libraries = 0)
{
    const QString program = QDir(root).filePath(Program);
    writeFile(program, "#!/bin/sh\necho " + version + " > " + StartedFile.toLatin1() + "\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(QDir(root).filePath(AwkwardFile), version);
    for (int library = 0; library < libraries; ++library) {
        const QByteArray name = "lib/part" + QByteArray::number(library);
        writeFile(QDir(root).filePath(QString::fromLatin1(name)), QByteArray(version + ' ' + name + '\n').repeated(100 * (library + 1)));
    }
}

using ProgramFiles = QMap<QString, QByteArray>;

// The content of every file of a program folder by its path inside, without what the
// started program noted.
ProgramFiles programFiles(const QString &root)
{
    ProgramFiles files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (name != StartedFile)
            files.insert(name, readFile(path));
    }
    return files;
}

// "old" or "new" when the folder holds exactly that program, else what it holds.
QByteArray versionOf(const ProgramFiles &files, const ProgramFiles &oldFiles, const ProgramFiles &newFiles)
{
    if (files == oldFiles)
        return "old";
    if (files == newFiles)
        return "new";
    const auto empty = std::count_if(files.cbegin(), files.cend(), [](const QByteArray &content) { return content.isEmpty(); });
    return QByteArray::number(files.size()) + " files of neither version, " + QByteArray::number(empty) + " of them empty";
}

bool runTar(const QString &workingFolder, const QStringList &arguments)
{
    return SereluxTest::runTool(QStringLiteral("tar"), arguments, workingFolder).isEmpty();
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

// The children of the installation tests, processes that a test can kill: the
// installation as the program and its script run it. "--install-child" goes from the
// package to the finished script; "--prepare-child" prepares, says so and waits.
int runInstallChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    const QString &root = arguments.at(0), &home = arguments.at(1), &package = arguments.at(2), &key = arguments.at(3);
    XUpdateInstaller installer({root, Program, home, endedProcess()}, readFile(key));
    const QString script = installer.prepare(package);
    if (script.isEmpty())
        return 1;
    if (qstrcmp(argv[1], PrepareChildOption) == 0) {
        std::fputs(Prepared, stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (!installer.swap())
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
    void failedFinishLeavesNothingBehind_data();
    void failedFinishLeavesNothingBehind();
    void interruptedInstallLeavesAProgram();
    void powerCutLeavesAWholeProgram_data();
    void powerCutLeavesAWholeProgram();
    void staleStagingIsRemoved_data();
    void staleStagingIsRemoved();
    void updateWithoutKeyIsRefused();
    void cleanUpKeepsAPreparedUpdate();
    void cleanUpKeepsTheFolderOfARunningScript();
    void cleanUpRemovesAKilledInstallation();

    void softRestartInSlaveMode();
    void cascadedExitQuitsWithParent();

private:
    QString packageOf(const QString &builtFolder, const QStringList &members = {QStringLiteral(".")});
    QString prepare(const QString &package);
    QString signedPackage(int libraries = 0);
    XUpdateInstaller installerFor(qint64 processId) const;
    QStringList stagingFolders() const;
    QString stagingFolder() const;
    QString writePublicKey() const;
    bool startInstallChild(QProcess &child, const char *option, const QString &package, const QString &key) const;
    bool cleanUpInAnotherProcess() const;
    bool cleanedUp() const;
    void verifyUntouched();
    void verifyInstalled();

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

// The one staging folder there is.
QString tst_PlatformUpdate::stagingFolder() const
{
    const QStringList staging = stagingFolders();
    return staging.size() == 1 ? QFileInfo(m_root).absolutePath() + u'/' + staging.constFirst() : QString();
}

QString tst_PlatformUpdate::writePublicKey() const
{
    const QString key = m_base->filePath(QStringLiteral("key.pem"));
    return writeFile(key, m_key->toPublicCipher()->toPEM(QString())) ? key : QString();
}

// In a session of its own, so that a test can kill the child with all it started.
bool tst_PlatformUpdate::startInstallChild(QProcess &child, const char *option, const QString &package, const QString &key) const
{
    child.setChildProcessModifier([] { ::setsid(); });
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(option), m_root, m_home, package, key});
    return child.waitForStarted();
}

// What another running copy of the installation does when it checks for an update.
bool tst_PlatformUpdate::cleanUpInAnotherProcess() const
{
    return QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CleanUpChildOption), m_root}) == 0;
}

// Runs the clean-up here; true once no staging folder is left.
bool tst_PlatformUpdate::cleanedUp() const
{
    XUpdateStaging::removeStale(m_root);
    return stagingFolders().isEmpty();
}

void tst_PlatformUpdate::verifyUntouched()
{
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    QVERIFY(!QFile::exists(m_root + QStringLiteral(".previous")));
    QVERIFY(!QFile::exists(QDir(m_home).filePath(QStringLiteral("XAppUpdate.sh"))));
    QCOMPARE(stagingFolders(), QStringList());
}

// The update is in place and its script has finished: the old program is kept as the
// previous version, no staging folder is left, and the new program has started.
void tst_PlatformUpdate::verifyInstalled()
{
    // The script starts the new program last.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(QDir(m_root).filePath(StartedFile)), QByteArray("new\n"), 30000);
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("new"));
    QCOMPARE(readFile(QDir(m_root + QStringLiteral(".previous")).filePath(AwkwardFile)), QByteArray("old"));
    QCOMPARE(stagingFolders(), QStringList());
}

QString tst_PlatformUpdate::signedPackage(int libraries)
{
    const QString built = m_base->filePath(QStringLiteral("built"));
    makeProgramFolder(built, "new", libraries);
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
    const QFileInfo stagingInfo(stagingFolder());
    QVERIFY(stagingInfo.isDir());
    QCOMPARE(stagingInfo.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));

    QVERIFY(installer.swap());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("new"));
    QCOMPARE(runScript(script), 0);
    verifyInstalled();
    // Run again by hand, the finished script has nothing left to do and keeps the previous version.
    QCOMPARE(runScript(script), 0);
    QCOMPARE(readFile(QDir(m_root + QStringLiteral(".previous")).filePath(AwkwardFile)), QByteArray("old"));
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("new"));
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
    QVERIFY(QDir(stagingFolder() + QStringLiteral("/swap")).removeRecursively());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] can't put the update in place: ")));
    QVERIFY(!installer.swap());
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    QVERIFY(QFileInfo(QDir(m_root).filePath(Program)).isExecutable());
}

void tst_PlatformUpdate::secondSwapPutsTheOldProgramBack()
{
    // What the program does when its script cannot start: nobody would finish the update.
    {
        XUpdateInstaller installer = installerFor(endedProcess());
        QVERIFY(!installer.prepare(signedPackage()).isEmpty());
        QVERIFY(installer.swap());
        QVERIFY(installer.swap());
        QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
    }
    XUpdateStaging::removeStale(m_root);
    QCOMPARE(stagingFolders(), QStringList());
}

void tst_PlatformUpdate::failedFinishLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("swapFolderGone");
    QTest::addColumn<QString>("warning");
    QTest::newRow("the update cannot be put in place") << true << "can't put the update in place: ";
    QTest::newRow("the script does not start") << false << "can't start update script: ";
}

void tst_PlatformUpdate::failedFinishLeavesNothingBehind()
{
    QFETCH(bool, swapFolderGone);
    QFETCH(QString, warning);
    XUpdateInstaller installer = installerFor(endedProcess());
    const QString script = installer.prepare(signedPackage());
    QVERIFY(!script.isEmpty());
    if (swapFolderGone)
        QVERIFY(QDir(stagingFolder() + QStringLiteral("/swap")).removeRecursively());

    bool started = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] ") + QRegularExpression::escape(warning)));
    QVERIFY(!installer.finish(script, [&started](const QString &, int) {
        started = true;
        return false;
    }));
    QCOMPARE(started, !swapFolderGone);
    // Run by hand, a script left behind would move the folders of an update that did not happen.
    verifyUntouched();
    QVERIFY(QFileInfo(QDir(m_root).filePath(Program)).isExecutable());
}

void tst_PlatformUpdate::interruptedInstallLeavesAProgram()
{
    // A power loss at any moment of an installation, from the package to the end of the
    // script: the whole process group is killed at delays that span the installation.
    const QString package = signedPackage();
    const QString key = writePublicKey();
    QVERIFY(!key.isEmpty());
    const QString backup = m_base->filePath(QStringLiteral("old"));
    QVERIFY(QDir().rename(m_root, backup));
    QVERIFY(runTar(m_base->path(), {QStringLiteral("-cf"), QStringLiteral("old.tar"), QStringLiteral("old")}));

    const auto freshInstallation = [&] {
        QDir(m_root).removeRecursively();
        QDir(m_root + QStringLiteral(".previous")).removeRecursively();
        XUpdateStaging::removeStale(m_root);
        return QDir().mkpath(m_root)
            && runTar(m_root, {QStringLiteral("-xf"), m_base->filePath(QStringLiteral("old.tar")),
                               QStringLiteral("--strip-components=1")});
    };
    const auto startInstallation = [&](QProcess &child) { return startInstallChild(child, InstallChildOption, package, key); };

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
        // The staging folder's lock goes with the last process of the killed installation,
        // which can end a moment after the child has been reaped.
        QTRY_VERIFY_WITH_TIMEOUT(cleanedUp(), 30000);
    }
}

void tst_PlatformUpdate::powerCutLeavesAWholeProgram_data()
{
    QTest::addColumn<QString>("lastStep");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("staged") << "prepare" << QByteArray("old");
    QTest::newRow("put in place") << "swap" << QByteArray("new");
    QTest::newRow("finished by the script") << "script" << QByteArray("new");
}

void tst_PlatformUpdate::powerCutLeavesAWholeProgram()
{
    QFETCH(QString, lastStep);
    QFETCH(QByteArray, version);
    PowerCutDisk disk(m_base->path());
    if (const QString unavailable = disk.mount(); !unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("a power cut needs root and a loop-mounted file system: ") + unavailable));
    constexpr int Libraries = 40;
    m_root = disk.mountPoint() + u'/' + AwkwardFolder + QStringLiteral("/Serelux");
    makeProgramFolder(m_root, "old", Libraries);
    const ProgramFiles oldFiles = programFiles(m_root);
    // An installed program has long been on the disk.
    QVERIFY(disk.flush());
    const QString package = signedPackage(Libraries);
    const ProgramFiles newFiles = programFiles(m_base->filePath(QStringLiteral("built")));

    {
        XUpdateInstaller installer = installerFor(endedProcess());
        const QString script = installer.prepare(package);
        QVERIFY(!script.isEmpty());
        if (lastStep != u"prepare")
            QVERIFY(installer.swap());
        if (lastStep == u"script") {
            QCOMPARE(runScript(script), 0);
            QTRY_COMPARE_WITH_TIMEOUT(readFile(QDir(m_root).filePath(StartedFile)), QByteArray("new\n"), 30000);
        }
    } // the power goes with the program: nothing holds the disk any more
    QVERIFY(disk.cutPower());
    QCOMPARE(disk.remount(), QString());

    QCOMPARE(versionOf(programFiles(m_root), oldFiles, newFiles), version);
    if (lastStep == u"script")
        QCOMPARE(versionOf(programFiles(m_root + QStringLiteral(".previous")), oldFiles, newFiles), QByteArray("old"));
}

void tst_PlatformUpdate::staleStagingIsRemoved_data()
{
    QTest::addColumn<QString>("folderName");
    // An installation beside it whose staging folders the name, read as a wildcard
    // pattern, would take for its own.
    QTest::addColumn<QString>("neighbourName");
    QTest::newRow("plain") << "Serelux" << "Other";
    QTest::newRow("brackets") << "Serelux [beta]" << "Serelux b";
    QTest::newRow("star") << "Serelux*" << "Serelux-old";
    QTest::newRow("question mark") << "Serelux?" << "Serelux2";
    QTest::newRow("spaces") << "my Serelux 1.3" << "my Serelux 1.2";
}

void tst_PlatformUpdate::staleStagingIsRemoved()
{
    QFETCH(QString, folderName);
    QFETCH(QString, neighbourName);
    const QString parent = m_base->filePath(QStringLiteral("apps"));
    m_root = parent + u'/' + folderName;
    makeProgramFolder(m_root, "old");
    const QString prefix = parent + QStringLiteral("/.") + folderName + QStringLiteral("-update-");

    // What interrupted installations leave: a staging folder with part of an update in
    // it, and an empty one made just before the installation was cut short.
    // Made and let go of, as by an installer that was killed.
    QString error;
    const QString stale = XUpdateStaging::create(m_root, &error).path();
    QVERIFY2(!stale.isEmpty(), qPrintable(error));
    makeProgramFolder(stale + QStringLiteral("/swap"), "new");
    QVERIFY(QDir().mkdir(prefix + QStringLiteral("q1W2e3")));
    // Not this installation's: the neighbour's staging folder, the user's own folder
    // named alike, the target of a link named alike.
    const QString neighbours = XUpdateStaging::create(parent + u'/' + neighbourName, &error).path();
    QVERIFY2(!neighbours.isEmpty(), qPrintable(error));
    const QString usersOwn = prefix + QStringLiteral("backup");
    QVERIFY(writeFile(usersOwn + QStringLiteral("/kept"), "kept"));
    const QString outside = m_base->filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/kept"), "kept"));
    QVERIFY(QFile::link(outside, prefix + QStringLiteral("z9Y8x7")));

    XUpdateStaging::removeStale(m_root);
    QStringList expected{folderName, QFileInfo(neighbours).fileName(), QFileInfo(usersOwn).fileName()};
    expected.sort();
    QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name), expected);
    QCOMPARE(readFile(usersOwn + QStringLiteral("/kept")), QByteArray("kept"));
    QCOMPARE(readFile(outside + QStringLiteral("/kept")), QByteArray("kept"));
    QVERIFY(QFileInfo::exists(QDir(neighbours).filePath(QString::fromLatin1(XUpdateStaging::MarkerName))));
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

void tst_PlatformUpdate::cleanUpKeepsAPreparedUpdate()
{
    // Another running copy of the installation checks for updates while this one has
    // prepared its own.
    XUpdateInstaller installer = installerFor(endedProcess());
    const QString script = installer.prepare(signedPackage());
    QVERIFY(!script.isEmpty());
    const QString staging = stagingFolder();
    const ProgramFiles newFiles = programFiles(m_base->filePath(QStringLiteral("built")));
    QVERIFY(cleanUpInAnotherProcess());
    QCOMPARE(stagingFolder(), staging);
    QCOMPARE(programFiles(staging + QStringLiteral("/swap")), newFiles);

    QVERIFY(installer.finish(script, [](const QString &path, int) { return runScript(path) == 0; }));
    verifyInstalled();
}

void tst_PlatformUpdate::cleanUpKeepsTheFolderOfARunningScript()
{
    // The program has let go of its installer and started the script, which waits for
    // the program to end; meanwhile another running copy checks for updates.
    const ProgramFiles oldFiles = programFiles(m_root);
    QProcess program;
    program.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(program.waitForStarted());
    {
        XUpdateInstaller installer = installerFor(program.processId());
        const QString script = installer.prepare(signedPackage());
        QVERIFY(!script.isEmpty());
        QVERIFY(installer.finish(script, XUpdateInstaller::startDetachedScript));
    }
    const QString staging = stagingFolder();
    QVERIFY(!staging.isEmpty());
    QVERIFY(cleanUpInAnotherProcess());
    QCOMPARE(stagingFolder(), staging);
    QCOMPARE(programFiles(staging + QStringLiteral("/swap")), oldFiles);

    program.kill();
    QVERIFY(program.waitForFinished());
    verifyInstalled();
}

void tst_PlatformUpdate::cleanUpRemovesAKilledInstallation()
{
    const QString package = signedPackage();
    const QString key = writePublicKey();
    QVERIFY(!key.isEmpty());
    QProcess child;
    QVERIFY(startInstallChild(child, PrepareChildOption, package, key));
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readAll(), QByteArray(Prepared));
    // Held while its installer lives, taken once it is killed.
    XUpdateStaging::removeStale(m_root);
    QCOMPARE(stagingFolders().size(), 1);
    child.kill();
    QVERIFY(child.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(cleanedUp(), 30000);
    QCOMPARE(readFile(QDir(m_root).filePath(AwkwardFile)), QByteArray("old"));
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
    if (argc == 6 && (qstrcmp(argv[1], InstallChildOption) == 0 || qstrcmp(argv[1], PrepareChildOption) == 0))
        return runInstallChild(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], CleanUpChildOption) == 0) {
        XUpdateStaging::removeStale(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_PlatformUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformupdate.moc"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for cmake: notes each configuration in the log, makes the build folder's
// files a configuration leaves, and builds a program that only says it ran.
const QByteArray FakeCMake = R"(#!/bin/sh
log="$(dirname "$0")/cmake.log"
if [ "$1" = "--build" ]; then
  mkdir -p "$2/bin"
  printf '#!/bin/sh\necho started\n' > "$2/bin/Serelux"
  chmod +x "$2/bin/Serelux"
  exit 0
fi
while [ $# -gt 0 ]; do
  [ "$1" = "-B" ] && mkdir -p "$2" && touch "$2/CMakeCache.txt" "$2/build.ninja"
  shift
done
echo configure >> "$log"
)";

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// scripts/run.sh in a copy of the source tree with a stand-in cmake: it configures the
// build only when the build folder is new or a CMake file changed.
class TestRunScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void configuresOnlyWhenNeeded();

private:
    int configurations() const;
    QByteArray run();
    void edit(const QString &path);

    QTemporaryDir m_root;
    QString m_tools;
};

void TestRunScript::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QDir root(m_root.path());
    QVERIFY(root.mkpath(QStringLiteral("scripts")));
    QVERIFY(root.mkpath(QStringLiteral("tools")));
    QVERIFY(root.mkpath(QStringLiteral("cmake")));
    m_tools = root.filePath(QStringLiteral("tools"));
    QFile source(QStringLiteral(SERELUX_RUN_SCRIPT));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(writeScript(root.filePath(QStringLiteral("scripts/run.sh")), source.readAll()));
    // Everything is installed already.
    QVERIFY(writeScript(root.filePath(QStringLiteral("scripts/install-deps.sh")), "#!/bin/sh\n"));
    QVERIFY(writeScript(root.filePath(QStringLiteral("CMakeLists.txt")), "project(Serelux)\n"));
    QVERIFY(writeScript(root.filePath(QStringLiteral("cmake/Rules.cmake")), "\n"));
    QVERIFY(writeScript(root.filePath(QStringLiteral("tools/cmake")), FakeCMake));
}

int TestRunScript::configurations() const
{
    QFile log(QDir(m_tools).filePath(QStringLiteral("cmake.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return log.readAll().count("configure");
}

QByteArray TestRunScript::run()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), m_tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("bash"), {QDir(m_root.path()).filePath(QStringLiteral("scripts/run.sh"))});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + process.readAllStandardError();
    return process.readAllStandardOutput().trimmed();
}

// An edit of the file now, after the last run.
void TestRunScript::edit(const QString &path)
{
    QFile file(QDir(m_root.path()).filePath(path));
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
}

void TestRunScript::configuresOnlyWhenNeeded()
{
    QCOMPARE(run(), QByteArray("started"));
    QCOMPARE(configurations(), 1);
    // Started again with nothing changed: built and started without configuring.
    QCOMPARE(run(), QByteArray("started"));
    QCOMPARE(configurations(), 1);
    edit(QStringLiteral("CMakeLists.txt"));
    QCOMPARE(run(), QByteArray("started"));
    QCOMPARE(configurations(), 2);
    edit(QStringLiteral("cmake/Rules.cmake"));
    QCOMPARE(run(), QByteArray("started"));
    QCOMPARE(configurations(), 3);
    QCOMPARE(run(), QByteArray("started"));
    QCOMPARE(configurations(), 3);
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"

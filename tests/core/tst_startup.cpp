/*
 * Tests how the framework starts up by launching this same executable again as a child process.
 * The child starts the framework, applies any settings given on its command line and prints what
 * it sees as key=value lines; the parent reads these into a map and compares them. Only the home
 * folder carries state from one child to the next, so a test starts several children in one folder
 * to see what lasts. main decides by the first argument which role the process plays.
 */
#include "IsolatedHome.h"
#include "XEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// Each case starts the program's framework in a process of its own, as the program
// does once per run, under a home folder of the case: this executable with "--child".
namespace {

// Also names the ".env" file that the language test writes for the child to find.
const QString EnvName = QStringLiteral("StartupProbe");
using Facts = QMap<QString, QString>;

// The child: starts the framework, applies "--set key value" after start-up, prints
// the facts the cases check and logs once more while the application goes.
int runChild(int argc, char **argv)
{
    // Has to come before the framework asks for its folders: test mode puts them under ".qttest"
    // in HOME, where ChildHome::appHome looks.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    XEnvironment::initialize(EnvName, QStringLiteral("Serelux"), QStringLiteral("1.2.13.0"));
    // Post routines run in reverse order: this one runs before the framework's own.
    qAddPostRoutine([] { qWarning("[probe] said while the application goes"); });

    const QStringList arguments = app.arguments();
    // A trailing "--set" without both key and value is ignored. Searching on from i + 3 skips the
    // pair just used, so a value that reads "--set" is not taken for an option. With "--child
    // --set language de", i is 2 of 5 arguments and the next search finds nothing.
    for (qsizetype i = arguments.indexOf(QStringLiteral("--set")); i >= 0 && i + 2 < arguments.size();
         i = arguments.indexOf(QStringLiteral("--set"), i + 3)) {
        QSettings().setValue(arguments.at(i + 1), arguments.at(i + 2));
    }

    // Collected after the settings were applied, so stored values such as "keepRunning" already
    // show in the run that sets them.
    const Facts facts{
        {QStringLiteral("language"), XEnvironment::uiLanguage()},
        {QStringLiteral("env"), XEnvironment::var(QStringLiteral("language")).toString()},
        {QStringLiteral("hello"), QCoreApplication::translate("Probe", "Hello")},
        {QStringLiteral("frame"), QCoreApplication::translate("Frame", "Hello")},
        {QStringLiteral("home"), XEnvironment::homeDirPath()},
        {QStringLiteral("store"), QSettings().fileName()},
        {QStringLiteral("keepRunning"), QSettings().value(QStringLiteral("app/KeepRunning")).toString()},
        {QStringLiteral("shared"), QSettings().value(QStringLiteral("shared/key")).toString()},
    };
    for (auto it = facts.cbegin(); it != facts.cend(); ++it)
        std::printf("%s=%s\n", qPrintable(it.key()), qPrintable(it.value()));
    return 0;
}

// A program that skips XEnvironment::initialize.
int runChildWithoutInitialize(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    XEnvironment::initializeApplication(&app);
    // Reached only if initializeApplication returns; the exit code 0 then makes the parent's test
    // fail.
    return 0;
}

// One temporary home folder for the children of a test. Every start on the same object sees the
// files earlier ones left, and the folder goes with the object.
class ChildHome
{
public:
    QString path() const { return m_dir.path(); }
    // The home folder the framework settles on for this HOME in test mode.
    QString appHome() const { return m_dir.filePath(QStringLiteral(".qttest/share/Corvane/Serelux")); }

    // Runs one child to its end and returns its facts. A child that fails or takes over two
    // minutes gives an empty map, so the caller's comparisons fail against empty strings.
    Facts start(const QString &locale, const QStringList &extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        // LC_ALL overrides LANG and the other LC_ variables, and LANGUAGE is removed because it
        // could still put another language first. The child's language then depends on the test
        // row and not on the machine.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.remove(QStringLiteral("LANGUAGE"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + extra);
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            qWarning() << "child failed:" << child.readAllStandardError();
            return {};
        }
        Facts facts;
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            const qsizetype equals = line.indexOf('=');
            // Skips the empty piece after the last newline and lines without a key. Only the first
            // "=" separates, so a value may contain more of them.
            if (equals > 0)
                facts.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        return facts;
    }

    // Puts a file where the framework will look for it, creating the folders since no child may
    // have run yet. The file is closed on return, so the next child reads it complete.
    void writeFile(const QString &relative, const QByteArray &content) const
    {
        const QString path = QDir(appHome()).filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void language_data();
    void language();
    void plainSettingsMoveIntoTheStoreOnce();
    void settingsOfOneProcessReachTheNext();
    void loggerOutlivesLaterSingletons();
    void applicationBeforeInitializeEnds();
};

// An empty "setting" means nothing is stored, and an empty "environmentLanguage" means no ".env"
// file is written. The last three columns are expectations. In "choice over environment" the
// stored zh_TW decides the language while the environment variable keeps its de, so the two are
// checked apart.
void TestStartup::language_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("environmentLanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("hello");

    QTest::newRow("system German") << "de_DE.UTF-8" << "" << "" << "de_DE" << "de_DE" << "Hallo";
    QTest::newRow("system English") << "en_US.UTF-8" << "" << "" << "en_US" << "en_US" << "Hello (en)";
    // Without Swedish translations the language falls back to plain "en", not to "en_US".
    QTest::newRow("no Swedish files") << "sv_SE.UTF-8" << "" << "" << "en" << "en" << "Hello (en)";
    // Hong Kong has no files of its own and gets the traditional Chinese of zh_TW.
    QTest::newRow("traditional Chinese") << "zh_HK.UTF-8" << "" << "" << "zh_TW" << "zh_TW" << "ZhTW";
    QTest::newRow("simplified Chinese") << "zh_CN.UTF-8" << "" << "" << "zh_CN" << "zh_CN" << "Zh";
    QTest::newRow("user's choice") << "en_US.UTF-8" << "de" << "" << "de" << "en_US" << "Hallo";
    QTest::newRow("follow the system") << "de_DE.UTF-8" << "devicelanguage" << "" << "de_DE" << "de_DE" << "Hallo";
    QTest::newRow("environment") << "en_US.UTF-8" << "" << "de" << "de" << "de" << "Hallo";
    QTest::newRow("choice over environment") << "en_US.UTF-8" << "zh_TW" << "de" << "zh_TW" << "de" << "ZhTW";
}

void TestStartup::language()
{
    QFETCH(QString, locale);
    QFETCH(QString, setting);
    QFETCH(QString, environmentLanguage);
    QFETCH(QString, language);
    QFETCH(QString, env);
    QFETCH(QString, hello);

    const ChildHome home;
    if (!environmentLanguage.isEmpty()) {
        home.writeFile(EnvName + QStringLiteral(".env"),
                       "<environment><option key=\"language\">" + environmentLanguage.toUtf8() + "</option></environment>");
    }
    // Takes a run of its own because the child applies "--set" only after start-up; the choice
    // counts from the next start.
    if (!setting.isEmpty())
        home.start(locale, {QStringLiteral("--set"), QStringLiteral("language"), setting});

    const Facts facts = home.start(locale);
    QCOMPARE(facts.value(QStringLiteral("language")), language);
    QCOMPARE(facts.value(QStringLiteral("env")), env);
    QCOMPARE(facts.value(QStringLiteral("hello")), hello);
    // Files of every prefix load: the second set has no Chinese, English fills in.
    QCOMPARE(facts.value(QStringLiteral("frame")),
             hello == QStringLiteral("Hallo") ? QStringLiteral("Rahmen") : QStringLiteral("Frame (en)"));
}

// The first start must take over the plain file's value, delete the file and use the sealed store.
// The second part stores "false", puts the plain file back with "true" and expects "false" to
// stay.
void TestStartup::plainSettingsMoveIntoTheStoreOnce()
{
    const ChildHome home;
    const QString plain = QStringLiteral("Corvane/Serelux.ini");
    home.writeFile(plain, "[app]\nKeepRunning=true\n");

    Facts facts = home.start(QStringLiteral("en_US.UTF-8"));
    QCOMPARE(facts.value(QStringLiteral("keepRunning")), QStringLiteral("true"));
    QVERIFY(!QFile::exists(QDir(home.appHome()).filePath(plain)));
    QCOMPARE(facts.value(QStringLiteral("store")), QDir(home.appHome()).filePath(QStringLiteral("Corvane/Serelux.xsettings")));

    // A plain file that turns up again (one that could not be deleted) never
    // overwrites what the store learnt since.
    home.start(QStringLiteral("en_US.UTF-8"), {QStringLiteral("--set"), QStringLiteral("app/KeepRunning"), QStringLiteral("false")});
    home.writeFile(plain, "[app]\nKeepRunning=true\n");
    facts = home.start(QStringLiteral("en_US.UTF-8"));
    QCOMPARE(facts.value(QStringLiteral("keepRunning")), QStringLiteral("false"));
}

void TestStartup::settingsOfOneProcessReachTheNext()
{
    const ChildHome home;
    home.start(QStringLiteral("en_US.UTF-8"), {QStringLiteral("--set"), QStringLiteral("shared/key"), QStringLiteral("from the first")});
    // This child gets no "--set", so the value can only come from what the first one left on disk.
    const Facts facts = home.start(QStringLiteral("en_US.UTF-8"));
    QCOMPARE(facts.value(QStringLiteral("shared")), QStringLiteral("from the first"));
    QCOMPARE(facts.value(QStringLiteral("home")), home.appHome());
}

// The child logs its last message from a post routine, while the application is being destroyed.
// Finding it in the log file shows that the logger was still working then.
void TestStartup::loggerOutlivesLaterSingletons()
{
    const ChildHome home;
    home.start(QStringLiteral("en_US.UTF-8"));
    // The name carries the day, as in "log/Serelux-2026-05-01.log".
    QFile log(QDir(home.appHome()).filePath(QStringLiteral("log/Serelux") + QDate::currentDate().toString(u"-yyyy-MM-dd")
                                            + QStringLiteral(".log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("[probe] said while the application goes"));
}

void TestStartup::applicationBeforeInitializeEnds()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-without-initialize")});
    QVERIFY(child.waitForFinished(120000));
    // A fatal message usually aborts the process, which counts as a crash; an ordinary exit with
    // an error code is accepted too. The text checked below ties the end to the missing call.
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY(child.readAllStandardError().contains("[FATAL] must call XEnvironment::initialize first"));
}

int main(int argc, char **argv)
{
    // The role is settled before IsolatedHome is created, so a child keeps the HOME its parent
    // gave it. ChildHome::start puts "--child" ahead of any other argument, which is why looking
    // at argv[1] is enough.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child-without-initialize") == 0)
        return runChildWithoutInitialize(argc, argv);
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"

/*
 * Checks a process-wide environment that main() sets up once and the tests then share: variables
 * merged from several documents, names, the home folder, settings and the log file. Before
 * initialization main() writes a home document and installs forwardedHandler; afterwards it takes
 * the framework's message handler out and keeps it in frameworkHandler. The logging tests put that
 * handler back for one scope through FrameworkLogging and then read the day's log from disk.
 * Changes to variables last for the rest of the run.
 */
#include "IsolatedHome.h"
#include "TestFiles.h"
#include "XEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// Names the environment and, with ".env" added, the document written into the home folder.
const QString EnvName = QStringLiteral("EnvironmentProbe");
Q_LOGGING_CATEGORY(probeCategory, "probe")

// Whatever the framework's handler passes on to the handler that was in place before it.
QStringList forwarded;
void forwardedHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    forwarded.append(message);
}

// The framework's handler, taken back from QtTest's for the span of one check.
QtMessageHandler frameworkHandler = nullptr;
class FrameworkLogging
{
public:
    // qInstallMessageHandler() returns the handler it replaces. The destructor puts that one back,
    // also when a failed QVERIFY leaves the test early.
    FrameworkLogging() { m_testHandler = qInstallMessageHandler(frameworkHandler); }
    ~FrameworkLogging() { qInstallMessageHandler(m_testHandler); }
    // A copy would put the saved handler back a second time, when its own scope ends.
    FrameworkLogging(const FrameworkLogging &) = delete;
    FrameworkLogging &operator=(const FrameworkLogging &) = delete;

private:
    QtMessageHandler m_testHandler = nullptr;
};

QString todaysLog()
{
    return XEnvironment::homeDirPath() + QStringLiteral("/log/Serelux")
        + QDate::currentDate().toString(u"-yyyy-MM-dd") + QStringLiteral(".log");
}

QByteArray logContent()
{
    return SereluxTest::readFile(todaysLog());
}

void writeHomeDocument()
{
    // The location depends on the organization and application names, so main() must set both
    // before this runs, and must run it before initialize() for the document to count.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(home);
    QFile file(home + QLatin1Char('/') + EnvName + QStringLiteral(".env"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write("<environment><option key=\"e\">5</option>"
                   "<option key=\"movrel.shared-home-data\">true</option></environment>");
    }
}

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documentsOverrideInOrder_data();
    void documentsOverrideInOrder();
    void namesAndVersion();
    void laterInitializationChangesNothing();
    void homeFolder();
    void settingsOverrideVariables();
    void variableHandleWritesTheTable();
    void taggedMessagesAreOnDiskAtOnce_data();
    void taggedMessagesAreOnDiskAtOnce();
    void handlerWritesFormattedLines();
};

void TestEnvironment::documentsOverrideInOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Document n holds the keys from its letter on, with the value n.
    QTest::newRow("program resources") << QStringLiteral("a") << QStringLiteral("1");
    QTest::newRow("framework resources") << QStringLiteral("b") << QStringLiteral("2");
    QTest::newRow("override resources") << QStringLiteral("c") << QStringLiteral("3");
    QTest::newRow("beside the executable") << QStringLiteral("d") << QStringLiteral("4");
    QTest::newRow("home folder") << QStringLiteral("e") << QStringLiteral("5");
    QTest::newRow("only in the first") << QStringLiteral("only1") << QStringLiteral("1");
}

// The last document that holds a key wins: "c" is in the first three and gives 3, while "only1"
// keeps the value of the first. The values stay text.
void TestEnvironment::documentsOverrideInOrder()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(XEnvironment::var(key), QVariant(value));
}

void TestEnvironment::namesAndVersion()
{
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Corvane"));
    QCOMPARE(XEnvironment::appName(), QStringLiteral("Serelux"));
    QCOMPARE(XEnvironment::envName(), EnvName);
    QCOMPARE(XEnvironment::versionName(), QStringLiteral("1.2.13.0"));
    // Each part after the first takes two decimal digits: 1, 02, 13 and 00 make 1021300.
    QCOMPARE(XEnvironment::versionCode(), 1021300);
}

void TestEnvironment::laterInitializationChangesNothing()
{
    XEnvironment::initialize(QStringLiteral("Other"), QStringLiteral("OtherApp"), QStringLiteral("9.9"));
    XEnvironment::initializeApplication(QCoreApplication::instance(), QStringLiteral("OtherLogger"));
    QCOMPARE(XEnvironment::appName(), QStringLiteral("Serelux"));
    QCOMPARE(XEnvironment::envName(), EnvName);
    QCOMPARE(XEnvironment::versionName(), QStringLiteral("1.2.13.0"));

    const FrameworkLogging logging;
    // Finding this line in the log named after the first logger shows that the second logger name
    // was not taken up.
    qInfo("[URGENT] still the first logger");
    QVERIFY(logContent().contains("[URGENT] still the first logger"));
}

void TestEnvironment::homeFolder()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QCOMPARE(XEnvironment::homeDirPath(), home);
    QCOMPARE(XEnvironment::dataDirPath(), home + QStringLiteral("/data"));
    // The home document asks for the shared folder too late: it is read after the
    // folder was settled, so the folder was not opened up to the group.
    QCOMPARE(XEnvironment::var(QStringLiteral("movrel.shared-home-data")), QVariant(QStringLiteral("true")));
    QVERIFY(!(QFileInfo(home).permissions() & QFile::WriteGroup));
}

void TestEnvironment::settingsOverrideVariables()
{
    QSettings settings;
    settings.setValue(QStringLiteral("Environment/a"), QString());
    settings.setValue(QStringLiteral("Environment/b"), QStringLiteral("user"));
    settings.sync();

    QCOMPARE(XEnvironment::varSetting(QStringLiteral("a"), QStringLiteral("default")), QVariant(QString()));
    // A stored setting comes before the variable, and the variable before the default: "c" has no
    // setting and gives 3 from the documents, "absent" has neither and gives the default.
    QCOMPARE(XEnvironment::varSetting(QStringLiteral("c"), QStringLiteral("default")), QVariant(QStringLiteral("3")));
    QCOMPARE(XEnvironment::varSetting(QStringLiteral("absent"), QStringLiteral("default")),
             QVariant(QStringLiteral("default")));
    QCOMPARE(XEnvironment::varDeviceSetting(QStringLiteral("b")), QVariant(QStringLiteral("user")));
    QCOMPARE(XEnvironment::varDeviceSetting(QStringLiteral("d")), QVariant(QStringLiteral("4")));

    // The store outlasts this test function, so the overrides are removed for whatever runs next.
    settings.remove(QStringLiteral("Environment"));
}

void TestEnvironment::variableHandleWritesTheTable()
{
    // Asking for a handle is enough to create the entry, which holds an invalid QVariant until
    // something is assigned. The key must therefore be untouched before this test.
    QVERIFY(!XEnvironment::hasVar(QStringLiteral("fresh")));
    XEnvironmentVariable fresh = XEnvironment::varRef(QStringLiteral("fresh"));
    QVERIFY(XEnvironment::hasVar(QStringLiteral("fresh")));
    QVERIFY(!fresh.value().isValid());

    // The handle is a local object, yet assigning to it changes the shared table, as var() shows;
    // the temporary handle below works the same way.
    fresh = 7;
    QCOMPARE(XEnvironment::var(QStringLiteral("fresh")), QVariant(7));
    XEnvironment::varRef(QStringLiteral("server.location")) = QStringLiteral("china");
    QCOMPARE(XEnvironment::var(QStringLiteral("server.location")), QVariant(QStringLiteral("china")));
    QCOMPARE(QVariant(XEnvironment::varRef(QStringLiteral("server.location"))).toString(), QStringLiteral("china"));
}

void TestEnvironment::taggedMessagesAreOnDiskAtOnce_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("urgent") << QStringLiteral("[URGENT] only in the file") << false;
    QTest::newRow("fatal tag") << QStringLiteral("[FATAL] everywhere") << true;
}

void TestEnvironment::taggedMessagesAreOnDiskAtOnce()
{
    QFETCH(QString, message);
    QFETCH(bool, passedOn);

    forwarded.clear();
    {
        const FrameworkLogging logging;
        // Without noquote() the text would be logged in quotation marks, so the tag would not come
        // first and the exact match in forwarded would fail.
        qInfo().noquote() << message;
        // The file is read right after the call, with the handler still installed, so the line
        // must already be written out.
        QVERIFY(logContent().contains(message.toUtf8()));
    }
    QCOMPARE(forwarded.contains(message), passedOn);
}

void TestEnvironment::handlerWritesFormattedLines()
{
    {
        const FrameworkLogging logging;
        qCWarning(probeCategory, "[FAIL] at {*} and {*}");
        qWarning("[REQUEST] https://example.invalid/t?token_auth=0123456789abcdef");
        // Tagged lines are on disk at once, so when this one is there the two lines logged before
        // it are too.
        qInfo("[URGENT] barrier");
    }
    // The token's value is masked before it reaches the file, and the rest of the line is kept.
    QVERIFY(logContent().contains("?token_auth=***\n"));
    QVERIFY(!logContent().contains("0123456789abcdef"));
    // Each {*} becomes the source file, line and function of the call in parentheses; \1 requires
    // both to expand to the same text. The leading line break ties the match to the start of a
    // line.
    const QRegularExpression line(QStringLiteral(
        "\nW \\d\\d:\\d\\d:\\d\\d\\.\\d{3} probe: \\[FAIL\\] at \\((tst_environment.cpp:\\d+ [^)]+)\\) and \\(\\1\\)\n"));
    const QString content = QString::fromUtf8(logContent());
    QVERIFY2(line.match(content).hasMatch(), qPrintable(content));
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Serelux"));
    writeHomeDocument();

    // The order matters: this handler must be in place before initialize() so that the framework's
    // handler finds it as its predecessor. Installing null afterwards returns the framework's
    // handler and leaves Qt's default until QtTest sets its own.
    qInstallMessageHandler(forwardedHandler);
    XEnvironment::initialize(EnvName, QStringLiteral("Serelux"), QStringLiteral("1.2.13.0"));
    frameworkHandler = qInstallMessageHandler(nullptr);

    TestEnvironment test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_environment.moc"

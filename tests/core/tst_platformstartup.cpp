/*
 * Checks the start-up helpers of XPlatform through Qt Test: each slot prepares its inputs, makes
 * one call and compares what the call left in the environment, the log, the settings, the windows
 * or the argument list. Slots ending in _data supply the rows for the slot they are named after.
 * Environment variables, QSettings, the proxy configuration and XEnvironment last for the whole
 * process, so slots and rows can see what earlier ones left, and several reset a value before they
 * call. main() sets up the platform, the graphics choices and the application, in that order,
 * before it runs the slots.
 */
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "XEnvironment.h"
#include "XPlatform.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QNetworkProxyFactory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// Both locations used here contain the application's name, so call this only once the name is set,
// not from a static initializer.
QString webEngineFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/QtWebEngine";
}

} // namespace

class tst_PlatformStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applicationStartUp_data();
    void applicationStartUp();
    void systemInformation();
    void networkProxy_data();
    void networkProxy();
    void webEngineCleanup_data();
    void webEngineCleanup();
    void qmlEngine();
    void windowOptions_data();
    void windowOptions();
    void matchOption_data();
    void matchOption();
};

void tst_PlatformStartup::applicationStartUp_data()
{
    QTest::addColumn<QVariantMap>("options");
    // The two flags are expectations, not inputs: slave is what isAutoRecoverEnabled() must
    // return, silent says that the log lines and QSG_INFO must be missing.
    QTest::addColumn<bool>("slave");
    QTest::addColumn<bool>("silent");

    // Silent runs first: the platform's information lines are then still unwritten.
    QTest::newRow("silent") << QVariantMap{{"app.silent", true}} << false << true;
    QTest::newRow("slave") << QVariantMap{{"app.slave", true}} << true << false;
    QTest::newRow("no options") << QVariantMap{} << false << false;
}

void tst_PlatformStartup::applicationStartUp()
{
    QFETCH(QVariantMap, options);
    QFETCH(bool, slave);
    QFETCH(bool, silent);

    // The variable belongs to the process, so a value left by an earlier row would fail the silent
    // row and let the others pass without the call setting it.
    qunsetenv("QSG_INFO");
    SereluxTest::LogCapture log;
    XPlatform::initializeApplication(QCoreApplication::instance(), options);

    QCOMPARE(XPlatform::isAutoRecoverEnabled(), slave);
    QCOMPARE(qgetenv("QT_SSL_USE_TEMPORARY_KEYCHAIN"), "1");
    QCOMPARE(qgetenv("QML_XHR_ALLOW_FILE_READ"), "1");
    QCOMPARE(qEnvironmentVariableIsSet("QSG_INFO"), !silent);
    // value(0) is an empty string when no line matches, so this one comparison covers both a
    // missing and a present line.
    QCOMPARE(log.messages("platform:").value(0).isEmpty(), silent);
    QCOMPARE(log.messages().contains("using system network proxy"), !silent);
    QVERIFY(XPlatform::notifications());
    // The application's own fonts stand behind the default family.
    QCOMPARE(QGuiApplication::font().family(), "sans-serif");
}

void tst_PlatformStartup::systemInformation()
{
    // Capturing starts right before the call, because the checks below count on its separator
    // being message 0 and the name and version message 1.
    SereluxTest::LogCapture log;
    XPlatform::initializeQt({});

    QCOMPARE(log.messages().value(0), "--------------------");
    QCOMPARE(log.messages().value(1), QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion());
    QCOMPARE(log.messages("platform:").value(0), "platform: " + XPlatform::platform());
    QCOMPARE(log.messages("device model:").value(0), "device model: \"" + XPlatform::deviceModel() + '"');
    // Only the start of the device identifier reaches the log.
    const QString identifier = XPlatform::deviceIdentifier(0);
    const QString logged = log.messages("device uuid:").value(0);
    // An identifier "abcdefgh" must be logged as "abcde***"; with five characters or fewer there
    // are no stars.
    QCOMPARE(logged, "device uuid: \"" + identifier.left(5) + QString(qMax(0, identifier.size() - 5), '*') + '"');
    QVERIFY(log.messages("screen geometry:").value(0).contains("QRect("));
}

void tst_PlatformStartup::networkProxy_data()
{
    // QVariant rather than bool, because an invalid value stands for "not set", which is a
    // different case from false.
    QTest::addColumn<QVariant>("variable");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("systemProxy");

    QTest::newRow("neither") << QVariant() << QVariant() << true;
    QTest::newRow("variable off") << QVariant("false") << QVariant() << false;
    QTest::newRow("user setting wins") << QVariant("false") << QVariant(true) << true;
    QTest::newRow("user setting off") << QVariant("true") << QVariant(false) << false;
}

void tst_PlatformStartup::networkProxy()
{
    QFETCH(QVariant, variable);
    QFETCH(QVariant, setting);
    QFETCH(bool, systemProxy);

    // Rows that set no variable come first: a variable once set cannot be taken away.
    if (variable.isValid())
        XEnvironment::varRef("network.system.proxy") = variable;
    // QSettings objects for the same file share their data within a process, so a write here is
    // visible to others without sync().
    QSettings settings;
    if (setting.isValid())
        settings.setValue("Environment/network.system.proxy", setting);
    else
        settings.remove("Environment/network.system.proxy");

    // Start from the opposite of the expected state, otherwise a call that changes nothing would
    // pass.
    QNetworkProxyFactory::setUseSystemConfiguration(!systemProxy);
    XPlatform::configureNetworkProxy();
    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), systemProxy);
}

void tst_PlatformStartup::webEngineCleanup_data()
{
    QTest::addColumn<QVariant>("marker");
    QTest::addColumn<bool>("removed");

    QTest::newRow("no marker") << QVariant() << true;
    // This row needs a marker that differs from the Qt version the test is built with.
    QTest::newRow("another version") << QVariant("5.15.2") << true;
    QTest::newRow("this version") << QVariant(QT_VERSION_STR) << false;
}

void tst_PlatformStartup::webEngineCleanup()
{
    QFETCH(QVariant, marker);
    QFETCH(bool, removed);

    QSettings settings;
    if (marker.isValid())
        settings.setValue("WebEngine/version", marker);
    else
        settings.remove("WebEngine/version");
    const QStringList folders = {webEngineFolder(QStandardPaths::AppLocalDataLocation),
                                 webEngineFolder(QStandardPaths::CacheLocation)};
    // The subfolder keeps each folder from being empty, so removing it takes a recursive delete.
    // Folders removed in an earlier row are made again here.
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(folder + "/Default"));

    XPlatform::cleanupWebEngine();
    for (const QString &folder : folders)
        QCOMPARE(QDir(folder).exists(), !removed);
    // The marker must name the current version after every row, including the one that keeps the
    // folders.
    QCOMPARE(QSettings().value("WebEngine/version").toString(), QT_VERSION_STR);
}

void tst_PlatformStartup::qmlEngine()
{
    // Clears what earlier calls may have stored, since the whole string is compared below, its
    // leading space included.
    XEnvironment::varRef("qml.features") = QVariant();
    QQmlEngine engine;
    QVariantMap options;
    XPlatform::initializeQmlEngine(&engine, options);

    QCOMPARE(XEnvironment::var("qml.features").toString(), " desktop platform_menu " + XPlatform::platform());
    // The list is searched for the exact string, so ".." has to be resolved first:
    // "/opt/app/bin/../lib" becomes "/opt/app/lib".
    QVERIFY(engine.pluginPathList().contains(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib")));
}

void tst_PlatformStartup::windowOptions_data()
{
    QTest::addColumn<int>("visibility");
    // QVariantMap::keys() returns its keys in ascending order, so these lists must be sorted too.
    QTest::addColumn<QStringList>("keysLeft");

    QTest::newRow("full screen") << int(QWindow::FullScreen) << QStringList{"other"};
    QTest::newRow("windowed") << int(QWindow::Windowed)
                              << QStringList{"other", "window.flags", "window.geometry", "window.visibility"};
}

void tst_PlatformStartup::windowOptions()
{
    QFETCH(int, visibility);
    QFETCH(QStringList, keysLeft);

    QQuickWindow window;
    window.setFlags(Qt::Window);
    QVariantMap options{{"window.visibility", visibility},
                        {"window.flags", 0},
                        {"window.geometry", QRect(10, 10, 200, 100)},
                        {"other", true}};
    // The call edits the caller's map: for full screen the three window keys are taken out, for a
    // normal window they stay.
    XPlatform::initializeWindow(&window, options);
    QCOMPARE(options.keys(), keysLeft);

    if (visibility == QWindow::FullScreen) {
        // Full screen waits for the main queue.
        QCOMPARE(window.visibility(), QWindow::Hidden);
        // QTRY_COMPARE runs the event loop while it waits, which gives the postponed change its
        // turn.
        QTRY_COMPARE(window.visibility(), QWindow::FullScreen);
    } else {
        // The map went in with flags 0, so this value shows that the resulting flags are written
        // back.
        QCOMPARE(options.value("window.flags").toInt(), int(Qt::Window | Qt::WindowFullscreenButtonHint));
    }
}

void tst_PlatformStartup::matchOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("in the middle") << QStringList{"serelux", "--slave", "-v"} << "--slave" << true
                                   << QStringList{"serelux", "-v"};
    QTest::newRow("last") << QStringList{"serelux", "-v", "--slave"} << "--slave" << true
                          << QStringList{"serelux", "-v"};
    QTest::newRow("only the first of two") << QStringList{"serelux", "-v", "-v"} << "-v" << true
                                           << QStringList{"serelux", "-v"};
    QTest::newRow("absent") << QStringList{"serelux", "-v"} << "--slave" << false << QStringList{"serelux", "-v"};
    QTest::newRow("case counts") << QStringList{"serelux", "--Slave"} << "--slave" << false
                                 << QStringList{"serelux", "--Slave"};
    QTest::newRow("whole words only") << QStringList{"serelux", "--slave=1"} << "--slave" << false
                                      << QStringList{"serelux", "--slave=1"};
}

void tst_PlatformStartup::matchOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);
    QFETCH(bool, matched);
    QFETCH(QStringList, left);

    // Owns the bytes that argv points into, so it must outlive argv and stay unchanged once the
    // pointers are taken.
    QList<QByteArray> storage;
    for (const QString &argument : arguments)
        storage.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    int argc = int(argv.size());

    QCOMPARE(XPlatform::matchOption(argc, argv.data(), option), matched);
    QStringList remaining;
    // argc is read again after the call: in the row "in the middle" it must have dropped from 3 to
    // 2, with "-v" moved up to index 1.
    for (int i = 0; i < argc; ++i)
        remaining.append(QString::fromLocal8Bit(argv[size_t(i)]));
    QCOMPARE(remaining, left);
}

int main(int argc, char *argv[])
{
    SereluxTest::IsolatedHome home;
    XPlatform::initializePlatform(argc, argv);
    // As the program does at start-up: no window here shares GL resources, and a shared
    // context would be a whole GL context, made by the graphics driver of the machine.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    // Qt Quick accepts this choice only before the first QQuickWindow is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    XEnvironment::initialize("Serelux", "tst_platformstartup", "1.2.13.0");
    tst_PlatformStartup test;
    // QTEST_MAIN would normally do this; with a main() of its own, the test must record its source
    // path itself so that QFINDTESTDATA can search there.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformstartup.moc"

/*
 * Brings the application up in stages: settings made before the application object exists, then
 * application-wide services, then the QML engine and the window. The stages share the option map
 * and the private platform state; the silent flag is read from the options early because later
 * steps consult it before they log. Window options are changed in place, so the caller must apply
 * them after the window stage has run. A helper for removing command-line options stands apart
 * from this sequence.
 */
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XPlatform.h"
#include "XPlatform_p.h"
#include "XPlatformWatchers.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtDebug>

namespace {

constexpr char HiddenOption[] = "app.hidden";
constexpr char SilentOption[] = "app.silent";
constexpr char SlaveOption[] = "app.slave";
constexpr char VisibilityOption[] = "window.visibility";
constexpr char FlagsOption[] = "window.flags";
constexpr char GeometryOption[] = "window.geometry";

constexpr char WebEngineVersionKey[] = "WebEngine/version";
// The device identifier is only ever logged this far; the rest is starred out.
constexpr qsizetype ShownIdentifierLength = 5;

QString maskedIdentifier(const QString &identifier)
{
    // Identifiers of up to five characters are shown whole; "abcdefgh" becomes "abcde***".
    if (identifier.size() <= ShownIdentifierLength)
        return identifier;
    return identifier.left(ShownIdentifierLength) + QString(identifier.size() - ShownIdentifierLength, u'*');
}

void removeWebEngineData(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // With an empty location the path would be /QtWebEngine at the root of the file system, and
    // the removal is recursive.
    if (!folder.isEmpty())
        QDir(folder + QStringLiteral("/QtWebEngine")).removeRecursively();
}

} // namespace

void XPlatform::initializePlatform(int &argc, char **argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // Windows and offscreen surfaces share one set of GL resources when GL draws them.
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_SSL_USE_TEMPORARY_KEYCHAIN", "1");
}

void XPlatform::initializePlatform()
{
    // Stands in for a command line when the caller has none; the two-argument form reads neither
    // value.
    int argc = 0;
    initializePlatform(argc, nullptr);
}

void XPlatform::initializeApplication(QCoreApplication *application, QVariantMap &options)
{
    Q_UNUSED(application);
    // A hidden start shows no window; the desktop has no dock entry to take away.
    if (options.value(HiddenOption).toBool())
        qputenv("QT_MAC_DISABLE_FOREGROUND_APPLICATION_TRANSFORM", "1");
    // Has to come first: it sets the silent flag that the proxy and font steps read.
    initializeQt(options);
    configureNetworkProxy();
    registerFonts(applicationResPath() + QStringLiteral("/fonts"));
    cleanupWebEngine();
    XPlatformWatchers::watchDisks();
    XPlatformWatchers::watchReachability();
    // Decides later how a restart works: with a supervising parent, through the exit code,
    // otherwise by starting a new copy.
    XPlatformPrivate::instance().slaveMode = options.value(SlaveOption).toBool();
}

void XPlatform::initializeQt(const QVariantMap &options)
{
    XPlatformPrivate::instance().silent = options.value(SilentOption).toBool();
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    notifications();
    dumpSystemInfo();
}

void XPlatform::configureNetworkProxy()
{
    // The system's proxy is used unless the setting turns it off.
    const bool useSystemProxy =
        XEnvironment::varSetting(QStringLiteral("network.system.proxy"), true).toBool();
    if (useSystemProxy && !XPlatformPrivate::instance().silent)
        qInfo() << "using system network proxy";
    QNetworkProxyFactory::setUseSystemConfiguration(useSystemProxy);
}

void XPlatform::cleanupWebEngine()
{
    // Web-engine data written by another Qt version is not readable by this one.
    const QString version = QStringLiteral(QT_VERSION_STR);
    QSettings settings;
    // On a first start no version is stored, so the comparison fails and the removal runs then
    // too.
    if (settings.value(WebEngineVersionKey).toString() == version)
        return;
    removeWebEngineData(QStandardPaths::AppLocalDataLocation);
    removeWebEngineData(QStandardPaths::CacheLocation);
    // Stored only after the removal, so a start that is interrupted in between cleans up again
    // next time.
    settings.setValue(WebEngineVersionKey, version);
}

void XPlatform::initializeQmlEngine(QQmlEngine *engine, QVariantMap &options)
{
    Q_UNUSED(options);
    // With the program in /opt/app/bin, plug-ins are also looked for in /opt/app/lib.
    engine->addPluginPath(QDir::cleanPath(applicationDirPath() + QStringLiteral("/../lib")));
    XEnvironmentVariable features = XEnvironment::varRef(QStringLiteral("qml.features"));
    // Adds to the features already set instead of replacing them; the leading space keeps the
    // first new word apart from the last old one.
    features = QVariant(features.value().toString() + QStringLiteral(" desktop platform_menu ") + platform());
}

void XPlatform::initializeWindow(QWindow *window, QVariantMap &options)
{
    // A missing option reads as 0, which is Hidden and not FullScreen, so an ordinary start takes
    // this branch.
    if (options.value(VisibilityOption).toInt() != QWindow::FullScreen) {
        options.insert(FlagsOption, int(window->flags() | Qt::WindowFullscreenButtonHint));
        return;
    }
    // These would compete with the full screen that follows, which sets its own geometry and
    // flags, so the caller must not find them in the map.
    options.remove(FlagsOption);
    options.remove(VisibilityOption);
    options.remove(GeometryOption);
    // The caller shows the window first; full screen follows on the next turn.
    XDispatch::main()->post(nullptr, QString(), [window = QPointer<QWindow>(window)] {
        // The window may have been destroyed before the posted call runs.
        if (window)
            enterFullScreen(window);
    });
}

void XPlatform::dumpSystemInfo()
{
    // Returning here also leaves QSG_INFO unset, so a silent run gets no renderer output through
    // it.
    if (XPlatformPrivate::instance().silent)
        return;
    // The scene graph then writes its own renderer information.
    qputenv("QSG_INFO", "1");
    qInfo().noquote() << "--------------------";
    qInfo().noquote() << QCoreApplication::applicationName() << QCoreApplication::applicationVersion();
    qInfo().noquote() << "platform:" << platform();
    qInfo().noquote() << "framework:" << QT_VERSION_STR;
    qInfo() << "device model:" << deviceModel();
    qInfo() << "device manufacturer:" << deviceManufacturer();
    qInfo() << "device uuid:" << maskedIdentifier(deviceIdentifier(0));
    qInfo() << "system host:" << QSysInfo::machineHostName();
    qInfo() << "system product:" << QSysInfo::prettyProductName();
    qInfo() << "system kernel:" << QSysInfo::kernelType() << QSysInfo::kernelVersion();
    qInfo() << "system cpu:" << QSysInfo::currentCpuArchitecture();
    qInfo() << "system abi:" << QSysInfo::buildAbi();
    qInfo() << "ssl build:" << QSslSocket::sslLibraryBuildVersionString();
    qInfo() << "ssl runtime:" << QSslSocket::sslLibraryVersionString();
    // Without a screen (a command-line run) there is nothing to describe.
    const QScreen *screen = preferredScreen();
    if (!screen)
        return;
    qInfo() << "screen geometry:" << screen->geometry();
    qInfo() << "screen pixel-ratio:" << screen->devicePixelRatio();
    qInfo() << "screen refresh-rate:" << screen->refreshRate();
    qInfo() << "screen physical-size:" << screen->physicalSize().width() << "x" << screen->physicalSize().height()
            << "mm";
}

bool XPlatform::matchOption(int &argc, char **argv, const QString &option)
{
    // Arguments arrive in the local 8-bit encoding, so the option is converted once and compared
    // as bytes. Only a whole argument matches: "--x" doesn't match "--x=1".
    const QByteArray wanted = option.toLocal8Bit();
    for (int i = 0; i < argc; ++i) {
        if (wanted != argv[i])
            continue;
        // Closes the gap: {app, --x, file} with argc 3 becomes {app, file} with argc 2. Only the
        // first match is removed, so a repeated option needs another call.
        std::move(argv + i + 1, argv + argc, argv + i);
        --argc;
        return true;
    }
    return false;
}

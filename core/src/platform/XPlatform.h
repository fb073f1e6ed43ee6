#pragma once

#include "MovrelGlobal.h"

#include <QNetworkInterface>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWindow>

#include <functional>

class QStorageInfo;
class QCoreApplication;
class QQmlEngine;
class QScreen;
class QUrl;
class XPlatformNotifications;

// The framework's operating-system layer: what the platform offers, what the device is,
// and the few things the platform lets the application change. Static members only.
class MOVREL_EXPORT XPlatform
{
public:
    // Shared with the QML-facing copy of the context object; 7, 8, 9 and 21 have no name.
    // Callers pass any number (QML hands over plain integers), so every int is a Feature:
    // the unknown ones are simply unsupported.
    enum Feature : int {
        PlatformDesktop = 0,
        PlatformAutoStartupApp = 1,
        PlatformQueryHardwareUsage = 2,
        PlatformQueryHardwareStatus = 3,
        PlatformControlHardwareStatus = 4,
        PlatformControlOrientation = 5,
        PlatformControlAutoRecover = 6,
        PlatformExternalStorage = 10,
        PlatformPersistentStorage = 11,
        PlatformSelfUpdateApp = 12,
        PlatformSelfRestartApp = 13,
        PlatformKeyInput = 14,
        PlatformPhysicalKeyboard = 15,
        PlatformVirtualKeyboard = 16,
        PlatformTouchInput = 17,
        PlatformMultiTouchInput = 18,
        PlatformGuidedAccess = 19,
        PlatformUserLanguage = 20,
        PlatformDualScreen = 22,
        PlatformExternalFilesDirs = 23,
        PlatformAndroidEdla = 24,
    };

    using StatusCallback = std::function<void(const QVariantMap &status)>;
    using DoneCallback = std::function<void(bool succeeded)>;

    XPlatform() = delete;

    // Feature test
    static bool isSupported(Feature feature);
    static bool isQtSupported(Feature feature);

    // Device facts and paths
    static QString platform();
    static QString deviceManufacturer();
    static QString deviceModel();
    static QString deviceIdentifier(int kind);
    static int deviceIdentifierVersion();
    static QString deviceRegion();
    static QString deviceCpuArch();
    static QString machineName();
    static QString applicationDirPath();
    static QString applicationResPath(const QString &subPath = QString());
    static QString applicationFile(const QString &folder, const QString &name);
    static QStringList externalFilesDirs();
    static bool isUserStorage(const QStorageInfo &volume);
    static bool hideFile(const QString &path, bool hidden);

    // Hardware status: "screen" (1 while the display is awake) and "mute" (1 while the
    // default audio output is muted); only "mute" can be changed.
    static void queryHardwareStatus(const StatusCallback &callback);
    static void queryHardwareUsage(const StatusCallback &callback);
    static bool controlHardwareStatus(const QString &key, const QVariant &value);

    // Login item and recovery
    static bool isAutoStartEnabled();
    static bool setAutoStartEnabled(bool enabled);
    static bool isAutoRecoverEnabled();
    static bool setAutoRecoverEnabled(bool enabled);

    // Power and responsiveness
    static bool requestKeepAwake(bool enabled);
    static void keepResponsive();
    static bool requestOrientation(const QString &screenName, Qt::ScreenOrientation orientation);

    // Names
    static QNetworkInterface stableNetworkInterface();
    static QString localeNetworkName(const QNetworkInterface &networkInterface);
    static QString localeFontName(const QString &family);

    // Log export
    static void takeLog(const QString &targetPath, const DoneCallback &done);
    static void takeQtLog(const QString &targetPath, const DoneCallback &done);

    // Self-update: the package is a .tar.gz of the program folder with its signature beside it
    // (".sig"). True means the installation started and the application is quitting. The
    // arguments and the flag (the update service passes true) are not used here.
    static bool installApplicationUpdate(const QString &packagePath, const QStringList &arguments, bool flag);
    // Removes what an interrupted installation left beside the program folder.
    static void removeStaleUpdateFiles();
    // Restart: a new copy starts once this one has ended; under a supervising parent the
    // exit code 777 asks the parent for it. Hard ends the process at once.
    static void restartApplication(bool hard);
    // From now on the application quits when its parent process ends.
    static bool requestCascadedExit();

    // System notifications: the process-wide object whose signals report removable disks,
    // reachability changes and URL intents.
    using UrlFilter = std::function<bool(const QUrl &url)>;
    static XPlatformNotifications *notifications();
    // URL intents go to the filter; it returns whether the application takes the URL.
    static bool requestCustomUrlHandling(const QString &scheme, const UrlFilter &filter);

    // Screens: the preferred one is the user's choice by name, else the primary screen.
    static QScreen *preferredScreen();
    static QScreen *qtScreen(const QString &name);
    static void setPreferredScreen(const QString &name);
    static QString preferredScreenName();
    static QStringList screenNames();
    static QStringList qtScreenNames();
    static void enterFullScreen(QWindow *window);
    static void exitFullScreen(QWindow *window, QWindow::Visibility visibility);
    static void requestActivate(QWindow *window);

    // Screenshots return at once; done, when set, learns later whether the file was written.
    // Only a scale between 0 and 1 shrinks the picture.
    static void takeScreenshot(const QString &path, double scale, const DoneCallback &done);
    static void takeScreenshotByScreen(const QString &path, double scale, const DoneCallback &done);
    static void takeScreenshotByWindow(QWindow *window, const QString &path, double scale, const DoneCallback &done);
    static void takeScreenshotByContentItem(QWindow *window, const QString &path, double scale,
                                            const DoneCallback &done);

    // Application fonts: adds the folder's font files and registers the family aliases
    // ("sans-serif", "serif", ..., "x-abel", ...), which the default font then uses.
    static void registerFonts(const QString &folder);
    // The families of the added files and the registered aliases, sorted.
    static QStringList applicationFonts();

    // Start-up, in this order: initializePlatform before the application object exists;
    // initializeApplication after the framework's environment; initializeQmlEngine once
    // the engine exists; initializeWindow for each window that takes launch options.
    // Launch options: "app.hidden", "app.silent" (no information lines of the platform
    // layer), "app.slave" (runs under a supervising parent), "window.visibility",
    // "window.flags" and "window.geometry".
    static void initializePlatform(int &argc, char **argv);
    static void initializePlatform();
    static void initializeApplication(QCoreApplication *application, QVariantMap &options);
    static void initializeQt(const QVariantMap &options);
    static void configureNetworkProxy();
    // Removes web-engine data that another Qt version left behind.
    static void cleanupWebEngine();
    static void initializeQmlEngine(QQmlEngine *engine, QVariantMap &options);
    static void initializeWindow(QWindow *window, QVariantMap &options);
    static void dumpSystemInfo();
    // Removes the first argument equal to the option and tells whether there was one.
    static bool matchOption(int &argc, char **argv, const QString &option);
};

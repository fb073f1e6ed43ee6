#pragma once

#include "MovrelGlobal.h"

#include <QNetworkInterface>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QStorageInfo;

// The framework's operating-system layer: what the platform offers, what the device is,
// and the few things the platform lets the application change. Static members only.
class MOVREL_EXPORT XPlatform
{
public:
    // Shared with the QML-facing copy of the context object; 7, 8, 9 and 21 have no name.
    enum Feature {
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
};

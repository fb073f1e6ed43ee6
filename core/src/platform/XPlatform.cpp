#include "XPlatform.h"

#include "XPlatform_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDevice>
#include <QLocale>
#include <QPointingDevice>
#include <QStorageInfo>
#include <QSysInfo>
#include <QtDebug>

namespace {

// Features this platform layer provides itself: 3, 4, 7, 8, 12 and 21; and those
// that Qt provides everywhere: 0, 10, 11, 13, 14, 15 and 20.
constexpr quint32 PlatformFeatures = 0x201198;
constexpr int LastPlatformFeature = 21;
constexpr quint32 QtFeatures = 0x10ec01;
constexpr int LastQtFeature = 20;

// The multicast-DNS domain a host name may carry; the machine's name is the part before it.
constexpr QStringView LocalDomain = u".local";

bool inMask(quint32 mask, int lastValue, int feature)
{
    return feature >= 0 && feature <= lastValue && (mask & (1u << feature)) != 0;
}

struct TouchDevices
{
    bool any = false;
    bool multiTouch = false;
};

// Looked at once: touch screens attached later are not seen.
const TouchDevices &touchDevices()
{
    static const TouchDevices devices = [] {
        TouchDevices found;
        for (const QInputDevice *device : QInputDevice::devices()) {
            if (device->type() != QInputDevice::DeviceType::TouchScreen)
                continue;
            found.any = true;
            const auto *pointing = qobject_cast<const QPointingDevice *>(device);
            if (pointing && pointing->maximumPoints() > 1)
                found.multiTouch = true;
        }
        return found;
    }();
    return devices;
}

// Asks the back end until it gives a non-empty answer, then keeps that answer.
QString cachedFact(QString &cache, QString (XDeviceFacts::*read)())
{
    if (cache.isEmpty())
        cache = (XPlatformPrivate::instance().backends.deviceFacts.get()->*read)();
    return cache;
}

} // namespace

bool XPlatform::isSupported(Feature feature)
{
    // The desktop entry in the autostart folder works wherever the platform runs.
    if (feature == PlatformAutoStartupApp)
        return true;
    return inMask(PlatformFeatures, LastPlatformFeature, feature) || isQtSupported(feature);
}

bool XPlatform::isQtSupported(Feature feature)
{
    switch (feature) {
    case PlatformTouchInput:
        return touchDevices().any;
    case PlatformMultiTouchInput:
        return touchDevices().multiTouch;
    default:
        return inMask(QtFeatures, LastQtFeature, feature);
    }
}

QString XPlatform::platform()
{
    return QStringLiteral("linux");
}

QString XPlatform::deviceManufacturer()
{
    return cachedFact(XPlatformPrivate::instance().manufacturer, &XDeviceFacts::manufacturer);
}

QString XPlatform::deviceModel()
{
    return cachedFact(XPlatformPrivate::instance().model, &XDeviceFacts::model);
}

QString XPlatform::deviceIdentifier(int kind)
{
    Q_UNUSED(kind) // one kind of identifier on this platform
    const QString identifier = cachedFact(XPlatformPrivate::instance().hardwareUuid, &XDeviceFacts::hardwareUuid);
    if (identifier.isEmpty())
        qWarning() << "[FAIL] fail to get hardware UUID";
    return identifier;
}

int XPlatform::deviceIdentifierVersion()
{
    return 2;
}

QString XPlatform::deviceRegion()
{
    return QLocale().nativeTerritoryName();
}

QString XPlatform::deviceCpuArch()
{
    return QSysInfo::currentCpuArchitecture();
}

QString XPlatform::machineName()
{
    const QString host = XPlatformPrivate::instance().backends.deviceFacts->hostName();
    if (host != u"localhost")
        return host.endsWith(LocalDomain) ? host.chopped(LocalDomain.size()) : host;
    const QString name = deviceManufacturer() + u' ' + deviceModel();
    return name.trimmed();
}

QString XPlatform::applicationDirPath()
{
    return QCoreApplication::applicationDirPath();
}

QString XPlatform::applicationResPath(const QString &subPath)
{
    // The shared-data folder of the installation prefix that holds the executable.
    const QString resources = QDir::cleanPath(applicationDirPath() + QStringLiteral("/../share/")
                                              + QCoreApplication::applicationName());
    return subPath.isEmpty() ? resources : QDir::cleanPath(resources + u'/' + subPath);
}

QString XPlatform::applicationFile(const QString &folder, const QString &name)
{
    // Programs are plain files here; there is no bundle to look into.
    return folder + u'/' + name;
}

QStringList XPlatform::externalFilesDirs()
{
    qWarning() << "[FAIL] list external devices is not supported";
    return {};
}

bool XPlatform::isUserStorage(const QStorageInfo &volume)
{
    return !volume.isReadOnly();
}

bool XPlatform::hideFile(const QString &path, bool hidden)
{
    // A file is hidden exactly when its name starts with a dot; nothing else can hide it.
    return hidden == QFileInfo(path).fileName().startsWith(u'.');
}

void XPlatform::queryHardwareUsage(const StatusCallback &callback)
{
    qWarning() << "[FAIL] query hardware usage is not supported";
    if (callback)
        callback({});
}

bool XPlatform::isAutoRecoverEnabled()
{
    return XPlatformPrivate::instance().slaveMode;
}

bool XPlatform::setAutoRecoverEnabled(bool enabled)
{
    Q_UNUSED(enabled) // recovery is the supervising parent's business
    return false;
}

void XPlatform::keepResponsive()
{
}

bool XPlatform::requestOrientation(const QString &screenName, Qt::ScreenOrientation orientation)
{
    Q_UNUSED(screenName)
    Q_UNUSED(orientation)
    return false;
}

QString XPlatform::localeFontName(const QString &family)
{
    // Families reach Qt already under the names that the font configuration shows the user.
    return family;
}

void XPlatform::takeLog(const QString &targetPath, const DoneCallback &done)
{
    takeQtLog(targetPath, done);
}

void XPlatform::takeQtLog(const QString &targetPath, const DoneCallback &done)
{
    Q_UNUSED(targetPath)
    qWarning() << "[FAIL] take log not supported";
    if (done)
        done(false);
}

/*
 * Looks up an interface's Wi-Fi name in three D-Bus requests to NetworkManager: the interface
 * gives a device path, the device its active access point, and the access point its SSID. A
 * request that fails, or a path that is missing, ends the lookup with an empty string.
 */
#include "XPlatformWifiBackend.h"

#include "XPlatformDBus_p.h"

#include <QDBusObjectPath>

namespace {

const QString NetworkManager = QStringLiteral("org.freedesktop.NetworkManager");

// The object path held by a reply or property; empty for none ("/").
QString objectPath(const QVariant &value)
{
    // A variant that holds some other type yields a default-constructed path, whose empty text
    // also counts as none.
    const QString path = value.value<QDBusObjectPath>().path();
    return path == u'/' ? QString() : path;
}

} // namespace

XNetworkManagerWifi::XNetworkManagerWifi(std::optional<QDBusConnection> bus)
    : m_bus(std::move(bus))
{
}

QString XNetworkManagerWifi::networkName(const QString &interfaceName)
{
    const QDBusConnection bus = m_bus.value_or(QDBusConnection::systemBus());
    const XDBusObject manager(bus, NetworkManager, QStringLiteral("/org/freedesktop/NetworkManager"));
    const auto device = manager.call(NetworkManager, QStringLiteral("GetDeviceByIpIface"), {interfaceName});
    // The emptiness check must come before constFirst(), which may not be called on an empty list.
    const QString devicePath = device.succeeded() && !device.value->isEmpty() ? objectPath(device.value->constFirst())
                                                                              : QString();
    if (devicePath.isEmpty())
        return {};

    const auto accessPoint = XDBusObject(bus, NetworkManager, devicePath)
                                 .property(NetworkManager + QStringLiteral(".Device.Wireless"),
                                           QStringLiteral("ActiveAccessPoint"));
    const QString accessPointPath = accessPoint.succeeded() ? objectPath(*accessPoint.value) : QString();
    if (accessPointPath.isEmpty())
        return {};

    const auto ssid = XDBusObject(bus, NetworkManager, accessPointPath)
                          .property(NetworkManager + QStringLiteral(".AccessPoint"), QStringLiteral("Ssid"));
    // An SSID is raw bytes rather than text; bytes that are not valid UTF-8 come out as
    // replacement characters.
    return ssid.succeeded() ? QString::fromUtf8(ssid.value->toByteArray()) : QString();
}

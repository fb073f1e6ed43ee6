#pragma once

#include "XPlatformBackends.h"

#include <QDBusConnection>

#include <optional>

// Wi-Fi network names from NetworkManager on the system bus: the SSID of the
// access point that the interface's device is associated with.
class MOVREL_EXPORT XNetworkManagerWifi final : public XWifiNetworks
{
public:
    // Without a connection, the system bus is looked up at each call.
    explicit XNetworkManagerWifi(std::optional<QDBusConnection> bus = std::nullopt);

    QString networkName(const QString &interfaceName) override;

private:
    std::optional<QDBusConnection> m_bus;
};

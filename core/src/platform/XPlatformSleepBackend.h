#pragma once

#include "XPlatformBackends.h"

#include <QDBusConnection>

#include <optional>

// The freedesktop.org screen saver service on the session bus: an inhibition
// keeps the screen from blanking; the service also drops it when our
// connection ends, so a crash cannot leave the display awake for good.
class MOVREL_EXPORT XScreenSaverInhibitor final : public XSleepInhibitor
{
public:
    // Without a connection, the session bus is looked up at each call.
    explicit XScreenSaverInhibitor(std::optional<QDBusConnection> bus = std::nullopt);

    XBackendAnswer<quint32> inhibit(const QString &application, const QString &reason) override;
    XBackendAnswer<bool> release(quint32 cookie) override;

private:
    QDBusConnection bus() const;

    std::optional<QDBusConnection> m_bus;
};

/*
 * Keeps the screen awake through D-Bus calls to the desktop's screen saver service. Inhibit yields
 * a cookie, which the caller has to keep and hand to release; this class doesn't remember it.
 */
#include "XPlatformSleepBackend.h"

#include "XPlatformDBus_p.h"

namespace {

const QString ScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");

XDBusObject screenSaverOn(const QDBusConnection &bus)
{
    return XDBusObject(bus, ScreenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"));
}

} // namespace

XScreenSaverInhibitor::XScreenSaverInhibitor(std::optional<QDBusConnection> bus)
    : m_bus(std::move(bus))
{
}

QDBusConnection XScreenSaverInhibitor::bus() const
{
    return m_bus.value_or(QDBusConnection::sessionBus());
}

XBackendAnswer<quint32> XScreenSaverInhibitor::inhibit(const QString &application, const QString &reason)
{
    const auto reply = screenSaverOn(bus()).call(ScreenSaver, QStringLiteral("Inhibit"), {application, reason});
    if (!reply.succeeded())
        return XBackendAnswer<quint32>::failure(reply.error);
    // The type is checked because QVariant would quietly turn an unsuitable value into 0, which
    // would then pass for a cookie.
    if (reply.value->isEmpty() || reply.value->constFirst().metaType() != QMetaType::fromType<quint32>())
        return XBackendAnswer<quint32>::failure(QStringLiteral("the screen saver returned no cookie"));
    return XBackendAnswer<quint32>::of(reply.value->constFirst().value<quint32>());
}

XBackendAnswer<bool> XScreenSaverInhibitor::release(quint32 cookie)
{
    // The variant keeps the cookie an unsigned 32-bit number, the type the service's method takes.
    const auto reply = screenSaverOn(bus()).call(ScreenSaver, QStringLiteral("UnInhibit"), {QVariant::fromValue(cookie)});
    if (!reply.succeeded())
        return XBackendAnswer<bool>::failure(reply.error);
    // UnInhibit returns no value, so a call without an error is all the confirmation there is.
    return XBackendAnswer<bool>::of(true);
}

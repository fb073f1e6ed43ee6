/*
 * Wraps blocking D-Bus method calls to one object and turns connection errors, error replies and
 * missing values into failed answers. A property read is itself a method call, so it goes through
 * call() and shares its time limit and error handling.
 */
#include "XPlatformDBus_p.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace {

constexpr int CallTimeoutMs = 2000;

} // namespace

XDBusObject::XDBusObject(QDBusConnection bus, QString service, QString path)
    : m_bus(std::move(bus))
    , m_service(std::move(service))
    , m_path(std::move(path))
{
}

XBackendAnswer<QVariantList> XDBusObject::call(const QString &interface, const QString &method,
                                               const QVariantList &arguments) const
{
    if (!m_bus.isConnected()) {
        // The connection may be down without a recorded error, so a fixed text keeps the reason
        // from being empty.
        const QString reason = m_bus.lastError().isValid() ? m_bus.lastError().message()
                                                           : QStringLiteral("not connected to D-Bus");
        return XBackendAnswer<QVariantList>::failure(reason);
    }
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, m_path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, CallTimeoutMs);
    // A call that times out also comes back as an error message, so this one check covers it.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return XBackendAnswer<QVariantList>::failure(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    return XBackendAnswer<QVariantList>::of(reply.arguments());
}

XBackendAnswer<QVariant> XDBusObject::property(const QString &interface, const QString &name) const
{
    const auto reply = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                            {interface, name});
    if (!reply.succeeded())
        return XBackendAnswer<QVariant>::failure(reply.error);
    // Get returns a single argument, a QDBusVariant around the real value. Checking for it first
    // keeps constFirst() off an empty list and a wrong type from passing as an empty value.
    if (reply.value->isEmpty() || !reply.value->constFirst().canConvert<QDBusVariant>())
        return XBackendAnswer<QVariant>::failure(QStringLiteral("no value for ") + name);
    return XBackendAnswer<QVariant>::of(reply.value->constFirst().value<QDBusVariant>().variant());
}

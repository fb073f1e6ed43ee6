#pragma once

#include "XPlatformBackends.h"

#include <QDBusConnection>
#include <QVariant>

// One D-Bus object of a service, asked with blocking calls whose wait is bounded,
// so that a service that hangs cannot hang the caller for D-Bus's default 25 s.
class XDBusObject
{
public:
    XDBusObject(QDBusConnection bus, QString service, QString path);

    // The reply's arguments, or the error.
    XBackendAnswer<QVariantList> call(const QString &interface, const QString &method,
                                      const QVariantList &arguments = {}) const;
    // The property's value, unwrapped from its variant.
    XBackendAnswer<QVariant> property(const QString &interface, const QString &name) const;

private:
    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
};

/*
 * Keeps one sealing and one opening key for the whole process behind a single mutex, loading the
 * opening key from a resource on first request unless one was set before.
 */
#include "XSealKeys.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Keys
{
    QMutex mutex;
    XRsaCipherPtr sealing;
    XRsaCipherPtr opening;
    bool openingLoaded = false;
};

Keys &keys()
{
    static Keys instance;
    return instance;
}

XRsaCipherPtr loadBuiltInOpeningKey()
{
    QFile resource(QStringLiteral(":/xsr"));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return XRsaCipher::fromPEM(resource.readAll(), QString());
}

} // namespace

XRsaCipherPtr XSealKeys::sealingKey()
{
    QMutexLocker locker(&keys().mutex);
    return keys().sealing;
}

bool XSealKeys::setSealingKey(const XRsaCipherPtr &key)
{
    // Null passes the check and clears the key.
    if (key && !key->isPrivate())
        return false;
    QMutexLocker locker(&keys().mutex);
    keys().sealing = key;
    return true;
}

XRsaCipherPtr XSealKeys::openingKey()
{
    QMutexLocker locker(&keys().mutex);
    if (!keys().openingLoaded) {
        // Set before loading, so a missing or unreadable resource is tried once and not on each
        // call.
        keys().openingLoaded = true;
        keys().opening = loadBuiltInOpeningKey();
    }
    return keys().opening;
}

void XSealKeys::setOpeningKey(const XRsaCipherPtr &key)
{
    QMutexLocker locker(&keys().mutex);
    // Stops a later openingKey() from loading the resource over this choice, even when the key is
    // null.
    keys().openingLoaded = true;
    keys().opening = key;
}

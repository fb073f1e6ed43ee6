#include "SrServiceAddress.h"

#include <QMutex>
#include <QSet>
#include <QtDebug>

bool SrServiceAddress::isConfigured(const QString &key, const QString &address)
{
    if (!address.isEmpty())
        return true;
    // Asked from the lookup's queue and from the GUI thread.
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    if (!reported.contains(key)) {
        reported.insert(key);
        qInfo().noquote() << QStringLiteral("online service %1 not configured").arg(key);
    }
    return false;
}

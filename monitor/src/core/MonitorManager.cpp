/*
 * Turns the platform's list of online displays into named records in two steps. updateMonitorModel
 * stores names and ids, and getMonitorHandlers builds records from what was stored, so it returns
 * an empty list until an enumeration has succeeded. A mutex guards the stored lists, which lets
 * the two be called from different threads.
 */
#include "MonitorManager.h"

#include "DisplayPlatform.h"
#include "MacUtils.h"

#include <QMutex>
#include <QtDebug>

class MonitorManagerPrivate
{
public:
    QMutex mutex;
    // Parallel to mMonitorID: index i in both lists is the same display, so they must be cleared
    // and appended to together.
    QStringList mlist;
    QList<quint32> mMonitorID;
    // Counts unrecognised displays, not all of them: one recognised display followed by two others
    // gives its own name, "Device 1" and "Device 2".
    int monitorCnt = 0;
};

MonitorManager::MonitorManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<MonitorManagerPrivate>())
{
}

// Defined here because unique_ptr needs the complete MonitorManagerPrivate to delete it.
MonitorManager::~MonitorManager() = default;

bool MonitorManager::updateMonitorModel()
{
    QMutexLocker lock(&d->mutex);
    d->monitorCnt = 0;
    d->mlist.clear();
    d->mMonitorID.clear();

    const std::shared_ptr<DisplayPlatform> platform = DisplayPlatform::current();
    const DisplayPlatform::DisplayList displays = platform->onlineDisplays();
    if (displays.error != 0) {
        qWarning().noquote() << QStringLiteral("CGGetOnlineDisplayList: get maxDisplays error %1").arg(displays.error);
        return false;
    }
    for (const quint32 id : displays.ids) {
        QString name = MacUtils::modelNameStringParser(platform->productName(id));
        if (name == QLatin1String(MacUtils::GenericModelName))
            name = QStringLiteral("Device %1").arg(++d->monitorCnt);
        d->mlist.append(name);
        d->mMonitorID.append(id);
        qInfo() << "[monitor] Model:" << name;
        qInfo() << "[monitor] ID:" << id;
    }
    Q_EMIT updateMonitorModelFinished();
    return true;
}

QList<QSharedPointer<MonitorInfo>> MonitorManager::getMonitorHandlers()
{
    QMutexLocker lock(&d->mutex);
    QList<QSharedPointer<MonitorInfo>> handlers;
    for (qsizetype i = 0; i < d->mlist.size(); ++i) {
        const quint32 id = d->mMonitorID.at(i);
        // One id fills all three roles, so a nonzero id leaves updateable false.
        handlers.append(QSharedPointer<MonitorInfo>(new MonitorInfo(nullptr, id, d->mlist.at(i), id, id)));
    }
    return handlers;
}

bool MonitorManager::isSupportOnlyOneMonitor()
{
    const QString model = DisplayPlatform::current()->machineModel();
    qInfo() << "modelIdentifierStr:" << model;
    // A substring match, so "MacBookPro17,1" counts too.
    return model.contains(QLatin1String("MacBookPro17"));
}

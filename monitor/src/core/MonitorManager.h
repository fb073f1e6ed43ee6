#pragma once

#include "MonitorGlobal.h"
#include "MonitorInfo.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <memory>

class MonitorManagerPrivate;

// Lists the online displays and names them. Calls block their caller; the
// manager's mutex is held for the whole of each call.
class MONITOR_EXPORT MonitorManager : public QObject
{
    Q_OBJECT

public:
    explicit MonitorManager(QObject *parent = nullptr);
    ~MonitorManager() override;

    // Enumerates the online displays; emits updateMonitorModelFinished() on
    // success, on the calling thread and with the manager's mutex held, so a
    // directly connected slot must not call back into the manager.
    bool updateMonitorModel();
    // Fresh records for the displays of the last successful enumeration, in its order.
    QList<QSharedPointer<MonitorInfo>> getMonitorHandlers();
    // True on machines that can drive one external monitor only.
    bool isSupportOnlyOneMonitor();

Q_SIGNALS:
    void updateMonitorModelFinished();
    void hdmiPortUsed();

private:
    std::unique_ptr<MonitorManagerPrivate> d;
};

#pragma once

#include <QObject>
#include <QSharedPointer>

class SrMonitorModel;
class SrQueueMonitors;
class XDispatch;

// Follows the display setup: a monitor added or removed, displays moved or
// mirrored, the current monitor's HDR switched, screen parameters changed.
// Bursts of notices are debounced on the GUI thread's queue before
// displaysChanged() asks for a new monitor list; a parameter change reads
// every monitor's HDR state on the monitors' queue and stores it on the
// model's thread.
class SrDisplayChanges : public QObject
{
    Q_OBJECT

public:
    SrDisplayChanges(QSharedPointer<XDispatch> guiQueue, QSharedPointer<XDispatch> monitorQueue,
                     const SrQueueMonitors &monitors, QObject *parent = nullptr);

    // Reacts to the platform's display notices until stop().
    void start();
    void stop();
    // Follows the HDR state of this model (null: of none).
    void followHdrOf(SrMonitorModel *model);

Q_SIGNALS:
    // On the GUI thread, once the displays have settled.
    void displaysChanged();

private:
    void settle(const char *reason);
    void refreshHdr();

    QSharedPointer<XDispatch> m_guiQueue;
    QSharedPointer<XDispatch> m_monitorQueue;
    const SrQueueMonitors &m_monitors;
    QMetaObject::Connection m_hdrConnection;
};

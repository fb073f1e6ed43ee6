#pragma once

#include <QList>
#include <QMutex>

class SrMonitorModel;

// The monitor list and the current monitor as the "SystemContext" queue sees
// them. The GUI thread owns the models and publishes every change here before
// it retires a replaced model; a replaced model is deleted only after the queue
// has run every task posted before the replacement, so a model that a task
// took from here stays alive until that task ends.
class SrQueueMonitors
{
public:
    void setList(const QList<SrMonitorModel *> &models);
    void setCurrent(SrMonitorModel *model);

    QList<SrMonitorModel *> list() const;
    SrMonitorModel *current() const;
    // The current monitor when it is one the program supports, else null.
    SrMonitorModel *currentSupported() const;

private:
    mutable QMutex m_mutex;
    QList<SrMonitorModel *> m_list;
    SrMonitorModel *m_current = nullptr;
};

/*
 * Keeps the monitor list and the current monitor behind one mutex, held just long enough to copy a
 * value in or out.
 */
#include "SrQueueMonitors.h"

#include "SrMonitorModel.h"

void SrQueueMonitors::setList(const QList<SrMonitorModel *> &models)
{
    QMutexLocker lock(&m_mutex);
    m_list = models;
}

void SrQueueMonitors::setCurrent(SrMonitorModel *model)
{
    QMutexLocker lock(&m_mutex);
    m_current = model;
}

QList<SrMonitorModel *> SrQueueMonitors::list() const
{
    QMutexLocker lock(&m_mutex);
    return m_list;
}

SrMonitorModel *SrQueueMonitors::current() const
{
    QMutexLocker lock(&m_mutex);
    return m_current;
}

SrMonitorModel *SrQueueMonitors::currentSupported() const
{
    // One copy serves both the check and the result, and the mutex is free again before the model
    // is asked.
    SrMonitorModel *model = current();
    return model && model->isModelSupported() ? model : nullptr;
}

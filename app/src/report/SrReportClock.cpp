#include "SrReportClock.h"

#include "XDispatch.h"

SrQueueReportClock::SrQueueReportClock(QSharedPointer<XDispatch> queue)
    : m_queue(std::move(queue))
{
}

QDateTime SrQueueReportClock::now() const
{
    return QDateTime::currentDateTime();
}

void SrQueueReportClock::arm(QObject *context, const QString &tag, const QDateTime &due, Task task)
{
    m_queue->postUniqueAtTime(context, tag, due, std::move(task));
}

void SrQueueReportClock::runDue(QObject *context)
{
    // On the queue's own thread an empty task makes sync() run what is due, inline.
    m_queue->sync(context, XDispatch::Function());
}

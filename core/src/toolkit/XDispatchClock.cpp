#include "XDispatchClock.h"

#include "XDispatchWorker.h"

XDispatchClock::XDispatchClock() = default;

XDispatchClock::~XDispatchClock() = default;

void XDispatchClock::changed()
{
    // Under the lock: a worker leaves the list before it goes, so none is woken after that.
    QMutexLocker locker(&m_mutex);
    for (XDispatchWorker *worker : std::as_const(m_workers))
        worker->wakeIfDue();
}

void XDispatchClock::attach(XDispatchWorker *worker)
{
    QMutexLocker locker(&m_mutex);
    m_workers.append(worker);
}

void XDispatchClock::detach(XDispatchWorker *worker)
{
    QMutexLocker locker(&m_mutex);
    m_workers.removeOne(worker);
}

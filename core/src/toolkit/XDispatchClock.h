#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QMutex>

class XDispatchWorker;

// A clock a queue can be run by instead of the process's monotonic clock: a simulated one
// that is moved on at will, so that work scheduled seconds ahead (retries, batches,
// debounced calls) can be played through without waiting for it (XDispatch::setClock).
class MOVREL_EXPORT XDispatchClock
{
public:
    XDispatchClock();
    virtual ~XDispatchClock();

    XDispatchClock(const XDispatchClock &) = delete;
    XDispatchClock &operator=(const XDispatchClock &) = delete;

    // Milliseconds since an arbitrary start; never decreases. Read from any thread.
    virtual qint64 elapsed() const = 0;

protected:
    // To be called after the clock jumped or changed its pace: the queues it runs look again
    // at which of their tasks are due, at once rather than when they meant to wake up.
    void changed();

private:
    friend class XDispatchWorker;
    void attach(XDispatchWorker *worker);
    void detach(XDispatchWorker *worker);

    QMutex m_mutex;
    QList<XDispatchWorker *> m_workers;
};

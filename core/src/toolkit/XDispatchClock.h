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
    // To be called after the clock moved on: the queues it runs start at once what fell due,
    // rather than when they meant to wake up. A move that made nothing due wakes none, so a
    // clock may move in many small steps.
    void changed();

private:
    friend class XDispatchWorker;
    void attach(XDispatchWorker *worker);
    void detach(XDispatchWorker *worker);

    QMutex m_mutex;
    QList<XDispatchWorker *> m_workers;
};

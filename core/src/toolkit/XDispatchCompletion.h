#pragma once

#include "XThreadHandOver.h"

#include <QSemaphore>

#include <algorithm>
#include <climits>

// How a thread blocked in sync() or wait() learns that its task has left the queue.
// Shared by the task record and the waiter, so that a task which leaves the queue after
// its waiter gave up signals an object that still exists instead of one on a returned
// stack frame.
class XDispatchCompletion
{
public:
    // The task left the queue: it ran, or it was dropped unrun.
    void complete() { signal(1); }
    // removeAll(true) took the task away from its waiter: the surplus permits say so.
    void cancel() { signal(CancelPermits); }

    // Blocks until the task has left the queue; false when timeoutMs (unless negative)
    // passed first.
    bool wait(qint64 timeoutMs)
    {
        if (timeoutMs < 0)
            m_permits.acquire();
        else if (!m_permits.tryAcquire(1, int(std::min<qint64>(timeoutMs, INT_MAX))))
            return false;
        acquired();
        return true;
    }
    // Whether the task has left the queue by now, without blocking.
    bool tryWait()
    {
        if (!m_permits.tryAcquire())
            return false;
        acquired();
        return true;
    }
    // After a successful wait: whether the task was cancelled rather than left the queue.
    bool wasCancelled() const { return m_permits.available() > 0; }

private:
    static constexpr int CancelPermits = 10;

    // The waiter reads what the task wrote; QSemaphore orders that, inside QtCore.
    void signal(int permits)
    {
        XThreadHandOver::handOver(this);
        m_permits.release(permits);
    }
    void acquired() { XThreadHandOver::takeOver(this); }

    QSemaphore m_permits;
};

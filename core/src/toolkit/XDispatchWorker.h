#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class XDispatchCallback;
class XDispatchClock;

// The engine of one XDispatch queue: keeps the pending tasks ordered by due time and runs
// them in batches on the thread it lives on. Any thread may post, query and remove; only
// the queue's thread (or a caller running a batch inline under the execution lock) runs.
class XDispatchWorker : public QObject
{
public:
    using Function = std::function<void()>;
    using TaskList = QList<XDispatchCallback *>;

    explicit XDispatchWorker(QThread *thread);
    ~XDispatchWorker() override;

    // Ends a worker whose handle is gone: at once when nothing can reach it any more,
    // otherwise later on its own thread (also when that thread is just ending).
    static void dispose(XDispatchWorker *worker);

    // The queue clock, in milliseconds since the worker was made.
    qint64 now() const;
    // Runs the queue clock by the given clock from now on (null: the monotonic clock),
    // going on from the time it shows now, so pending tasks keep their remaining delays.
    void setClock(std::shared_ptr<XDispatchClock> clock);
    // The clock set last; null for the monotonic clock.
    std::shared_ptr<XDispatchClock> clock() const;
    // now + delayMs, kept within the range of the clock.
    qint64 dueIn(qint64 delayMs) const;
    // Set once the queue's thread has finished: nothing runs any more.
    bool isReleased() const;
    // The context a task without one belongs to: the queue itself.
    QObject *owner(QObject *context);

    // Queues the task (a negative due time puts it in front of all). Returns false, having
    // freed it, when the queue's thread has ended.
    bool post(XDispatchCallback *task, bool unique);
    // Queues the task and blocks until it has left the queue or timeoutMs (< 0: no limit)
    // passed. True when it left other than by cancellation or time-out.
    bool postSync(XDispatchCallback *task, qint64 timeoutMs);
    void remove(QObject *context, const QString &tag, bool byPrefix);
    void removeAll(bool includingWaited);
    bool has(QObject *context, const QString &tag) const;

    // The blocking forms, for a caller on another thread while the queue's thread runs.
    bool sync(QObject *context, qint64 timeoutMs, Function &&function);
    bool wait(QObject *context, qint64 windowMs);
    // The inline form: runs the context's tasks due within the window on the calling thread.
    void flush(QObject *context, qint64 windowMs);
    // Has the queue's thread look at the pending tasks soon (a wake event). Any thread.
    void reschedule();
    // reschedule(), if the first pending task is due by now. Any thread.
    void wakeIfDue();

protected:
    void timerEvent(QTimerEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    enum class SyncOutcome { Left, Cancelled, TimedOut, Withdrawn };
    SyncOutcome postAndWait(XDispatchCallback *task, qint64 timeoutMs);

    void take(QObject *context, qint64 windowMs, TaskList &list);
    void execute(TaskList &list);
    void process();
    void release();
    void requeue(TaskList &tasks);
    bool isIdle();
    bool isDrained();

    // The helpers below expect the queue lock to be held.
    void placeAtFront(XDispatchCallback *task);
    qsizetype insertByDue(XDispatchCallback *task);
    template <typename Match>
    TaskList extract(Match match);

    mutable QMutex m_queueLock;
    TaskList m_pending;
    TaskList m_runList;
    QBasicTimer m_wakeTimer;
    QElapsedTimer m_clock;
    // What now() reads: a clock (null: m_clock) plus the offset that keeps the queue's time
    // continuous across a change of clock. Every reading stays until the worker goes, as
    // another thread may still be reading an earlier one.
    struct ClockReading
    {
        std::shared_ptr<XDispatchClock> clock;
        qint64 offset = 0;
    };
    std::atomic<const ClockReading *> m_reading = nullptr;
    // Guards the change of clock and the list.
    mutable QMutex m_clockLock;
    std::vector<std::unique_ptr<const ClockReading>> m_readings;
    std::atomic_bool m_released = false;
    std::atomic_bool m_wakePending = false;
    // Recursive, for a task that syncs inline. The standard one, unlike Qt's (whose locking
    // lies inside uninstrumented QtCore), is seen by the thread sanitizer, so what it guards
    // is not taken for racing.
    std::recursive_mutex m_execLock;

    // Batches being executed on this worker, nested when a task syncs inline; guarded by
    // the execution lock. Tells whether the worker may be deleted right now.
    int m_executing = 0;
    // Guarded by the process-wide lifecycle lock: whether release() has completed.
    bool m_threadEnded = false;
    QMetaObject::Connection m_finishedConnection;
};

#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include <atomic>
#include <functional>
#include <mutex>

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
    // Times the queue by the given clock from now on (null: by its own), without a jump in
    // the queue clock.
    void setClock(QSharedPointer<XDispatchClock> clock);
    QSharedPointer<XDispatchClock> clock() const;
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

protected:
    void timerEvent(QTimerEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    enum class SyncOutcome { Left, Cancelled, TimedOut, Withdrawn };
    SyncOutcome postAndWait(XDispatchCallback *task, qint64 timeoutMs);

    void take(QObject *context, qint64 windowMs, TaskList &list);
    void execute(TaskList &list);
    void process();
    void reschedule();
    bool hasDueTask() const;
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
    // A clock given to the queue and the offset that makes its readings the queue clock;
    // guarded by the clock lock, which may be taken under the queue lock.
    mutable QMutex m_clockLock;
    QSharedPointer<XDispatchClock> m_givenClock;
    qint64 m_clockOffset = 0;
    QMetaObject::Connection m_clockConnection;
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

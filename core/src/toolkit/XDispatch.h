#pragma once

#include "MovrelGlobal.h"

#include <QDateTime>
#include <QEnableSharedFromThis>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class XDispatchClock;
class XDispatchWorker;

// A serial task queue bound to one thread.
//
// Any thread may hand the queue a task; the queue's thread runs its tasks one at a time,
// in the order of their due times, first in first out at equal times. Every task names a
// context object, held weakly: a task whose context is destroyed before it starts never
// runs. A null context makes the task belong to the queue itself. A task's tag (may be
// empty) lets pending tasks be found, replaced ("unique" posts, for debouncing) or removed.
//
// Queues are always held as QSharedPointer<XDispatch>:
//   QSharedPointer<XDispatch>::create()           a queue on the calling thread
//   QSharedPointer<XDispatch>::create(thread)     a queue on that thread (not owned)
//   QSharedPointer<XDispatch>::create(name)       a queue on a thread of its own, named after
//                                                 the queue; the thread ends with the last handle
//   QSharedPointer<XDispatch>::create(parent)     a child queue on the parent's thread; it keeps
//                                                 the parent alive and its tasks are its own, so
//                                                 dropping it removes them as a group
//
// A queue times its delays by a monotonic clock of its own, unless it is given an
// XDispatchClock (setClock); a child queue takes its parent's clock when it is made.
//
// Every function taking a callable exists twice, copying (const &) and moving (&&) it.
class MOVREL_EXPORT XDispatch : public QEnableSharedFromThis<XDispatch>
{
public:
    using Function = std::function<void()>;

    XDispatch();
    explicit XDispatch(QThread *thread);
    explicit XDispatch(const QString &name);
    explicit XDispatch(QSharedPointer<XDispatch> parent);
    virtual ~XDispatch();

    XDispatch(const XDispatch &) = delete;
    XDispatch &operator=(const XDispatch &) = delete;

    // The thread the tasks run on; the application thread once that thread object is gone.
    QThread *thread() const;
    // An object living on the queue's thread, usable as receiver of connections and timers
    // that must run there; null once the queue's thread has ended.
    QObject *context() const;

    // Times the queue's delays by the given clock from now on; null returns the queue to a
    // monotonic clock of its own. Pending tasks keep the time they have left to wait.
    void setClock(QSharedPointer<XDispatchClock> clock);
    // The clock given to the queue; null while it keeps its own.
    QSharedPointer<XDispatchClock> clock() const;

    // Due now.
    void post(QObject *context, const QString &tag, const Function &function);
    void post(QObject *context, const QString &tag, Function &&function);
    // Due after delayMs milliseconds (a negative delay is due at once, ahead of later tasks).
    void postLater(QObject *context, const QString &tag, qint64 delayMs, const Function &function);
    void postLater(QObject *context, const QString &tag, qint64 delayMs, Function &&function);
    // Due at a wall-clock time, turned into queue time once, now: a later change of the
    // system clock does not move the task. An invalid time counts as now.
    void postAtTime(QObject *context, const QString &tag, const QDateTime &when, const Function &function);
    void postAtTime(QObject *context, const QString &tag, const QDateTime &when, Function &&function);
    // Ahead of every task pending now.
    void postAtFront(QObject *context, const QString &tag, const Function &function);
    void postAtFront(QObject *context, const QString &tag, Function &&function);

    // As above, but first removing every pending task with the same live context and the
    // same tag. With an empty tag they behave exactly like their plain twins.
    void postUnique(QObject *context, const QString &tag, const Function &function);
    void postUnique(QObject *context, const QString &tag, Function &&function);
    void postUniqueLater(QObject *context, const QString &tag, qint64 delayMs, const Function &function);
    void postUniqueLater(QObject *context, const QString &tag, qint64 delayMs, Function &&function);
    void postUniqueAtTime(QObject *context, const QString &tag, const QDateTime &when, const Function &function);
    void postUniqueAtTime(QObject *context, const QString &tag, const QDateTime &when, Function &&function);

    // Whether a task of the context (null: posted without context) is pending; an empty tag
    // matches any tag. Tasks already taken for execution do not count.
    bool has(QObject *context, const QString &tag) const;
    // Removes pending tasks of the context whose tag equals the given one, or starts with it
    // when byPrefix is set. An empty tag removes every task of the context.
    void remove(QObject *context, const QString &tag, bool byPrefix = false);
    // Removes every pending task. Tasks a thread is blocked on in sync() or wait() stay,
    // unless includingWaited is set: then the blocked caller wakes and gets false.
    void removeAll(bool includingWaited = false);

    // Runs the function on the queue and blocks until its task has left the queue. Returns
    // true when it ran (or was dropped because its context died, it was removed or the queue
    // ended) and false when it was cancelled by removeAll(true) or the queue is gone.
    // On the queue's own thread, while that thread is not running and while the application
    // is closing down, it runs the context's due tasks and then the function inline instead.
    // An empty function is a barrier: it returns once every task due now has left the queue.
    bool sync(QObject *context, const Function &function);
    bool sync(QObject *context, Function &&function);
    // Runs the context's tasks (every task for a null context) that fall due within windowMs
    // now, and blocks until they ran; gives up after max(windowMs, 300) ms and returns false.
    bool wait(QObject *context, qint64 windowMs);

    // The queue of the application thread; null while no application object exists.
    static QSharedPointer<XDispatch> main();
    // The one live queue of that name (a queue with a thread of its own). The registry keeps
    // no queue alive: once the last handle is gone, the next call makes a new queue.
    static QSharedPointer<XDispatch> global(const QString &name);

    // Whether the caller runs on the application object's thread (false without one).
    static bool isMainThread();
    // Calls the function on the context's thread: at once when the caller is on it, else on
    // the next turn of that thread's event loop. Dropped when the context dies first.
    static void runInContext(QObject *context, const Function &function);
    static void runInContext(QObject *context, Function &&function);
    // Calls the function on the context's thread after the delay, never within the call.
    static void runInContextLater(QObject *context, qint64 delayMs, const Function &function);
    static void runInContextLater(QObject *context, qint64 delayMs, Function &&function);
    // Runs the function once on Qt's global thread pool.
    static void runInBackground(const Function &function);
    static void runInBackground(Function &&function);
    // As above, but only when the context still exists as the run begins. The context is not
    // kept alive during the run: a function that touches it must guard against its deletion.
    static void runInBackground(QObject *context, const Function &function);
    static void runInBackground(QObject *context, Function &&function);

private:
    enum class Placement { ByDueTime, AtFront };
    // Disposes of the worker on its own thread, or at once once that thread has ended.
    struct WorkerDisposer
    {
        void operator()(XDispatchWorker *worker) const;
    };

    void attachWorker(QThread *thread);
    void schedule(QObject *context, const QString &tag, qint64 delayMs, Placement placement,
                  bool unique, Function &&function);
    bool runsInline() const;

    QSharedPointer<XDispatch> m_parent;
    // Owned by the handle, so that no caller of a live handle ever meets a deleted worker.
    std::unique_ptr<XDispatchWorker, WorkerDisposer> m_worker;
    QPointer<QThread> m_thread;
    bool m_ownsThread = false;
};

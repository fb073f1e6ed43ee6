/*
 * Implements the handle through which callers post, remove and wait for tasks, while a worker
 * bound to the queue's thread holds and runs them. The post functions all narrow down to
 * schedule(), which wraps the function in a task record and passes it to the worker. sync() and
 * wait() either block through the worker or, where blocking might never end, run the tasks in the
 * calling thread. The main queue, the named queues and the ending threads are process-wide state,
 * each guarded by a mutex and cleared as the application object is destroyed.
 */
#include "XDispatch.h"

#include "XDispatchCallback.h"
#include "XDispatchWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QVariant>

namespace {

QThread *applicationThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->thread() : QThread::currentThread();
}

// The main queue's handle; dropped by a post routine as the application object goes.
struct MainQueue
{
    QBasicMutex mutex;
    QSharedPointer<XDispatch> handle;
};

MainQueue &mainQueue()
{
    static MainQueue queue;
    return queue;
}

void dropMainQueue()
{
    // Declared outside the locked block, so the handle is released after the mutex. Releasing it
    // may destroy the queue and its pending functions, and one whose destruction called main()
    // would otherwise lock the same mutex twice.
    QSharedPointer<XDispatch> last;
    {
        QMutexLocker locker(&mainQueue().mutex);
        last.swap(mainQueue().handle);
    }
}

// The queues of XDispatch::global, held weakly so that a queue ends with its last user.
struct Registry
{
    QBasicMutex mutex;
    QMap<QString, QWeakPointer<XDispatch>> queues;
    bool cleanupRegistered = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

void clearRegistry()
{
    // Only weak pointers go, so queues still in use elsewhere live on. Declared before the locker,
    // the map is destroyed after the mutex is unlocked.
    QMap<QString, QWeakPointer<XDispatch>> dropped;
    QMutexLocker locker(&registry().mutex);
    dropped.swap(registry().queues);
    registry().cleanupRegistered = false;
}

// Threads of dropped queues, until they are freed. A thread object is freed by the
// application's event loop once the thread has ended; a thread that ends after the loop's
// last turn would never be, so the application's teardown frees the ones left.
struct EndingThreads
{
    QBasicMutex mutex;
    QList<QPointer<QThread>> threads;
    bool cleanupRegistered = false;
};

EndingThreads &endingThreads()
{
    static EndingThreads instance;
    return instance;
}

// A dropped queue has no task left to run, so its thread ends soon after quit().
constexpr int EndingThreadWaitMs = 30000;

void freeEndingThreads()
{
    QList<QPointer<QThread>> threads;
    {
        QMutexLocker locker(&endingThreads().mutex);
        threads.swap(endingThreads().threads);
        endingThreads().cleanupRegistered = false;
    }
    // Waits outside the lock, so that other queues can still list their threads in endThread(). A
    // thread still running after 30 seconds is left alone, because deleting a running QThread
    // crashes the program.
    for (const QPointer<QThread> &thread : std::as_const(threads)) {
        if (thread && thread->wait(QDeadlineTimer(EndingThreadWaitMs)))
            delete thread.data();
    }
}

void endThread(QThread *thread)
{
    {
        // Listed while it still runs: once it has ended, the event loop may free it any time.
        QMutexLocker locker(&endingThreads().mutex);
        QList<QPointer<QThread>> &threads = endingThreads().threads;
        // Entries whose thread is already freed are dropped here, which keeps the list from
        // growing with every queue ever ended.
        threads.removeIf([](const QPointer<QThread> &listed) { return listed.isNull(); });
        threads.append(thread);
        if (!endingThreads().cleanupRegistered) {
            endingThreads().cleanupRegistered = true;
            qAddPostRoutine(freeEndingThreads);
        }
    }
    // Asks without waiting: the last handle may be dropped on the queue's own thread, which could
    // not wait for itself.
    thread->quit();
}

qint64 msecsUntil(const QDateTime &when)
{
    return QDateTime::currentDateTime().msecsTo(when);
}

} // namespace

XDispatch::XDispatch()
{
    attachWorker(QThread::currentThread());
}

XDispatch::XDispatch(QThread *thread)
{
    attachWorker(thread ? thread : QThread::currentThread());
}

XDispatch::XDispatch(const QString &name)
    : m_ownsThread(true)
{
    auto *thread = new QThread;
    thread->setObjectName(name);
    thread->setProperty("dispatch", QVariant::fromValue(static_cast<void *>(this)));
    // deleteLater needs an event loop in the thread that the QThread object lives in. The creating
    // thread may have none, so the object moves to the application thread.
    if (const QCoreApplication *app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    attachWorker(thread);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

XDispatch::XDispatch(QSharedPointer<XDispatch> parent)
    : m_parent(std::move(parent))
{
    attachWorker(m_parent ? m_parent->thread() : applicationThread());
    if (m_parent)
        m_worker->setClock(m_parent->clock());
}

XDispatch::~XDispatch()
{
    // The order matters: pending tasks go first, then the worker is disposed of, and only then is
    // an owned thread told to quit.
    m_worker->removeAll(false);
    m_worker.reset();
    if (m_ownsThread) {
        if (QThread *thread = m_thread.data())
            endThread(thread);
    }
}

void XDispatch::WorkerDisposer::operator()(XDispatchWorker *worker) const
{
    XDispatchWorker::dispose(worker);
}

void XDispatch::attachWorker(QThread *thread)
{
    m_thread = thread;
    m_worker.reset(new XDispatchWorker(thread));
}

QThread *XDispatch::thread() const
{
    if (QThread *thread = m_thread.data())
        return thread;
    return applicationThread();
}

QObject *XDispatch::context() const
{
    return m_worker->isReleased() ? nullptr : m_worker.get();
}

void XDispatch::setClock(QSharedPointer<XDispatchClock> clock)
{
    m_worker->setClock(std::move(clock));
}

QSharedPointer<XDispatchClock> XDispatch::clock() const
{
    return m_worker->clock();
}

void XDispatch::schedule(QObject *context, const QString &tag, qint64 delayMs, Placement placement,
                         bool unique, Function &&function)
{
    if (!function || m_worker->isReleased())
        return;
    // Front tasks carry -1 instead of a time from the queue's clock, so delayMs has no effect on
    // them.
    const qint64 due = placement == Placement::AtFront ? -1 : m_worker->dueIn(delayMs);
    m_worker->post(new XDispatchCallback(m_worker->owner(context), due, std::move(function), tag), unique);
}

void XDispatch::post(QObject *context, const QString &tag, const Function &function)
{
    // The copy is an rvalue and so picks the moving overload; passing the parameter itself would
    // call this function again without end. The other copying overloads work the same way.
    post(context, tag, Function(function));
}

void XDispatch::post(QObject *context, const QString &tag, Function &&function)
{
    schedule(context, tag, 0, Placement::ByDueTime, false, std::move(function));
}

void XDispatch::postLater(QObject *context, const QString &tag, qint64 delayMs, const Function &function)
{
    postLater(context, tag, delayMs, Function(function));
}

void XDispatch::postLater(QObject *context, const QString &tag, qint64 delayMs, Function &&function)
{
    schedule(context, tag, delayMs, Placement::ByDueTime, false, std::move(function));
}

void XDispatch::postAtTime(QObject *context, const QString &tag, const QDateTime &when, const Function &function)
{
    postAtTime(context, tag, when, Function(function));
}

void XDispatch::postAtTime(QObject *context, const QString &tag, const QDateTime &when, Function &&function)
{
    schedule(context, tag, msecsUntil(when), Placement::ByDueTime, false, std::move(function));
}

void XDispatch::postAtFront(QObject *context, const QString &tag, const Function &function)
{
    postAtFront(context, tag, Function(function));
}

void XDispatch::postAtFront(QObject *context, const QString &tag, Function &&function)
{
    schedule(context, tag, 0, Placement::AtFront, false, std::move(function));
}

void XDispatch::postUnique(QObject *context, const QString &tag, const Function &function)
{
    postUnique(context, tag, Function(function));
}

void XDispatch::postUnique(QObject *context, const QString &tag, Function &&function)
{
    schedule(context, tag, 0, Placement::ByDueTime, true, std::move(function));
}

void XDispatch::postUniqueLater(QObject *context, const QString &tag, qint64 delayMs, const Function &function)
{
    postUniqueLater(context, tag, delayMs, Function(function));
}

void XDispatch::postUniqueLater(QObject *context, const QString &tag, qint64 delayMs, Function &&function)
{
    // Debounces repeated calls: with a delay of 500 ms, posts at 0, 100 and 200 ms under one
    // context and one non-empty tag leave a single task, due at 700 ms.
    schedule(context, tag, delayMs, Placement::ByDueTime, true, std::move(function));
}

void XDispatch::postUniqueAtTime(QObject *context, const QString &tag, const QDateTime &when,
                                 const Function &function)
{
    postUniqueAtTime(context, tag, when, Function(function));
}

void XDispatch::postUniqueAtTime(QObject *context, const QString &tag, const QDateTime &when, Function &&function)
{
    schedule(context, tag, msecsUntil(when), Placement::ByDueTime, true, std::move(function));
}

bool XDispatch::has(QObject *context, const QString &tag) const
{
    return m_worker->has(context, tag);
}

void XDispatch::remove(QObject *context, const QString &tag, bool byPrefix)
{
    m_worker->remove(context, tag, byPrefix);
}

void XDispatch::removeAll(bool includingWaited)
{
    m_worker->removeAll(includingWaited);
}

bool XDispatch::runsInline() const
{
    // A queue never waits for itself, nor for a thread that no longer processes.
    const QThread *thread = m_thread.data();
    return !thread || thread == QThread::currentThread() || !thread->isRunning()
        || QCoreApplication::closingDown();
}

bool XDispatch::sync(QObject *context, const Function &function)
{
    return sync(context, Function(function));
}

bool XDispatch::sync(QObject *context, Function &&function)
{
    if (!runsInline())
        return m_worker->sync(context, -1, std::move(function));
    // Tasks already due run first, so that the function keeps its place behind them although it
    // never enters the queue.
    m_worker->flush(context, 0);
    if (function)
        function();
    return true;
}

bool XDispatch::wait(QObject *context, qint64 windowMs)
{
    if (!runsInline())
        return m_worker->wait(context, windowMs);
    m_worker->flush(context, windowMs);
    return true;
}

QSharedPointer<XDispatch> XDispatch::main()
{
    MainQueue &queue = mainQueue();
    QMutexLocker locker(&queue.mutex);
    // Creation happens under the lock, so two threads calling at once get the same queue. As
    // dropMainQueue() empties the handle, a later application object gets a new queue on its own
    // thread and a newly registered post routine.
    if (!queue.handle) {
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return {};
        queue.handle = QSharedPointer<XDispatch>::create(app->thread());
        qAddPostRoutine(dropMainQueue);
    }
    return queue.handle;
}

QSharedPointer<XDispatch> XDispatch::global(const QString &name)
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    // Takes a strong handle in one step, so the queue cannot end between the test and the return.
    // Null means the name is new or its queue has ended; the insert below then replaces the stale
    // entry, perhaps while the old queue's thread is still finishing.
    if (QSharedPointer<XDispatch> live = r.queues.value(name).toStrongRef())
        return live;
    auto queue = QSharedPointer<XDispatch>::create(name);
    r.queues.insert(name, queue);
    if (!r.cleanupRegistered) {
        r.cleanupRegistered = true;
        qAddPostRoutine(clearRegistry);
    }
    return queue;
}

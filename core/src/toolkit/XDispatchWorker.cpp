#include "XDispatchWorker.h"

#include "XDispatchCallback.h"
#include "XDispatchClock.h"
#include "XDispatchEvent.h"
#include "XThreadHandOver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <exception>
#include <limits>

namespace {

// A wake-up at this cap finds nothing due and arms the timer again, so tasks due weeks
// ahead never overflow the timer's interval.
constexpr qint64 MaxWakeIntervalMs = 24 * 60 * 60 * 1000;
// A wait() with a short window still gives the queue this long to get to its batch.
constexpr qint64 MinWaitTimeoutMs = 300;

// Orders the end of a worker's thread against the end of its handle; see dispose().
QBasicMutex lifecycleLock;

// Tasks a wait() pulled forward, executed by one carrier task. If the carrier never runs
// (its context died, the queue ended or it was removed) the last holder frees them, which
// wakes anybody blocked in sync() on one of them.
struct WaitBatch
{
    XDispatchWorker::TaskList tasks;
    WaitBatch() = default;
    ~WaitBatch() { qDeleteAll(tasks); }
    // Owns its tasks: a copy would delete them twice.
    WaitBatch(const WaitBatch &) = delete;
    WaitBatch &operator=(const WaitBatch &) = delete;
};

void invoke(const XDispatchCallback &task)
{
    try {
        task.function();
    } catch (const std::exception &error) {
        qWarning() << "XDispatch callback:" << task.tag << "error:" << error.what();
    } catch (...) {
        qWarning() << "XDispatch callback:" << task.tag << "error occurred";
    }
}

} // namespace

XDispatchWorker::XDispatchWorker(QThread *thread)
{
    moveToThread(thread);
    // Direct, so that it runs on the ending thread before that thread's last sweep of
    // deferred deletions; no receiver, so Qt never touches this object around the call.
    // Carried: the thread may be running already, and Qt hands the connection to it.
    m_finishedConnection = connect(thread, &QThread::finished, thread, XThreadHandOver::Carried([this] {
        release();
        QMutexLocker life(&lifecycleLock);
        m_threadEnded = true;
    }), Qt::DirectConnection);
    m_clock.start();
    m_readings.push_back(std::make_unique<const ClockReading>());
    m_reading = m_readings.back().get();
    // Built here, used on the queue's thread, which may be running already: the events that
    // wake the worker there take it over.
    XThreadHandOver::handOver(this);
}

XDispatchWorker::~XDispatchWorker()
{
    disconnect(m_finishedConnection);
    // Off the clock's list first: a clock moved on from now on wakes this worker no more.
    if (const std::shared_ptr<XDispatchClock> current = clock())
        current->detach(this);
    TaskList left;
    {
        QMutexLocker locker(&m_queueLock);
        left.swap(m_pending);
    }
    qDeleteAll(left);
}

void XDispatchWorker::dispose(XDispatchWorker *worker)
{
    if (worker->thread() == QThread::currentThread() && worker->isIdle()) {
        delete worker;
        return;
    }
    QMutexLocker life(&lifecycleLock);
    if (worker->m_threadEnded) {
        life.unlock();
        delete worker;
        return;
    }
    // Posted under the lock: the thread has not passed its final sweep of deferred
    // deletions yet, so this one is carried out either by its event loop or by that sweep.
    worker->deleteLater();
}

qint64 XDispatchWorker::now() const
{
    const ClockReading *reading = m_reading.load(std::memory_order_acquire);
    return (reading->clock ? reading->clock->elapsed() : m_clock.elapsed()) + reading->offset;
}

void XDispatchWorker::setClock(std::shared_ptr<XDispatchClock> clock)
{
    {
        QMutexLocker locker(&m_clockLock);
        const ClockReading *previous = m_reading.load(std::memory_order_relaxed);
        if (previous->clock == clock)
            return;
        const qint64 current = now();
        auto next = std::make_unique<ClockReading>();
        next->offset = current - (clock ? clock->elapsed() : m_clock.elapsed());
        next->clock = std::move(clock);
        if (previous->clock)
            previous->clock->detach(this);
        if (next->clock)
            next->clock->attach(this);
        m_reading.store(next.get(), std::memory_order_release);
        m_readings.push_back(std::move(next));
    }
    // The wake timer was armed by the previous clock's pace.
    reschedule();
}

std::shared_ptr<XDispatchClock> XDispatchWorker::clock() const
{
    QMutexLocker locker(&m_clockLock);
    return m_reading.load(std::memory_order_relaxed)->clock;
}

qint64 XDispatchWorker::dueIn(qint64 delayMs) const
{
    qint64 due = 0;
    if (qAddOverflow(now(), delayMs, &due))
        return delayMs > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return due;
}

bool XDispatchWorker::isReleased() const
{
    return m_released;
}

QObject *XDispatchWorker::owner(QObject *context)
{
    return context ? context : this;
}

bool XDispatchWorker::post(XDispatchCallback *task, bool unique)
{
    TaskList replaced;
    bool queued = false;
    bool first = false;
    {
        QMutexLocker locker(&m_queueLock);
        // Checked under the queue lock, which release() takes to set the flag: a task is
        // either seen by release() or not queued at all, never stranded behind it.
        if (!m_released) {
            const QObject *context = task->context.data();
            if (unique && context && !task->tag.isEmpty()) {
                replaced = extract([&](const XDispatchCallback *pending) {
                    return pending->context.data() == context && pending->tag == task->tag;
                });
            }
            if (task->due < 0) {
                placeAtFront(task);
                first = true;
            } else {
                first = insertByDue(task) == 0;
            }
            queued = true;
        }
    }
    // Behind the first task the armed wake timer already covers it. Woken only now: a
    // worker woken while the lock is still held would run straight into it and sleep again.
    if (first)
        reschedule();
    // Freed outside the lock: destroying a function may release what it captured, and that
    // may well call back into this queue.
    qDeleteAll(replaced);
    if (!queued)
        delete task;
    return queued;
}

void XDispatchWorker::placeAtFront(XDispatchCallback *task)
{
    const qint64 current = now();
    task->due = m_pending.isEmpty() ? current : std::min(current, m_pending.first()->due - 1);
    m_pending.prepend(task);
}

qsizetype XDispatchWorker::insertByDue(XDispatchCallback *task)
{
    // From the back: a task due now is usually the last one, and equal due times keep
    // their posting order.
    qsizetype at = m_pending.size();
    while (at > 0 && m_pending.at(at - 1)->due > task->due)
        --at;
    m_pending.insert(at, task);
    return at;
}

template <typename Match>
XDispatchWorker::TaskList XDispatchWorker::extract(Match match)
{
    TaskList matched;
    const XDispatchCallback *first = m_pending.isEmpty() ? nullptr : m_pending.first();
    const auto kept = std::remove_if(m_pending.begin(), m_pending.end(), [&](XDispatchCallback *task) {
        if (!match(task))
            return false;
        matched.append(task);
        return true;
    });
    m_pending.erase(kept, m_pending.end());
    // The wake timer was armed for the removed first task; let the worker re-arm it.
    if (!m_pending.isEmpty() && m_pending.first() != first)
        reschedule();
    return matched;
}

bool XDispatchWorker::postSync(XDispatchCallback *task, qint64 timeoutMs)
{
    return postAndWait(task, timeoutMs) == SyncOutcome::Left;
}

XDispatchWorker::SyncOutcome XDispatchWorker::postAndWait(XDispatchCallback *task, qint64 timeoutMs)
{
    const auto done = std::make_shared<XDispatchCompletion>();
    task->completion = done;
    if (!post(task, false))
        return SyncOutcome::Cancelled;

    if (!done->wait(timeoutMs)) {
        XDispatchCallback *withdrawn = nullptr;
        {
            QMutexLocker locker(&m_queueLock);
            // The address alone could belong to a new task in a reused pool slot; the
            // completion object is ours alone.
            const qsizetype at = m_pending.indexOf(task);
            if (at >= 0 && m_pending.at(at)->completion == done) {
                withdrawn = m_pending.takeAt(at);
                if (at == 0 && !m_pending.isEmpty())
                    reschedule();
            }
        }
        if (withdrawn) {
            delete withdrawn;
            return SyncOutcome::Withdrawn;
        }
        // Already taken for execution: it still runs, and signals `done`, which outlives
        // this call. It may just have finished.
        if (!done->tryWait())
            return SyncOutcome::TimedOut;
    }
    return done->wasCancelled() ? SyncOutcome::Cancelled : SyncOutcome::Left;
}

void XDispatchWorker::remove(QObject *context, const QString &tag, bool byPrefix)
{
    const bool prefix = byPrefix || tag.isEmpty();
    const QObject *target = owner(context);
    TaskList removed;
    {
        QMutexLocker locker(&m_queueLock);
        removed = extract([&](const XDispatchCallback *task) {
            return task->context.data() == target && (prefix ? task->tag.startsWith(tag) : task->tag == tag);
        });
    }
    qDeleteAll(removed);
}

void XDispatchWorker::removeAll(bool includingWaited)
{
    TaskList removed;
    {
        QMutexLocker locker(&m_queueLock);
        removed = extract([&](const XDispatchCallback *task) { return includingWaited || !task->completion; });
    }
    for (XDispatchCallback *task : std::as_const(removed)) {
        if (task->completion) {
            task->completion->cancel();
            task->completion.reset();
        }
    }
    qDeleteAll(removed);
}

bool XDispatchWorker::has(QObject *context, const QString &tag) const
{
    const QObject *target = context ? context : this;
    QMutexLocker locker(&m_queueLock);
    return std::any_of(m_pending.cbegin(), m_pending.cend(), [&](const XDispatchCallback *task) {
        return task->context.data() == target && (tag.isEmpty() || task->tag == tag);
    });
}

bool XDispatchWorker::sync(QObject *context, qint64 timeoutMs, Function &&function)
{
    if (m_released)
        return false;
    if (!function && isDrained())
        return true;
    return postSync(new XDispatchCallback(owner(context), now(), std::move(function)), timeoutMs);
}

bool XDispatchWorker::isDrained()
{
    if (!m_execLock.try_lock())
        return false;
    bool drained = false;
    {
        QMutexLocker locker(&m_queueLock);
        drained = m_pending.isEmpty() && m_runList.isEmpty();
    }
    m_execLock.unlock();
    return drained;
}

bool XDispatchWorker::wait(QObject *context, qint64 windowMs)
{
    if (m_released)
        return false;
    auto batch = std::make_shared<WaitBatch>();
    const bool idle = m_execLock.try_lock();
    take(context, windowMs, batch->tasks);
    if (idle) {
        m_execLock.unlock();
        if (batch->tasks.isEmpty())
            return true;
    }
    auto *carrier = new XDispatchCallback(owner(context), now(), [this, batch] { execute(batch->tasks); });
    const SyncOutcome outcome = postAndWait(carrier, std::max(windowMs, MinWaitTimeoutMs));
    // Withdrawn before it ran: the pulled-forward tasks go back to wait their turn.
    if (outcome == SyncOutcome::Withdrawn)
        requeue(batch->tasks);
    return outcome == SyncOutcome::Left;
}

void XDispatchWorker::requeue(TaskList &tasks)
{
    QMutexLocker locker(&m_queueLock);
    if (m_released)
        return; // the batch frees them
    bool first = false;
    for (XDispatchCallback *task : std::as_const(tasks))
        first = insertByDue(task) == 0 || first;
    tasks.clear();
    if (first)
        reschedule();
}

void XDispatchWorker::flush(QObject *context, qint64 windowMs)
{
    const std::lock_guard locker(m_execLock);
    take(context, windowMs, m_runList);
    execute(m_runList);
}

void XDispatchWorker::take(QObject *context, qint64 windowMs, TaskList &list)
{
    QMutexLocker locker(&m_queueLock);
    const qint64 limit = dueIn(windowMs);
    if (!context) {
        qsizetype count = 0;
        while (count < m_pending.size() && m_pending.at(count)->due <= limit)
            ++count;
        if (count == m_pending.size() && list.isEmpty()) {
            list.swap(m_pending);
            return;
        }
        list.append(m_pending.mid(0, count));
        m_pending.remove(0, count);
        return;
    }
    for (auto it = m_pending.begin(); it != m_pending.end() && (*it)->due <= limit;) {
        if ((*it)->context.data() == context) {
            list.append(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

void XDispatchWorker::execute(TaskList &list)
{
    ++m_executing;
    while (!list.isEmpty()) {
        const std::unique_ptr<XDispatchCallback> task(list.takeFirst());
        if (!m_released && task->function && task->context)
            invoke(*task);
    }
    --m_executing;
}

void XDispatchWorker::process()
{
    if (m_released)
        return;
    m_wakeTimer.stop();
    m_wakePending = false;
    {
        const std::lock_guard locker(m_execLock);
        take(nullptr, 0, m_runList);
        execute(m_runList);
    }
    QMutexLocker locker(&m_queueLock);
    if (m_released || m_pending.isEmpty())
        return;
    const qint64 delay = m_pending.first()->due - now();
    if (delay > 0)
        m_wakeTimer.start(int(std::min(delay, MaxWakeIntervalMs)), Qt::PreciseTimer, this);
    else
        reschedule(); // fell due while the batch ran: after the events already waiting
}

void XDispatchWorker::wakeIfDue()
{
    bool due = false;
    {
        QMutexLocker locker(&m_queueLock);
        due = !m_pending.isEmpty() && m_pending.first()->due <= now();
    }
    if (due)
        reschedule();
}

void XDispatchWorker::reschedule()
{
    if (m_wakePending.exchange(true))
        return;
    auto *wake = new XDispatchEvent;
    // Complete now: Qt's queue carries it to the worker's thread inside QtCore, unseen by the
    // thread sanitizer, and it is freed there.
    XThreadHandOver::handOver(wake);
    QCoreApplication::postEvent(this, wake, Qt::NormalEventPriority);
}

void XDispatchWorker::release()
{
    {
        QMutexLocker locker(&m_queueLock);
        m_released = true;
    }
    m_wakeTimer.stop();
    // Due tasks leave the queue unrun, so whoever waits for them wakes up; later ones stay
    // pending (has() and remove() still see them) until the worker goes.
    const std::lock_guard locker(m_execLock);
    take(nullptr, 0, m_runList);
    execute(m_runList);
}

bool XDispatchWorker::isIdle()
{
    if (!m_execLock.try_lock())
        return false;
    const bool idle = m_executing == 0;
    m_execLock.unlock();
    return idle;
}

void XDispatchWorker::timerEvent(QTimerEvent *event)
{
    XThreadHandOver::takeOver(this);
    if (event->timerId() == m_wakeTimer.timerId())
        process();
}

void XDispatchWorker::customEvent(QEvent *event)
{
    XThreadHandOver::takeOver(this);
    if (event->type() == XDispatchEvent::eventType())
        process();
}

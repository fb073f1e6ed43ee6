// Blocking on a queue: sync, wait, their time-outs and cancellation.
#include "DispatchProbes.h"
#include "XDispatch.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <memory>

using SereluxTest::Gate;
using SereluxTest::Trace;

namespace {

QSharedPointer<XDispatch> namedQueue()
{
    return QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.sync"));
}

// Runs a call on a thread of its own, so that the test thread stays free to steer the queue.
class BlockedCaller
{
public:
    explicit BlockedCaller(std::function<bool()> call)
        : m_thread(QThread::create([this, call = std::move(call)] { m_result = call(); }))
    {
        m_thread->start();
    }
    ~BlockedCaller() { m_thread->wait(); }

    bool finish() { return m_thread->wait(10000); }
    bool isRunning() const { return m_thread->isRunning(); }
    bool result() const { return m_result; }

private:
    std::atomic_bool m_result = false;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

class TestDispatchSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void syncRunsOnQueueThreadAndBlocks();
    void syncFromOwnThreadRunsInline();
    void emptySyncIsBarrier();
    void removeAllAndBlockedSync_data();
    void removeAllAndBlockedSync();
    void waitPullsContextTasksForward_data();
    void waitPullsContextTasksForward();
    void waitTimesOutAndKeepsItsTasks_data();
    void waitTimesOutAndKeepsItsTasks();
    void waitTimeoutAfterItsTaskWasTaken();
    void syncOnTaskInWithdrawnBatchStillReturns();
    void syncOnTaskInBatchOfEndedQueueReturns();
};

void TestDispatchSync::syncRunsOnQueueThreadAndBlocks()
{
    auto queue = namedQueue();
    Qt::HANDLE ranOn = nullptr;
    bool finished = false;
    QVERIFY(queue->sync(nullptr, [&] {
        QThread::msleep(20); // the caller must still be waiting when this ends
        ranOn = QThread::currentThreadId();
        finished = true;
    }));
    QVERIFY(finished);
    QVERIFY(ranOn != QThread::currentThreadId());
}

void TestDispatchSync::syncFromOwnThreadRunsInline()
{
    auto queue = namedQueue();
    Gate gate;
    Trace trace;
    QSemaphore outerDone;
    queue->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());
    // Both land in the next batch; the first syncs on its own queue.
    XDispatch *self = queue.get();
    QObject syncContext;
    queue->post(nullptr, {}, [&trace, &syncContext, &outerDone, self] {
        trace.append("outer begins");
        const bool ok = self->sync(&syncContext, trace.step("synced"));
        trace.append(ok ? "outer ends" : "sync failed");
        outerDone.release();
    });
    queue->post(nullptr, {}, trace.step("rest of batch"));
    gate.open();

    QVERIFY(outerDone.tryAcquire(1, 10000));
    QCOMPARE(trace.steps(), (QStringList{"outer begins", "rest of batch", "synced", "outer ends"}));
}

void TestDispatchSync::emptySyncIsBarrier()
{
    auto queue = namedQueue();
    QVERIFY(queue->sync(nullptr, {})); // idle

    Gate gate;
    Trace trace;
    queue->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());
    QObject context;
    queue->post(&context, {}, trace.step("a"));
    queue->post(nullptr, {}, trace.step("b"));
    queue->postLater(nullptr, "later", 60000, trace.step("later"));
    gate.open();
    QVERIFY(queue->sync(&context, {}));
    QCOMPARE(trace.steps(), (QStringList{"a", "b"}));
    QVERIFY(queue->has(nullptr, "later"));
}

void TestDispatchSync::removeAllAndBlockedSync_data()
{
    QTest::addColumn<bool>("includingWaited");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QStringList>("expectedSteps");

    QTest::newRow("blocked caller stays") << false << true << QStringList{"synced"};
    QTest::newRow("blocked caller is cancelled") << true << false << QStringList{};
}

void TestDispatchSync::removeAllAndBlockedSync()
{
    QFETCH(bool, includingWaited);
    QFETCH(bool, expectedResult);
    QFETCH(QStringList, expectedSteps);

    auto queue = namedQueue();
    Gate gate;
    Trace trace;
    QObject plainContext;
    queue->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());
    queue->post(&plainContext, {}, trace.step("plain"));

    BlockedCaller caller([&] { return queue->sync(nullptr, trace.step("synced")); });
    QTRY_VERIFY(queue->has(nullptr, {}));

    queue->removeAll(includingWaited);
    QVERIFY(!queue->has(&plainContext, {}));
    QCOMPARE(queue->has(nullptr, {}), !includingWaited);
    if (includingWaited)
        QVERIFY(caller.finish()); // woken while the queue is still held
    gate.open();

    QVERIFY(caller.finish());
    QCOMPARE(caller.result(), expectedResult);
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(trace.steps(), expectedSteps);
}

void TestDispatchSync::waitPullsContextTasksForward_data()
{
    QTest::addColumn<qint64>("window");
    QTest::addColumn<bool>("fromQueueThread");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("5 s window") << qint64(5000) << false << QStringList{"in 4 s"};
    QTest::newRow("5 s window, inline") << qint64(5000) << true << QStringList{"in 4 s"};
    QTest::newRow("100 ms window") << qint64(100) << false << QStringList{};
}

void TestDispatchSync::waitPullsContextTasksForward()
{
    QFETCH(qint64, window);
    QFETCH(bool, fromQueueThread);
    QFETCH(QStringList, expected);

    auto queue = namedQueue();
    QObject context;
    QObject otherContext;
    Trace trace;
    queue->postLater(&context, {}, 4000, trace.step("in 4 s"));
    queue->postLater(&context, {}, 6000, trace.step("in 6 s"));
    queue->postLater(&otherContext, {}, 4000, trace.step("other in 4 s"));

    QElapsedTimer clock;
    clock.start();
    bool waited = false;
    if (fromQueueThread) {
        XDispatch *self = queue.get();
        QVERIFY(queue->sync(nullptr, [&] { waited = self->wait(&context, window); }));
    } else {
        waited = queue->wait(&context, window);
    }
    QVERIFY(waited);
    QCOMPARE(trace.steps(), expected);
    QVERIFY2(clock.elapsed() < 3000, "the task was not pulled forward");
    QVERIFY(queue->has(&context, {}));
    QVERIFY(queue->has(&otherContext, {}));
}

void TestDispatchSync::waitTimesOutAndKeepsItsTasks_data()
{
    QTest::addColumn<qint64>("window");
    QTest::addColumn<qint64>("minimumTimeout");

    QTest::newRow("short window waits 300 ms") << qint64(100) << qint64(300);
    QTest::newRow("longer window waits the window") << qint64(500) << qint64(500);
}

void TestDispatchSync::waitTimesOutAndKeepsItsTasks()
{
    QFETCH(qint64, window);
    QFETCH(qint64, minimumTimeout);

    auto queue = namedQueue();
    Gate gate;
    Trace trace;
    QObject context;
    queue->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());
    queue->postLater(&context, {}, 50, trace.step("pulled"));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!queue->wait(&context, window));
    // A semaphore's timed wait may return a little early on a coarse clock.
    QVERIFY2(clock.elapsed() >= minimumTimeout - 20, qPrintable(QString::number(clock.elapsed())));

    // The pulled-forward task went back to the queue and runs in its turn.
    QVERIFY(queue->has(&context, {}));
    gate.open();
    QVERIFY(queue->wait(&context, 10000));
    QCOMPARE(trace.steps(), QStringList{"pulled"});
}

void TestDispatchSync::waitTimeoutAfterItsTaskWasTaken()
{
    // The wait gives up while its task has been taken for execution but not yet run. When
    // the task finally runs it signals its waiter, who must no longer be reachable through
    // anything on its returned stack frame (the address sanitizer watches for that).
    auto queue = namedQueue();
    XDispatch *self = queue.get();
    QObject context;
    Gate running;
    Gate later;
    queue->post(nullptr, {}, [&running, &context, self] {
        running.task()();
        // Hold this batch until the wait's own task is queued, so both follow in one batch.
        while (!self->has(&context, {}))
            QThread::msleep(1);
    });
    QVERIFY(running.waitEntered());
    queue->post(nullptr, {}, later.task());
    running.open();

    QVERIFY(!queue->wait(&context, 100));
    QVERIFY(later.waitEntered());
    later.open();
    QVERIFY(queue->sync(nullptr, {}));
    QVERIFY(!queue->has(&context, {}));
}

void TestDispatchSync::syncOnTaskInWithdrawnBatchStillReturns()
{
    auto queue = namedQueue();
    Gate gate;
    Trace trace;
    QObject syncContext;
    queue->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());

    BlockedCaller caller([&] { return queue->sync(&syncContext, trace.step("synced")); });
    QTRY_VERIFY(queue->has(&syncContext, {}));

    // A wait for every context takes the synced task into its batch, then times out with
    // its carrier still queued behind the gate.
    QVERIFY(!queue->wait(nullptr, 100));
    QVERIFY(caller.isRunning());
    gate.open();

    QVERIFY(caller.finish());
    QVERIFY(caller.result());
    QCOMPARE(trace.steps(), QStringList{"synced"});
}

void TestDispatchSync::syncOnTaskInBatchOfEndedQueueReturns()
{
    // A thread without an event loop: the queue's tasks wait until the thread ends.
    QSemaphore finish;
    std::unique_ptr<QThread> thread(QThread::create([&finish] { finish.acquire(); }));
    thread->start();
    auto queue = QSharedPointer<XDispatch>::create(thread.get());
    QObject syncContext;
    Trace trace;

    BlockedCaller syncer([&] { return queue->sync(&syncContext, trace.step("synced")); });
    QTRY_VERIFY(queue->has(&syncContext, {}));
    // The wait takes the synced task into its batch and queues its carrier, a task of the
    // queue itself; the thread then ends and drops the carrier unrun.
    BlockedCaller waiter([&] { return queue->wait(nullptr, 5000); });
    QTRY_VERIFY(queue->has(nullptr, {}));
    QVERIFY(!queue->has(&syncContext, {}));
    finish.release();

    QVERIFY(thread->wait(10000));
    QVERIFY(waiter.finish());
    QVERIFY(syncer.finish());
    QVERIFY(syncer.result());
    QCOMPARE(trace.steps(), QStringList());
}

QTEST_GUILESS_MAIN(TestDispatchSync)
#include "tst_dispatchsync.moc"

// Running work without a queue: on a context's thread, or on the global thread pool.
#include "XDispatch.h"

#include <QAbstractEventDispatcher>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// A QObject living on a thread of its own with a running event loop; the thread's first
// call, if any, is queued before the thread starts, which hands it over.
class ForeignContext
{
public:
    explicit ForeignContext(const std::function<void()> &first = {})
    {
        // The move has to come before start() and from the constructing thread, since a QObject
        // can only be pushed to another thread by the one it lives on.
        m_object.moveToThread(&m_thread);
        if (first)
            QMetaObject::invokeMethod(&m_object, first, Qt::QueuedConnection);
        m_thread.start();
    }
    ~ForeignContext()
    {
        // quit() ends the event loop only after the call in progress returns, so a first call that
        // blocks must be released before this destructor runs.
        m_thread.quit();
        m_thread.wait();
    }
    QObject *object() { return &m_object; }
    QThread *thread() { return &m_thread; }

private:
    // Members go in reverse order: m_object is destroyed first, after the destructor body has
    // stopped its thread, so nothing can still be delivered to it.
    QThread m_thread;
    QObject m_object;
};

// The timer types of the single-shot timers pending on this thread.
QList<Qt::TimerType> pendingTimerTypes()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QList<Qt::TimerType> types;
    // registeredTimers() answers for one object at a time. Qt parents its internal single-shot
    // timer objects to the dispatcher, so its children are the ones to ask.
    for (QObject *child : dispatcher->children()) {
        for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(child))
            types.append(timer.timerType);
    }
    return types;
}

enum class Operation { RunInContext, RunInContextLater, RunInBackground, RunInBackgroundWithContext };

// Lets the data rows name an entry point. RunInBackground ignores the context, and
// RunInContextLater uses a delay of 0.
void start(Operation operation, QObject *context, const XDispatch::Function &function)
{
    switch (operation) {
    case Operation::RunInContext:
        XDispatch::runInContext(context, function);
        break;
    case Operation::RunInContextLater:
        XDispatch::runInContextLater(context, 0, function);
        break;
    case Operation::RunInBackground:
        XDispatch::runInBackground(function);
        break;
    case Operation::RunInBackgroundWithContext:
        XDispatch::runInBackground(context, function);
        break;
    }
}

} // namespace

// Needed to carry the enum through QTest's data columns; it must stand outside the namespace
// because it specializes a Qt template.
Q_DECLARE_METATYPE(Operation)

class TestDispatchContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void isMainThreadOnlyOnApplicationThread();
    void runInContextOnOwnThreadRunsAtOnce();
    void runInContextFromElsewhereRunsOnContextThread();
    void runInContextLaterNeverRunsWithinCall();
    void runInContextLaterPicksTimerType_data();
    void runInContextLaterPicksTimerType();
    void contextCallDroppedWhenContextDies();
    void emptyFunctionDoesNothing_data();
    void emptyFunctionDoesNothing();
    void nullContextIsReported_data();
    void nullContextIsReported();
    void backgroundRunSkippedWhenContextLost();
    void manyBackgroundRunsAllRun();
};

// Runs after each test function and data row, so that no pool run carries over into the next one.
void TestDispatchContext::cleanup()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

void TestDispatchContext::isMainThreadOnlyOnApplicationThread()
{
    QVERIFY(XDispatch::isMainThread());
    // Starts as true, so the final check also fails if the function never ran.
    std::atomic_bool onPool = true;
    XDispatch::runInBackground([&] { onPool = XDispatch::isMainThread(); });
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QVERIFY(!onPool);
}

void TestDispatchContext::runInContextOnOwnThreadRunsAtOnce()
{
    QObject context;
    bool ran = false;
    XDispatch::runInContext(&context, [&] { ran = true; });
    // No events are processed between the call and this check, so only a direct call can have set
    // the flag.
    QVERIFY(ran);
}

void TestDispatchContext::runInContextFromElsewhereRunsOnContextThread()
{
    QSemaphore mayRun;
    // Keep the context's thread busy, so that the call can only have returned at once.
    ForeignContext foreign([&] { mayRun.acquire(); });

    std::atomic<QThread *> ranOn = nullptr;
    QSemaphore done;
    XDispatch::runInContext(foreign.object(), [&] {
        ranOn = QThread::currentThread();
        done.release();
    });
    // The context's thread is still blocked in mayRun.acquire(), so a null here shows that the
    // call was queued and did not wait.
    QCOMPARE(ranOn.load(), nullptr);
    mayRun.release();
    // The semaphore is released after ranOn is stored, so once it is acquired the thread pointer
    // can be read.
    QVERIFY(done.tryAcquire(1, 10000));
    QCOMPARE(ranOn.load(), foreign.thread());
}

void TestDispatchContext::runInContextLaterNeverRunsWithinCall()
{
    QObject context;
    bool ran = false;
    XDispatch::runInContextLater(&context, 0, [&] { ran = true; });
    // Even a delay of 0 goes through the event loop, which first gets to run in the QTRY_VERIFY
    // below.
    QVERIFY(!ran);
    QTRY_VERIFY(ran);
}

void TestDispatchContext::runInContextLaterPicksTimerType_data()
{
    QTest::addColumn<qint64>("delay");
    QTest::addColumn<Qt::TimerType>("expected");

    // The two rows sit on either side of the switch: 1999 ms is the last precise delay, 2000 ms
    // the first coarse one.
    QTest::newRow("1999 ms") << qint64(1999) << Qt::PreciseTimer;
    QTest::newRow("2000 ms") << qint64(2000) << Qt::CoarseTimer;
}

void TestDispatchContext::runInContextLaterPicksTimerType()
{
    QFETCH(qint64, delay);
    QFETCH(Qt::TimerType, expected);

    const QList<Qt::TimerType> before = pendingTimerTypes();
    auto context = std::make_unique<QObject>();
    XDispatch::runInContextLater(context.get(), delay, [] {});
    QList<Qt::TimerType> after = pendingTimerTypes();
    // Timers that were already pending are taken out one for one: with one precise timer before
    // and two after, one precise entry is left, the new one.
    for (Qt::TimerType type : before)
        after.removeOne(type);
    QCOMPARE(after, QList<Qt::TimerType>{expected});
}

void TestDispatchContext::contextCallDroppedWhenContextDies()
{
    auto context = std::make_unique<QObject>();
    bool ran = false;
    XDispatch::runInContextLater(context.get(), 10, [&] { ran = true; });
    context.reset();
    // 50 ms of running events is well past the 10 ms delay, so a call that had survived its
    // context would show.
    QTest::qWait(50);
    QVERIFY(!ran);
}

void TestDispatchContext::emptyFunctionDoesNothing_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("withContext");

    QTest::newRow("runInContext") << Operation::RunInContext << true;
    QTest::newRow("runInContext without context") << Operation::RunInContext << false;
    QTest::newRow("runInContextLater") << Operation::RunInContextLater << true;
    QTest::newRow("runInContextLater without context") << Operation::RunInContextLater << false;
    QTest::newRow("runInBackground") << Operation::RunInBackground << false;
    QTest::newRow("runInBackground with context") << Operation::RunInBackgroundWithContext << true;
    QTest::newRow("runInBackground with null context") << Operation::RunInBackgroundWithContext << false;
}

void TestDispatchContext::emptyFunctionDoesNothing()
{
    QFETCH(Operation, operation);
    QFETCH(bool, withContext);

    // With any warning a failure, the rows without a context show that an empty function is
    // dropped before the context is checked; the same calls with a real function do warn in
    // nullContextIsReported.
    QTest::failOnWarning(QRegularExpression(".*"));
    QObject context;
    const int activeBefore = QThreadPool::globalInstance()->activeThreadCount();
    start(operation, withContext ? &context : nullptr, XDispatch::Function());
    // Compared before waiting for the pool, as a thread taken for an empty function could be idle
    // again afterwards.
    QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), activeBefore);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    // Delivers anything the call may have posted to this thread while the context still exists.
    QCoreApplication::processEvents();
}

void TestDispatchContext::nullContextIsReported_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("warning");

    QTest::newRow("runInContext") << Operation::RunInContext << "[FAIL] no context specified in runInContext";
    QTest::newRow("runInContextLater")
        << Operation::RunInContextLater << "[FAIL] no context specified in runInContextLater";
    // A context that is null from the start gives the same message as one destroyed before the run
    // begins.
    QTest::newRow("runInBackground") << Operation::RunInBackgroundWithContext
                                     << "[FAIL] runInBackground aborted: context lost";
}

void TestDispatchContext::nullContextIsReported()
{
    QFETCH(Operation, operation);
    QFETCH(QString, warning);

    // An announced message that never arrives fails the test, so this demands the warning as well
    // as permitting it; failOnWarning then catches any other.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTest::failOnWarning(QRegularExpression(".*"));
    std::atomic_bool ran = false;
    start(operation, nullptr, [&] { ran = true; });
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QTest::qWait(20);
    QVERIFY(!ran);
}

void TestDispatchContext::backgroundRunSkippedWhenContextLost()
{
    // One pool thread, held busy, so the run can only start after the context is gone.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int maxThreads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore started;
    QSemaphore release;
    XDispatch::runInBackground([&] {
        started.release();
        release.acquire();
    });
    // Once the blocker has started it holds the only pool thread, so the next run has to stay
    // queued while its context is destroyed.
    QVERIFY(started.tryAcquire(1, 10000));

    auto context = std::make_unique<QObject>();
    std::atomic_bool ran = false;
    XDispatch::runInBackground(context.get(), [&] { ran = true; });
    context.reset();

    // Announced before the blocker is released, because the pool thread may print the warning
    // right after that.
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] runInBackground aborted: context lost");
    QTest::failOnWarning(QRegularExpression(".*"));
    release.release();
    QVERIFY(pool->waitForDone(10000));
    // The limit belongs to the global pool, shared with the other tests, so it is put back before
    // the last check can return early.
    pool->setMaxThreadCount(maxThreads);
    QVERIFY(!ran);
}

void TestDispatchContext::manyBackgroundRunsAllRun()
{
    // More runs at once than the runnable pool holds; the rest come from the heap.
    constexpr int count = 300;
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore release;
    XDispatch::runInBackground([&] { release.acquire(); });

    QObject context;
    std::atomic_int ran = 0;
    for (int i = 0; i < count; ++i) {
        // Odd indices use the overload without a context, even ones the overload with it: 150 runs
        // each, mixed together.
        if (i % 2)
            XDispatch::runInBackground([&] { ++ran; });
        else
            XDispatch::runInBackground(&context, [&] { ++ran; });
    }
    release.release();
    QVERIFY(pool->waitForDone(10000));
    // An exact count catches a run that was lost as well as one that ran twice.
    QCOMPARE(ran.load(), count);
}

QTEST_GUILESS_MAIN(TestDispatchContext)
#include "tst_dispatchcontext.moc"

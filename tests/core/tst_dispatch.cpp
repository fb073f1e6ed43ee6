// Ordering, tags, removal and the lifetime of queues and their threads.
#include "DispatchProbes.h"
#include "SteppedClock.h"
#include "XDispatch.h"
#include "XEnablePooledAllocation.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

using SereluxTest::Gate;
using SereluxTest::SteppedClock;
using SereluxTest::Trace;

namespace {

// One entry of the ordering table. Only Later and AtTime read ms; the rows give 0 for the other
// kinds.
struct PostStep
{
    enum Kind { Post, Later, AtFront, AtTime, AtInvalidTime };
    Kind kind;
    qint64 ms;
    QString name;
};

using PostSteps = QList<PostStep>;

void apply(XDispatch &queue, QObject *context, Trace &trace, const PostStep &step)
{
    const QString tag = QStringLiteral("order");
    switch (step.kind) {
    case PostStep::Post:
        queue.post(context, tag, trace.step(step.name));
        break;
    case PostStep::Later:
        queue.postLater(context, tag, step.ms, trace.step(step.name));
        break;
    case PostStep::AtFront:
        queue.postAtFront(context, tag, trace.step(step.name));
        break;
    case PostStep::AtTime:
        // The wall-clock time is taken at the moment of posting, so ms is an offset from now, just
        // as it is for Later.
        queue.postAtTime(context, tag, QDateTime::currentDateTime().addMSecs(step.ms), trace.step(step.name));
        break;
    case PostStep::AtInvalidTime:
        queue.postAtTime(context, tag, QDateTime(), trace.step(step.name));
        break;
    }
}

// A class with a pool of its own, small enough to run dry in a test.
struct PooledProbe : XEnablePooledAllocation<PooledProbe, 4>
{
    qint64 payload[3] = {};
};

// Inherits the allocation of PooledProbe but is 40 bytes larger than the objects that pool is made
// for, so it cannot use one of its slots.
struct LargerProbe : PooledProbe
{
    qint64 more[5] = {};
};

// Runs a call when destroyed, standing in for what a task may capture (a guard that
// cancels follow-up work as it goes, say).
class OnDestruction
{
public:
    // A copy would run the call as well, so the test holds the object through a shared pointer;
    // however often the task is copied, the call runs once, with the last owner.
    explicit OnDestruction(std::function<void()> call)
        : m_call(std::move(call))
    {
    }
    ~OnDestruction() { m_call(); }

private:
    std::function<void()> m_call;
};

enum class Drop { ReplacedByUniquePost, RemovedByTag, RemovedWithAll };

// Which queue of a family runs the tasks, relative to the parent's change of clock.
enum class Member { Parent, ChildMadeAfter, ChildMadeBefore };

// Compares as integers because ordering pointers into unrelated objects is unspecified in C++. The
// end is exclusive: with low at 1000 and 96 bytes, 1095 is inside and 1096 is not.
bool inRange(const void *address, const void *low, std::size_t bytes)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const auto first = reinterpret_cast<std::uintptr_t>(low);
    return at >= first && at < first + bytes;
}

} // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template; the test
// tables need the types as QVariant values.
Q_DECLARE_METATYPE(PostSteps)
Q_DECLARE_METATYPE(Drop)
Q_DECLARE_METATYPE(Member)

class TestDispatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordersByDueTime_data();
    void ordersByDueTime();
    void uniquePostReplacesWithinContextAndTag_data();
    void uniquePostReplacesWithinContextAndTag();
    void removeMatchesTagExactlyOrByPrefix_data();
    void removeMatchesTagExactlyOrByPrefix();
    void hasMatchesContextAndTag_data();
    void hasMatchesContextAndTag();
    void taskOfDestroyedContextNeverRuns();
    void droppedTaskMayCallIntoItsQueue_data();
    void droppedTaskMayCallIntoItsQueue();
    void throwingTaskIsLoggedAndQueueGoesOn_data();
    void throwingTaskIsLoggedAndQueueGoesOn();
    void farFutureTaskDoesNotRunEarly_data();
    void farFutureTaskDoesNotRunEarly();
    void manyPendingTasksRunInOrder();
    void poolFallsBackToHeapWhenExhausted();
    void wakeSlotFreedOnQueueThreadIsReusedThere();
    void namedQueueThreadEndsWithLastHandle();
    void droppedQueueThreadIsFreedAsTheApplicationGoes();
    void childQueuesShareThreadAndDropTheirTasks();
    void clockOfTheQueueDecidesWhenTasksFallDue_data();
    void clockOfTheQueueDecidesWhenTasksFallDue();
    void changeOfClockKeepsRemainingDelays();
    void mainQueueRunsOnApplicationThread();
    void endedThreadDiscardsAndRunsInline();
};

void TestDispatch::ordersByDueTime_data()
{
    QTest::addColumn<PostSteps>("steps");
    QTest::addColumn<QStringList>("expected");

    using S = PostStep;
    QTest::newRow("equal due times in posting order")
        << PostSteps{{S::Post, 0, "a"}, {S::Post, 0, "b"}, {S::Post, 0, "c"}} << QStringList{"a", "b", "c"};
    // Due times are about 80 and 20 ms from now, so b overtakes a although it was posted second.
    QTest::newRow("shorter delay posted later runs first")
        << PostSteps{{S::Later, 80, "a"}, {S::Later, 20, "b"}} << QStringList{"b", "a"};
    QTest::newRow("due tasks before delayed ones")
        << PostSteps{{S::Later, 30, "a"}, {S::Post, 0, "b"}} << QStringList{"b", "a"};
    QTest::newRow("front of an empty queue")
        << PostSteps{{S::AtFront, 0, "a"}, {S::Post, 0, "b"}} << QStringList{"a", "b"};
    QTest::newRow("front ahead of due tasks")
        << PostSteps{{S::Post, 0, "a"}, {S::Post, 0, "b"}, {S::AtFront, 0, "c"}} << QStringList{"c", "a", "b"};
    QTest::newRow("front ahead of a future task")
        << PostSteps{{S::Later, 50, "a"}, {S::AtFront, 0, "b"}} << QStringList{"b", "a"};
    // Each front post goes ahead of the earlier front post too: b, a after the second step, then
    // c, b, a.
    QTest::newRow("latest front goes first")
        << PostSteps{{S::Post, 0, "a"}, {S::AtFront, 0, "b"}, {S::AtFront, 0, "c"}} << QStringList{"c", "b", "a"};
    // A negative delay is not raised to zero: b counts as due ten seconds ago and so sorts before
    // a, which is due now.
    QTest::newRow("negative delay ahead of tasks due later")
        << PostSteps{{S::Post, 0, "a"}, {S::Later, -10000, "b"}} << QStringList{"b", "a"};
    QTest::newRow("past wall-clock time ahead of tasks due later")
        << PostSteps{{S::Post, 0, "a"}, {S::AtTime, -10000, "b"}} << QStringList{"b", "a"};
    QTest::newRow("wall-clock time in order with delays")
        << PostSteps{{S::Later, 60, "a"}, {S::AtTime, 20, "b"}} << QStringList{"b", "a"};
    // Here c must land between b and d, as a plain post would. Treating the invalid time as the
    // distant past would put c first, and dropping the task would leave three names.
    QTest::newRow("invalid time counts as now")
        << PostSteps{{S::Later, 30, "a"}, {S::Post, 0, "b"}, {S::AtInvalidTime, 0, "c"}, {S::Post, 0, "d"}}
        << QStringList{"b", "c", "d", "a"};
}

void TestDispatch::ordersByDueTime()
{
    QFETCH(PostSteps, steps);
    QFETCH(QStringList, expected);

    // On this thread nothing runs before the test returns to the event loop, so every
    // step is queued before the first one runs.
    auto queue = QSharedPointer<XDispatch>::create();
    QObject context;
    Trace trace;
    for (const PostStep &step : std::as_const(steps))
        apply(*queue, &context, trace, step);

    // Waits for the count first, so that a wrong order fails with the whole list in the next line
    // instead of after a timeout.
    QTRY_COMPARE(trace.steps().size(), expected.size());
    QCOMPARE(trace.steps(), expected);
}

void TestDispatch::uniquePostReplacesWithinContextAndTag_data()
{
    QTest::addColumn<QString>("firstTag");
    QTest::addColumn<bool>("sameContext");
    QTest::addColumn<QString>("secondTag");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("same context and tag") << "debounce" << true << "debounce" << QStringList{"second"};
    QTest::newRow("other context") << "debounce" << false << "debounce" << QStringList{"first", "second"};
    QTest::newRow("other tag") << "debounce" << true << "refresh" << QStringList{"first", "second"};
    QTest::newRow("tags are case-sensitive") << "debounce" << true << "Debounce" << QStringList{"first", "second"};
    // An empty tag names no group of tasks, so two unique posts without a tag both stay.
    QTest::newRow("empty tags replace nothing") << "" << true << "" << QStringList{"first", "second"};
}

void TestDispatch::uniquePostReplacesWithinContextAndTag()
{
    QFETCH(QString, firstTag);
    QFETCH(bool, sameContext);
    QFETCH(QString, secondTag);
    QFETCH(QStringList, expected);

    auto queue = QSharedPointer<XDispatch>::create();
    QObject contextA;
    QObject contextB;
    Trace trace;
    constexpr qint64 delay = 40;

    queue->postUniqueLater(&contextA, firstTag, delay, trace.step("first"));
    // Started between the two posts, so a second task with its own 40 ms cannot report less than
    // 40, while one that took over the first task's due time could.
    QElapsedTimer sincePost;
    sincePost.start();
    qint64 secondRanAfter = -1;
    queue->postUniqueLater(sameContext ? &contextA : &contextB, secondTag, delay, [&] {
        secondRanAfter = sincePost.elapsed();
        trace.append("second");
    });

    QTRY_COMPARE(trace.steps().size(), expected.size());
    QCOMPARE(trace.steps(), expected);
    // The replacement keeps its own due time, it does not inherit the earlier one.
    QVERIFY2(secondRanAfter >= delay, qPrintable(QString::number(secondRanAfter)));
}

void TestDispatch::removeMatchesTagExactlyOrByPrefix_data()
{
    QTest::addColumn<bool>("onContext");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("byPrefix");
    QTest::addColumn<QStringList>("expected");

    const QString other = QStringLiteral("other platform:mount:sdc");
    const QString own = QStringLiteral("queue platform:mount:sdd");
    // The bare tag "platform:mount:" is a prefix of itself and goes with sda and sdb;
    // "platform:unmount:sda" differs after the colon and stays. Tasks of the other context and of
    // the queue itself stay although their tags match.
    QTest::newRow("prefix") << true << "platform:mount:" << true
                            << QStringList{"ctx platform:unmount:sda", other, own};
    // Without prefix matching, only the task tagged exactly "platform:mount:" goes.
    QTest::newRow("exact") << true << "platform:mount:" << false
                           << QStringList{"ctx platform:mount:sda", "ctx platform:mount:sdb",
                                          "ctx platform:unmount:sda", other, own};
    // For removal an empty tag matches every tag, yet still only within the given context.
    QTest::newRow("empty tag removes the whole context") << true << "" << false << QStringList{other, own};
    QTest::newRow("null context means the queue's own tasks")
        << false << "" << false
        << QStringList{"ctx platform:mount:sda", "ctx platform:mount:sdb", "ctx platform:mount:",
                       "ctx platform:unmount:sda", other};
}

void TestDispatch::removeMatchesTagExactlyOrByPrefix()
{
    QFETCH(bool, onContext);
    QFETCH(QString, tag);
    QFETCH(bool, byPrefix);
    QFETCH(QStringList, expected);

    auto queue = QSharedPointer<XDispatch>::create();
    QObject context;
    QObject otherContext;
    Trace trace;
    const auto postTagged = [&](QObject *owner, const QString &label, const QString &taskTag) {
        // The label and the tag together form the recorded name, for example "ctx
        // platform:mount:sda", which is what the expected lists contain.
        queue->post(owner, taskTag, trace.step(label + ' ' + taskTag));
    };
    for (const char *taskTag : {"platform:mount:sda", "platform:mount:sdb", "platform:mount:", "platform:unmount:sda"})
        postTagged(&context, "ctx", QString::fromLatin1(taskTag));
    postTagged(&otherContext, "other", "platform:mount:sdc");
    postTagged(nullptr, "queue", "platform:mount:sdd");

    queue->remove(onContext ? &context : nullptr, tag, byPrefix);
    // Posted last and due at once, so by the time "end" is recorded any task that wrongly survived
    // the removal has run before it and shows up in the list.
    queue->post(nullptr, {}, trace.step("end"));

    expected.append("end");
    QTRY_COMPARE(trace.steps().size(), expected.size());
    QCOMPARE(trace.steps(), expected);
}

void TestDispatch::hasMatchesContextAndTag_data()
{
    QTest::addColumn<bool>("postOnContext");
    QTest::addColumn<bool>("askOnContext");
    QTest::addColumn<QString>("askTag");
    QTest::addColumn<bool>("expected");

    QTest::newRow("null finds null") << false << false << "save" << true;
    // A null context is a value of its own and not a wildcard, so it finds only tasks posted
    // without a context. The next row checks the opposite direction.
    QTest::newRow("null does not find a context's task") << true << false << "" << false;
    QTest::newRow("context does not find a null task") << false << true << "" << false;
    QTest::newRow("empty tag matches any tag") << true << true << "" << true;
    QTest::newRow("equal tag") << true << true << "save" << true;
    QTest::newRow("other tag") << true << true << "load" << false;
    QTest::newRow("case-sensitive") << true << true << "Save" << false;
}

void TestDispatch::hasMatchesContextAndTag()
{
    QFETCH(bool, postOnContext);
    QFETCH(bool, askOnContext);
    QFETCH(QString, askTag);
    QFETCH(bool, expected);

    auto queue = QSharedPointer<XDispatch>::create();
    QObject context;
    // The minute's delay keeps the task pending while has() is asked.
    queue->postLater(postOnContext ? &context : nullptr, "save", 60000, [] {});
    QCOMPARE(queue->has(askOnContext ? &context : nullptr, askTag), expected);
}

void TestDispatch::taskOfDestroyedContextNeverRuns()
{
    // Makes every warning logged during this test a failure, so the tasks have to vanish silently.
    QTest::failOnWarning(QRegularExpression(".*"));
    auto queue = QSharedPointer<XDispatch>::create();
    auto context = std::make_unique<QObject>();
    Trace trace;
    queue->post(context.get(), "now", trace.step("now"));
    queue->postLater(context.get(), "later", 10, trace.step("later"));
    queue->postAtFront(context.get(), "front", trace.step("front"));
    queue->postUnique(context.get(), "unique", trace.step("unique"));
    // Nothing has run yet, because this thread has not returned to its event loop; all four tasks
    // are still pending when their context goes.
    context.reset();

    // Gone contexts match nothing, not even "no context".
    QVERIFY(!queue->has(nullptr, {}));
    // Due after 30 ms, later than the 10 ms task, so each of the four would have had its turn
    // before "end" is recorded.
    queue->postLater(nullptr, {}, 30, trace.step("end"));
    QTRY_COMPARE(trace.steps(), QStringList{"end"});
}

void TestDispatch::droppedTaskMayCallIntoItsQueue_data()
{
    QTest::addColumn<Drop>("drop");
    QTest::addColumn<QStringList>("expected");

    // The cleanup comes second because the old task is destroyed only once the replacement has its
    // place in the queue.
    QTest::newRow("replaced by a unique post") << Drop::ReplacedByUniquePost << QStringList{"replacement", "cleanup"};
    QTest::newRow("removed by tag") << Drop::RemovedByTag << QStringList{"cleanup"};
    // The cleanup task is posted from within removeAll() and must not be swept away by that same
    // call.
    QTest::newRow("removed with all others") << Drop::RemovedWithAll << QStringList{"cleanup"};
}

void TestDispatch::droppedTaskMayCallIntoItsQueue()
{
    QFETCH(Drop, drop);
    QFETCH(QStringList, expected);

    // The queue's lock is not held while a dropped task is destroyed, or the call back
    // into the queue would block its own thread for good.
    auto queue = QSharedPointer<XDispatch>::create();
    QObject context;
    Trace trace;
    auto guard = std::make_shared<OnDestruction>([&] { queue->post(nullptr, "cleanup", trace.step("cleanup")); });
    // Moving the guard makes the task its only owner. A copy kept by the test would hold it alive
    // to the end of the function, and the cleanup would not be posted while the test waits for it.
    queue->postUnique(&context, "job", [guard = std::move(guard)] {});
    switch (drop) {
    case Drop::ReplacedByUniquePost:
        queue->postUnique(&context, "job", trace.step("replacement"));
        break;
    case Drop::RemovedByTag:
        queue->remove(&context, "job");
        break;
    case Drop::RemovedWithAll:
        queue->removeAll();
        break;
    }

    QTRY_COMPARE(trace.steps().size(), expected.size());
    QCOMPARE(trace.steps(), expected);
}

void TestDispatch::throwingTaskIsLoggedAndQueueGoesOn_data()
{
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("warning");

    // The message carries the tag of the task and, for a std::exception, its what() text; any
    // other thrown value has no text to give.
    QTest::newRow("std::exception") << true << R"(XDispatch callback: "backup" error: disk full)";
    QTest::newRow("anything else") << false << R"(XDispatch callback: "backup" error occurred)";
}

void TestDispatch::throwingTaskIsLoggedAndQueueGoesOn()
{
    QFETCH(bool, standardException);
    QFETCH(QString, warning);

    auto queue = QSharedPointer<XDispatch>::create();
    Trace trace;
    queue->post(nullptr, "backup", [standardException] {
        if (standardException)
            throw std::runtime_error("disk full");
        throw 42;
    });
    queue->post(nullptr, "next", trace.step("next"));

    // Expects this one warning and exempts it from the rule set in the next line. Both stand
    // before the wait, since the throwing task runs only when the event loop turns. The test also
    // fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTest::failOnWarning(QRegularExpression(".*"));
    QTRY_COMPARE(trace.steps(), QStringList{"next"});
}

void TestDispatch::farFutureTaskDoesNotRunEarly_data()
{
    QTest::addColumn<qint64>("delay");
    QTest::addColumn<bool>("asWallClockTime");

    // 2,592,000,000 ms, more than the 2,147,483,647 that an int holds. The qint64 factor comes
    // first so that the product is not computed in int.
    QTest::newRow("30 days") << qint64(30) * 24 * 3600 * 1000 << false;
    // 8,589,934,588 ms, which is 2 to the power of 33 less 4. Cut down to 32 bits it would be -4,
    // and the task would run at once.
    QTest::newRow("beyond a 32-bit timer") << qint64(std::numeric_limits<int>::max()) * 4 << false;
    // Any positive clock reading added to this delay exceeds qint64; a sum that wrapped round
    // would lie far in the past and make the task due immediately.
    QTest::newRow("end of the clock") << std::numeric_limits<qint64>::max() << false;
    QTest::newRow("wall-clock time 30 days ahead") << qint64(30) * 24 * 3600 * 1000 << true;
}

void TestDispatch::farFutureTaskDoesNotRunEarly()
{
    QFETCH(qint64, delay);
    QFETCH(bool, asWallClockTime);

    auto queue = QSharedPointer<XDispatch>::create();
    QObject context;
    Trace trace;
    if (asWallClockTime)
        queue->postAtTime(&context, "far", QDateTime::currentDateTime().addMSecs(delay), trace.step("far"));
    else
        queue->postLater(&context, "far", delay, trace.step("far"));
    // Posted after the far task, so the queue must also bring its wake-up forward for a task that
    // is due sooner.
    queue->postLater(&context, "near", 30, trace.step("near"));

    QTRY_COMPARE(trace.steps(), QStringList{"near"});
    // With "near" gone the far task is the only one left, so these 50 ms cover the wake-up that is
    // set for it alone.
    QTest::qWait(50);
    QCOMPARE(trace.steps(), QStringList{"near"});
    QVERIFY(queue->has(&context, "far"));
}

void TestDispatch::manyPendingTasksRunInOrder()
{
    // More live tasks than the task pool holds: the rest come from the heap and must go
    // back there (the address sanitizer checks the pairing).
    constexpr int count = 5000;
    auto queue = QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.many"));
    Gate gate;
    // Holds the queue's thread inside this task until open(), so the posts below pile up instead
    // of being run as they arrive.
    queue->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());

    // Plain integers are enough: the tasks all run on the queue's one thread, and this thread
    // reads the values only after sync() has returned.
    int next = 0;
    int misplaced = 0;
    for (int i = 0; i < count; ++i) {
        queue->post(nullptr, {}, [&next, &misplaced, i] {
            // Task i must be the i-th to run. If tasks 0 and 1 changed places, the first would
            // compare 0 with 1 and the second 1 with 0, giving two misplaced.
            if (next++ != i)
                ++misplaced;
        });
    }
    gate.open();
    // The barrier is posted behind the 5000 tasks, so it returns only when they have run.
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(next, count);
    QCOMPARE(misplaced, 0);
}

void TestDispatch::poolFallsBackToHeapWhenExhausted()
{
    // As many objects as the pool has slots, all alive at the same time, so the next allocation
    // finds the pool empty.
    std::unique_ptr<PooledProbe> pooled[4];
    for (auto &probe : pooled)
        probe = std::make_unique<PooledProbe>();

    // The pool's slots lie side by side; find their span from the lowest address.
    const void *lowest = pooled[0].get();
    for (const auto &probe : pooled)
        lowest = std::min(lowest, static_cast<const void *>(probe.get()),
                          [](const void *a, const void *b) {
                              return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
                          });
    // Four objects without gaps; a probe taken from the heap would, as a rule, fall outside this
    // span.
    const std::size_t span = 4 * sizeof(PooledProbe);
    for (const auto &probe : pooled)
        QVERIFY(inRange(probe.get(), lowest, span));

    auto overflow = std::make_unique<PooledProbe>();
    QVERIFY(!inRange(overflow.get(), lowest, span));
    auto derived = std::make_unique<LargerProbe>();
    QVERIFY(!inRange(derived.get(), lowest, span));

    // A freed slot is handed out again before the heap is asked.
    const void *freedSlot = pooled[2].get();
    // Exactly one slot is free now, which makes the address of the next probe predictable.
    pooled[2].reset();
    auto reused = std::make_unique<PooledProbe>();
    QCOMPARE(static_cast<const void *>(reused.get()), freedSlot);
}

void TestDispatch::wakeSlotFreedOnQueueThreadIsReusedThere()
{
    // The wake-up posted from here is freed on the queue's thread, and the tasks that post
    // again from there build their wake-ups in its pool slot. Waited for with a semaphore,
    // which orders nothing the thread sanitizer sees, so only the wake-up's own hand-over
    // orders the two lives of that slot.
    auto queue = QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.wakeslot"));
    QSemaphore done;
    // hop(4) posts once from this thread; hop(3), hop(2) and hop(1) then post from the queue's
    // thread, and hop(0) releases the semaphore. The tasks hold hop by reference, so it has to
    // outlive the chain.
    std::function<void(int)> hop = [&](int left) {
        if (left == 0)
            done.release();
        else
            queue->post(nullptr, {}, [&hop, left] { hop(left - 1); });
    };
    hop(4);
    // The limit of ten seconds turns a lost wake-up into a failure instead of a hang.
    QVERIFY(done.tryAcquire(1, 10000));
}

void TestDispatch::namedQueueThreadEndsWithLastHandle()
{
    const QString name = QStringLiteral("tst.dispatch.named");
    auto first = XDispatch::global(name);
    auto again = XDispatch::global(name);
    // While a handle is alive, the same name leads to the same queue and not to a second thread.
    QCOMPARE(again, first);

    QString threadName;
    QVERIFY(first->sync(nullptr, [&] { threadName = QThread::currentThread()->objectName(); }));
    QCOMPARE(threadName, name);
    // The thread carries the address of its queue in the "dispatch" property.
    QCOMPARE(first->thread()->property("dispatch").value<void *>(), static_cast<void *>(first.get()));

    // A QPointer does not keep the thread alive and becomes null when the thread object is
    // deleted, so it can be used to watch for the end.
    QPointer<QThread> thread = first->thread();
    QVERIFY(thread->isRunning());
    first.reset();
    QVERIFY(thread->isRunning()); // one handle left
    again.reset();
    // Has to be a waiting check: the thread object is deleted by a turn of the event loop after
    // the thread has ended, not by reset() itself.
    QTRY_VERIFY(thread.isNull());

    // The name must not lead back to the ended queue; it gets a new one with a running thread.
    auto renewed = XDispatch::global(name);
    QVERIFY(renewed->thread()->isRunning());
    bool ran = false;
    QVERIFY(renewed->sync(nullptr, [&] { ran = true; }));
    QVERIFY(ran);
}

void TestDispatch::droppedQueueThreadIsFreedAsTheApplicationGoes()
{
    // The end of an application can only be observed from outside, so this program starts itself
    // again and judges the child by its output and exit code.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("thread freed\n"));
    QCOMPARE(child.exitCode(), 0);
}

void TestDispatch::childQueuesShareThreadAndDropTheirTasks()
{
    auto parent = QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.parent"));
    auto kept = QSharedPointer<XDispatch>::create(parent);
    auto dropped = QSharedPointer<XDispatch>::create(parent);
    QCOMPARE(kept->thread(), parent->thread());

    // Blocks the thread that all three queues share, so that the posts and the drop below happen
    // before any of the tasks can run.
    Gate gate;
    Trace trace;
    parent->post(nullptr, {}, gate.task());
    QVERIFY(gate.waitEntered());
    parent->post(nullptr, {}, trace.step("parent"));
    kept->post(nullptr, {}, trace.step("kept"));
    dropped->post(nullptr, {}, trace.step("dropped"));
    dropped->post(nullptr, {}, trace.step("dropped again"));
    // Releases the only handle to this child; both its tasks go with it, while those of its parent
    // and its sibling stay.
    dropped.reset();
    gate.open();

    QVERIFY(kept->sync(nullptr, {}));
    QVERIFY(parent->sync(nullptr, {}));
    // The names also show that tasks from different queues on one thread run in the order they
    // were posted.
    QCOMPARE(trace.steps(), (QStringList{"parent", "kept"}));

    // The child keeps its parent's thread alive.
    QPointer<QThread> thread = parent->thread();
    parent.reset();
    Qt::HANDLE ranOn = nullptr;
    QVERIFY(kept->sync(nullptr, [&] { ranOn = QThread::currentThreadId(); }));
    QVERIFY(ranOn && ranOn != QThread::currentThreadId());
    // With the parent's handle gone already, this was the last queue on the thread, so now the
    // thread may end.
    kept.reset();
    QTRY_VERIFY(thread.isNull());
}

void TestDispatch::clockOfTheQueueDecidesWhenTasksFallDue_data()
{
    QTest::addColumn<Member>("member");
    QTest::addColumn<bool>("byStepped");

    QTest::newRow("the queue given the clock") << Member::Parent << true;
    QTest::newRow("a child made afterwards") << Member::ChildMadeAfter << true;
    // Setting a clock on the parent does not reach children that exist already; this one goes on
    // by real time.
    QTest::newRow("a child made before") << Member::ChildMadeBefore << false;
}

void TestDispatch::clockOfTheQueueDecidesWhenTasksFallDue()
{
    QFETCH(Member, member);
    QFETCH(bool, byStepped);

    auto parent = QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.clock"));
    auto before = QSharedPointer<XDispatch>::create(parent);
    auto clock = std::make_shared<SteppedClock>();
    // Its place between the making of the two children is what tells the last two rows apart.
    parent->setClock(clock);
    auto after = QSharedPointer<XDispatch>::create(parent);
    const QSharedPointer<XDispatch> queue = member == Member::Parent ? parent
                                            : member == Member::ChildMadeAfter ? after
                                                                               : before;
    QObject context;
    Trace trace;
    // The longer delay is posted first, so the order "next", "retry" can only come from the due
    // times.
    queue->postLater(&context, "retry", 5000, trace.step("retry"));
    queue->postLater(&context, "next", 1000, trace.step("next"));

    // The barriers return once everything due at the call has run.
    clock->advance(999);
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(trace.steps(), QStringList());
    // 999 + 1 reaches the 1000 of "next" exactly: a task is due at its time, not just after it.
    // "retry" still has 4000 to go.
    clock->advance(1);
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(trace.steps(), byStepped ? QStringList{"next"} : QStringList());
    // A whole day on the stepped clock. For the child that runs by real time only moments have
    // passed, so its list stays empty and "retry" is still pending.
    clock->advance(24 * 3600 * 1000);
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(trace.steps(), byStepped ? (QStringList{"next", "retry"}) : QStringList());
    QCOMPARE(queue->has(&context, "retry"), !byStepped);
}

void TestDispatch::changeOfClockKeepsRemainingDelays()
{
    auto queue = QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.clockchange"));
    auto clock = std::make_shared<SteppedClock>();
    QObject context;
    Trace trace;

    // Posted by the monotonic clock, then counted down on the stepped one, less the real
    // time that passed before the change.
    queue->postLater(&context, "minute", 60000, trace.step("minute"));
    // The pending task is converted to the new clock. If 3 ms have passed since the post, 59997
    // remain: advancing by 59000 is not enough, and another 1000 takes it past the mark.
    queue->setClock(clock);
    clock->advance(59000);
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(trace.steps(), QStringList());
    clock->advance(1000);
    QVERIFY(queue->sync(nullptr, {}));
    QCOMPARE(trace.steps(), QStringList{"minute"});

    // And back: the last few milliseconds pass in real time.
    queue->postLater(&context, "back", 60000, trace.step("back"));
    // Leaves 10 of the 60000 ms. If the change back started the delay afresh, the task would need
    // another minute and the wait below would time out.
    clock->advance(59990);
    queue->setClock(nullptr);
    QTRY_COMPARE(trace.steps(), (QStringList{"minute", "back"}));
}

void TestDispatch::mainQueueRunsOnApplicationThread()
{
    auto queue = XDispatch::main();
    QVERIFY(queue);
    QCOMPARE(XDispatch::main(), queue);
    QCOMPARE(queue->thread(), QCoreApplication::instance()->thread());

    bool onMainThread = false;
    // Only noted here and checked below, because the task cannot run before this thread turns its
    // event loop.
    queue->post(nullptr, {}, [&] { onMainThread = XDispatch::isMainThread(); });
    QTRY_VERIFY(onMainThread);
}

void TestDispatch::endedThreadDiscardsAndRunsInline()
{
    // A thread without an event loop: nothing posted to it runs until it ends.
    QSemaphore finish;
    std::unique_ptr<QThread> thread(QThread::create([&finish] { finish.acquire(); }));
    thread->start();
    // Attaches to a thread that the test made and still owns, so the end of the thread is not tied
    // to the queue's handles.
    auto queue = QSharedPointer<XDispatch>::create(thread.get());
    QObject context;
    Trace trace;
    queue->post(&context, "due", trace.step("due"));
    queue->postLater(&context, "late", 60000, trace.step("late"));

    bool blockedSyncResult = false;
    // sync() blocks its caller, so it gets a thread of its own; this one has to stay free to let
    // the queue's thread end.
    std::unique_ptr<QThread> blocked(QThread::create([&] {
        blockedSyncResult = queue->sync(nullptr, trace.step("blocked sync"));
    }));
    blocked->start();
    // The two tasks above belong to a context and do not match null, so this becomes true only
    // when the task of the blocked sync() is in the queue. Ending the thread earlier would test
    // the inline path instead.
    QTRY_VERIFY(queue->has(nullptr, {}));

    finish.release();
    QVERIFY(thread->wait(10000));
    // The blocked caller wakes: its task left the queue unrun.
    QVERIFY(blocked->wait(10000));
    // True means that the wait is over, not that the task ran: "blocked sync" is missing from the
    // trace checked at the end. The flag is read only after the thread that writes it has been
    // joined.
    QVERIFY(blockedSyncResult);
    QVERIFY(!queue->has(&context, "due"));
    QVERIFY(queue->context() == nullptr);

    // Pending tasks can still be found and removed; new ones are discarded.
    QVERIFY(queue->has(&context, "late"));
    queue->remove(&context, "late");
    QVERIFY(!queue->has(&context, "late"));
    queue->post(&context, "discarded", trace.step("discarded"));
    QVERIFY(!queue->has(&context, "discarded"));

    // sync and wait run inline on the caller's thread.
    Qt::HANDLE ranOn = nullptr;
    QVERIFY(queue->sync(nullptr, [&] { ranOn = QThread::currentThreadId(); }));
    QCOMPARE(ranOn, QThread::currentThreadId());
    QVERIFY(queue->wait(nullptr, 100));

    // Once the thread object is deleted, the queue names the application's thread as its own.
    thread.reset();
    QCOMPARE(queue->thread(), QCoreApplication::instance()->thread());
    // Covers the whole test: neither the due, the late, the discarded nor the blocked task has run
    // at any point.
    QCOMPARE(trace.steps(), QStringList());
}

namespace {

// The child: drops a queue with a thread of its own and ends without another turn of the
// event loop, which is what frees an ended thread while the application runs. A post
// routine added first runs last and tells whether the thread was freed all the same.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Static because the post routine is a plain function that can capture nothing, and because it
    // runs while app is being destroyed, when the other locals declared below are already gone.
    static QPointer<QThread> queueThread;
    qAddPostRoutine([] { std::printf(queueThread ? "thread kept\n" : "thread freed\n"); });
    // Declared after app and therefore destroyed before it: on return the queue is dropped first,
    // and the application then goes without having run its event loop.
    auto queue = QSharedPointer<XDispatch>::create(QStringLiteral("tst.dispatch.ending"));
    queueThread = queue->thread();
    return 0;
}

} // namespace

// Written out instead of using the QTest macro, because the child's mode has to be chosen before
// the tests start.
int main(int argc, char **argv)
{
    // Stands before the application object is made, since runChild() creates its own and a process
    // may have only one.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestDispatch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dispatch.moc"

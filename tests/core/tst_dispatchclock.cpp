// A queue given a clock of its own times its delays by that clock alone.
#include "DispatchProbes.h"
#include "XDispatch.h"
#include "XDispatchClock.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>

using SereluxTest::Trace;

namespace {

// Moves only when told, like a simulation's or a test's time.
class SteppedClock : public XDispatchClock
{
public:
    qint64 now() const override { return m_now; }
    void moveBy(qint64 ms)
    {
        m_now += ms;
        Q_EMIT moved();
        // The queue's wake-up is an event on this thread.
        QCoreApplication::sendPostedEvents();
    }

private:
    // Anywhere but at zero, so that the queue's own time is seen to go on from where it was.
    std::atomic<qint64> m_now = 86400000;
};

enum class Given { ToTheQueue, ToItsParent, WhileTasksWait };

} // namespace

Q_DECLARE_METATYPE(Given)

class TestDispatchClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void delaysPassAsTheClockMoves_data();
    void delaysPassAsTheClockMoves();
    void ownClockAgainWhenTheGivenOneIsTaken();
};

void TestDispatchClock::delaysPassAsTheClockMoves_data()
{
    QTest::addColumn<Given>("given");

    QTest::newRow("queue given the clock") << Given::ToTheQueue;
    QTest::newRow("child of a queue given the clock") << Given::ToItsParent;
    QTest::newRow("clock given while tasks wait") << Given::WhileTasksWait;
}

void TestDispatchClock::delaysPassAsTheClockMoves()
{
    QFETCH(Given, given);

    const auto clock = QSharedPointer<SteppedClock>::create();
    auto queue = QSharedPointer<XDispatch>::create();
    QSharedPointer<XDispatch> parent;
    if (given == Given::ToTheQueue)
        queue->setClock(clock);
    if (given == Given::ToItsParent) {
        parent.swap(queue);
        parent->setClock(clock);
        queue = QSharedPointer<XDispatch>::create(parent);
        QCOMPARE(queue->clock(), clock);
    }

    QObject context;
    Trace trace;
    queue->postLater(&context, "later", 250, trace.step("later"));
    queue->postLater(&context, "soon", 100, trace.step("soon"));
    queue->post(&context, "now", trace.step("now"));
    if (given == Given::WhileTasksWait)
        queue->setClock(clock);

    // Real time passes the delays and runs only what was due at once.
    QTest::qWait(400);
    QCOMPARE(trace.steps(), QStringList{"now"});

    clock->moveBy(50);
    QCOMPARE(trace.steps(), QStringList{"now"});
    clock->moveBy(100);
    QCOMPARE(trace.steps(), (QStringList{"now", "soon"}));
    clock->moveBy(150);
    QCOMPARE(trace.steps(), (QStringList{"now", "soon", "later"}));
}

void TestDispatchClock::ownClockAgainWhenTheGivenOneIsTaken()
{
    const auto clock = QSharedPointer<SteppedClock>::create();
    auto queue = QSharedPointer<XDispatch>::create();
    queue->setClock(clock);
    QObject context;
    Trace trace;
    queue->postLater(&context, "soon", 200, trace.step("soon"));
    clock->moveBy(100);

    queue->setClock(nullptr);
    QVERIFY(!queue->clock());
    // What was left of the delay passes on the queue's own clock.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(trace.steps(), QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(trace.steps(), QStringList{"soon"}, 10000);
}

QTEST_GUILESS_MAIN(TestDispatchClock)
#include "tst_dispatchclock.moc"

#include "TestClock.h"

#include "XDispatch.h"
#include "XDispatchClock.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

// The animation clock's time as the GUI thread's queues read it; they may ask from any
// thread that posts to them.
class TestDispatchClock final : public XDispatchClock
{
public:
    qint64 elapsed() const override { return m_now; }
    void moveTo(qint64 now) { m_now = now; }
    // The queues look at once for what fell due.
    void wakeQueues() { changed(); }

private:
    std::atomic<qint64> m_now = 0;
};

void TestClock::install()
{
    m_clock = std::make_unique<SereluxTest::AnimationClock>();
    m_dispatchClock = std::make_shared<TestDispatchClock>();
    // The queues of the context objects are children of the main queue and take its clock
    // as they are made.
    XDispatch::main()->setClock(m_dispatchClock);
}

void TestClock::uninstall()
{
    XDispatch::main()->setClock(nullptr);
    m_clock.reset();
}

qint64 TestClock::now() const
{
    return m_clock ? m_clock->now() : 0;
}

void TestClock::advance(qint64 milliseconds, qint64 step)
{
    Q_ASSERT(m_clock);
    if (milliseconds <= 0 || step <= 0)
        return;
    for (qint64 remaining = milliseconds; remaining > 0;) {
        const qint64 next = std::min(step, remaining);
        // A wake-up already on its way looks at the time it was posted at.
        QCoreApplication::sendPostedEvents();
        // Moved with the animation time: what a timer of this step defers is due from the
        // step's time.
        m_dispatchClock->moveTo(m_clock->now() + next);
        m_clock->advance(next, next);
        remaining -= next;
        m_dispatchClock->wakeQueues();
        // The queues' wake-ups are events of this thread: what fell due runs before the
        // next step, as it would between two frames.
        QCoreApplication::sendPostedEvents();
    }
    Q_EMIT nowChanged();
}

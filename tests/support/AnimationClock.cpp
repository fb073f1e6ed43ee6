#include "AnimationClock.h"

#include <QCoreApplication>

#include <algorithm>

namespace SereluxTest {

namespace {

// Starting an animation takes a chain of queued calls (the animation's timer, then
// Qt's unified timer), and each pass over the event queue delivers only what was
// posted before it began.
void deliverAnimationStarts()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
}

} // namespace

AnimationClock::AnimationClock()
{
    // Qt measures animation time from the moment the driver starts.
    QObject::connect(this, &QAnimationDriver::started, this, [this] { m_startedAt = m_now; });
    install();

    m_keepAlive.setStartValue(0);
    m_keepAlive.setEndValue(1);
    m_keepAlive.setDuration(1000);
    m_keepAlive.setLoopCount(-1);
    m_keepAlive.start();
    deliverAnimationStarts();
    // Qt starts only the installed driver; any other time would be the wall clock's.
    if (!isRunning())
        qFatal("AnimationClock: another animation driver is installed; make the clock before any window");
}

AnimationClock::~AnimationClock()
{
    m_keepAlive.stop();
    uninstall();
}

qint64 AnimationClock::elapsed() const
{
    return m_now - m_startedAt;
}

void AnimationClock::advance(qint64 milliseconds, qint64 step)
{
    Q_ASSERT(step > 0);
    // Timers started since the last step (or by the last step) join before time moves.
    deliverAnimationStarts();
    for (qint64 remaining = milliseconds; remaining > 0;) {
        const qint64 next = std::min(step, remaining);
        m_now += next;
        remaining -= next;
        advanceAnimation();
        deliverAnimationStarts();
    }
}

} // namespace SereluxTest

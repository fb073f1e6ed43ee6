#include "MovrelElapsedTimer.h"

MovrelElapsedTimer::MovrelElapsedTimer(QObject *parent)
    : QObject(parent)
{
}

MovrelElapsedTimer::~MovrelElapsedTimer() = default;

double MovrelElapsedTimer::speed() const
{
    return m_speed.load();
}

void MovrelElapsedTimer::setSpeed(double speed)
{
    const double old = m_speed.exchange(speed);
    if (qFuzzyCompare(old, speed))
        return;

    // Fold the time measured at the old rate into the offset so that the
    // reported time stays continuous across the change.
    if (m_clock.isValid()) {
        m_offset.fetch_add(scaled(old, realUsecs()));
        m_clock.restart();
    } else {
        m_offset.fetch_add(scaled(old, m_lastElapsed.load()));
    }
    m_lastElapsed.store(0);
    Q_EMIT speedChanged();
}

void MovrelElapsedTimer::restart(qint64 offsetUsecs)
{
    m_offset.store(offsetUsecs);
    m_lastElapsed.store(0);
    m_clock.start();
}

void MovrelElapsedTimer::invalidate()
{
    if (!m_clock.isValid())
        return;
    m_lastElapsed.store(realUsecs());
    m_clock.invalidate();
}

bool MovrelElapsedTimer::isValid() const
{
    return m_clock.isValid();
}

qint64 MovrelElapsedTimer::usecsElapsed()
{
    if (m_clock.isValid())
        m_lastElapsed.store(realUsecs());
    return m_offset.load() + scaled(m_speed.load(), m_lastElapsed.load());
}

qint64 MovrelElapsedTimer::msecsElapsed()
{
    return usecsElapsed() / 1000;
}

qint64 MovrelElapsedTimer::realUsecs() const
{
    return m_clock.nsecsElapsed() / 1000;
}

qint64 MovrelElapsedTimer::scaled(double speed, qint64 usecs)
{
    // Conversion to an integer truncates toward zero, also for negative speeds.
    return static_cast<qint64>(speed * static_cast<double>(usecs));
}

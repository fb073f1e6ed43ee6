#include "TestClock.h"

void TestClock::install()
{
    m_clock = std::make_unique<SereluxTest::AnimationClock>();
}

void TestClock::uninstall()
{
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
    m_clock->advance(milliseconds, step);
    Q_EMIT nowChanged();
}

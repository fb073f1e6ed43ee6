#pragma once

#include "XDispatchClock.h"

#include <QTest>

#include <atomic>
#include <functional>

namespace SereluxTest {

// A queue clock that stands still until the test moves it on: what a queue run by it
// schedules seconds ahead (a retry, the next batch) runs as soon as the test has moved the
// clock past it, and not before.
class SteppedClock final : public XDispatchClock
{
public:
    qint64 elapsed() const override { return m_now.load(); }

    void advance(qint64 ms)
    {
        m_now += ms;
        changed();
    }

    // Moves the clock on a step at a time, the threads taking their turn between steps,
    // until the condition holds; false when it did not within the real time given.
    bool advanceUntil(const std::function<bool()> &condition, qint64 stepMs, int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                if (condition())
                    return true;
                advance(stepMs);
                return false;
            },
            timeoutMs);
    }

private:
    std::atomic<qint64> m_now = 0;
};

} // namespace SereluxTest

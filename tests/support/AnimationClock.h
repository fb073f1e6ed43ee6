#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace SereluxTest {

// A clock for everything that runs on Qt's animation timer, QML Timers among them:
// while it is installed, animation time stands still until advance() moves it, so a
// test steps through minutes of countdown in a moment and always in the same order.
//
// Qt runs a set of QML Timers alone on a wall-clock timer of its own and leaves the
// animation driver idle; a never-ending animation kept running here holds every timer
// on this clock.
//
// Make it before the first Qt Quick window: Qt keeps the first driver installed, and
// the scene graph's render loop, made with that window, brings one of its own (Qt
// then warns "animation driver already installed" and leaves this clock in charge).
class AnimationClock : public QAnimationDriver
{
public:
    AnimationClock();
    ~AnimationClock() override;

    AnimationClock(const AnimationClock &) = delete;
    AnimationClock &operator=(const AnimationClock &) = delete;

    // Milliseconds the clock has been moved on since it was made.
    qint64 now() const { return m_now; }

    // Moves the clock on by the milliseconds in steps of at most `step`, and after each
    // step delivers what became due. A timer fires at most once per step, so the step
    // must not exceed the shortest interval being tested.
    void advance(qint64 milliseconds, qint64 step = FrameInterval);
    // The driver's own advance() stays callable beside it.
    using QAnimationDriver::advance;

    qint64 elapsed() const override;

    // The animation timer's own frame length.
    static constexpr qint64 FrameInterval = 16;

private:
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
    QVariantAnimation m_keepAlive;
};

} // namespace SereluxTest

#pragma once

#include "AnimationClock.h"

#include <QObject>

#include <memory>

// The controllable clock as QML tests reach it, the singleton "TestClock" of the module
// "SereluxTest" 1.0: QML Timers and animations stand still until a test moves the clock.
//
//     TestClock.advance(1800000, 1000)   // thirty minutes of one-second ticks
//
// Deferred calls of the application context (postLater) keep the real clock.
class TestClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 now READ now NOTIFY nowChanged)

public:
    // Takes over animation time; call before the first Qt Quick window exists.
    void install();
    // Hands animation time back to Qt; call while the application object still lives.
    void uninstall();

    qint64 now() const;

    // Moves the clock on by the milliseconds in steps of at most `step`; a timer fires
    // at most once per step.
    Q_INVOKABLE void advance(qint64 milliseconds, qint64 step = SereluxTest::AnimationClock::FrameInterval);

Q_SIGNALS:
    void nowChanged();

private:
    std::unique_ptr<SereluxTest::AnimationClock> m_clock;
};

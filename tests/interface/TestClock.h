#pragma once

#include "AnimationClock.h"

#include <QObject>

#include <memory>

class TestDispatchClock;

// The controllable clock as QML tests reach it, the singleton "TestClock" of the module
// "SereluxTest" 1.0: QML Timers, animations and the deferred calls of the GUI thread's
// queues (the application context's postLater among them) stand still until a test moves
// the clock.
//
//     TestClock.advance(1800000, 1000)   // thirty minutes of one-second ticks
//
// Work on the program's own threads (monitor reads, the network) keeps the real clock.
class TestClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 now READ now NOTIFY nowChanged)

public:
    // Takes over animation time and the time of the GUI thread's queues; call before the
    // first Qt Quick window and the first application context exist.
    void install();
    // Hands animation time back to Qt; call while the application object still lives.
    void uninstall();

    qint64 now() const;

    // Moves the clock on by the milliseconds in steps of at most `step`; a timer fires
    // at most once per step, and after each step the deferred calls that fell due run.
    Q_INVOKABLE void advance(qint64 milliseconds, qint64 step = SereluxTest::AnimationClock::FrameInterval);

Q_SIGNALS:
    void nowChanged();

private:
    std::unique_ptr<SereluxTest::AnimationClock> m_clock;
    std::shared_ptr<TestDispatchClock> m_dispatchClock;
};

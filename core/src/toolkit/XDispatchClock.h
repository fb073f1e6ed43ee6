#pragma once

#include "MovrelGlobal.h"

#include <QObject>

// The time a dispatch queue measures its delays by, when the queue is given one.
//
// A queue keeps a monotonic clock of its own and wakes itself when its next task falls
// due. Given a clock of this kind instead, its delayed tasks fall due as this clock says,
// and the queue looks for due tasks whenever the clock reports that it moved on: a
// simulation, or a test, then lets minutes of deferred work pass in a moment, in step
// with the rest of what it drives.
class MOVREL_EXPORT XDispatchClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Milliseconds on a monotonic scale. Called from any thread that uses a queue timed
    // by this clock.
    virtual qint64 now() const = 0;

Q_SIGNALS:
    // The time moved on: tasks of the queues timed by this clock may have fallen due.
    void moved();
};

#pragma once

#include "MovrelGlobal.h"

#include <QElapsedTimer>
#include <QObject>

#include <atomic>

// A stopwatch whose rate can change while it runs: the reported time advances at
// speed times real time, so animations and simulated clocks can be slowed down,
// sped up, paused or run backwards without a jump in what they read.
class MOVREL_EXPORT MovrelElapsedTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)

public:
    explicit MovrelElapsedTimer(QObject *parent = nullptr);
    ~MovrelElapsedTimer() override;

    Q_INVOKABLE virtual double speed() const;
    virtual void setSpeed(double speed);

    // Starts measuring anew from the given scaled time.
    Q_INVOKABLE virtual void restart(qint64 offsetUsecs = 0);
    // Freezes the reported time; restart(usecsElapsed()) resumes from there.
    Q_INVOKABLE virtual void invalidate();
    Q_INVOKABLE virtual bool isValid() const;
    Q_INVOKABLE virtual qint64 usecsElapsed();
    Q_INVOKABLE qint64 msecsElapsed();

Q_SIGNALS:
    void speedChanged();

private:
    qint64 realUsecs() const;
    static qint64 scaled(double speed, qint64 usecs);

    QElapsedTimer m_clock;
    // Atomics so that a reader on another thread never sees a torn value; the
    // operations as a whole are not made atomic.
    std::atomic<qint64> m_offset{0};
    std::atomic<qint64> m_lastElapsed{0};
    std::atomic<double> m_speed{1.0};
};

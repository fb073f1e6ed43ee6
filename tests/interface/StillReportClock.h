#pragma once

#include "SrReportClock.h"

// A report clock that stands at one moment and runs no timed task, so the report shows
// the day, week and month of a prepared store as they were at that moment.
class StillReportClock final : public SrReportClock
{
public:
    explicit StillReportClock(QDateTime now)
        : m_now(std::move(now))
    {
    }

    QDateTime now() const override { return m_now; }
    void arm(QObject *, const QString &, const QDateTime &, Task) override {}
    void runDue(QObject *) override {}

private:
    QDateTime m_now;
};

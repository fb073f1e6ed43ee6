#pragma once

#include <QDateTime>
#include <QSharedPointer>
#include <QString>

#include <functional>

class XDispatch;

// Where the usage report takes the time of day from and how it runs its timed tasks
// (the ticks and the midnight rollover). The program reads the wall clock and runs the
// tasks on the report's GUI-thread queue; a test puts in a clock that it moves by hand,
// so that days, weeks and months pass without waiting.
class SrReportClock
{
public:
    using Task = std::function<void()>;

    virtual ~SrReportClock() = default;

    // The local date-time now.
    virtual QDateTime now() const = 0;
    // Runs the task at the local date-time `due`, unless the context is gone by then.
    // Arming a tag again replaces the task still pending under it.
    virtual void arm(QObject *context, const QString &tag, const QDateTime &due, Task task) = 0;
    // Runs on the calling thread the context's tasks that are due now.
    virtual void runDue(QObject *context) = 0;
};

// The wall clock, with the tasks on a dispatch queue.
class SrQueueReportClock final : public SrReportClock
{
public:
    explicit SrQueueReportClock(QSharedPointer<XDispatch> queue);

    QDateTime now() const override;
    void arm(QObject *context, const QString &tag, const QDateTime &due, Task task) override;
    void runDue(QObject *context) override;

private:
    QSharedPointer<XDispatch> m_queue;
};

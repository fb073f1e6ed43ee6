#pragma once

#include "SrReportClock.h"

#include <QMap>
#include <QPointer>

#include <utility>

namespace SereluxTest {

// A report clock that only moves when the test moves it. Like a dispatch queue, it
// turns a task's due time into elapsed time once, when the task is armed: moving the
// clock runs the tasks whose time has elapsed, earliest first, each seeing the clock at
// its due time; a jump of the wall clock (a changed clock) leaves them where they are.
class ManualReportClock final : public SrReportClock
{
public:
    explicit ManualReportClock(QDateTime start)
        : m_now(std::move(start))
    {
    }

    QDateTime now() const override { return m_now; }

    void arm(QObject *context, const QString &tag, const QDateTime &due, Task task) override
    {
        m_tasks.insert(tag, {QPointer<QObject>(context), m_elapsedMs + m_now.msecsTo(due), std::move(task)});
    }

    void runDue(QObject *) override { advanceMs(0); }

    // Lets the time pass up to `when`.
    void advanceTo(const QDateTime &when) { advanceMs(m_now.msecsTo(when)); }
    void advanceSecs(qint64 seconds) { advanceMs(seconds * 1000); }
    // Sets the wall clock without any time passing.
    void jumpTo(const QDateTime &when) { m_now = when; }

    bool isArmed(const QString &tag) const { return m_tasks.contains(tag); }
    QDateTime dueOf(const QString &tag) const { return m_now.addMSecs(m_tasks.value(tag).dueMs - m_elapsedMs); }

private:
    struct Pending
    {
        QPointer<QObject> context;
        qint64 dueMs = 0;
        Task task;
    };

    void advanceMs(qint64 ms)
    {
        const qint64 target = m_elapsedMs + ms;
        for (;;) {
            auto next = m_tasks.end();
            for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
                if (it->dueMs <= target && (next == m_tasks.end() || it->dueMs < next->dueMs))
                    next = it;
            }
            if (next == m_tasks.end())
                break;
            const Pending pending = *next;
            m_tasks.erase(next);
            passMs(std::max<qint64>(pending.dueMs - m_elapsedMs, 0));
            if (pending.context)
                pending.task();
        }
        passMs(target - m_elapsedMs);
    }

    void passMs(qint64 ms)
    {
        m_elapsedMs += ms;
        m_now = m_now.addMSecs(ms);
    }

    QDateTime m_now;
    qint64 m_elapsedMs = 0;
    QMap<QString, Pending> m_tasks;
};

} // namespace SereluxTest

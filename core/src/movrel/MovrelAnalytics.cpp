/*
 * Turns calls from any thread into signals emitted one after another on a single queue. Each post
 * method wraps its signal in a record, and enqueue() stamps it and posts it; start times are
 * remembered and looked up inside those tasks, which is why they need no lock. Back ends see the
 * records in the order they were queued.
 */
#include "MovrelAnalytics.h"

#include "PX.h"
#include "XDispatch.h"

#include <atomic>

namespace {

std::atomic<MovrelAnalytics::Factory> s_analyticsFactory{nullptr};

} // namespace

MovrelAnalytics::MovrelAnalytics(QObject *parent)
    : QObject(parent)
    , m_dispatch(QSharedPointer<XDispatch>::create(XDispatch::global(QStringLiteral("MovrelAnalytics"))))
{
}

MovrelAnalytics::~MovrelAnalytics()
{
    // A record posted just before the end still reaches the back ends that are left.
    m_dispatch->sync(nullptr, {});
}

MovrelAnalytics *MovrelAnalytics::instance()
{
    return PX::singleton<MovrelAnalytics>([] {
        const Factory factory = s_analyticsFactory.load();
        return factory ? factory() : new MovrelAnalytics;
    });
}

void MovrelAnalytics::setFactory(Factory factory)
{
    s_analyticsFactory.store(factory);
}

void MovrelAnalytics::enqueue(std::function<void(const QDateTime &stamp)> &&record)
{
    // Stamped here rather than in the task, so that time spent waiting in the queue does
    // not shift the record.
    m_dispatch->post(nullptr, {}, [record = std::move(record), stamp = QDateTime::currentDateTime()] {
        record(stamp);
    });
}

void MovrelAnalytics::postAppStart(const QVariantMap &props)
{
    enqueue([this, props](const QDateTime &stamp) {
        m_appStartTime = stamp;
        Q_EMIT appStarted(stamp, props);
    });
}

void MovrelAnalytics::postAppEnd(const QVariantMap &props)
{
    // The start time is read when the task runs, not at the call, so a postAppStart() still
    // waiting ahead in the queue counts.
    enqueue([this, props](const QDateTime &stamp) { Q_EMIT appEnded(m_appStartTime, stamp, props); });
}

void MovrelAnalytics::postViewStart(const QString &view, const QVariantMap &props)
{
    enqueue([this, view, props](const QDateTime &stamp) {
        // Starting a view again before it ends replaces its time: starts at 10:00 and 10:05 and an
        // end at 10:07 report 10:05 to 10:07, and a second end reports nothing.
        m_viewStartTimes.insert(view, stamp);
        Q_EMIT viewStarted(view, stamp, props);
    });
}

void MovrelAnalytics::postViewEnd(const QString &view, const QVariantMap &props)
{
    enqueue([this, view, props](const QDateTime &stamp) {
        const auto started = m_viewStartTimes.constFind(view);
        if (started == m_viewStartTimes.constEnd())
            return;
        // Copied first, since erasing the entry invalidates the iterator.
        const QDateTime startTime = *started;
        m_viewStartTimes.erase(started);
        Q_EMIT viewEnded(view, startTime, stamp, props);
    });
}

void MovrelAnalytics::postEvent(const QString &category, const QString &action, const QString &desc,
                                const QVariantMap &props)
{
    enqueue([this, category, action, desc, props](const QDateTime &stamp) {
        Q_EMIT eventFired(category, action, desc, stamp, props);
    });
}

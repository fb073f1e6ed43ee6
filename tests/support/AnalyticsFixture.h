#pragma once

#include "FakeAddresses.h"
#include "MovrelAnalytics.h"
#include "SteppedClock.h"
#include "XAnalyticsHitFile.h"
#include "XDispatch.h"
#include "XNetworkContext.h"

#include <QFile>
#include <QObject>
#include <QSharedPointer>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

// What the analytics back ends' tests share: the hits a back end keeps on disk, the
// network it sees and the events the front has handed over.
namespace SereluxTest {

// Long enough for a few requests and their answers on a loaded machine.
inline constexpr int AnalyticsWaitMs = 60000;
// Real time for the threads to act on a move of the clock, where a check is that they did
// nothing: a request would be on the test's server by then.
inline constexpr int QuietMs = 500;

// The hits of a pending-hits file: its lines without the empty piece after the last
// line feed; none for a missing file.
inline QList<QByteArray> pendingHits(const QString &path)
{
    if (!QFile::exists(path))
        return {};
    QList<QByteArray> lines = XAnalyticsHitFile::load(path);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Gives the machine these local addresses and waits until the network context has
// seen them: reachable with any address, unreachable with none.
inline void setAddresses(const QStringList &addresses)
{
    FakeAddresses::set(addresses);
    XNetworkContext::instance()->updateStatusLater(0);
    QTRY_COMPARE_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), !addresses.isEmpty(), AnalyticsWaitMs);
}

// Runs the analytics thread's queue, and the queue of every back end made afterwards, by a
// stepped clock: the back ends' waits (100 ms after the consent, 1 s after a change of
// reachability, 1 s between batches, 5 s before a retry, 30 s between rounds) pass when
// the test moves the clock on, and only then.
class AnalyticsClock
{
public:
    AnalyticsClock()
        : m_queue(XDispatch::global(QStringLiteral("MovrelAnalytics")))
    {
        m_queue->setClock(m_clock);
    }

    // Moves the clock on a step at a time, the threads taking their turn between steps,
    // until the condition holds; false when it never did.
    bool advanceUntil(const std::function<bool()> &condition)
    {
        return m_clock->advanceUntil(condition, 500, AnalyticsWaitMs);
    }

    // Moves the clock on and leaves the threads a moment to act on it.
    void advanceQuietly(qint64 ms)
    {
        m_clock->advance(ms);
        QTest::qWait(QuietMs);
    }

private:
    std::shared_ptr<SteppedClock> m_clock = std::make_shared<SteppedClock>();
    // Keeps the named queue, and with it its clock, for the back ends made later.
    QSharedPointer<XDispatch> m_queue;
};

// Counts the events the front has handed to every back end connected before it.
class HandedOver
{
public:
    HandedOver()
    {
        QObject::connect(MovrelAnalytics::instance(), &MovrelAnalytics::eventFired, &m_receiver,
                         [this] { ++m_count; }, Qt::DirectConnection);
    }

    int count() const { return m_count.load(); }

private:
    QObject m_receiver;
    std::atomic_int m_count{0};
};

} // namespace SereluxTest

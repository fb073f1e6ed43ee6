#pragma once

#include "FakeAddresses.h"
#include "MovrelAnalytics.h"
#include "XAnalyticsHitFile.h"
#include "XNetworkContext.h"

#include <QFile>
#include <QObject>
#include <QTest>

#include <atomic>

// What the analytics back ends' tests share: the hits a back end keeps on disk, the
// network it sees and the events the front has handed over.
namespace SereluxTest {

// Long enough for a few batches 1 s apart, or a retry 5 s later, on a loaded machine.
inline constexpr int AnalyticsWaitMs = 60000;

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

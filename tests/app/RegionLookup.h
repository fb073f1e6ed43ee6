#pragma once

#include "SrServerLocation.h"

#include <QObject>
#include <QTest>

#include <atomic>

namespace SereluxTest {

// Runs one region lookup and returns once its end has reached this thread, after the
// usage-event collections, which connected first, have sent what waited for it. A
// collection holds its events until it has seen a lookup end, and the run's first lookup
// may have ended before the collection was made. Without the user's consent a lookup is
// one task of its queue that signals its start and its end.
inline bool runRegionLookup(int timeoutMs)
{
    QObject receiver;
    int changes = 0;
    QObject::connect(SrServerLocation::instance(), &SrServerLocation::isUpdatingChanged, &receiver,
                     [&changes] { ++changes; });
    SrServerLocation::instance()->tryUpdate();
    return QTest::qWaitFor([&changes] { return changes >= 2; }, timeoutMs);
}

// Asks for a region lookup and returns once one that started after the request has ended.
// Lookups run one at a time on their own queue, and one asked for while another waits
// joins it, so afterwards none waits or runs: none logs from its thread while QtTest
// moves on to the next row, which QtTest 6.4 does not guard against (it reads the name of
// a row being freed).
inline bool settleRegionLookup(int timeoutMs)
{
    SrServerLocation *location = SrServerLocation::instance();
    std::atomic_bool started{false};
    std::atomic_bool ended{false};
    QObject receiver;
    QObject::connect(
        location, &SrServerLocation::isUpdatingChanged, &receiver,
        [&] {
            // On the thread that changed the state, so the state read is the one signalled.
            if (location->isUpdating())
                started = true;
            else if (started)
                ended = true;
        },
        Qt::DirectConnection);
    location->tryUpdate();
    return QTest::qWaitFor([&ended] { return ended.load(); }, timeoutMs);
}

} // namespace SereluxTest

#pragma once

#include "SrServerLocation.h"

#include <QObject>
#include <QTest>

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

} // namespace SereluxTest

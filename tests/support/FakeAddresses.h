#pragma once

#include "XNetworkContext.h"

#include <QMutex>
#include <QStringList>

namespace SereluxTest {

// The usable local addresses that network contexts see instead of this machine's
// interfaces. Install before the first context is made; set from any thread.
class FakeAddresses
{
public:
    static void install()
    {
        XNetworkContext::setAddressProbe([] {
            QMutexLocker lock(&mutex());
            return current();
        });
    }

    static void set(const QStringList &addresses)
    {
        QMutexLocker lock(&mutex());
        current() = addresses;
    }

private:
    static QMutex &mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList &current()
    {
        static QStringList instance;
        return instance;
    }
};

} // namespace SereluxTest

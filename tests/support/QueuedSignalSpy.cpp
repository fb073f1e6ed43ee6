/*
 * Delivers the spy's waiting queued calls before it returns the count.
 */
#include "QueuedSignalSpy.h"

#include <QCoreApplication>
#include <QEvent>

namespace SereluxTest {

qsizetype QueuedSignalSpy::size()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return m_count;
}

} // namespace SereluxTest

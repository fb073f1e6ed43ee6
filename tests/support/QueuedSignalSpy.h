#pragma once

#include <QObject>

namespace SereluxTest {

// Counts a signal on the thread it was made on, where the test reads the count. A
// QSignalSpy records on the emitting thread, so it races the test that reads it while a
// queue, the network thread or the thread pool emits; here every emission reaches the
// counter through its thread's event queue, as it reaches the program's own receivers.
class QueuedSignalSpy : public QObject
{
public:
    template <typename Sender, typename Signal>
    QueuedSignalSpy(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] { ++m_count; }, Qt::QueuedConnection);
    }

    // The emissions so far: those already queued are taken in first.
    qsizetype size();

private:
    qsizetype m_count = 0;
};

} // namespace SereluxTest

#include "LogCapture.h"

#include <QMutex>

namespace SereluxTest {

namespace {

// Queues, the network thread and the thread pool log while the test reads.
struct Captured
{
    QMutex lock;
    QStringList messages;
};

Captured &captured()
{
    static Captured log;
    return log;
}

} // namespace

LogCapture::LogCapture()
{
    clear();
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    Captured &log = captured();
    QMutexLocker locker(&log.lock);
    return log.messages;
}

QStringList LogCapture::messages(const QString &prefix) const
{
    QStringList matching = messages();
    matching.removeIf([&](const QString &message) { return !message.startsWith(prefix); });
    return matching;
}

void LogCapture::clear()
{
    Captured &log = captured();
    QMutexLocker locker(&log.lock);
    log.messages.clear();
}

void LogCapture::handle(QtMsgType, const QMessageLogContext &, const QString &message)
{
    Captured &log = captured();
    QMutexLocker locker(&log.lock);
    log.messages.append(message);
}

} // namespace SereluxTest

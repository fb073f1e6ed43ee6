#include "LogCapture.h"

#include "LockedList.h"

namespace SereluxTest {

namespace {

// Queues, the network thread and the thread pool log while the test reads.
LockedList<QString> &captured()
{
    static LockedList<QString> log;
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
    return captured().items();
}

QStringList LogCapture::messages(const QString &prefix) const
{
    return captured().itemsWhere([&prefix](const QString &message) { return message.startsWith(prefix); });
}

void LogCapture::clear()
{
    captured().clear();
}

void LogCapture::handle(QtMsgType, const QMessageLogContext &, const QString &message)
{
    captured().append(message);
}

} // namespace SereluxTest

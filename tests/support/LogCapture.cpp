#include "LogCapture.h"

namespace SereluxTest {

namespace {

QStringList &captured()
{
    static QStringList messages;
    return messages;
}

} // namespace

LogCapture::LogCapture()
{
    captured().clear();
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    return captured();
}

QStringList LogCapture::messages(const QString &prefix) const
{
    QStringList matching;
    for (const QString &message : captured()) {
        if (message.startsWith(prefix))
            matching.append(message);
    }
    return matching;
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

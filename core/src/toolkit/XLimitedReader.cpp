/*
 * Serves a bounded stretch of another device as a sequential stream. readData() takes bytes from
 * m_source and counts them in m_consumed, and rest() derives from that count what the end checks,
 * reads and skips go by. While m_source is null, after a failed open or seek, rest() is 0 and
 * there is nothing to read or skip.
 */
#include "XLimitedReader.h"

#include <QDebug>
#include <QFile>

XLimitedReader::XLimitedReader(const QString &path, qint64 offset, qint64 length, QObject *parent)
    : QIODevice(parent)
    , m_limit(qMax<qint64>(0, length))
{
    auto *file = new QFile(path, this);
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "[FAIL] can't open file source:" << path;
        return;
    }
    if (offset < 0 || !file->seek(offset)) {
        qWarning() << "[FAIL] can't seek file source:" << path << "offset:" << offset;
        return;
    }
    m_source = file;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

XLimitedReader::XLimitedReader(QIODevice *device, qint64 length, QObject *parent)
    : QIODevice(parent)
    , m_source(device)
    , m_limit(qMax<qint64>(0, length))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

XLimitedReader::~XLimitedReader()
{
    skipRest();
}

qint64 XLimitedReader::rest() const
{
    return m_source ? m_limit - m_consumed : 0;
}

void XLimitedReader::skipRest()
{
    if (rest() > 0)
        m_source->skip(rest());
    // Counting the window as used up keeps the destructor from skipping a second time after
    // close(): with a limit of 100 and 30 consumed, one call skips 70 and the next finds rest() at
    // 0.
    m_consumed = m_limit;
}

bool XLimitedReader::isSequential() const
{
    return true;
}

void XLimitedReader::close()
{
    // The open mode stays: reads after closing simply report the end of the window.
    skipRest();
}

bool XLimitedReader::atEnd() const
{
    return rest() <= 0 || m_source->atEnd();
}

qint64 XLimitedReader::bytesAvailable() const
{
    return rest() <= 0 ? 0 : qMin(rest(), m_source->bytesAvailable());
}

qint64 XLimitedReader::readData(char *data, qint64 maxSize)
{
    if (rest() <= 0)
        return -1;
    const qint64 got = m_source->read(data, qMin(rest(), maxSize));
    if (got > 0)
        m_consumed += got;
    return got;
}

qint64 XLimitedReader::writeData(const char *, qint64)
{
    return -1;
}

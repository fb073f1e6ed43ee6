/*
 * Collects log lines in m_buffer and moves them to the day's file in batches. write() decides
 * whether flush() runs on the calling thread or as a tagged task on the queue, and flush() hands
 * back through putBack() what the file did not take. Where both locks are held, m_fileLock is
 * taken first; m_bufferLock is not held during file access.
 */
#include "XLogWriter.h"

#include "XDispatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString FlushTag = QStringLiteral("flush");

// Set while this thread flushes: a message that the flush itself causes is only
// buffered, never flushed again from inside (the flush lock is not recursive).
thread_local bool flushingHere = false;

class FlushingScope
{
public:
    FlushingScope() { flushingHere = true; }
    ~FlushingScope() { flushingHere = false; }
    FlushingScope(const FlushingScope &) = delete;
    FlushingScope &operator=(const FlushingScope &) = delete;
};

// Cuts whole lines off the front until at most limit bytes are left.
void keepNewest(QByteArray &buffer, qsizetype limit)
{
    if (buffer.size() <= limit)
        return;
    // The search starts one byte before the last limit bytes, so a line feed just there leaves
    // exactly limit bytes: "ab\ncd\n" with limit 3 is searched from index 2 and keeps "cd\n".
    const qsizetype lineEnd = buffer.indexOf('\n', buffer.size() - limit - 1);
    if (lineEnd < 0)
        buffer.clear();
    else
        buffer.remove(0, lineEnd + 1);
}

} // namespace

XLogWriter::XLogWriter(const QString &folder, const QByteArray &name, QSharedPointer<XDispatch> queue,
                       Today today, qint64 quietDelayMs)
    : m_folder(folder)
    , m_name(name)
    , m_queue(std::move(queue))
    , m_today(today ? std::move(today) : Today(&QDate::currentDate))
    , m_quietDelayMs(quietDelayMs)
{
}

XLogWriter::~XLogWriter()
{
    // A waiting flush captures this, so it is dropped before the members go away.
    m_queue->remove(nullptr, FlushTag);
    m_queue->sync(nullptr, [this] { flush(); });
    QMutexLocker fileLocker(&m_fileLock);
    m_file.close();
}

void XLogWriter::write(const QByteArray &line, bool immediate, bool synchronous)
{
    qsizetype waiting = 0;
    {
        QMutexLocker locker(&m_bufferLock);
        append(line);
        waiting = m_buffer.size();
    }
    // This test has to come before the synchronous one: flush() would wait for m_fileLock, which
    // this thread already holds.
    if (flushingHere) {
        scheduleFlush(0);
        return;
    }
    if (synchronous || QCoreApplication::closingDown()) {
        m_queue->remove(nullptr, FlushTag);
        flush();
        return;
    }
    scheduleFlush(immediate || waiting >= ImmediateBytes ? 0 : m_quietDelayMs);
}

void XLogWriter::flush()
{
    // Locked before the buffer is emptied; otherwise two threads could each take a batch and write
    // the newer one first.
    QMutexLocker fileLocker(&m_fileLock);
    const FlushingScope flushing;
    QByteArray pending;
    {
        QMutexLocker locker(&m_bufferLock);
        pending.swap(m_buffer);
    }
    if (pending.isEmpty())
        return;

    const QDate today = m_today();
    // m_date starts out invalid, so the first flush of a valid day also sets the file name here.
    if (today != m_date)
        switchDay(today);
    if (!m_file.isOpen() && QDir().mkpath(m_folder))
        m_file.open(QIODevice::WriteOnly | QIODevice::Append);

    const qint64 written = m_file.isOpen() ? m_file.write(pending) : -1;
    if (written > 0)
        m_file.flush();
    // If 60 of 100 bytes were written, the last 40 go back to the buffer; after a failure, -1, all
    // 100 do.
    if (written < pending.size())
        putBack(pending.mid(qMax<qint64>(written, 0)));
}

QString XLogWriter::filePath(const QDate &day) const
{
    return QDir(m_folder).absoluteFilePath(QString::fromUtf8(m_name) + day.toString(u"-yyyy-MM-dd.log"));
}

qsizetype XLogWriter::pendingBytes() const
{
    QMutexLocker locker(&m_bufferLock);
    return m_buffer.size();
}

void XLogWriter::append(const QByteArray &line)
{
    m_buffer.append(line);
    if (line.isEmpty() || !line.endsWith('\n'))
        m_buffer.append('\n');
    keepNewest(m_buffer, MaxPendingBytes);
}

void XLogWriter::scheduleFlush(qint64 delayMs)
{
    // Replacing the pending flush is what makes every new line restart the quiet period.
    m_queue->postUniqueLater(nullptr, FlushTag, delayMs, [this] { flush(); });
}

void XLogWriter::putBack(const QByteArray &unwritten)
{
    // Lines that arrived during the failed write stay behind the older ones.
    QMutexLocker locker(&m_bufferLock);
    m_buffer.prepend(unwritten);
    keepNewest(m_buffer, MaxPendingBytes);
}

void XLogWriter::switchDay(const QDate &day)
{
    m_file.close();
    m_file.setFileName(filePath(day));
    m_date = day;
    removeOldFiles();
}

void XLogWriter::removeOldFiles() const
{
    const QString ownPrefix = QString::fromUtf8(m_name) + QLatin1Char('-');
    int ownLeft = KeptFiles;
    int othersLeft = KeptFiles;
    // QDir::Time lists the newest first, so these use up the counters and later files are deleted:
    // of 9 own files, the first 7 bring ownLeft to 0 and the 2 oldest go.
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    for (const QFileInfo &file : files) {
        int &left = file.fileName().startsWith(ownPrefix) ? ownLeft : othersLeft;
        if (left > 0)
            --left;
        else
            QFile::remove(file.absoluteFilePath());
    }
}

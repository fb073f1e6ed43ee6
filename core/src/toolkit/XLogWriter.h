#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <functional>

class XDispatch;

// Buffers log lines in memory and appends them to one file per local day, named
// "<name>-yyyy-MM-dd.log" in the log folder, from the queue it is given.
//
// A line is flushed 500 ms after the last one arrived (each line restarts the wait),
// at once for urgent lines or when 16 KiB are waiting, and on the calling thread for
// synchronous lines and while the application is closing down. On a new day the
// writer switches files and keeps only the 7 newest of its own files and the 7 newest
// other log files in the folder.
//
// Any thread may write. One lock guards the buffer and is held only briefly; another
// serialises flushes, so the queue's thread and a synchronous caller never write the
// file at once and every line reaches it once, whole. While the file cannot be
// written the buffer keeps at most MaxPendingBytes, dropping its oldest whole lines.
class MOVREL_EXPORT XLogWriter
{
public:
    using Today = std::function<QDate()>;

    static constexpr qint64 QuietDelayMs = 500;
    static constexpr qsizetype ImmediateBytes = 16384;
    static constexpr qsizetype MaxPendingBytes = 1024 * 1024;
    static constexpr int KeptFiles = 7;

    // The clock tells the day a flush writes to; the local date when none is given.
    XLogWriter(const QString &folder, const QByteArray &name, QSharedPointer<XDispatch> queue,
               Today today = {}, qint64 quietDelayMs = QuietDelayMs);
    // Flushes what is left on the queue, waiting for it, and closes the file.
    ~XLogWriter();

    XLogWriter(const XLogWriter &) = delete;
    XLogWriter &operator=(const XLogWriter &) = delete;

    // Appends one line (a line feed is added when it lacks one) and schedules its flush.
    void write(const QByteArray &line, bool immediate, bool synchronous);
    // Writes what is buffered to the file of today.
    void flush();

    QString filePath(const QDate &day) const;
    qsizetype pendingBytes() const;

private:
    void append(const QByteArray &line);
    void scheduleFlush(qint64 delayMs);
    void putBack(const QByteArray &unwritten);
    void switchDay(const QDate &day);
    void removeOldFiles() const;

    const QString m_folder;
    const QByteArray m_name;
    const QSharedPointer<XDispatch> m_queue;
    const Today m_today;
    const qint64 m_quietDelayMs;

    mutable QMutex m_bufferLock;
    QByteArray m_buffer;

    QMutex m_fileLock;
    QFile m_file;
    QDate m_date;
};

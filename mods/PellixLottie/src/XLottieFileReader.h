#pragma once

#include <QByteArray>
#include <QString>

// Reads an animation file or one of its images, which are outside input. Only a
// regular file (or a file of the resources) is read, and never more than a bound: a
// device such as /dev/zero reports a size of 0 and never ends, and opening a FIFO waits
// for a writer, which would hold the GUI thread.
class XLottieFileReader
{
public:
    // Far larger than any animation or image the interface plays.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

    enum class Result { Read, CannotOpen, CannotRead };

    explicit XLottieFileReader(qint64 maxSize = MaxFileSize);

    // The whole file at path (a local path, or ":" and a resource path) into bytes.
    // CannotOpen: missing, unreadable or not a regular file; CannotRead: a read
    // failed or the file is larger than the bound (errorString says which).
    Result read(const QString &path, QByteArray &bytes);
    QString errorString() const { return m_error; }

private:
    qint64 m_maxSize;
    QString m_error;
};

#pragma once

#include "MovrelGlobal.h"

#include <QIODevice>

// A read-only window of a fixed number of bytes of another device or of a file.
// Closing (or destroying) the reader skips what is left of the window, so the
// source is left just behind it.
class MOVREL_EXPORT XLimitedReader : public QIODevice
{
public:
    XLimitedReader(const QString &path, qint64 offset, qint64 length, QObject *parent = nullptr);
    // A window starting at the device's current position; the device stays the caller's.
    XLimitedReader(QIODevice *device, qint64 length, QObject *parent = nullptr);
    ~XLimitedReader() override;

    bool isSequential() const override;
    void close() override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    qint64 rest() const;
    void skipRest();

    QIODevice *m_source = nullptr;
    qint64 m_limit = 0;
    qint64 m_consumed = 0;
};

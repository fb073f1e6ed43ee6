#pragma once

#include <QIODevice>

namespace SereluxTest {

// A write-only device that accepts a fixed number of bytes, then refuses every write,
// as a full disk would.
class RefusingDevice : public QIODevice
{
public:
    explicit RefusingDevice(qint64 accepted)
        : m_left(accepted)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        if (m_left < size)
            return -1;
        m_left -= size;
        return size;
    }

private:
    qint64 m_left;
};

} // namespace SereluxTest

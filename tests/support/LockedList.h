#pragma once

#include <QList>
#include <QMutex>

namespace SereluxTest {

// A list that any thread appends to and any thread reads. Every read hands out a list
// built under the lock, sharing no array with this one: a shared copy would let the
// reader go on reading the array after it let go of it, while a writer grows the array
// in place, because Qt checks the share count with an unordered load.
template <typename T>
class LockedList
{
public:
    void append(const T &value)
    {
        QMutexLocker locker(&m_mutex);
        m_items.append(value);
    }

    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_items.clear();
    }

    QList<T> items() const
    {
        return itemsWhere([](const T &) { return true; });
    }

    template <typename Predicate>
    QList<T> itemsWhere(Predicate keep) const
    {
        QMutexLocker locker(&m_mutex);
        QList<T> matching;
        for (const T &item : m_items) {
            if (keep(item))
                matching.append(item);
        }
        return matching;
    }

private:
    mutable QMutex m_mutex;
    QList<T> m_items;
};

} // namespace SereluxTest

#pragma once

#include "LockedList.h"
#include "XDispatch.h"

#include <QSemaphore>
#include <QStringList>

namespace SereluxTest {

// Holds a queue's thread inside a task until the test opens it, so that tasks posted
// meanwhile pile up as pending.
class Gate
{
public:
    XDispatch::Function task()
    {
        return [this] {
            m_entered.release();
            m_open.acquire();
        };
    }
    bool waitEntered() { return m_entered.tryAcquire(1, 10000); }
    void open() { m_open.release(); }

private:
    QSemaphore m_entered;
    QSemaphore m_open;
};

// The names of the steps that ran, in the order they ran, from any thread.
class Trace
{
public:
    XDispatch::Function step(const QString &name)
    {
        return [this, name] { append(name); };
    }
    void append(const QString &name) { m_steps.append(name); }
    QStringList steps() const { return m_steps.items(); }

private:
    LockedList<QString> m_steps;
};

} // namespace SereluxTest

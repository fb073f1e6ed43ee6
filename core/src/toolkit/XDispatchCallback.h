#pragma once

#include "XEnablePooledAllocation.h"

#include <QPointer>
#include <QSemaphore>
#include <QString>

#include <functional>
#include <memory>

// One task of a queue: what to run, for which context, when, and who waits for it.
// A record belongs to exactly one of a queue's pending list, its run list or a wait()
// batch until it is freed; freeing it is how a thread blocked in sync() learns that its
// task has left the queue.
class XDispatchCallback : public XEnablePooledAllocation<XDispatchCallback, 4096>
{
public:
    XDispatchCallback(QObject *context, qint64 due, std::function<void()> &&function,
                      const QString &tag = QString());
    // Releases one permit on the completion link, if any.
    ~XDispatchCallback();

    XDispatchCallback(const XDispatchCallback &) = delete;
    XDispatchCallback &operator=(const XDispatchCallback &) = delete;

    // Held weakly: the task never runs once its context is gone.
    QPointer<QObject> context;
    QString tag;
    // On the owning queue's clock, in milliseconds.
    qint64 due;
    // Empty only for a sync() barrier.
    std::function<void()> function;
    // Shared with the waiting thread, so that a task which runs after its waiter gave up
    // signals an object that still exists instead of one on a returned stack frame.
    std::shared_ptr<QSemaphore> completion;
};

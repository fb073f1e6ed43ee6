#pragma once

#include "XDispatchCompletion.h"
#include "XEnablePooledAllocation.h"

#include <QPointer>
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
    // Completes the completion link, if any.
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
    // Set while a thread waits for this task in sync() or wait().
    std::shared_ptr<XDispatchCompletion> completion;
};

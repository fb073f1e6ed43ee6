/*
 * Builds a task record by moving its function in, and signals the waiting thread when the record
 * is freed.
 */
#include "XDispatchCallback.h"

XDispatchCallback::XDispatchCallback(QObject *context, qint64 due, std::function<void()> &&function,
                                     const QString &tag)
    : context(context)
    , tag(tag)
    , due(due)
    , function(std::move(function))
{
}

XDispatchCallback::~XDispatchCallback()
{
    if (completion)
        completion->complete();
}

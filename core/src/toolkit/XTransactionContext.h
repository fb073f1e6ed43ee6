#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QSet>

// Deferred deletion for transactions and their commands. An object a step deletes
// through the context is only set aside, so that undo can take it back; it is deleted
// when the context commits, that is when the transaction or command holding it goes.
class MOVREL_EXPORT XTransactionContext
{
public:
    XTransactionContext() = default;
    virtual ~XTransactionContext();
    Q_DISABLE_COPY_MOVE(XTransactionContext)

    virtual void deleteObject(QObject *object);
    virtual void undeleteObject(QObject *object);

    void commitContext();
    // Takes over what `other` has set aside; `other` is left with nothing pending.
    void mergeContext(XTransactionContext *other);

private:
    void forget(QObject *object);

    // Receives the destroyed() connections of pending objects, so they can be removed
    // as a group without touching other connections of the owner.
    QObject m_receiver;
    QSet<QObject *> m_pending;
};

/*
 * Holds a set of objects to delete later: adding one hooks its destroyed signal, and taking it
 * back, committing or merging removes it from the set together with that hook.
 */
#include "XTransactionContext.h"

XTransactionContext::~XTransactionContext()
{
    commitContext();
}

void XTransactionContext::deleteObject(QObject *object)
{
    if (!object || m_pending.contains(object))
        return;
    m_pending.insert(object);
    // An object destroyed elsewhere meanwhile must not be deleted again at commit.
    QObject::connect(object, &QObject::destroyed, &m_receiver, [this, object] { m_pending.remove(object); });
}

void XTransactionContext::undeleteObject(QObject *object)
{
    if (m_pending.remove(object))
        forget(object);
}

void XTransactionContext::forget(QObject *object)
{
    QObject::disconnect(object, nullptr, &m_receiver, nullptr);
}

void XTransactionContext::commitContext()
{
    // The set is emptied before the loop, so a second commit, such as the one from the destructor,
    // finds nothing left to delete.
    const QSet<QObject *> pending = std::exchange(m_pending, {});
    for (QObject *object : pending) {
        forget(object);
        object->deleteLater();
    }
}

void XTransactionContext::mergeContext(XTransactionContext *other)
{
    const QSet<QObject *> pending = std::exchange(other->m_pending, {});
    for (QObject *object : pending) {
        other->forget(object);
        deleteObject(object);
    }
}

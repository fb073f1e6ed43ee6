/*
 * Forwards the recording calls of one model object to the innermost open transaction. Each call
 * looks the transaction up afresh, asking the source if there is one and otherwise climbing from
 * stub to parent stub. With none open, undo and done steps are dropped, while redo actions still
 * run at once.
 */
#include "XTransactionStub.h"

#include "XTransaction.h"
#include "XTransactionSource.h"

XTransactionStub::XTransactionStub(QObject *object)
    : m_object(object)
{
}

XTransaction *XTransactionStub::transaction() const
{
    if (m_source)
        return m_source->transaction();
    return m_parent ? m_parent->transaction() : nullptr;
}

XTransaction *XTransactionStub::createTransaction(const QString &title)
{
    if (m_source)
        return m_source->createTransaction(title);
    return m_parent ? m_parent->createTransaction(title) : nullptr;
}

void XTransactionStub::setTransactionSource(XTransactionSource *source)
{
    // Source and parent exclude each other, so a stub has at most one way up.
    m_source = source;
    m_parent = nullptr;
}

void XTransactionStub::setTransactionStub(XTransactionStub *stub)
{
    // A stub that was its own parent would make transaction() call itself without end.
    if (stub == this)
        return;
    m_source = nullptr;
    m_parent = stub;
}

void XTransactionStub::trackUndo(const QString &key, const XTransactionAction &action)
{
    if (XTransaction *open = transaction())
        open->trackUndo(m_object, key, action);
}

void XTransactionStub::trackDone(const QString &key, const XTransactionAction &action)
{
    if (XTransaction *open = transaction())
        open->trackDone(m_object, key, action);
}

void XTransactionStub::trackContextualUndo(const XTransactionContextualAction &action)
{
    if (XTransaction *open = transaction())
        open->trackContextualUndo(m_object, action);
}

void XTransactionStub::trackContextualDone(const XTransactionContextualAction &action)
{
    if (XTransaction *open = transaction())
        open->trackContextualDone(m_object, action);
}

void XTransactionStub::trackRedo(const QString &key, const XTransactionAction &action)
{
    if (XTransaction *open = transaction())
        open->trackRedo(m_object, key, action);
    else
        action();
}

void XTransactionStub::trackContextualRedo(const XTransactionContextualAction &action)
{
    if (XTransaction *open = transaction()) {
        open->trackContextualRedo(m_object, action);
        return;
    }
    // A context of its own carries out, deferred, the deletions the change asks for.
    XTransactionContext temporary;
    // The context commits when it goes out of scope, after the action has returned, so the
    // deletions are requested last.
    action(&temporary);
}

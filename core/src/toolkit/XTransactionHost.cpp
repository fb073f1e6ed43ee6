/*
 * Keeps a stack of open transactions and closes them from the innermost outwards. When one reports
 * that it is finished, the loop takes finished ones off the end of the list until it meets one
 * that is still open. A rolled-back one is built into a temporary command and undone, a committed
 * inner one is left to its parent, and a committed outermost one becomes a command that is pushed
 * on the stack or appended to the linked command.
 */
#include "XTransactionHost.h"

#include "XCommandStack.h"
#include "XTransaction.h"
#include "XTransactionCommand.h"

#include <QDebug>

XTransactionHost::XTransactionHost(QObject *owner)
    : m_owner(owner)
{
}

XTransaction *XTransactionHost::transaction() const
{
    return m_open.isEmpty() ? nullptr : m_open.last();
}

XTransaction *XTransactionHost::createTransaction(const QString &title)
{
    // transaction() is read before the append, so the new one is handed the transaction that
    // encloses it, or null when it is outermost.
    auto *created = new XTransaction(this, transaction(), m_owner);
    created->setTitle(title);
    m_open.append(created);
    return created;
}

XCommandStack *XTransactionHost::commandStack() const
{
    return m_stack;
}

void XTransactionHost::setCommandStack(XCommandStack *stack)
{
    m_stack = stack;
}

bool XTransactionHost::isRecording() const
{
    // The stack is held by a QPointer, so one destroyed elsewhere reads as null and counts as not
    // recording.
    return m_stack && !m_stack->isSuspended();
}

XCommand *XTransactionHost::finishTransaction(XTransaction *transaction)
{
    if (m_open.isEmpty())
        return nullptr;
    if (transaction != m_open.last())
        qWarning() << "[FAIL] transaction:" << transaction->fullTitle() << "is not finished in expected order";

    // With A open around B, finishing A first returns null because B is still open. When B is then
    // committed while recording, the loop removes B, goes on to A and returns the command made for
    // A.
    while (!m_open.isEmpty()) {
        XTransaction *innermost = m_open.last();
        // An outer transaction finished early waits for the inner ones.
        if (!innermost->isFinished())
            return nullptr;
        m_open.removeLast();

        if (!innermost->isCommitted()) {
            finishRolledBack(innermost);
        } else if (!isRecording()) {
            innermost->detach();
            innermost->deleteLater();
            return nullptr;
        } else if (m_open.isEmpty()) {
            return finishOutermost(innermost);
        } else {
            // Its parent's place holders now stand for its steps.
            qInfo().noquote() << "[COMMIT]" << innermost->fullTitle(QStringLiteral("<< "));
        }
    }
    return nullptr;
}

XTransactionCommand *XTransactionHost::buildCommand(XTransaction *transaction, bool *holdsSteps) const
{
    auto *command = new XTransactionCommand(m_owner);
    command->setAppendable(true);
    *holdsSteps = command->build(transaction);
    return command;
}

void XTransactionHost::finishRolledBack(XTransaction *transaction) const
{
    qInfo().noquote() << "[ROLLBACK]" << transaction->fullTitle(QStringLiteral("<< "));
    bool holdsSteps = false;
    XTransactionCommand *command = buildCommand(transaction, &holdsSteps);
    if (holdsSteps)
        command->runUndo();
    command->deleteLater();
}

XCommand *XTransactionHost::finishOutermost(XTransaction *transaction) const
{
    XCommand *linked = transaction->linkedCommand();
    bool holdsSteps = false;
    XTransactionCommand *command = buildCommand(transaction, &holdsSteps);
    // A transaction without steps must not leave an empty entry on the undo stack.
    if (!holdsSteps) {
        command->deleteLater();
        return nullptr;
    }
    auto *appendable = linked && linked->isAppendable() ? qobject_cast<XTransactionCommand *>(linked) : nullptr;
    if (appendable) {
        qInfo().noquote() << "[COMMIT]" << appendable->title() << "+" << command->title();
        appendable->append(command);
        return appendable;
    }
    qInfo().noquote() << "[COMMIT]" << command->title();
    // Its work is done already.
    m_stack->push(command, false);
    return command;
}

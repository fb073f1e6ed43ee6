/*
 * Flattens a transaction and its children into one redo list and one undo list, and replays them
 * on request. build() empties the transactions and schedules them for deletion; append() does the
 * same with a newer command. Objects named by the steps are kept in m_tracked until they are
 * destroyed, and the replay looks each step's object up there before running it.
 */
#include "XTransactionCommand.h"

#include "XTransaction.h"

#include <QDebug>

XTransactionCommand::XTransactionCommand(QObject *parent)
    : XCommand(parent)
{
}

bool XTransactionCommand::build(XTransaction *transaction)
{
    // Has to come before detach(), which cuts the link to the parent and with it the outer titles.
    setTitle(transaction->fullTitle());
    const bool doneFound = mergeDone(transaction, m_redo);
    const bool undoFound = mergeUndo(transaction, m_undo);

    // Walks m_children, so it must run before the loop below empties that list.
    mergeContexts(transaction);
    // Later: a child may be the transaction whose own finish() is still running.
    for (XTransaction *child : std::exchange(transaction->m_children, {}))
        child->deleteLater();

    transaction->detach();
    transaction->deleteLater();
    return doneFound || undoFound;
}

// Redo replays the changes in recording order, each transaction's refreshes after them.
bool XTransactionCommand::mergeDone(XTransaction *transaction, XTransactionSteps &steps)
{
    bool found = !transaction->m_done.isEmpty();
    // With A recorded, then a child holding B and refresh r1, then D and the parent's refresh r2,
    // the result is A, B, r1, D, r2.
    for (const XTransactionStep &step : std::exchange(transaction->m_done, {})) {
        if (step.isTransaction) {
            found = mergeDone(step.transaction, steps) || found;
        } else {
            trackObject(step.object);
            steps.append(step);
        }
    }
    const XTransactionSteps refreshes = std::exchange(transaction->m_doneRefresh, {});
    trackAll(refreshes);
    steps.append(refreshes);
    return found;
}

// Undo reverts the changes newest first; each transaction's undo refreshes follow its
// own reverted steps, and a child's block stands where the child was opened.
bool XTransactionCommand::mergeUndo(XTransaction *transaction, XTransactionSteps &steps)
{
    bool found = !transaction->m_undo.isEmpty();
    XTransactionSteps block;
    for (const XTransactionStep &step : std::exchange(transaction->m_undo, {})) {
        if (step.isTransaction) {
            found = mergeUndo(step.transaction, block) || found;
        } else {
            trackObject(step.object);
            block.prepend(step);
        }
    }
    const XTransactionSteps refreshes = std::exchange(transaction->m_undoRefresh, {});
    trackAll(refreshes);
    block.append(refreshes);
    // For the same recording (A, child with B and r1, D, r2) the block grows from A to B, r1, A,
    // then D, B, r1, A, and ends as D, B, r1, A, r2. Putting it in front of the steps gathered so
    // far keeps newer changes ahead of older ones.
    steps = block + steps;
    return found;
}

void XTransactionCommand::mergeContexts(XTransaction *transaction)
{
    mergeContext(transaction);
    for (XTransaction *child : std::as_const(transaction->m_children))
        mergeContexts(child);
}

// The other command is newer, so its redo steps go last and its undo steps first: redo a1 and a2,
// undo u2 and u1. The title of this command stays.
void XTransactionCommand::append(XTransactionCommand *other)
{
    m_redo.append(std::exchange(other->m_redo, {}));
    m_undo = std::exchange(other->m_undo, {}) + m_undo;
    for (QObject *object : std::exchange(other->m_tracked, {})) {
        // Moves the watch on destroyed() from the other command to this one.
        QObject::disconnect(object, nullptr, other, nullptr);
        trackObject(object);
    }
    mergeContext(other);
    other->deleteLater();
}

void XTransactionCommand::trackObject(QObject *object)
{
    // A null object is not tracked, so a step recorded without an object is skipped on undo and
    // redo. The second check avoids connecting twice.
    if (!object || m_tracked.contains(object))
        return;
    m_tracked.insert(object);
    // The pointer serves only as a key here. Removing it at destruction also keeps a new object at
    // the same address from passing for the old one.
    connect(object, &QObject::destroyed, this, [this, object] { m_tracked.remove(object); });
}

void XTransactionCommand::trackAll(const XTransactionSteps &steps)
{
    for (const XTransactionStep &step : steps)
        trackObject(step.object);
}

void XTransactionCommand::runRedo()
{
    qInfo().noquote() << "[REDO]" << title();
    runSteps(this, m_tracked, m_redo);
}

void XTransactionCommand::runUndo()
{
    qInfo().noquote() << "[UNDO]" << title();
    runSteps(this, m_tracked, m_undo);
}

void XTransactionCommand::runSteps(XTransactionContext *context, const QSet<QObject *> &tracked,
                                   const XTransactionSteps &steps)
{
    // `tracked` is read afresh for every step: a step may destroy a later step's object.
    for (const XTransactionStep &step : steps) {
        if (tracked.contains(step.object))
            step.function(context);
        else
            qWarning() << "[FAIL] context object is destroyed before running";
    }
}

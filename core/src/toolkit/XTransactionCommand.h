#pragma once

#include "MovrelGlobal.h"
#include "XCommand.h"
#include "XTransactionContext.h"
#include "XTransactionStep.h"

#include <QSet>

class XTransaction;

// The command a finished transaction turns into: redo and undo run the recorded steps.
// A step whose object is gone is skipped. Objects the steps deleted through the
// command stay set aside until the command itself is destroyed.
class MOVREL_EXPORT XTransactionCommand : public XCommand, public XTransactionContext
{
    Q_OBJECT

public:
    explicit XTransactionCommand(QObject *parent = nullptr);

    // Takes over the steps of a finished transaction; false when it recorded no done
    // or undo step (refresh steps alone make no command).
    bool build(XTransaction *transaction);
    // Takes in a newer command linked to this one, which is then deleted later.
    void append(XTransactionCommand *other);
    void trackObject(QObject *object);

    void runRedo() override;
    void runUndo() override;

    void runSteps(XTransactionContext *context, const QSet<QObject *> &tracked, const XTransactionSteps &steps);

private:
    bool mergeDone(XTransaction *transaction, XTransactionSteps &steps);
    bool mergeUndo(XTransaction *transaction, XTransactionSteps &steps);
    void mergeContexts(XTransaction *transaction);
    void trackAll(const XTransactionSteps &steps);

    XTransactionSteps m_redo;
    XTransactionSteps m_undo;
    QSet<QObject *> m_tracked;
};

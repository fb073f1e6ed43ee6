#pragma once

#include "MovrelGlobal.h"
#include "XTransactionSource.h"

#include <QList>
#include <QPointer>

class QObject;
class XTransactionCommand;

// Keeps the open transactions of one document, innermost last, and turns each
// committed outermost transaction into a command on the document's undo stack.
class MOVREL_EXPORT XTransactionHost : public XTransactionSource
{
public:
    // The owner is the QObject parent of outermost transactions and of new commands.
    explicit XTransactionHost(QObject *owner);

    XTransaction *transaction() const override;
    XTransaction *createTransaction(const QString &title) override;
    XCommandStack *commandStack() const override;
    void setCommandStack(XCommandStack *stack) override;
    XCommand *finishTransaction(XTransaction *transaction) override;

private:
    XTransactionCommand *buildCommand(XTransaction *transaction, bool *holdsSteps) const;
    void finishRolledBack(XTransaction *transaction) const;
    XCommand *finishOutermost(XTransaction *transaction) const;
    bool isRecording() const;

    QObject *const m_owner;
    QList<XTransaction *> m_open;
    QPointer<XCommandStack> m_stack;
};

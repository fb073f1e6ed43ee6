#pragma once

#include "MovrelGlobal.h"

#include <QString>

class XCommand;
class XCommandStack;
class XTransaction;

// What model code needs of the object that keeps its open transactions.
class MOVREL_EXPORT XTransactionSource
{
public:
    virtual ~XTransactionSource() = default;

    // The innermost open transaction, or null.
    virtual XTransaction *transaction() const = 0;
    virtual XTransaction *createTransaction(const QString &title) = 0;
    virtual XCommandStack *commandStack() const = 0;
    virtual void setCommandStack(XCommandStack *stack) = 0;
    // Called by a transaction when it is committed or rolled back; the command that
    // now holds its changes, or null.
    virtual XCommand *finishTransaction(XTransaction *transaction) = 0;
};

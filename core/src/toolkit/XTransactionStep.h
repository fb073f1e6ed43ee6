#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class XTransaction;
class XTransactionContext;

// Work recorded by native code, with or without the context it runs in.
using XTransactionAction = std::function<void()>;
using XTransactionContextualAction = std::function<void(XTransactionContext *)>;

// One recorded step of a transaction: the work that undoes, redoes or refreshes one
// change of `object`. A placeholder stands in a parent's lists for a child transaction,
// so the child's steps later take the place at which the child was opened.
struct XTransactionStep
{
    QObject *object = nullptr;
    // Names the changed property, so a later step for the same one can replace it;
    // an empty key never matches.
    QString key;
    XTransactionContextualAction function;
    XTransaction *transaction = nullptr;
    bool isTransaction = false;

    bool matches(const QObject *other, const QString &otherKey) const
    {
        return !key.isEmpty() && object == other && key == otherKey;
    }
};

using XTransactionSteps = QList<XTransactionStep>;

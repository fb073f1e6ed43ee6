#pragma once

#include "MovrelGlobal.h"
#include "XTransactionStep.h"

#include <QString>

class QObject;
class XTransaction;
class XTransactionSource;

// Embedded in a model object, so its changes reach the transactions of the document
// the object belongs to: through the document's host, or through the stub of the
// object that contains it. Every step it records is a step of its model object.
class MOVREL_EXPORT XTransactionStub
{
public:
    explicit XTransactionStub(QObject *object);
    virtual ~XTransactionStub() = default;

    virtual XTransaction *transaction() const;
    virtual XTransaction *createTransaction(const QString &title);

    void setTransactionSource(XTransactionSource *source);
    void setTransactionStub(XTransactionStub *stub);

    // Without an open transaction the change is not recorded and its step is dropped.
    void trackUndo(const XTransactionAction &action) { trackUndo(QString(), action); }
    void trackUndo(const QString &key, const XTransactionAction &action);
    void trackDone(const XTransactionAction &action) { trackDone(QString(), action); }
    void trackDone(const QString &key, const XTransactionAction &action);
    void trackContextualUndo(const XTransactionContextualAction &action);
    void trackContextualDone(const XTransactionContextualAction &action);
    // Without an open transaction the change is still made, just not recorded.
    void trackRedo(const XTransactionAction &action) { trackRedo(QString(), action); }
    void trackRedo(const QString &key, const XTransactionAction &action);
    void trackContextualRedo(const XTransactionContextualAction &action);

private:
    QObject *m_object;
    XTransactionSource *m_source = nullptr;
    XTransactionStub *m_parent = nullptr;
};

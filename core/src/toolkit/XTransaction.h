#pragma once

#include "MovrelGlobal.h"
#include "XCommand.h"
#include "XTransactionContext.h"
#include "XTransactionStep.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class XTransactionSource;

// Groups the changes made to objects into one undoable unit. For each change the
// code records how to undo it and how to do it again, and what refreshes views after
// either. Only a host creates transactions; the outermost one, once committed, becomes
// one command on the host's stack. Child transactions take the place in their parent
// at which they were opened.
class MOVREL_EXPORT XTransaction : public QObject, public XTransactionContext
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    XTransaction(XTransactionSource *host, XTransaction *parent, QObject *owner);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    XTransaction *parentTransaction() const { return m_parent; }
    XCommand *linkedCommand() const { return m_linked; }
    bool isFinished() const { return m_finished; }
    bool isCommitted() const { return m_committed; }

    virtual void trackUndo(QObject *object, const QString &key, const XTransactionAction &action);
    virtual void trackDone(QObject *object, const QString &key, const XTransactionAction &action);
    virtual void trackContextualUndo(QObject *object, const XTransactionContextualAction &action);
    virtual void trackContextualDone(QObject *object, const XTransactionContextualAction &action);
    virtual void refreshUndo(QObject *object, const XTransactionAction &action);
    virtual void refreshDone(QObject *object, const XTransactionAction &action);
    virtual void refreshRedo(QObject *object, const XTransactionAction &action);
    // Remembers, weakly, an earlier command this one may be appended to at commit.
    Q_INVOKABLE virtual void link(XCommand *previous);
    Q_INVOKABLE virtual bool isEmpty() const;
    // The command that now holds the changes, or null.
    Q_INVOKABLE virtual XCommand *commit();
    Q_INVOKABLE virtual void rollback();

    void trackUndo(QObject *object, const XTransactionAction &action) { trackUndo(object, QString(), action); }
    void trackDone(QObject *object, const XTransactionAction &action) { trackDone(object, QString(), action); }
    void trackRedo(QObject *object, const XTransactionAction &action) { trackRedo(object, QString(), action); }
    void trackRedo(QObject *object, const QString &key, const XTransactionAction &action);
    void trackContextualRedo(QObject *object, const XTransactionContextualAction &action);
    void refreshDoneUndo(QObject *object, const XTransactionAction &action);
    void refreshRedoUndo(QObject *object, const XTransactionAction &action);

    // The titles from the outermost transaction down to this one, joined by " : ",
    // behind the prefix; an outermost transaction gives its own title only.
    QString fullTitle(const QString &prefix = QString()) const;
    // Takes this transaction, and its place holders, out of its parent.
    void detach();
    void finish(bool commit);

    // The same, for QML: a callback that is not a function records nothing.
    Q_INVOKABLE void trackUndo(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void trackDone(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void trackRedo(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void refreshUndo(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void refreshDone(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void refreshRedo(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void refreshDoneUndo(QObject *obj, const QJSValue &callback);
    Q_INVOKABLE void refreshRedoUndo(QObject *obj, const QJSValue &callback);

Q_SIGNALS:
    void titleChanged();

private:
    friend class XTransactionCommand;

    using NativeRecord = void (XTransaction::*)(QObject *, const XTransactionAction &);
    void recordQml(NativeRecord record, QObject *obj, const QJSValue &callback);
    void append(XTransactionSteps &steps, QObject *object, const XTransactionAction &action);
    void runSteps(const XTransactionSteps &steps);

    XTransactionSource *const m_host;
    XTransaction *m_parent;
    QString m_title;
    XTransactionSteps m_done;
    XTransactionSteps m_undo;
    XTransactionSteps m_doneRefresh;
    XTransactionSteps m_undoRefresh;
    XTransactionSteps m_redoRefresh;
    QList<XTransaction *> m_children;
    QPointer<XCommand> m_result;
    QPointer<XCommand> m_linked;
    bool m_finished = false;
    bool m_committed = false;
};

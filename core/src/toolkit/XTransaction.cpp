/*
 * Collects undo, done and refresh steps in separate lists while changes are being made, then hands
 * itself to its host on commit or rollback. The track and refresh methods fill the lists and take
 * nothing more once m_finished is set. The redo variants also act at once or soon: a track action
 * runs during the call, a refresh action at commit. The QML overloads wrap a JavaScript callback
 * as a native action and use the same recording methods. Later replay happens in
 * XTransactionCommand, which takes the steps out of the lists.
 */
#include "XTransaction.h"

#include "XCommand.h"
#include "XQmlCallback.h"
#include "XTransactionSource.h"

namespace {

// The action is copied into the wrapper, because the step outlives the call that passed the
// reference.
XTransactionContextualAction ignoringContext(const XTransactionAction &action)
{
    return [action](XTransactionContext *) { action(); };
}

// Copies of the step share one JavaScript value; it runs only while it is a function.
XTransactionAction qmlAction(const QJSValue &callback)
{
    return [held = XQmlCallback(callback)] { held(); };
}

// The function stays empty, so a placeholder has to be expanded by the merge methods of
// XTransactionCommand and must not be run like an ordinary step.
XTransactionStep placeholderFor(XTransaction *parent, XTransaction *child)
{
    return {parent, QString(), {}, child, true};
}

void removePlaceholders(XTransactionSteps &steps, const XTransaction *child)
{
    steps.removeIf([child](const XTransactionStep &step) { return step.isTransaction && step.transaction == child; });
}

} // namespace

XTransaction::XTransaction(XTransactionSource *host, XTransaction *parent, QObject *owner)
    : QObject(parent ? parent : owner)
    , m_host(host)
    , m_parent(parent)
{
    if (!parent)
        return;
    parent->m_children.append(this);
    // Both lists get their placeholder at opening time, so the child's steps later land between
    // what the parent recorded before and after this point.
    parent->m_undo.append(placeholderFor(parent, this));
    parent->m_done.append(placeholderFor(parent, this));
}

void XTransaction::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

// When x goes from 1 to 2 to 3 under one key, the first call records "set 1" and the second, "set
// 2", is dropped, so undo goes straight back to 1.
void XTransaction::trackUndo(QObject *object, const QString &key, const XTransactionAction &action)
{
    if (m_finished)
        return;
    // The first undo recorded for a property restores the value from before the transaction.
    const bool known = std::any_of(m_undo.cbegin(), m_undo.cend(),
                                   [&](const XTransactionStep &step) { return step.matches(object, key); });
    if (!known)
        m_undo.append({object, key, ignoringContext(action)});
}

void XTransaction::trackDone(QObject *object, const QString &key, const XTransactionAction &action)
{
    if (m_finished)
        return;
    // The last done step recorded for a property sets its final value.
    m_done.removeIf([&](const XTransactionStep &step) { return step.matches(object, key); });
    // A property recorded again moves to the end of the replay order: done steps for x, y and x
    // again leave y, then the newer x.
    m_done.append({object, key, ignoringContext(action)});
}

void XTransaction::trackRedo(QObject *object, const QString &key, const XTransactionAction &action)
{
    if (m_finished)
        return;
    action();
    trackDone(object, key, action);
}

void XTransaction::trackContextualUndo(QObject *object, const XTransactionContextualAction &action)
{
    if (!m_finished)
        m_undo.append({object, QString(), action});
}

void XTransaction::trackContextualDone(QObject *object, const XTransactionContextualAction &action)
{
    if (!m_finished)
        m_done.append({object, QString(), action});
}

void XTransaction::trackContextualRedo(QObject *object, const XTransactionContextualAction &action)
{
    if (m_finished)
        return;
    // This first run gets the transaction as its context, while a later redo gets the command. The
    // action must therefore use the context it is passed and not hold on to this one.
    action(this);
    trackContextualDone(object, action);
}

// Refresh steps are not merged by object: the same refresh recorded twice runs twice.
void XTransaction::append(XTransactionSteps &steps, QObject *object, const XTransactionAction &action)
{
    if (!m_finished)
        steps.append({object, QString(), ignoringContext(action)});
}

void XTransaction::refreshUndo(QObject *object, const XTransactionAction &action)
{
    append(m_undoRefresh, object, action);
}

void XTransaction::refreshDone(QObject *object, const XTransactionAction &action)
{
    append(m_doneRefresh, object, action);
}

void XTransaction::refreshRedo(QObject *object, const XTransactionAction &action)
{
    // The first copy is for later redos. The second runs once at commit, which replays no done
    // steps and so would otherwise leave the views without this refresh.
    append(m_doneRefresh, object, action);
    append(m_redoRefresh, object, action);
}

void XTransaction::refreshDoneUndo(QObject *object, const XTransactionAction &action)
{
    refreshUndo(object, action);
    refreshDone(object, action);
}

void XTransaction::refreshRedoUndo(QObject *object, const XTransactionAction &action)
{
    refreshUndo(object, action);
    refreshRedo(object, action);
}

void XTransaction::link(XCommand *previous)
{
    m_linked = previous;
}

bool XTransaction::isEmpty() const
{
    // A placeholder counts as content, so a parent is not empty while a child is attached, even
    // one without steps. m_redoRefresh needs no check, as refreshRedo() fills m_doneRefresh too.
    return m_done.isEmpty() && m_undo.isEmpty() && m_doneRefresh.isEmpty() && m_undoRefresh.isEmpty();
}

XCommand *XTransaction::commit()
{
    // A repeated call changes nothing and returns the stored result, which turns null once that
    // command is destroyed.
    finish(true);
    return m_result;
}

void XTransaction::rollback()
{
    finish(false);
}

void XTransaction::runSteps(const XTransactionSteps &steps)
{
    for (const XTransactionStep &step : steps)
        step.function(this);
}

void XTransaction::finish(bool commit)
{
    if (m_finished)
        return;
    // Runs before m_finished is set, so a refresh can still record steps. The list is emptied
    // first; a redo refresh added meanwhile is not part of this run.
    if (commit)
        runSteps(std::exchange(m_redoRefresh, {}));
    // Both flags are set before the host is called, so it can tell a commit from a rollback and a
    // finish() reached from there returns at once.
    m_finished = true;
    m_committed = commit;
    m_result = m_host->finishTransaction(this);
}

QString XTransaction::fullTitle(const QString &prefix) const
{
    if (!m_parent)
        return m_title;
    // The prefix is not passed up, so it appears once: titles A, B and C from the outside in, with
    // prefix "> ", give "> A : B : C".
    return prefix + m_parent->fullTitle() + QStringLiteral(" : ") + m_title;
}

// Only the transaction tree changes; the QObject parent stays. Both placeholders must go, or a
// later merge of the parent would follow their pointer to a child that may be deleted by then.
void XTransaction::detach()
{
    if (!m_parent)
        return;
    m_parent->m_children.removeOne(this);
    removePlaceholders(m_parent->m_done, this);
    removePlaceholders(m_parent->m_undo, this);
    m_parent = nullptr;
}

// The NativeRecord type selects the overload that takes a native action, so the call does not come
// back to the QML one. Virtual methods still reach their overrides through the pointer.
void XTransaction::recordQml(NativeRecord record, QObject *obj, const QJSValue &callback)
{
    if (callback.isCallable())
        (this->*record)(obj, qmlAction(callback));
}

void XTransaction::trackUndo(QObject *obj, const QJSValue &callback) { recordQml(&XTransaction::trackUndo, obj, callback); }
void XTransaction::trackDone(QObject *obj, const QJSValue &callback) { recordQml(&XTransaction::trackDone, obj, callback); }
void XTransaction::trackRedo(QObject *obj, const QJSValue &callback) { recordQml(&XTransaction::trackRedo, obj, callback); }
void XTransaction::refreshUndo(QObject *obj, const QJSValue &callback) { recordQml(&XTransaction::refreshUndo, obj, callback); }
void XTransaction::refreshDone(QObject *obj, const QJSValue &callback) { recordQml(&XTransaction::refreshDone, obj, callback); }
void XTransaction::refreshRedo(QObject *obj, const QJSValue &callback) { recordQml(&XTransaction::refreshRedo, obj, callback); }

void XTransaction::refreshDoneUndo(QObject *obj, const QJSValue &callback)
{
    recordQml(&XTransaction::refreshDoneUndo, obj, callback);
}

void XTransaction::refreshRedoUndo(QObject *obj, const QJSValue &callback)
{
    recordQml(&XTransaction::refreshRedoUndo, obj, callback);
}

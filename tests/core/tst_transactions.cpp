/*
 * Checks that changes recorded in a transaction can be undone, redone, rolled back and merged, and
 * that objects removed on the way are freed at the right time. A test opens a transaction on a
 * host and records steps, whose redo half normally runs as it is recorded. It then commits, which
 * pushes one command onto the host's stack, or rolls back, which undoes the steps at once. Nested
 * transactions hand their steps to the one around them instead of pushing a command. Deletions are
 * only posted, so tests flush them before they look at object lifetimes.
 */
#include "XCommandStack.h"
#include "XTransaction.h"
#include "XTransactionCommand.h"
#include "XTransactionHost.h"
#include "XTransactionStub.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace {

// Twice: a command deleted later posts, as it goes, the deletion of what it set aside.
void flushDeferredDeletes()
{
    // No event loop runs while a test function does its work, so posted deletions wait until they
    // are sent by hand. The null receiver covers the objects of the whole thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A document with one host, its stack and a model object whose value the tests change.
struct Document
{
    // Declared first because the host is built with it. Members are destroyed in reverse order, so
    // the host goes before the stack and the owner it was given.
    QObject owner;
    XCommandStack stack;
    XTransactionHost host{&owner};
    QObject item;
    int value = 1;
    QStringList log;

    Document() { host.setCommandStack(&stack); }
    // The body runs before the members are destroyed, so whatever waits for deletion goes while
    // the host, the stack and the item still exist.
    ~Document() { flushDeferredDeletes(); }

    // Records a change of `value` the way model code does: how to undo it, then the change.
    void set(XTransaction *transaction, int next)
    {
        // Read before trackRedo, which runs its function at once. With value 1, set(transaction,
        // 5) keeps 1 for undo and 5 for redo, and value is already 5 when it returns.
        const int previous = value;
        transaction->trackUndo(&item, QStringLiteral("value"), [this, previous] { value = previous; });
        transaction->trackRedo(&item, QStringLiteral("value"), [this, next] { value = next; });
    }

    // Logs "name" when undone.
    void step(XTransaction *transaction, const QString &name)
    {
        transaction->trackUndo(&item, [this, name] { log.append(name); });
        // Unlike trackRedo, trackDone does not run its function while recording. Here the function
        // is empty, so the log holds undo steps alone.
        transaction->trackDone(&item, [] {});
    }
};

} // namespace

// Qt Test runs the slots in the order of their declaration and calls a slot ending in _data only
// to fetch the rows for the test of that name. Each test builds its own host and stack, so no
// state passes from one to the next.
class tst_Transactions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commitUndoRedoRestoresExactly();
    void rollbackRestoresAtOnce();
    void nestedCommitUndoneByOuterRollback();
    void nestedRollbackLeavesOuterWithoutItsSteps();
    void undoOrderAroundAChild();
    void linkedTransactionAppends();
    void outerFinishedBeforeInner();
    void nothingRecordedWithoutARecordingStack_data();
    void nothingRecordedWithoutARecordingStack();
    void refreshStepsAloneMakeNoCommand();
    void deletedObjectLivesUntilItsCommandIsDropped_data();
    void deletedObjectLivesUntilItsCommandIsDropped();
    void pendingObjectDestroyedElsewhereIsNotDeletedTwice();
    void appendedCommandKeepsPendingObjects();
    void stepsOfDestroyedObjectsAreSkipped();
    void stubWithoutTransactionActsAtOnce();
};

// Two changes in one transaction, 1 to 5 to 7, must become a single command. Undo has to end at
// the value from before the first change, not at the 5 in between.
void tst_Transactions::commitUndoRedoRestoresExactly()
{
    Document doc;
    XTransaction *transaction = doc.host.createTransaction(QStringLiteral("Edit"));
    doc.set(transaction, 5);
    doc.set(transaction, 7);
    XCommand *command = transaction->commit();

    QVERIFY(command);
    QCOMPARE(command->title(), QStringLiteral("Edit"));
    QCOMPARE(doc.stack.depth(), 1);
    QCOMPARE(doc.value, 7);
    doc.stack.undo();
    QCOMPARE(doc.value, 1);
    doc.stack.redo();
    QCOMPARE(doc.value, 7);
    // Committing also closes the transaction, so the next one created on this host does not nest
    // inside it.
    QVERIFY(!doc.host.transaction());
}

void tst_Transactions::rollbackRestoresAtOnce()
{
    Document doc;
    QPointer<XTransaction> transaction = doc.host.createTransaction(QStringLiteral("Edit"));
    doc.set(transaction, 5);
    transaction->rollback();

    QCOMPARE(doc.value, 1);
    QCOMPARE(doc.stack.depth(), 0);
    // The rolled-back transaction still exists here because its deletion is only posted. Until it
    // goes it must turn down further use: commit gives null and a redo step does not run.
    QVERIFY(!transaction->commit());
    bool called = false;
    transaction->trackRedo(&doc.item, [&called] { called = true; });
    QVERIFY(!called);
    flushDeferredDeletes();
    QVERIFY(transaction.isNull());
}

// The inner commit returns null because its steps join the outer transaction. It is not final
// until the outer one is: the outer rollback undoes both changes, 4 back to 3 and 3 back to 1.
void tst_Transactions::nestedCommitUndoneByOuterRollback()
{
    Document doc;
    XTransaction *outer = doc.host.createTransaction(QStringLiteral("Outer"));
    doc.set(outer, 3);
    XTransaction *inner = doc.host.createTransaction(QStringLiteral("Inner"));
    QCOMPARE(doc.host.transaction(), inner);
    doc.set(inner, 4);
    QVERIFY(!inner->commit());
    outer->rollback();

    QCOMPARE(doc.value, 1);
    QCOMPARE(doc.stack.depth(), 0);
}

void tst_Transactions::nestedRollbackLeavesOuterWithoutItsSteps()
{
    Document doc;
    XTransaction *outer = doc.host.createTransaction(QStringLiteral("Outer"));
    doc.step(outer, QStringLiteral("outer"));
    XTransaction *inner = doc.host.createTransaction(QStringLiteral("Inner"));
    doc.set(inner, 4);
    doc.step(inner, QStringLiteral("inner"));
    // Undoes the inner steps alone: value returns from 4 to 1 and "inner" is logged, while the
    // outer step stays in place.
    inner->rollback();
    QCOMPARE(doc.value, 1);
    QCOMPARE(doc.log, QStringList{QStringLiteral("inner")});

    QVERIFY(outer->commit());
    // Drops the entry left by the rollback. If "inner" showed up again after the undo, rolled-back
    // steps would have stayed in the outer command.
    doc.log.clear();
    doc.stack.undo();
    QCOMPARE(doc.log, QStringList{QStringLiteral("outer")});
}

// Tracked steps are undone last to first, and the child's steps sit in the parent's sequence where
// the child was opened. A refresh step comes after the tracked steps of its own transaction: the
// child's runs before "parent 1", the parent's at the very end, though it was recorded before the
// child existed.
void tst_Transactions::undoOrderAroundAChild()
{
    Document doc;
    XTransaction *parent = doc.host.createTransaction(QStringLiteral("Parent"));
    doc.step(parent, QStringLiteral("parent 1"));
    parent->refreshUndo(&doc.item, [&doc] { doc.log.append(QStringLiteral("parent refresh")); });
    XTransaction *child = doc.host.createTransaction(QStringLiteral("Child"));
    doc.step(child, QStringLiteral("child 1"));
    doc.step(child, QStringLiteral("child 2"));
    child->refreshUndo(&doc.item, [&doc] { doc.log.append(QStringLiteral("child refresh")); });
    // Has to precede the commit that logs the message. Qt Test swallows it and fails the test if
    // it does not come.
    QTest::ignoreMessage(QtInfoMsg, "[COMMIT] << Parent : Child");
    child->commit();
    doc.step(parent, QStringLiteral("parent 2"));
    parent->commit();

    doc.stack.undo();
    QCOMPARE(doc.log.join(QStringLiteral(", ")),
             QStringLiteral("parent 2, child 2, child 1, child refresh, parent 1, parent refresh"));
}

// Linking sends the second transaction's steps into the command already on the stack, so commit
// returns that command, the depth stays 1 and the first title is kept. One undo covers both
// changes, from 3 to 1.
void tst_Transactions::linkedTransactionAppends()
{
    Document doc;
    XTransaction *first = doc.host.createTransaction(QStringLiteral("Type"));
    doc.set(first, 2);
    XCommand *command = first->commit();
    XTransaction *second = doc.host.createTransaction(QStringLiteral("Type more"));
    second->link(command);
    doc.set(second, 3);

    QCOMPARE(second->commit(), command);
    QCOMPARE(doc.stack.depth(), 1);
    QCOMPARE(command->title(), QStringLiteral("Type"));
    doc.stack.undo();
    QCOMPARE(doc.value, 1);
    doc.stack.redo();
    QCOMPARE(doc.value, 3);
}

// The outer command is built while the inner transaction finishes; the inner one must
// outlive its own commit (the sanitizer catches it otherwise).
void tst_Transactions::outerFinishedBeforeInner()
{
    Document doc;
    XTransaction *outer = doc.host.createTransaction(QStringLiteral("Outer"));
    doc.set(outer, 2);
    XTransaction *inner = doc.host.createTransaction(QStringLiteral("Inner"));
    doc.set(inner, 3);
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] transaction: \"Outer\" is not finished in expected order");
    // With the inner transaction still open, the outer commit warns, returns null and pushes
    // nothing yet.
    QVERIFY(!outer->commit());
    QCOMPARE(doc.stack.depth(), 0);

    // Finishing the inner transaction completes the outer commit. The command carries the outer
    // title and both changes, so one undo takes value from 3 to 1.
    inner->commit();
    QCOMPARE(doc.stack.depth(), 1);
    QCOMPARE(doc.stack.title(0), QStringLiteral("Outer"));
    doc.stack.undo();
    QCOMPARE(doc.value, 1);
}

void tst_Transactions::nothingRecordedWithoutARecordingStack_data()
{
    QTest::addColumn<bool>("suspended");
    QTest::newRow("no stack") << false;
    QTest::newRow("suspended stack") << true;
}

// Without a stack that records, steps still take effect, so value becomes 5, but commit has no
// command to return. Code that makes changes can use the same calls whether or not undo is
// available.
void tst_Transactions::nothingRecordedWithoutARecordingStack()
{
    QFETCH(bool, suspended);
    Document doc;
    if (suspended)
        doc.stack.suspend();
    else
        doc.host.setCommandStack(nullptr);
    XTransaction *transaction = doc.host.createTransaction(QStringLiteral("Edit"));
    doc.set(transaction, 5);

    QVERIFY(!transaction->commit());
    QCOMPARE(doc.value, 5);
    QCOMPARE(doc.stack.depth(), 0);
}

// A refresh step makes the transaction non-empty but is not enough for a command, so isEmpty()
// does not foretell whether commit returns one.
void tst_Transactions::refreshStepsAloneMakeNoCommand()
{
    Document doc;
    XTransaction *transaction = doc.host.createTransaction(QStringLiteral("Look"));
    int refreshed = 0;
    transaction->refreshRedo(&doc.item, [&refreshed] { ++refreshed; });
    QVERIFY(!transaction->isEmpty());

    QVERIFY(!transaction->commit());
    QCOMPARE(refreshed, 1);
    QCOMPARE(doc.stack.depth(), 0);
}

// Removing an object inside a transaction sets it aside; undo takes it back.
void tst_Transactions::deletedObjectLivesUntilItsCommandIsDropped_data()
{
    // The columns say how the command is dropped, whether it is undone before that, and whether
    // the object outlives it. Only an undone removal survives, since undo has given the object
    // back.
    QTest::addColumn<QString>("drop");
    QTest::addColumn<bool>("undoneFirst");
    QTest::addColumn<bool>("survives");

    QTest::newRow("cleared") << "clear" << false << false;
    QTest::newRow("cleared after undo") << "clear" << true << true;
    QTest::newRow("trimmed by the limit") << "limit" << false << false;
    QTest::newRow("stack destroyed") << "destroy" << false << false;
}

void tst_Transactions::deletedObjectLivesUntilItsCommandIsDropped()
{
    QFETCH(QString, drop);
    QFETCH(bool, undoneFirst);
    QObject owner;
    auto stack = std::make_unique<XCommandStack>();
    XTransactionHost host(&owner);
    host.setCommandStack(stack.get());
    // Has no parent that could free it, and the QPointer turns null as soon as it is deleted.
    QPointer<QObject> removed = new QObject;

    XTransaction *transaction = host.createTransaction(QStringLiteral("Remove"));
    transaction->trackContextualUndo(removed, [removed](XTransactionContext *context) { context->undeleteObject(removed); });
    transaction->trackContextualRedo(removed, [removed](XTransactionContext *context) { context->deleteObject(removed); });
    transaction->commit();
    // A plain deferred deletion would free the object here. It has to stay, because undoing the
    // command needs it.
    flushDeferredDeletes();
    QVERIFY(!removed.isNull());

    if (undoneFirst) {
        stack->undo();
        stack->push(new XCommand, false); // drops the undone command
        flushDeferredDeletes();
    }
    // In the limit row a second command goes onto a stack that may hold one, so the older command,
    // the removal, is trimmed.
    if (drop == QLatin1String("clear"))
        stack->clear();
    else if (drop == QLatin1String("limit"))
        stack->setUndoLimit(1), stack->push(new XCommand, false);
    else
        stack.reset();
    flushDeferredDeletes();

    QTEST(!removed.isNull(), "survives");
    // Frees the survivor. In the other rows the pointer is already null and the delete does
    // nothing.
    delete removed;
}

void tst_Transactions::pendingObjectDestroyedElsewhereIsNotDeletedTwice()
{
    Document doc;
    auto *removed = new QObject;
    XTransaction *transaction = doc.host.createTransaction(QStringLiteral("Remove"));
    transaction->trackContextualRedo(removed, [removed](XTransactionContext *context) { context->deleteObject(removed); });
    transaction->commit();
    // The object dies while the command still holds it as pending, and clearing the stack must
    // notice that. Nothing is asserted: a second delete would show as a crash or a sanitizer
    // report.
    delete removed;

    doc.stack.clear();
    flushDeferredDeletes();
}

// The object is set aside by a transaction that only appends to an earlier command. It must
// outlive that transaction and go when the shared command is dropped.
void tst_Transactions::appendedCommandKeepsPendingObjects()
{
    Document doc;
    QPointer<QObject> removed = new QObject;
    XTransaction *first = doc.host.createTransaction(QStringLiteral("Type"));
    doc.set(first, 2);
    XCommand *command = first->commit();
    XTransaction *second = doc.host.createTransaction(QStringLiteral("Remove"));
    second->link(command);
    second->trackContextualRedo(removed, [removed](XTransactionContext *context) { context->deleteObject(removed); });
    second->commit();
    flushDeferredDeletes();
    QVERIFY(!removed.isNull());

    doc.stack.clear();
    flushDeferredDeletes();
    QVERIFY(removed.isNull());
}

void tst_Transactions::stepsOfDestroyedObjectsAreSkipped()
{
    Document doc;
    auto *gone = new QObject;
    XTransaction *transaction = doc.host.createTransaction(QStringLiteral("Edit"));
    // Both halves name gone as their context object. Once it is deleted, undo and redo skip them
    // with a warning instead of calling a function tied to a dead object.
    transaction->trackUndo(gone, [&doc] { doc.log.append(QStringLiteral("ran")); });
    transaction->trackDone(gone, [&doc] { doc.log.append(QStringLiteral("ran")); });
    doc.set(transaction, 4);
    transaction->commit();
    delete gone;

    QTest::ignoreMessage(QtWarningMsg, "[FAIL] context object is destroyed before running");
    doc.stack.undo();
    // One ignoreMessage covers one message, so the redo needs its own.
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] context object is destroyed before running");
    doc.stack.redo();
    QVERIFY(doc.log.isEmpty());
    QCOMPARE(doc.value, 4);
}

void tst_Transactions::stubWithoutTransactionActsAtOnce()
{
    Document doc;
    XTransactionStub stub(&doc.item);
    XTransactionStub child(&doc.item);
    // Calls on child go through stub, which has no transaction source yet. Redo steps therefore
    // run directly, and deleteObject ends in a real deletion, as no command holds the object for
    // undo.
    child.setTransactionStub(&stub);
    QPointer<QObject> removed = new QObject;

    child.trackRedo([&doc] { doc.value = 9; });
    child.trackContextualRedo([removed](XTransactionContext *context) { context->deleteObject(removed); });
    QCOMPARE(doc.value, 9);
    flushDeferredDeletes();
    QVERIFY(removed.isNull());

    // Setting the source on the parent stub is enough for child to create and find transactions on
    // the host.
    stub.setTransactionSource(&doc.host);
    XTransaction *transaction = child.createTransaction(QStringLiteral("Through the stub"));
    QCOMPARE(child.transaction(), transaction);
    child.trackUndo(QStringLiteral("value"), [&doc] { doc.value = 9; });
    child.trackRedo(QStringLiteral("value"), [&doc] { doc.value = 10; });
    transaction->commit();
    doc.stack.undo();
    QCOMPARE(doc.value, 9);
}

// Supplies the QCoreApplication that delivers the posted deletions. The moc file is included
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_Transactions)
#include "tst_transactions.moc"

/*
 * Runs the undo stack and the transaction recorder from small inline QML documents. Each test
 * builds its own engine, loads a document through load(), calls its script functions by name and
 * compares what the C++ objects did with what the script logged or changed. Garbage collection is
 * forced between recording and undoing, because the script side keeps no reference to the commands
 * or closures by then. The registrations in initTestCase() must come first, since the first
 * document imports the Undo module.
 */
#include "XCommand.h"
#include "XCommandStack.h"
#include "XTransaction.h"
#include "XTransactionHost.h"

#include <QtCore/QPointer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtTest/QtTest>

#include <memory>

// The undo types seen from QML, registered in the test's own engine.
class tst_UndoQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void commandsDeclaredInQml();
    void transactionRecordedFromQml();

private:
    std::unique_ptr<QObject> load(QQmlEngine &engine, const QByteArray &document);
};

void tst_UndoQml::initTestCase()
{
    qmlRegisterType<XCommand>("Undo", 1, 0, "Command");
    qmlRegisterType<XCommandStack>("Undo", 1, 0, "CommandStack");
    qmlRegisterUncreatableType<XTransaction>("Undo", 1, 0, "Transaction", QStringLiteral("made by a host"));
}

std::unique_ptr<QObject> tst_UndoQml::load(QQmlEngine &engine, const QByteArray &document)
{
    // The component is local and dies on return, while the object it created lives on with the
    // caller. A null result means the document failed; the errors are printed here and the
    // caller's QVERIFY ends the test.
    QQmlComponent component(&engine);
    component.setData(document, QUrl(QStringLiteral("qrc:/tst_undoqml.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        qWarning() << component.errors();
    return root;
}

// The stack runs the functions a document declares on the command, and keeps the
// commands it holds out of the garbage collector's reach.
void tst_UndoQml::commandsDeclaredInQml()
{
    // Declared before the root object so that it is destroyed after it.
    QQmlEngine engine;
    const auto root = load(engine, R"(
        import QtQml
        import Undo
        QtObject {
            id: root
            property var log: []
            property CommandStack stack: CommandStack {}
            property string undoEntry: stack.undoTitle
            property Component step: Component {
                Command {
                    function redo() { root.log.push("+" + title) }
                    function undo() { root.log.push("-" + title) }
                }
            }
            function pushStep(name) { stack.push(step.createObject(null, { title: name })) }
        }
    )");
    QVERIFY(root);
    auto *stack = root->property("stack").value<XCommandStack *>();
    QVERIFY(stack);

    // createObject(null) yields a command without a parent that the collector may claim, so push()
    // has to take it over.
    QMetaObject::invokeMethod(root.get(), "pushStep", Q_ARG(QVariant, QStringLiteral("a")));
    QMetaObject::invokeMethod(root.get(), "pushStep", Q_ARG(QVariant, QStringLiteral("b")));
    QPointer<XCommand> first = stack->command(0);
    // The collector deletes objects through deleteLater(). No event loop runs here, so the
    // deferred deletions are delivered by hand.
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first.isNull());
    QCOMPARE(first->parent(), stack);

    // The pushes log +a and +b, and this undo logs -b, leaving "a" on top. setIndex(-1) undoes the
    // rest (-a), and redo() then runs the first command again (+a).
    stack->undo();
    QCOMPARE(root->property("undoEntry").toString(), QStringLiteral("Undo a"));
    stack->setIndex(-1);
    stack->redo();
    QCOMPARE(root->property("log").toStringList(),
             QStringList({QStringLiteral("+a"), QStringLiteral("+b"), QStringLiteral("-b"), QStringLiteral("-a"),
                          QStringLiteral("+a")}));
}

// JavaScript callbacks stay alive with the command that holds them; values that are
// not functions record nothing.
void tst_UndoQml::transactionRecordedFromQml()
{
    QQmlEngine engine;
    const auto root = load(engine, R"(
        import QtQml
        QtObject {
            id: item
            property int value: 1
            function edit(transaction) {
                transaction.trackUndo(item, function() { item.value = 1 })
                transaction.trackRedo(item, function() { item.value = 5 })
                transaction.trackUndo(item, 42)
                transaction.trackRedo(item, "not a function")
            }
        }
    )");
    QVERIFY(root);
    // Declared after the engine, so the recorded functions are released while their engine still
    // exists.
    XCommandStack stack;
    XTransactionHost host(root.get());
    host.setCommandStack(&stack);
    XTransaction *transaction = host.createTransaction(QStringLiteral("Edit"));
    QMetaObject::invokeMethod(root.get(), "edit", Q_ARG(QVariant, QVariant::fromValue(transaction)));
    // The value is 5 before the commit, so the redo function has already run while it was being
    // recorded.
    QCOMPARE(root->property("value").toInt(), 5);
    QVERIFY(transaction->commit());

    engine.collectGarbage();
    stack.undo();
    QCOMPARE(root->property("value").toInt(), 1);
    stack.redo();
    QCOMPARE(root->property("value").toInt(), 5);
}

QTEST_MAIN(tst_UndoQml)
#include "tst_undoqml.moc"

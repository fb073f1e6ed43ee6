#include "XCommand.h"
#include "XCommandStack.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Writes "+title" when redone and "-title" when undone, found by name like a QML function.
class ProbeCommand : public XCommand
{
    Q_OBJECT
public:
    ProbeCommand(const QString &title, QStringList *log)
        : m_log(log)
    {
        setTitle(title);
    }
    Q_INVOKABLE void redo() { m_log->append(QLatin1Char('+') + title()); }
    Q_INVOKABLE void undo()
    {
        m_log->append(QLatin1Char('-') + title());
        if (onUndo)
            onUndo();
    }
    std::function<void()> onUndo;

private:
    QStringList *m_log;
};

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_CommandStack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newStackIsEmptyAndClean();
    void sequences_data();
    void sequences();
    void defaultLimitDropsOldest();
    void suspendedPushRunsButKeepsNothing();
    void titles_data();
    void titles();
    void translatedTitles_data();
    void translatedTitles();
    void discard_data();
    void discard();
    void droppedCommandsAreDeletedOnce();
    void commandMayClearTheStackFromItsOwnUndo();
    void signalsOnPushAndClear();
};

void tst_CommandStack::newStackIsEmptyAndClean()
{
    XCommandStack stack;
    QCOMPARE(stack.index(), -1);
    QCOMPARE(stack.cleanIndex(), -1);
    QVERIFY(stack.cleanState());
    QVERIFY(!stack.canUndo());
    QVERIFY(!stack.canRedo());
    QCOMPARE(stack.depth(), 0);
    QCOMPARE(stack.undoLimit(), 100);
    QVERIFY(stack.undoTitle().isEmpty());
    QVERIFY(stack.redoTitle().isEmpty());
}

// Operations, separated by blanks: p push (titled 1, 2, ...), u undo, r redo, c markClean,
// x clear, i<n> write index, l<n> set the undo limit.
void tst_CommandStack::sequences_data()
{
    QTest::addColumn<QString>("operations");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("cleanIndex");
    QTest::addColumn<QString>("log");

    QTest::newRow("pushes") << "p p p" << 2 << 3 << -1 << "+1 +2 +3";
    QTest::newRow("undo twice") << "p p p u u" << 0 << 3 << -1 << "+1 +2 +3 -3 -2";
    QTest::newRow("redo after undo") << "p p u r" << 1 << 2 << -1 << "+1 +2 -2 +2";
    QTest::newRow("redo at the top does nothing") << "p p r" << 1 << 2 << -1 << "+1 +2";
    QTest::newRow("undo of nothing does nothing") << "u p u u" << -1 << 1 << -1 << "+1 -1";
    QTest::newRow("push cuts the undone commands") << "p p p u u p" << 1 << 2 << -1 << "+1 +2 +3 -3 -2 +4";
    QTest::newRow("clean mark on a cut command") << "p p c u u p" << 0 << 1 << -1 << "+1 +2 -2 -1 +3";
    QTest::newRow("clean mark below the cut") << "p c p u p" << 1 << 2 << 0 << "+1 +2 -2 +3";
    QTest::newRow("clean again after undo") << "p c p u" << 0 << 2 << 0 << "+1 +2 -2";
    QTest::newRow("index down undoes newest first") << "p p p i-1" << -1 << 3 << -1 << "+1 +2 +3 -3 -2 -1";
    QTest::newRow("index up redoes oldest first") << "p p p i-1 i1" << 1 << 3 << -1
                                                  << "+1 +2 +3 -3 -2 -1 +1 +2";
    QTest::newRow("index is clamped") << "p p i-7 i9" << 1 << 2 << -1 << "+1 +2 -2 -1 +1 +2";
    QTest::newRow("index on an empty stack") << "i3 i-1" << -1 << 0 << -1 << "";
    QTest::newRow("limit trims at push") << "l3 p c p p p" << 2 << 3 << -1 << "+1 +2 +3 +4";
    QTest::newRow("limit shifts the clean mark") << "l3 p p c p p" << 2 << 3 << 0 << "+1 +2 +3 +4";
    QTest::newRow("lowering the limit") << "p p p p c l2" << 1 << 2 << 1 << "+1 +2 +3 +4";
    QTest::newRow("no limit") << "l0 p p p p" << 3 << 4 << -1 << "+1 +2 +3 +4";
    // More undone than the new limit keeps: the oldest end gives up only what is
    // done; the rest goes from the undone end, so what is left can still be redone.
    QTest::newRow("lowering the limit below the undone") << "p p p p i0 l2 r" << 0 << 2 << -1
                                                         << "+1 +2 +3 +4 -4 -3 -2 +2";
    QTest::newRow("clean mark on a command the limit cuts") << "p p p p c i0 l2" << -1 << 2 << -1
                                                            << "+1 +2 +3 +4 -4 -3 -2";
    QTest::newRow("clear") << "p c p x" << -1 << 0 << -1 << "+1 +2";
}

void tst_CommandStack::sequences()
{
    QFETCH(QString, operations);
    QStringList log;
    XCommandStack stack;
    int pushed = 0;
    for (const QString &operation : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int argument = operation.mid(1).toInt();
        switch (operation.at(0).toLatin1()) {
        case 'p': stack.push(new ProbeCommand(QString::number(++pushed), &log)); break;
        case 'u': stack.undo(); break;
        case 'r': stack.redo(); break;
        case 'c': stack.markClean(); break;
        case 'x': stack.clear(); break;
        case 'i': stack.setIndex(argument); break;
        case 'l': stack.setUndoLimit(argument); break;
        default: QFAIL("unknown operation");
        }
        QVERIFY(stack.index() >= -1 && stack.index() <= stack.depth() - 1);
    }

    QTEST(stack.index(), "index");
    QTEST(stack.depth(), "depth");
    QTEST(stack.cleanIndex(), "cleanIndex");
    QTEST(log.join(QLatin1Char(' ')), "log");
    QCOMPARE(stack.cleanState(), stack.cleanIndex() == stack.index());
    QCOMPARE(stack.canUndo(), stack.index() >= 0);
    QCOMPARE(stack.canRedo(), stack.index() + 1 < stack.depth());
}

void tst_CommandStack::defaultLimitDropsOldest()
{
    QStringList log;
    XCommandStack stack;
    QPointer<XCommand> first = new ProbeCommand(QStringLiteral("first"), &log);
    stack.push(first);
    stack.markClean();
    for (int i = 0; i < 100; ++i)
        stack.push(new ProbeCommand(QString::number(i), &log));

    QCOMPARE(stack.depth(), 100);
    QCOMPARE(stack.index(), 99);
    QCOMPARE(stack.cleanIndex(), -1);
    QCOMPARE(stack.title(0), QStringLiteral("0"));
    flushDeferredDeletes();
    QVERIFY(first.isNull());
}

void tst_CommandStack::suspendedPushRunsButKeepsNothing()
{
    QStringList log;
    XCommandStack stack;
    stack.push(new ProbeCommand(QStringLiteral("kept"), &log));
    stack.suspend();
    stack.suspend();
    stack.resume();
    QVERIFY(stack.isSuspended());

    QSignalSpy indexSpy(&stack, &XCommandStack::indexChanged);
    QSignalSpy cleanSpy(&stack, &XCommandStack::cleanStateChanged);
    QPointer<XCommand> thrown = new ProbeCommand(QStringLiteral("thrown"), &log);
    stack.push(thrown);

    QCOMPARE(log, QStringList({QStringLiteral("+kept"), QStringLiteral("+thrown")}));
    QCOMPARE(stack.depth(), 1);
    QCOMPARE(stack.index(), 0);
    QCOMPARE(indexSpy.count(), 0);
    QCOMPARE(cleanSpy.count(), 0);
    flushDeferredDeletes();
    QVERIFY(thrown.isNull());

    stack.resume();
    QVERIFY(!stack.isSuspended());
}

void tst_CommandStack::titles_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("undoTitle");
    QTest::addColumn<QString>("redoTitle");

    const QStringList twoTitled{QStringLiteral("Move"), QStringLiteral("Resize")};
    QTest::newRow("top") << twoTitled << 1 << "Undo Resize" << "Can't Redo";
    QTest::newRow("middle") << twoTitled << 0 << "Undo Move" << "Redo Resize";
    QTest::newRow("bottom") << twoTitled << -1 << "Can't Undo" << "Redo Move";
    QTest::newRow("untitled") << QStringList{QString(), QString()} << 0 << "Undo" << "Redo";
}

void tst_CommandStack::titles()
{
    QFETCH(QStringList, titles);
    QFETCH(int, index);
    QStringList log;
    XCommandStack stack;
    for (const QString &title : titles)
        stack.push(new ProbeCommand(title, &log));
    stack.setIndex(index);

    QTEST(stack.undoTitle(), "undoTitle");
    QTEST(stack.redoTitle(), "redoTitle");
}

void tst_CommandStack::translatedTitles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undoTitle");
    QTest::addColumn<QString>("redoTitle");

    QTest::newRow("de") << "de" << QStringLiteral("Move widerrufen") << QStringLiteral("Wiederholen");
    QTest::newRow("ja") << "ja" << QStringLiteral("Move を元に戻す") << QStringLiteral("やり直し");
    QTest::newRow("zh_TW") << "zh_TW" << QStringLiteral("復原 Move") << QStringLiteral("取消復原");
}

// The library carries its own translations, so the menu entries follow the language
// the application installs.
void tst_CommandStack::translatedTitles()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/Movrel_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);

    QStringList log;
    XCommandStack stack;
    stack.push(new ProbeCommand(QStringLiteral("Move"), &log));
    stack.push(new ProbeCommand(QString(), &log));
    stack.undo();
    QCoreApplication::removeTranslator(&translator);

    QTEST(stack.undoTitle(), "undoTitle");
    QTEST(stack.redoTitle(), "redoTitle");
}

void tst_CommandStack::discard_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("runUndo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("log");

    // Three commands, the third undone.
    QTest::newRow("above the index") << 2 << false << 1 << "";
    QTest::newRow("at the index") << 1 << true << 0 << "-2";
    QTest::newRow("below the index") << 0 << true << 0 << "-1";
}

void tst_CommandStack::discard()
{
    QFETCH(int, position);
    QFETCH(bool, runUndo);
    QStringList log;
    XCommandStack stack;
    for (int i = 1; i <= 3; ++i)
        stack.push(new ProbeCommand(QString::number(i), &log));
    stack.undo();
    log.clear();
    const int cleanIndex = stack.cleanIndex();
    QPointer<XCommand> discarded = stack.command(position);

    QVERIFY(stack.discard(discarded, runUndo));
    QVERIFY(!stack.discard(discarded, runUndo));

    QCOMPARE(stack.depth(), 2);
    QTEST(stack.index(), "index");
    QTEST(log.join(QLatin1Char(' ')), "log");
    QCOMPARE(stack.cleanIndex(), cleanIndex);
    flushDeferredDeletes();
    QVERIFY(discarded.isNull());
}

// Every way out of the history deletes the command, once, and only later.
void tst_CommandStack::droppedCommandsAreDeletedOnce()
{
    QStringList log;
    QList<QPointer<XCommand>> commands;
    auto stack = std::make_unique<XCommandStack>();
    auto push = [&] {
        commands.append(new ProbeCommand(QString::number(commands.size()), &log));
        stack->push(commands.last());
    };
    push();
    push();
    push();
    stack->setUndoLimit(2); // drops command 0
    stack->undo();
    push(); // cuts command 2
    QVERIFY(!commands.at(0).isNull());
    flushDeferredDeletes();
    QVERIFY(commands.at(0).isNull());
    QVERIFY(commands.at(2).isNull());

    stack->clear();
    QCOMPARE(stack->depth(), 0);
    QVERIFY(!commands.at(1).isNull());
    flushDeferredDeletes();
    QVERIFY(commands.at(1).isNull());
    QVERIFY(commands.at(3).isNull());

    push();
    stack.reset();
    QVERIFY(commands.last().isNull());
    flushDeferredDeletes();
}

void tst_CommandStack::commandMayClearTheStackFromItsOwnUndo()
{
    QStringList log;
    XCommandStack stack;
    auto *command = new ProbeCommand(QStringLiteral("one"), &log);
    command->onUndo = [&stack, command] {
        stack.clear();
        command->setTitle(QStringLiteral("still alive"));
    };
    stack.push(command);
    stack.undo();

    QCOMPARE(command->title(), QStringLiteral("still alive"));
    QCOMPARE(stack.index(), -1);
    QCOMPARE(stack.depth(), 0);
    flushDeferredDeletes();
}

void tst_CommandStack::signalsOnPushAndClear()
{
    QStringList log;
    XCommandStack stack;
    QSignalSpy cleanSpy(&stack, &XCommandStack::cleanStateChanged);
    QSignalSpy indexSpy(&stack, &XCommandStack::indexChanged);
    QSignalSpy canUndoSpy(&stack, &XCommandStack::canUndoChanged);
    QSignalSpy depthSpy(&stack, &XCommandStack::depthChanged);

    stack.clear();
    QCOMPARE(indexSpy.count() + cleanSpy.count() + depthSpy.count(), 0);

    stack.push(new ProbeCommand(QStringLiteral("one"), &log));
    QCOMPARE(cleanSpy.count(), 1);
    QCOMPARE(indexSpy.count(), 1);
    QCOMPARE(canUndoSpy.count(), 1);
    QCOMPARE(depthSpy.count(), 1);

    stack.push(new ProbeCommand(QStringLiteral("two"), &log));
    QCOMPARE(cleanSpy.count(), 1);
    QCOMPARE(canUndoSpy.count(), 1);

    stack.clear();
    QCOMPARE(cleanSpy.count(), 2);
    QVERIFY(stack.cleanState());
    QCOMPARE(stack.undoTitle(), QStringLiteral("Can't Undo"));
    QCOMPARE(stack.redoTitle(), QStringLiteral("Can't Redo"));
    flushDeferredDeletes();
}

QTEST_GUILESS_MAIN(tst_CommandStack)
#include "tst_commandstack.moc"

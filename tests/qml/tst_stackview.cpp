#include "MovrelStackView.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <memory>

namespace {

// Stands in for an animation that runs between start() and stopped(): it ends when the
// test says so, or at once when the view stops it.
class StandInEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *enterItem MEMBER enterItem)
    Q_PROPERTY(QQuickItem *exitItem MEMBER exitItem)
    Q_PROPERTY(int starts MEMBER starts CONSTANT)

public:
    // The view fills in both items through the properties of the same name; the effect itself
    // never reads them, they are there for the test to compare.
    QQuickItem *enterItem = nullptr;
    QQuickItem *exitItem = nullptr;
    int starts = 0;
    // Counts every call of stop(), even one made while nothing runs, so that a needless stop shows
    // up in the numbers.
    int stops = 0;

    // Invokable, so that it can be called by name through the meta-object without knowing this
    // class.
    Q_INVOKABLE void start()
    {
        ++starts;
        m_running = true;
    }
    // stopped() is emitted before this returns, so the caller gets the end of the old transition
    // while still inside its own call.
    Q_INVOKABLE void stop()
    {
        ++stops;
        end();
    }
    // Ends the run without counting a stop, as an animation does when it finishes by itself. The
    // flag is cleared before the signal goes out, so a slot may start the effect again, and a
    // second end() emits nothing.
    void end()
    {
        if (std::exchange(m_running, false))
            Q_EMIT stopped();
    }

Q_SIGNALS:
    void stopped();

private:
    bool m_running = false;
};

} // namespace

// The stack view in the test's own engine: pages made from a component that requires its
// name, and two items handed in from elsewhere in the scene.
class tst_StackView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void operations_data();
    void operations();
    void documentPagesAndFindFromTheTop();
    void initialItemShowsWithoutEffect();
    void pagesFollowTheViewsSize();
    void busyViewKeepsPressesFromPages();

private:
    // Runs one step of a sequence; returns the name of the page it returned.
    QString run(const QString &step);
    // Writes to props only when the page is to be made from the component.
    QVariant pageSource(const QString &name, QVariantMap *props) const;
    QString names(const std::function<bool(QQuickItem *)> &test) const;
    void settle();

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    MovrelStackView *m_view = nullptr;
    QQmlComponent *m_page = nullptr;
    QQuickItem *m_spare = nullptr;
    // Lives as long as the test object and not just for one scene, so init() has to reset its
    // counters.
    StandInEffect m_effect;
    QTemporaryDir m_documents;
    // Every page seen, by name.
    QMap<QString, QPointer<QQuickItem>> m_pages;
};

void tst_StackView::initTestCase()
{
    qmlRegisterType<MovrelStackView>("StackTest", 1, 0, "StackView");
    qmlRegisterType<StandInEffect>("StackTest", 1, 0, "StandInEffect");
    QVERIFY(m_documents.isValid());
    // Written once and loaded by several tests. The local file object closes and flushes at the
    // end of this function, before any test reads the page.
    QFile page(m_documents.filePath(QStringLiteral("Page.qml")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("import QtQuick\nItem { property string name; objectName: name }\n");
}

void tst_StackView::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get());
    // The page component requires a name, so pages can only be created when the view passes the
    // properties in at creation. G and H have only an implicit size, so 10 by 12 returns only once
    // the view gives up the size it imposed.
    component.setData(R"(
        import QtQuick
        import StackTest
        Item {
            width: 400; height: 300
            property alias view: view
            property alias spare: spare
            property Component page: Rectangle { required property string name; objectName: name }
            Item {
                id: spare
                Rectangle { objectName: "G"; implicitWidth: 10; implicitHeight: 12 }
                Rectangle { objectName: "H"; implicitWidth: 10; implicitHeight: 12 }
            }
            StackView { id: view; anchors.fill: parent }
        }
    )",
                      QUrl(QStringLiteral("qrc:/tst_stackview.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_view = m_root->property("view").value<MovrelStackView *>();
    m_page = m_root->property("page").value<QQmlComponent *>();
    m_spare = m_root->property("spare").value<QQuickItem *>();
    QVERIFY(m_view && m_page && m_spare);
    m_pages.clear();
    // The given items are registered by hand, since the view doesn't create them.
    for (QQuickItem *given : m_spare->childItems())
        m_pages.insert(given->objectName(), given);
    // Pages made by the view register themselves under their name as they are loaded, so the name
    // must already be set when the signal comes.
    connect(m_view, &MovrelStackView::itemLoaded, this,
            [this](QQuickItem *item) { m_pages.insert(item->objectName(), item); });
    m_effect.starts = m_effect.stops = 0;
}

void tst_StackView::cleanup()
{
    m_root.reset();
    m_engine.reset();
    // Runs deletions still pending from this test, so that they don't fall into the next one.
    settle();
}

void tst_StackView::settle()
{
    // Objects released with deleteLater() wait for the event loop, which these tests mostly don't
    // run. A null receiver delivers the pending deletions of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QVariant tst_StackView::pageSource(const QString &name, QVariantMap *props) const
{
    // "@G" stands for the existing item G itself. An unknown or already destroyed name gives a
    // null item.
    if (name.startsWith(QLatin1Char('@')))
        return QVariant::fromValue(m_pages.value(name.mid(1)).data());
    if (name == QLatin1String("#"))
        return 42; // not a page
    props->insert(QStringLiteral("name"), name);
    return QVariant::fromValue(m_page);
}

// A step is a verb and its arguments, "!" at the end making it immediate:
//   push NAME | push @GIVEN | pop | popTo N | popTo @NAME | popTo ? | replace NAME |
//   replaceTo N NAME | clear | end (the effect's animation ends)
QString tst_StackView::run(const QString &step)
{
    const bool immediate = step.endsWith(QLatin1Char('!'));
    // The mark is stripped before splitting: "push A!" becomes the words "push" and "A", with
    // immediate already noted.
    const QStringList words = QString(step).remove(QLatin1Char('!')).split(QLatin1Char(' '));
    const MovrelStackView::Operation op = immediate ? MovrelStackView::Immediate : MovrelStackView::Transition;
    const QString &verb = words.at(0);
    QVariantMap props;
    QQuickItem *result = nullptr;
    if (verb == QLatin1String("push")) {
        const QVariant source = pageSource(words.at(1), &props);
        result = m_view->push(source, props, op);
    } else if (verb == QLatin1String("pop")) {
        result = m_view->pop(op);
    } else if (verb == QLatin1String("popTo")) {
        // The target picks the kind of argument: an item for "@B", a document address that no page
        // was made from for "?", and a position counted from the bottom for a number.
        const QString &target = words.at(1);
        if (target.startsWith(QLatin1Char('@')))
            result = m_view->popTo(QVariant::fromValue(m_pages.value(target.mid(1)).data()), op);
        else if (target == QLatin1String("?"))
            result = m_view->popTo(QStringLiteral("qrc:/nowhere.qml"), op);
        else
            result = m_view->popTo(target.toInt(), op);
    } else if (verb == QLatin1String("replace")) {
        const QVariant source = pageSource(words.at(1), &props);
        result = m_view->replace(source, props, op);
    } else if (verb == QLatin1String("replaceTo")) {
        // In "replaceTo 1 D" the position comes first and the page second.
        const QVariant source = pageSource(words.at(2), &props);
        result = m_view->replaceTo(words.at(1).toInt(), source, props, op);
    } else if (verb == QLatin1String("clear")) {
        m_view->clear();
        // clear() is not asked for a page, so the current item is reported instead; on an emptied
        // stack that gives an empty string.
        result = m_view->currentItem();
    } else if (verb == QLatin1String("end")) {
        m_effect.end();
        result = m_view->currentItem();
    }
    // Null and a page without a name both come back as an empty string.
    return result ? result->objectName() : QString();
}

// The map is sorted by key, so the letters come out alphabetically whatever the stacking order,
// and expected strings such as "AB" must be written that way. The test function is also called
// with null, for pages that were destroyed.
QString tst_StackView::names(const std::function<bool(QQuickItem *)> &test) const
{
    QString names;
    for (auto page = m_pages.cbegin(); page != m_pages.cend(); ++page) {
        if (test(page.value()))
            names += page.key();
    }
    return names;
}

void tst_StackView::operations_data()
{
    QTest::addColumn<bool>("effect");
    QTest::addColumn<QStringList>("steps");
    // The result of the last step only; the earlier ones are not compared.
    QTest::addColumn<QString>("returned");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("current");
    // Pages visible in the view, pages the view made and deleted, items back in their own place.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("destroyed");
    QTest::addColumn<QString>("aside");
    QTest::addColumn<bool>("busy");
    // Calls of the effect's start() and stop().
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("stops");

    using L = QStringList;
    // "GH" under aside means that both given items are still in their own place, which is so in
    // every row that doesn't put one on the stack.
    QTest::newRow("push") << false << L{"push A"} << "A" << 1 << "A" << "A" << "" << "GH" << false << 0 << 0;
    QTest::newRow("only the top shows")
        << false << L{"push A", "push B"} << "B" << 2 << "B" << "B" << "" << "GH" << false << 0 << 0;
    QTest::newRow("pop destroys the page made")
        << false << L{"push A", "push B", "pop"} << "A" << 1 << "A" << "A" << "B" << "GH" << false << 0 << 0;
    // The last page stays: pop returns null and the depth remains 1.
    QTest::newRow("pop of the last page")
        << false << L{"push A", "pop"} << "" << 1 << "A" << "A" << "" << "GH" << false << 0 << 0;
    QTest::newRow("popTo a position")
        << false << L{"push A", "push B", "push C", "popTo 0"} << "A" << 1 << "A" << "A" << "BC" << "GH" << false
        << 0 << 0;
    QTest::newRow("popTo an item")
        << false << L{"push A", "push B", "push C", "popTo @B"} << "B" << 2 << "B" << "B" << "C" << "GH" << false
        << 0 << 0;
    QTest::newRow("popTo an unknown target")
        << false << L{"push A", "push B", "popTo ?"} << "" << 2 << "B" << "B" << "" << "GH" << false << 0 << 0;
    // The target is already on top, so it is returned and nothing is removed or hidden.
    QTest::newRow("popTo the top leaves it shown")
        << false << L{"push A", "push B", "popTo 1"} << "B" << 2 << "B" << "B" << "" << "GH" << false << 0 << 0;
    QTest::newRow("replace")
        << false << L{"push A", "push B", "replace C"} << "C" << 2 << "C" << "C" << "B" << "GH" << false << 0 << 0;
    QTest::newRow("replace on an empty stack pushes")
        << false << L{"replace A"} << "A" << 1 << "A" << "A" << "" << "GH" << false << 0 << 0;
    // Everything from position 1 upwards goes, so B and C are destroyed and D takes position 1,
    // giving depth 2.
    QTest::newRow("replaceTo a position")
        << false << L{"push A", "push B", "push C", "replaceTo 1 D"} << "D" << 2 << "D" << "D" << "BC" << "GH"
        << false << 0 << 0;
    // The new page has to be obtained before the old one is removed; otherwise B would be lost
    // when the source turns out not to be a page.
    QTest::newRow("replace with no page keeps the stack")
        << false << L{"push A", "push B", "replace #"} << "" << 2 << "B" << "B" << "" << "GH" << false << 0 << 0;
    QTest::newRow("push of no page")
        << false << L{"push A", "push #"} << "" << 1 << "A" << "A" << "" << "GH" << false << 0 << 0;
    QTest::newRow("clear")
        << false << L{"push A", "push B", "clear"} << "" << 0 << "" << "" << "AB" << "GH" << false << 0 << 0;

    QTest::newRow("given item on the stack")
        << false << L{"push A", "push @G"} << "G" << 2 << "G" << "G" << "" << "H" << false << 0 << 0;
    QTest::newRow("given item handed back on pop")
        << false << L{"push A", "push @G", "pop"} << "A" << 1 << "A" << "A" << "" << "GH" << false << 0 << 0;
    QTest::newRow("given item handed back on replace")
        << false << L{"push @G", "replace B"} << "B" << 1 << "B" << "B" << "" << "GH" << false << 0 << 0;
    // A page the view made is destroyed, while an item it was given only returns to its former
    // parent.
    QTest::newRow("given item handed back on clear")
        << false << L{"push @G", "push A", "clear"} << "" << 0 << "" << "" << "A" << "GH" << false << 0 << 0;

    // The first push onto an empty stack starts the effect too. The second push stops that run and
    // starts its own, hence 2 starts and 1 stop.
    QTest::newRow("effect: both show while it runs")
        << true << L{"push A", "push B"} << "B" << 2 << "B" << "AB" << "" << "GH" << true << 2 << 1;
    QTest::newRow("effect: the end hides the page left")
        << true << L{"push A", "push B", "end"} << "B" << 2 << "B" << "B" << "" << "GH" << false << 2 << 1;
    // The effect had already ended before pop, so pop starts it a third time without another stop.
    // B is off the stack, as depth 1 shows, but remains visible and alive while it leaves.
    QTest::newRow("effect: a popped page lives until the end")
        << true << L{"push A", "push B", "end", "pop"} << "A" << 1 << "A" << "AB" << "" << "GH" << true << 3 << 1;
    QTest::newRow("effect: and goes then")
        << true << L{"push A", "push B", "end", "pop", "end"} << "A" << 1 << "A" << "A" << "B" << "GH" << false << 3
        << 1;
    // Stopping the change from A to B finishes it, which hides A; only B and C take part in the
    // new one.
    QTest::newRow("effect: a new operation stops the running one")
        << true << L{"push A", "push B", "push C"} << "C" << 3 << "C" << "BC" << "" << "GH" << true << 3 << 2;
    QTest::newRow("effect: immediate skips it")
        << true << L{"push A!", "push B!"} << "B" << 2 << "B" << "B" << "" << "GH" << false << 0 << 0;
    // G is off the stack but still in the view, so only H is aside until the effect ends.
    QTest::newRow("effect: a given item waits for the end")
        << true << L{"push A!", "push @G!", "pop"} << "A" << 1 << "A" << "AG" << "" << "H" << true << 1 << 0;
}

void tst_StackView::operations()
{
    QFETCH(const bool, effect);
    QFETCH(const QStringList, steps);
    QFETCH(const QString, returned);
    QFETCH(const int, depth);
    QFETCH(const QString, current);
    QFETCH(const QString, shown);
    QFETCH(const QString, destroyed);
    QFETCH(const QString, aside);
    QFETCH(const bool, busy);
    QFETCH(const int, starts);
    QFETCH(const int, stops);

    if (effect)
        m_view->setTransitionEffect(&m_effect);
    QString last;
    for (const QString &step : steps)
        last = run(step);
    // Without this, pages released by the last step would still count as alive.
    settle();

    QCOMPARE(last, returned);
    QCOMPARE(m_view->depth(), depth);
    QCOMPARE(m_view->currentItem() ? m_view->currentItem()->objectName() : QString(), current);
    // On an empty stack this asks for position -1, which must be null just like the current item.
    QCOMPARE(m_view->get(depth - 1), m_view->currentItem());
    QCOMPARE(m_view->isBusy(), busy);
    QCOMPARE(names([this](QQuickItem *page) { return page && page->isVisible() && page->parentItem() == m_view; }),
             shown);
    // Only the QPointer turns null when a page is deleted; its key stays in the map and names the
    // page.
    QCOMPARE(names([](QQuickItem *page) { return !page; }), destroyed);
    QCOMPARE(names([this](QQuickItem *page) { return page && page->parentItem() == m_spare; }), aside);
    // Pages on the stack fill the view; an item handed back has its own size again.
    for (QQuickItem *child : m_spare->childItems())
        QCOMPARE(child->size(), QSizeF(10, 12));
    // Covered pages are checked as well, so they must have the view's size even while hidden.
    for (int i = 0; i < m_view->depth(); ++i)
        QCOMPARE(m_view->get(i)->size(), QSizeF(400, 300));

    QCOMPARE(m_effect.starts, starts);
    QCOMPARE(m_effect.stops, stops);
    // Each busy row has one page coming and another leaving, so both ends of the effect must be
    // set and differ.
    if (busy) {
        QCOMPARE(m_effect.enterItem, m_view->currentItem());
        QVERIFY(m_effect.exitItem && m_effect.exitItem != m_effect.enterItem);
    }
}

void tst_StackView::documentPagesAndFindFromTheTop()
{
    const QUrl document = QUrl::fromLocalFile(m_documents.filePath(QStringLiteral("Page.qml")));
    // The same document is pushed once as a URL and once as text; both forms must later find its
    // pages.
    m_view->push(document, {{QStringLiteral("name"), QStringLiteral("U")}});
    m_view->push(document.toString(), {{QStringLiteral("name"), QStringLiteral("V")}});
    m_view->push(QVariant::fromValue(m_page), {{QStringLiteral("name"), QStringLiteral("C")}});
    QCOMPARE(m_view->depth(), 3);

    // Each page of a document has a component of its own; the search runs from the top.
    QCOMPARE(m_view->popTo(document.toString())->objectName(), QStringLiteral("V"));
    // C has gone from the top and U is untouched, although it comes from the same document as V.
    QCOMPARE(m_view->depth(), 2);
    QCOMPARE(m_view->popTo(document)->objectName(), QStringLiteral("V"));

    const QJSValue named = m_engine->evaluate(QStringLiteral("(function(item, index) { return item.name !== '' })"));
    // The index passed to the function is the position from the bottom, even though the search
    // starts at the top.
    const QJSValue bottom = m_engine->evaluate(QStringLiteral("(function(item, index) { return index === 0 })"));
    const QJSValue nothing = m_engine->evaluate(QStringLiteral("(function(item, index) { return false })"));
    QCOMPARE(m_view->find(named)->objectName(), QStringLiteral("V"));
    QCOMPARE(m_view->find(bottom)->objectName(), QStringLiteral("U"));
    QCOMPARE(m_view->find(nothing), nullptr);
    // A value that can't be called finds nothing instead of matching everything.
    QCOMPARE(m_view->find(QJSValue(true)), nullptr);
    // Two pages are left, so 2 is the first position past the top.
    QCOMPARE(m_view->get(2), nullptr);
    QCOMPARE(m_view->get(-1), nullptr);
}

void tst_StackView::initialItemShowsWithoutEffect()
{
    const QUrl document = QUrl::fromLocalFile(m_documents.filePath(QStringLiteral("Page.qml")));
    QQmlComponent component(m_engine.get());
    // Unlike the component in init(), this page doesn't require a name, so it can be created from
    // its address alone.
    component.setData(QStringLiteral(R"(
        import QtQuick
        import StackTest
        StackView {
            width: 200; height: 100
            initialItem: "%1"
            transitionEffect: StandInEffect {}
        }
    )").arg(document.toString()).toUtf8(),
                      QUrl(QStringLiteral("qrc:/tst_stackview_initial.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *view = qobject_cast<MovrelStackView *>(object.get());
    // The page is already on the stack when create() returns, with no event loop in between.
    QCOMPARE(view->depth(), 1);
    QVERIFY(view->currentItem() && view->currentItem()->isVisible());
    QCOMPARE(view->currentItem()->size(), QSizeF(200, 100));
    QVERIFY(!view->isBusy());
    // A push onto an empty stack would have started the effect once, so 0 shows that the initial
    // item takes another way in.
    QCOMPARE(view->transitionEffect()->property("starts").toInt(), 0);
}

void tst_StackView::pagesFollowTheViewsSize()
{
    run(QStringLiteral("push A"));
    run(QStringLiteral("push @G"));
    // The view is anchored to the root and grows with it; A, covered by G, has to follow as well.
    qobject_cast<QQuickItem *>(m_root.get())->setSize(QSizeF(500, 250));
    QCOMPARE(m_view->get(0)->size(), QSizeF(500, 250));
    QCOMPARE(m_view->get(1)->size(), QSizeF(500, 250));

    run(QStringLiteral("pop"));
    // G returns to its implicit size, not to the size of the view before or after the change.
    QCOMPARE(m_pages.value(QStringLiteral("G"))->size(), QSizeF(10, 12));
}

void tst_StackView::busyViewKeepsPressesFromPages()
{
    QQuickWindow window;
    window.resize(400, 300);
    // Mouse events reach items only through a window. Only the visual parent changes here, m_root
    // still owns the scene.
    qobject_cast<QQuickItem *>(m_root.get())->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QQmlComponent pressable(m_engine.get());
    pressable.setData("import QtQuick\nMouseArea { property int presses; onPressed: presses++ }",
                      QUrl(QStringLiteral("qrc:/tst_stackview_pressable.qml")));
    // The middle of the 400 by 300 window lies inside every page, since pages fill the view.
    const QPoint middle(200, 150);

    QQuickItem *first = m_view->push(QVariant::fromValue(&pressable));
    QTest::mouseClick(&window, Qt::LeftButton, {}, middle);
    QCOMPARE(first->property("presses").toInt(), 1);

    // Set only after the first push, so that the view is idle for the first click and that click
    // proves presses normally arrive.
    m_view->setTransitionEffect(&m_effect);
    QQuickItem *second = m_view->push(QVariant::fromValue(&pressable));
    QVERIFY(m_view->isBusy());
    QTest::mouseClick(&window, Qt::LeftButton, {}, middle);
    QCOMPARE(second->property("presses").toInt(), 0);

    m_effect.end();
    QTest::mouseClick(&window, Qt::LeftButton, {}, middle);
    // Exactly one press: the click made during the transition was dropped, not kept for later.
    QCOMPARE(second->property("presses").toInt(), 1);
    // Takes the scene out of the local window before the window is destroyed.
    qobject_cast<QQuickItem *>(m_root.get())->setParentItem(nullptr);
}

QTEST_MAIN(tst_StackView)
#include "tst_stackview.moc"

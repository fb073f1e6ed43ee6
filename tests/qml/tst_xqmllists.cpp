/*
 * Tests typed object lists as C++ and QML see them, a data model that sorts declared children into
 * such lists, and a holder for script callbacks. EntryList supplies the signals and invokable
 * methods over a shared list template, and Recorder turns those signals into words, so a test can
 * compare both the final content and the order of notifications. Much of the rest is about
 * lifetime: lists take over the objects put into them, removal deletes later through the event
 * loop, and callbacks outlast their documents and engines. As no event loop runs inside a test,
 * deferred deletions are delivered by hand with sendPostedEvents(). Each test that loads a
 * document builds its own engine and declares it before the lists it exposes.
 */
#include "XQmlCallback.h"
#include "XQmlDataModel.h"
#include "XQmlListModel.h"
#include "XQmlListProperty.h"

#include <QtCore/QPointer>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlListReference>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>

#include <memory>

namespace {

// The element type of the lists under test. The tests tell entries apart by objectName.
class Entry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int rank MEMBER m_rank)

public:
    // The default parent lets QML create entries. A parent given here deletes an entry that does
    // not end up in a list.
    explicit Entry(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    int rank() const { return m_rank; }

private:
    int m_rank = 0;
};

// Shares nothing with Entry but QObject, so it serves as the object an entry list must refuse and
// as the second kind a Shelf sorts.
class Other : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

// The QML face of a list of entries, built the way every typed list of the framework is.
class EntryList : public XQmlListModel<Entry>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("internal class")
    Q_CLASSINFO("DefaultProperty", "contentData")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QList<Entry *> model READ items NOTIFY modelDataChanged)
    Q_PROPERTY(QQmlListProperty<Entry> contentData READ contentData NOTIFY modelDataChanged)

public:
    using XQmlListModel::XQmlListModel;

    // Builds a new property value on each read. The first argument is the object that owns the
    // property, the second the list it works on.
    QQmlListProperty<Entry> contentData() { return XQmlListProperty<Entry>::create(this, this); }

    // moc does not handle class templates, so the invokable methods and the signals have to be
    // declared here and forward to the base.
    Q_INVOKABLE Entry *get(int index) const { return at(index); }
    Q_INVOKABLE int indexOf(Entry *item, int from = 0) const { return XQmlListModel::indexOf(item, from); }
    // The default of -1 means the last item, so a plain call searches the whole list backwards.
    Q_INVOKABLE int lastIndexOf(Entry *item, int from = -1) const { return XQmlListModel::lastIndexOf(item, from); }
    Q_INVOKABLE Entry *findObject(const QString &name) const { return XQmlListModel::findObject(name); }
    Q_INVOKABLE void append(Entry *item) override { XQmlListModel::append(item); }
    Q_INVOKABLE bool removeAt(int index) override { return XQmlListModel::removeAt(index); }
    // The parent decides who owns the item afterwards; ownershipFollowsTheList() covers both a
    // real parent and null.
    Q_INVOKABLE Entry *takeAt(int index, QObject *parent) override { return XQmlListModel::takeAt(index, parent); }
    Q_INVOKABLE void clear() override { XQmlListModel::clear(); }
    Q_INVOKABLE void forEach(const QJSValue &callback) const { XQmlListModel::forEach(callback); }

Q_SIGNALS:
    void countChanged();
    void modelDataChanged();
    void itemInserted(Entry *item);
    void itemRemoved(Entry *item);

protected:
    // The base announces changes through these virtual hooks, and they become the signals that QML
    // bindings and Recorder listen to. For a change in size the items are reported first, then the
    // data, then the count.
    void onDataChanged() override { Q_EMIT modelDataChanged(); }
    void onCountChanged() override { Q_EMIT countChanged(); }
    void onItemInserted(Entry *item) override { Q_EMIT itemInserted(item); }
    void onItemRemoved(Entry *item) override { Q_EMIT itemRemoved(item); }
};

// Adds constructors and nothing else. It has no signals of its own, so tests read it from C++.
class OtherList : public XQmlListModel<Other>
{
public:
    using XQmlListModel::XQmlListModel;
};

// A model element that sorts what is declared in it: entries to one list, others to another.
class Shelf : public XQmlDataModel
{
    Q_OBJECT

public:
    explicit Shelf(QObject *parent = nullptr)
        : XQmlDataModel(parent)
    {
        // The order of these calls sets the order in contentData: entries come before others,
        // whatever order they were declared in, and objects that neither list takes come last.
        withDelegate(&entries);
        withDelegate(&others);
    }

    // Members without a QObject parent, destroyed with the Shelf before its base class. Public so
    // that the tests can look into each list directly.
    EntryList entries;
    OtherList others;
};

// Records what a list reports, in order, as short words such as "inserted:a".
class Recorder : public QObject
{
public:
    // Starts listening on construction, so it has to be created after a list's initial fill.
    // Passing this as the context ends the connections when the recorder goes away.
    explicit Recorder(EntryList *list)
    {
        connect(list, &EntryList::itemInserted, this, [this](Entry *item) { log << u"inserted:" + item->objectName(); });
        connect(list, &EntryList::itemRemoved, this, [this](Entry *item) { log << u"removed:" + item->objectName(); });
        connect(list, &EntryList::modelDataChanged, this, [this] { log << QStringLiteral("data"); });
        connect(list, &EntryList::countChanged, this, [this] { log << QStringLiteral("count"); });
    }

    QStringList log;
};

QStringList namesOf(const QList<Entry *> &items)
{
    QStringList names;
    for (const Entry *item : items)
        names << item->objectName();
    return names;
}

// The documents import this name as a literal, so both have to change together.
constexpr auto kModule = "XQmlListTest";

} // namespace

class tst_XQmlLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must run before the first document is loaded, since the imports depend on it; QtTest calls
    // it ahead of the tests.
    void initTestCase();

    void operations_data();
    void operations();
    void removedItemsAreDeletedAfterTheSignals();
    void itemStillListedElsewhereIsNotDeleted();
    void ownershipFollowsTheList();
    void searches_data();
    void searches();
    void typedPropertyRefusesOtherObjects();

    void listSeenFromQml();
    void repeaterFollowsTheList();
    void forEachVisitsEveryItem();

    void dataModelHandsChildrenToDelegates();
    void dataModelForgetsDestroyedObjects();
    void dataModelClearsEverything();

    void callbackCopiesShareOneValue();
    void callbackOutlivesItsDocument();
    void callbackOutlivesItsEngine();

private:
    std::unique_ptr<QObject> create(const QByteArray &qml, QQmlEngine *engine = nullptr);
};

void tst_XQmlLists::initTestCase()
{
    qmlRegisterType<Entry>(kModule, 1, 0, "Entry");
    qmlRegisterType<Other>(kModule, 1, 0, "Other");
    qmlRegisterType<Shelf>(kModule, 1, 0, "Shelf");
    // EntryList carries its QML description in macros, including that it cannot be created from
    // QML, so it is registered through them. The three types above have no such macros and are
    // named explicitly.
    qmlRegisterTypesAndRevisions<EntryList>(kModule, 1);
}

std::unique_ptr<QObject> tst_XQmlLists::create(const QByteArray &qml, QQmlEngine *engine)
{
    // The text is compiled directly under a made-up URL, with no file involved. The result belongs
    // to the caller, and a null one is reported along with the errors.
    QQmlComponent component(engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tst_xqmllists.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}

void tst_XQmlLists::operations_data()
{
    // The operation is a verb followed by arguments, the signals are the recorder's words in
    // order, and an empty warning means that none is expected.
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("signals");
    QTest::addColumn<QString>("warning");

    const QStringList abcd{"a", "b", "c", "d"};
    QTest::newRow("append") << QStringList{"a"} << "append x" << QStringList{"a", "x"} << "inserted:x data count" << "";
    // A refused item leaves the list alone and sends no signal at all.
    QTest::newRow("append nothing") << QStringList{"a"} << "append null" << QStringList{"a"} << ""
                                    << "attempt to add a null item";
    // Appending in bulk reports each item but sends data and count once, after the last item.
    QTest::newRow("append several") << QStringList{"a"} << "appendAll x y" << QStringList{"a", "x", "y"}
                                    << "inserted:x inserted:y data count" << "";
    // An empty bulk append still sends data and count, so listeners must cope with notifications
    // that change nothing.
    QTest::newRow("append none") << QStringList{"a"} << "appendAll" << QStringList{"a"} << "data count" << "";
    QTest::newRow("insert inside") << QStringList{"a", "b"} << "insert 1 x" << QStringList{"a", "x", "b"}
                                   << "inserted:x data count" << "";
    // Insert accepts positions from 0 up to and including the count. With two items, 2 appends and
    // 3 is refused.
    QTest::newRow("insert at count appends") << QStringList{"a", "b"} << "insert 2 x" << QStringList{"a", "b", "x"}
                                             << "inserted:x data count" << "";
    QTest::newRow("insert past count") << QStringList{"a", "b"} << "insert 3 x" << QStringList{"a", "b"} << ""
                                       << R"(\[FAIL\] attempt to insert item at wrong index 3 count: 2)";
    QTest::newRow("insert before start") << QStringList{"a"} << "insert -1 x" << QStringList{"a"} << ""
                                         << R"(\[FAIL\] attempt to insert item at wrong index -1 count: 1)";
    // The old item is reported before the new one, and count stays silent because the size is the
    // same.
    QTest::newRow("replace") << QStringList{"a", "b"} << "replace 1 x" << QStringList{"a", "x"}
                             << "removed:b inserted:x data" << "";
    // Putting an item in its own place is no change: it must not be reported as removed, and so
    // must not be deleted either.
    QTest::newRow("replace with itself") << QStringList{"a", "b"} << "replace 0 a" << QStringList{"a", "b"} << "" << "";
    QTest::newRow("replace missing") << QStringList{"a"} << "replace 1 x" << QStringList{"a"} << ""
                                     << R"(\[FAIL\] attempt to replace non-existent item at 1 count: 1)";
    QTest::newRow("take") << QStringList{"a", "b"} << "takeAt 0" << QStringList{"b"} << "removed:a data count" << "";
    // Taking or removing at a bad position is silent, unlike insert and replace, which warn.
    QTest::newRow("take missing") << QStringList{"a"} << "takeAt 1" << QStringList{"a"} << "" << "";
    QTest::newRow("take one") << QStringList{"a", "b"} << "takeOne b" << QStringList{"a"} << "removed:b data count"
                              << "";
    QTest::newRow("take one absent") << QStringList{"a"} << "takeOne x" << QStringList{"a"} << "" << "";
    QTest::newRow("remove") << QStringList{"a", "b"} << "removeAt 1" << QStringList{"a"} << "removed:b data count"
                            << "";
    QTest::newRow("remove before start") << QStringList{"a"} << "removeAt -1" << QStringList{"a"} << "" << "";
    QTest::newRow("remove one") << QStringList{"a", "b"} << "removeOne a" << QStringList{"b"}
                                << "removed:a data count" << "";
    QTest::newRow("remove one absent") << QStringList{"a"} << "removeOne x" << QStringList{"a"} << "" << "";
    // The second number is the final position: moving 0 to 2 in a b c d takes out "a" and puts it
    // back at 2, giving b c a d.
    QTest::newRow("move forward") << abcd << "move 0 2" << QStringList{"b", "c", "a", "d"} << "data" << "";
    QTest::newRow("move backward") << abcd << "move 3 1" << QStringList{"a", "d", "b", "c"} << "data" << "";
    // A valid move to the same place still sends data; one outside 0 to 3 sends nothing.
    QTest::newRow("move in place") << abcd << "move 1 1" << abcd << "data" << "";
    QTest::newRow("move outside") << abcd << "move 0 4" << abcd << "" << "";
    // Clear reports each item from the front, then data and count once. The next row shows that
    // both are sent for an empty list too.
    QTest::newRow("clear") << QStringList{"a", "b"} << "clear" << QStringList{} << "removed:a removed:b data count"
                           << "";
    QTest::newRow("clear empty") << QStringList{} << "clear" << QStringList{} << "data count" << "";
    QTest::newRow("sort") << QStringList{"c", "a", "b"} << "sort" << QStringList{"a", "b", "c"} << "data" << "";
    // Fewer than two items cannot change order, so no signal is sent.
    QTest::newRow("sort single") << QStringList{"a"} << "sort" << QStringList{"a"} << "" << "";
}

void tst_XQmlLists::operations()
{
    QFETCH(QStringList, initial);
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);
    // The name signals is normally a Qt keyword macro, so this compiles only with Qt's lower-case
    // keywords switched off. The file uses Q_SIGNALS and Q_EMIT throughout for the same reason.
    QFETCH(QString, signals);
    QFETCH(QString, warning);

    EntryList list;
    const auto entry = [&list](const QString &name) -> Entry * {
        if (name == QLatin1String("null"))
            return nullptr;
        // A name already in the list gives the same object, which makes "replace 0 a" a
        // replacement by itself and lets takeOne and removeOne find their item.
        if (Entry *existing = list.findObject(name))
            return existing;
        auto *fresh = new Entry(&list); // owned by the list whether it goes in or not
        fresh->setObjectName(name);
        return fresh;
    };
    for (const QString &name : initial)
        list.append(entry(name));

    // Created after the initial items are in, so the log holds only what the operation itself
    // causes.
    Recorder recorder(&list);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    const QStringList words = operation.split(QLatin1Char(' '));
    const QString &verb = words.first();
    const auto number = [&words](int i) { return words.at(i).toInt(); };
    if (verb == QLatin1String("append")) {
        list.append(entry(words.at(1)));
    } else if (verb == QLatin1String("appendAll")) {
        // For a bare "appendAll" there are no further words, so the list stays empty and the
        // "append none" row is covered.
        QList<Entry *> items;
        for (const QString &name : words.mid(1))
            items << entry(name);
        list.appendAll(items);
    } else if (verb == QLatin1String("insert")) {
        list.insert(number(1), entry(words.at(2)));
    } else if (verb == QLatin1String("replace")) {
        list.replace(number(1), entry(words.at(2)));
    } else if (verb == QLatin1String("takeAt")) {
        // A null parent leaves the item to the caller, who deletes it. When nothing was taken the
        // result is null, and deleting null does nothing.
        delete list.takeAt(number(1), nullptr);
    } else if (verb == QLatin1String("takeOne")) {
        delete list.takeOne(entry(words.at(1)), nullptr);
    } else if (verb == QLatin1String("removeAt")) {
        // Removal must return true exactly when the expected list is shorter than the initial one.
        QCOMPARE(list.removeAt(number(1)), expected.size() < initial.size());
    } else if (verb == QLatin1String("removeOne")) {
        QCOMPARE(list.removeOne(entry(words.at(1))), expected.size() < initial.size());
    } else if (verb == QLatin1String("move")) {
        list.move(number(1), number(2));
    } else if (verb == QLatin1String("clear")) {
        list.clear();
    } else if (verb == QLatin1String("sort")) {
        list.sort([](Entry *left, Entry *right) { return left->objectName() < right->objectName(); });
    } else {
        // Catches a misspelled verb in a row, which would otherwise run nothing and could pass as
        // a silent operation.
        QFAIL("unknown operation");
    }

    QCOMPARE(namesOf(list.items()), expected);
    QCOMPARE(recorder.log.join(QLatin1Char(' ')), signals);
}

void tst_XQmlLists::removedItemsAreDeletedAfterTheSignals()
{
    EntryList list;
    auto *item = new Entry;
    item->setObjectName(QStringLiteral("a"));
    list.append(item);
    // Becomes null when the object is deleted, so it can be tested without touching freed memory.
    QPointer<Entry> guard(item);

    QString seen;
    connect(&list, &EntryList::itemRemoved, this, [&seen](Entry *removed) { seen = removed->objectName(); });
    // The handler reads the name during removal, so the item must still be intact while the
    // signals go out. It stays alive until the deferred deletion is delivered below.
    QVERIFY(list.removeAt(0));
    QCOMPARE(seen, QStringLiteral("a"));
    QVERIFY(guard);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void tst_XQmlLists::itemStillListedElsewhereIsNotDeleted()
{
    EntryList list;
    auto *item = new Entry;
    // One object is listed twice. The first removal must notice the remaining occurrence and spare
    // the object; the second removes the last one and schedules the deletion.
    list.append(item);
    list.append(item);
    QPointer<Entry> guard(item);

    QVERIFY(list.removeAt(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QCOMPARE(list.items(), QList<Entry *>{item});

    QVERIFY(list.removeAt(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void tst_XQmlLists::ownershipFollowsTheList()
{
    QQmlEngine engine;
    EntryList list;
    engine.rootContext()->setContextProperty(QStringLiteral("entries"), &list);
    const auto document = create(R"(
import QtQml
import XQmlListTest
QtObject {
    property Component maker: Component { Entry {} }
    function addFresh() { entries.append(maker.createObject(null, { objectName: "fresh" })) }
})", &engine);
    QVERIFY(document);

    // The script creates the entry without a parent, which leaves it to the collector. Appending
    // has to make the list its parent and switch it to C++ ownership.
    QVERIFY(QMetaObject::invokeMethod(document.get(), "addFresh"));
    QCOMPARE(list.count(), 1);
    QPointer<Entry> fresh = list.at(0);
    QCOMPARE(QQmlEngine::objectOwnership(fresh), QQmlEngine::CppOwnership);
    QCOMPARE(fresh->parent(), &list);

    // The script keeps no reference to the entry, so it would be collected here if the switch had
    // not happened.
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(fresh);

    QObject keeper;
    // With a new parent given, the item moves there and stays under C++ ownership.
    QCOMPARE(list.takeAt(0, &keeper), fresh.data());
    QCOMPARE(fresh->parent(), &keeper);
    QCOMPARE(QQmlEngine::objectOwnership(fresh), QQmlEngine::CppOwnership);

    // Appending again makes the list the parent once more, so keeper no longer deletes the entry
    // at the end of the test.
    list.append(fresh);
    QCOMPARE(list.takeAt(0, nullptr), fresh.data());
    QCOMPARE(fresh->parent(), nullptr);
    // Taken without a parent, the item goes back to script ownership. No script holds it here, so
    // the test deletes it.
    QCOMPARE(QQmlEngine::objectOwnership(fresh), QQmlEngine::JavaScriptOwnership);
    delete fresh.data();
}

void tst_XQmlLists::searches_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Positions of "x"; a negative start counts from the end.
    QTest::newRow("from the start") << QStringList{"a", "x", "b", "x"} << 0 << 1 << -1;
    // With four items -1 means position 3, where both directions find "x" at once.
    QTest::newRow("default ends") << QStringList{"a", "x", "b", "x"} << -1 << 3 << 3;
    // From position 2, an item named "b", the forward search reaches 3 and the backward search
    // reaches 1.
    QTest::newRow("from inside") << QStringList{"a", "x", "b", "x"} << 2 << 3 << 1;
    QTest::newRow("from the end, forward") << QStringList{"a", "x"} << -1 << 1 << 1;
    // Past the end there is nothing ahead, but the backward search begins at the last item and
    // reaches position 0.
    QTest::newRow("far past the end") << QStringList{"x", "a"} << 5 << -1 << 0;
    // With two items -9 becomes -7, still before the start. The forward search then begins at 0
    // and finds "x", while the backward search has nothing to look at.
    QTest::newRow("far before the start") << QStringList{"x", "a"} << -9 << 0 << -1;
    QTest::newRow("absent") << QStringList{"a", "b"} << 0 << -1 << -1;
}

void tst_XQmlLists::searches()
{
    QFETCH(QStringList, names);
    QFETCH(int, from);
    QFETCH(int, first);
    QFETCH(int, last);

    EntryList list;
    // The one "x" object is appended for each "x" in the row, since the search compares pointers.
    // Its parent frees it in the "absent" row, where it is not listed.
    auto *x = new Entry(&list);
    x->setObjectName(QStringLiteral("x"));
    for (const QString &name : names) {
        if (name == QLatin1String("x")) {
            list.append(x);
            continue;
        }
        auto *other = new Entry;
        other->setObjectName(name);
        list.append(other);
    }

    QCOMPARE(list.indexOf(x, from), first);
    QCOMPARE(list.lastIndexOf(x, from), last);
    QCOMPARE(list.contains(x), names.contains(QLatin1String("x")));
    QCOMPARE(list.findObject(QStringLiteral("x")), names.contains(QLatin1String("x")) ? x : nullptr);
}

void tst_XQmlLists::typedPropertyRefusesOtherObjects()
{
    EntryList list;
    QObject owner;
    // The element type is QObject although the list holds entries, so the property accepts the
    // call for any object and the list has to check the real type. QML reaches a typed list
    // through the same function pointers.
    QQmlListProperty<QObject> property = XQmlListProperty<QObject>::create(&owner, &list);
    Other stranger;
    auto *entry = new Entry;

    // The stranger lives on the stack, so the list must not take it over. It is refused with a
    // warning, and the count of 1 below comes from the entry alone.
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] unable to add item to list property");
    property.append(&property, &stranger);
    property.append(&property, entry);

    QCOMPARE(property.count(&property), 1);
    QCOMPARE(property.at(&property, 0), entry);
    QCOMPARE(property.at(&property, 1), nullptr);
    property.clear(&property);
    QCOMPARE(list.count(), 0);
}

void tst_XQmlLists::listSeenFromQml()
{
    QQmlEngine engine;
    EntryList list;
    // Makes the list reachable by name in the document, which must happen before the document
    // loads and its bindings look for it.
    engine.rootContext()->setContextProperty(QStringLiteral("entries"), &list);
    const auto document = create(R"(
import QtQml
import XQmlListTest
QtObject {
    property int seenCount: entries.count
    property int modelChanges: 0
    property Connections watch: Connections {
        target: entries
        function onModelDataChanged() { modelChanges += 1 }
    }
    property Component maker: Component { Entry {} }
    function add(name) { entries.append(maker.createObject(null, { objectName: name })) }
    function push(name) { entries.contentData.push(maker.createObject(null, { objectName: name })) }
    function nameAt(index) { var item = entries.get(index); return item ? item.objectName : "none" }
    function listed() { return entries.contentData.length }
})", &engine);
    QVERIFY(document);
    // QML functions take and return QVariant here. An invalid argument selects the call without
    // parameters, as listed() has none.
    const auto call = [&document](const char *method, const QVariant &argument = QVariant()) {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(document.get(), method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(document.get(), method, Q_RETURN_ARG(QVariant, result));
        return result;
    };

    // The two ways in, the invokable append and a push on the list property, must behave alike.
    // Each adds one item and one modelDataChanged, hence two changes so far.
    call("add", QStringLiteral("first"));
    call("push", QStringLiteral("second"));
    QCOMPARE(namesOf(list.items()), (QStringList{"first", "second"}));
    QCOMPARE(document->property("seenCount").toInt(), 2);
    QCOMPARE(document->property("modelChanges").toInt(), 2);
    QCOMPARE(call("listed").toInt(), 2);
    QCOMPARE(call("nameAt", 1).toString(), QStringLiteral("second"));
    // Index 2 is past the end, so get() hands null to the script, which turns it into "none".
    QCOMPARE(call("nameAt", 2).toString(), QStringLiteral("none"));

    list.clear();
    QCOMPARE(document->property("seenCount").toInt(), 0);
    // Clearing two items at once counts as one more change, 2 + 1 = 3.
    QCOMPARE(document->property("modelChanges").toInt(), 3);
    QCOMPARE(call("listed").toInt(), 0);
}

void tst_XQmlLists::repeaterFollowsTheList()
{
    QQmlEngine engine;
    EntryList list;
    engine.rootContext()->setContextProperty(QStringLiteral("entries"), &list);
    const auto document = create(R"(
import QtQuick
Item {
    function names() {
        var result = []
        for (var i = 0; i < repeater.count; ++i)
            result.push(repeater.itemAt(i).objectName)
        return result
    }
    Repeater {
        id: repeater
        model: entries.model
        delegate: Item { objectName: "shows " + modelData.objectName }
    }
})", &engine);
    QVERIFY(document);
    // Asks the Repeater for its actual delegates, so a stale or misordered delegate is seen even
    // when the list itself is right.
    const auto shown = [&document] {
        QVariant names;
        QMetaObject::invokeMethod(document.get(), "names", Q_RETURN_ARG(QVariant, names));
        return names.toStringList();
    };
    const auto entry = [](const QString &name) {
        auto *item = new Entry;
        item->setObjectName(name);
        return item;
    };

    QCOMPARE(shown(), QStringList());
    list.append(entry(QStringLiteral("a")));
    list.appendAll({entry(QStringLiteral("b")), entry(QStringLiteral("c"))});
    // The delegates are compared directly after each change, so the Repeater has to follow within
    // the signal and not on a later event.
    QCOMPARE(shown(), (QStringList{"shows a", "shows b", "shows c"}));
    // Moving "a" from 0 to 2 gives b c a, and removing position 1 then takes out "c".
    list.move(0, 2);
    QCOMPARE(shown(), (QStringList{"shows b", "shows c", "shows a"}));
    list.removeAt(1);
    QCOMPARE(shown(), (QStringList{"shows b", "shows a"}));
    list.clear();
    QCOMPARE(shown(), QStringList());
}

void tst_XQmlLists::forEachVisitsEveryItem()
{
    QQmlEngine engine;
    EntryList list;
    engine.rootContext()->setContextProperty(QStringLiteral("entries"), &list);
    const auto document = create(R"(
import QtQml
QtObject {
    function visit() {
        var seen = []
        entries.forEach(function(item, index) {
            seen.push(index + ":" + item.objectName)
            entries.removeAt(0)
        })
        return seen
    }
    function visitWith(callback) { entries.forEach(callback) }
})", &engine);
    QVERIFY(document);
    for (const char *name : {"a", "b", "c"}) {
        auto *item = new Entry;
        item->setObjectName(QLatin1String(name));
        list.append(item);
    }

    // The walk covers the items as they were, even while the callback empties the list.
    QVariant seen;
    // Each call removes the first item, so a walk over the live list would skip some. Removal
    // deletes later, which keeps the item passed to the callback valid while it runs.
    QVERIFY(QMetaObject::invokeMethod(document.get(), "visit", Q_RETURN_ARG(QVariant, seen)));
    QCOMPARE(seen.toStringList(), (QStringList{"0:a", "1:b", "2:c"}));
    QCOMPARE(list.count(), 0);

    QTest::ignoreMessage(QtWarningMsg, "[FAIL] forEach callback is not callable");
    // The value 42 reaches forEach as a script value that cannot be called. A warning is printed
    // and the script goes on, so the invocation itself still succeeds.
    QVERIFY(QMetaObject::invokeMethod(document.get(), "visitWith", Q_ARG(QVariant, 42)));
}

void tst_XQmlLists::dataModelHandsChildrenToDelegates()
{
    QQmlEngine engine;
    const auto document = create(R"(
import XQmlListTest
Shelf {
    Other { objectName: "other" }
    Entry { objectName: "entry" }
    Shelf { objectName: "leftover" }
})", &engine);
    QVERIFY(document);
    auto *shelf = qobject_cast<Shelf *>(document.get());

    // The Entry was declared after the Other, yet each sits in the list of its own type. The
    // nested Shelf fits neither and stays with the outer model.
    QCOMPARE(namesOf(shelf->entries.items()), QStringList{"entry"});
    QCOMPARE(shelf->others.count(), 1);
    QCOMPARE(shelf->others.at(0)->objectName(), QStringLiteral("other"));
    // A sorted child belongs to the list that took it, while the leftover further down belongs to
    // the model.
    QCOMPARE(shelf->others.at(0)->parent(), &shelf->others);

    QQmlListReference content(shelf, "contentData");
    // contentData joins the parts into one sequence: entries, then others, then leftovers. An
    // index past the end gives null.
    QCOMPARE(content.count(), 3);
    QCOMPARE(content.at(0)->objectName(), QStringLiteral("entry"));
    QCOMPARE(content.at(1)->objectName(), QStringLiteral("other"));
    QCOMPARE(content.at(2)->objectName(), QStringLiteral("leftover"));
    QCOMPARE(content.at(2)->parent(), shelf);
    QCOMPARE(content.at(3), nullptr);

    // Whatever comes after completion stays with the model.
    auto *late = new Entry;
    // An entry added now is not sorted: it lands at the end, at index 3, and the entry list still
    // has one item.
    QVERIFY(content.append(late));
    QCOMPARE(content.count(), 4);
    QCOMPARE(content.at(3), late);
    QCOMPARE(shelf->entries.count(), 1);
}

void tst_XQmlLists::dataModelForgetsDestroyedObjects()
{
    XQmlDataModel model;
    auto *first = new QObject;
    auto *second = new QObject;
    // Appended directly through the list callbacks, without an engine or a document. The model
    // becomes the parent and takes C++ ownership all the same.
    QVERIFY(model.onQmlListAppend(first));
    QVERIFY(model.onQmlListAppend(second));
    QCOMPARE(first->parent(), &model);
    QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);

    // The model must drop an object that someone else deletes, with no stale pointer left: the
    // second object moves up to index 0.
    delete first;
    QCOMPARE(model.onQmlListCount(), 1);
    QCOMPARE(model.onQmlListAt(0), second);
    QCOMPARE(model.onQmlListAt(-1), nullptr);
    // Null is refused by the return value, with no warning announced.
    QVERIFY(!model.onQmlListAppend(nullptr));
}

void tst_XQmlLists::dataModelClearsEverything()
{
    QQmlEngine engine;
    const auto document = create(R"(
import XQmlListTest
Shelf {
    Entry { objectName: "entry" }
    Shelf { objectName: "leftover" }
})", &engine);
    QVERIFY(document);
    auto *shelf = qobject_cast<Shelf *>(document.get());
    QQmlListReference content(shelf, "contentData");
    // Index 0 comes from the entry list and index 1 from the model itself, so clearing has to
    // reach both places. The guards are taken first because the content cannot be asked for them
    // afterwards.
    QPointer<QObject> entry = content.at(0);
    QPointer<QObject> leftover = content.at(1);

    QVERIFY(content.clear());
    QCOMPARE(content.count(), 0);
    QCOMPARE(shelf->entries.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!entry);
    QVERIFY(!leftover);
}

void tst_XQmlLists::callbackCopiesShareOneValue()
{
    QJSEngine engine;
    // The parentheses make this a function expression, so evaluate() returns the function itself.
    XQmlCallback callback = engine.evaluate(QStringLiteral("(function(x) { return x * 2 })"));
    const XQmlCallback copy = callback;
    QVERIFY(copy.isCallable());
    // 21 * 2 = 42 shows that the copy calls the same function.
    QCOMPARE(copy({QJSValue(21)}).toInt(), 42);

    // Assigning gives this holder a value of its own; the copy keeps the function.
    callback = QJSValue(7);
    QVERIFY(!callback.isCallable());
    // Calling something that is not a function gives undefined and prints no announced warning;
    // the held value can still be read.
    QVERIFY(callback().isUndefined());
    QCOMPARE(callback.value().toInt(), 7);
    QCOMPARE(copy({QJSValue(5)}).toInt(), 10);

    // An empty holder behaves the same way: its value is undefined, and so is the result of
    // calling it.
    QVERIFY(XQmlCallback().value().isUndefined());
    QVERIFY(XQmlCallback()().isUndefined());
}

void tst_XQmlLists::callbackOutlivesItsDocument()
{
    QQmlEngine engine;
    // The function needs two sources, base from the document and offset from the closure, so 40 +
    // 2 = 42 shows that both were kept.
    auto document = create(R"(
import QtQml
QtObject {
    property int base: 40
    function make() { var offset = 2; return function() { return base + offset } }
})", &engine);
    QVERIFY(document);
    QVariant made;
    QVERIFY(QMetaObject::invokeMethod(document.get(), "make", Q_RETURN_ARG(QVariant, made)));
    XQmlCallback callback = made.value<QJSValue>();

    // Nothing in script refers to the function any more; the holder keeps it alive.
    engine.collectGarbage();
    QCOMPARE(callback().toInt(), 42);

    document.reset();
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only callability is asserted once the document is gone, because the result of the call
    // depends on a name that no longer resolves.
    QVERIFY(callback.isCallable());
    callback(); // the document's names are gone; the call must simply not crash
}

void tst_XQmlLists::callbackOutlivesItsEngine()
{
    // Declared outside the block so that it outlives the engine. Afterwards it has to report that
    // it cannot be called and return undefined, without touching the engine that is gone.
    XQmlCallback callback;
    {
        QQmlEngine engine;
        callback = engine.evaluate(QStringLiteral("(function() { return 1 })"));
        QCOMPARE(callback().toInt(), 1);
    }
    QVERIFY(!callback.isCallable());
    QVERIFY(callback().isUndefined());
}

// The include below brings in the moc output that the Q_OBJECT classes of a .cpp file need, so it
// has to follow their definitions.
QTEST_MAIN(tst_XQmlLists)
#include "tst_xqmllists.moc"

/*
 * Puts the object-model filter between an ObjectModel and a Repeater and checks its result from
 * three sides: the filter's own list, the items the Repeater shows, and a list rebuilt from the
 * change sets it emits. populate() fills the source, the setters change filter and order, and the
 * work runs later through XDispatch. Tests therefore call settle() before they read a result,
 * except where they check what is or isn't pending. The counts in ChangeReplay show whether
 * objects were moved or taken out and put back.
 */
#include "XDispatch.h"
#include "XQmlObjectModelFilter.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQmlModels/private/qqmlchangeset_p.h>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>

#include <memory>

namespace {

// Plays every change set back onto a copy of the view's list, the way a view does, and
// tells apart moves from plain removals and insertions.
class ChangeReplay
{
public:
    // The copy starts empty, so the replay has to be attached while the filter is still empty;
    // otherwise the indexes in the first change set would not fit the copy.
    explicit ChangeReplay(XQmlObjectModelFilter *filter)
        : m_filter(filter)
    {
        QObject::connect(filter, &QQmlInstanceModel::modelUpdated, filter,
                         [this](const QQmlChangeSet &changes, bool reset) { replay(changes, reset); });
    }

    QList<QObject *> objects;
    int changeSets = 0;
    int plainRemovals = 0;
    int plainInsertions = 0;
    int moves = 0;
    // Stays true once any change set came as a reset; resetCounts() leaves it alone.
    bool resets = false;

    // Clears only the counters. The objects must stay, because the next change set is relative to
    // them.
    void resetCounts()
    {
        changeSets = plainRemovals = plainInsertions = moves = 0;
    }

private:
    // Removals are applied first, each index counting in the list as the previous removals left
    // it, and insertions follow in the same way. Moving c to the front of "abc", for example,
    // removes index 2, leaving "ab", and inserts at index 0, giving "cab".
    void replay(const QQmlChangeSet &changes, bool reset)
    {
        ++changeSets;
        resets = resets || reset;
        // Objects taken out by a move wait here under their moveId until the matching insertion
        // puts them back.
        QHash<int, QList<QObject *>> moving;
        for (const QQmlChangeSet::Change &removal : changes.removes()) {
            // The objects must be copied out before the next line drops them from the list.
            const QList<QObject *> taken = objects.mid(removal.index, removal.count);
            objects.remove(removal.index, removal.count);
            if (removal.isMove()) {
                moving[removal.moveId] = taken;
                moves += removal.count;
            } else {
                plainRemovals += removal.count;
            }
        }
        for (const QQmlChangeSet::Change &insertion : changes.inserts()) {
            for (int i = 0; i < insertion.count; ++i) {
                // A moved block may be put back in pieces, each giving its offset into the block.
                // New objects are read from the filter at their final index, which requires the
                // filter to have updated its own list before it emits. A move without a matching
                // removal yields null and shows up as "?".
                QObject *object = insertion.isMove() ? moving.value(insertion.moveId).value(insertion.offset + i)
                                                     : m_filter->get(insertion.index + i);
                objects.insert(insertion.index + i, object);
            }
            if (!insertion.isMove())
                plainInsertions += insertion.count;
        }
    }

    XQmlObjectModelFilter *m_filter;
};

// Objects have one-letter names, so a whole list reads as a short string such as "dcba". A null
// entry becomes "?" and fails the comparison instead of crashing.
QString namesOf(const QList<QObject *> &objects)
{
    QString names;
    for (const QObject *object : objects)
        names += object ? object->objectName() : QStringLiteral("?");
    return names;
}

} // namespace

// The object-model filter seen from QML: a Repeater shows the filtered objects of a source
// object model, in the test's own engine.
class tst_ObjectModelFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showsFilteredSortedObjects_data();
    void showsFilteredSortedObjects();
    void changesKeepDelegates_data();
    void changesKeepDelegates();
    void liveFilterFollowsProperties();
    void filterWithoutLiveWaitsForUpdate();
    void removedSourceObjectsLeaveView();
    void clearingModelRemovesAllAtOnce();
    void sameFilterTextDoesNothing();

private:
    // One object per letter of names; rank i is the i-th entry of ranks (or its position).
    void populate(const QString &names, const QList<int> &ranks = {});
    void setOrder(const QString &script);
    void settle();
    QString viewNames();
    QString filterNames() const;
    QObject *objectNamed(QChar name) const;

    // Members are destroyed in reverse order, so the scene still goes before the engine if
    // cleanup() has not run.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // Source, filter and repeater belong to the scene in m_root and are valid only between init()
    // and cleanup().
    QQmlObjectModel *m_source = nullptr;
    XQmlObjectModelFilter *m_filter = nullptr;
    QQuickItem *m_repeater = nullptr;
    std::unique_ptr<ChangeReplay> m_replay;
};

void tst_ObjectModelFilter::initTestCase()
{
    qmlRegisterType<XQmlObjectModelFilter>("FilterTest", 1, 0, "ObjectModelFilter");
}

void tst_ObjectModelFilter::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get());
    component.setData(R"(
        import QtQuick
        import QtQml.Models
        import FilterTest
        Item {
            property alias source: source
            property alias filter: filter
            property alias repeater: repeater
            ObjectModel { id: source }
            ObjectModelFilter { id: filter; model: source }
            Repeater { id: repeater; model: filter }
        }
    )",
                      QUrl(QStringLiteral("qrc:/tst_objectmodelfilter.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_source = m_root->property("source").value<QQmlObjectModel *>();
    m_filter = m_root->property("filter").value<XQmlObjectModelFilter *>();
    m_repeater = m_root->property("repeater").value<QQuickItem *>();
    QVERIFY(m_source && m_filter && m_repeater);
    // The source is still empty here, so the replay sees every object arrive.
    m_replay = std::make_unique<ChangeReplay>(m_filter);
}

void tst_ObjectModelFilter::cleanup()
{
    m_replay.reset();
    // The objects made by populate() are children of the root and are deleted with it, while the
    // engine still exists.
    m_root.reset();
    m_engine.reset();
}

void tst_ObjectModelFilter::populate(const QString &names, const QList<int> &ranks)
{
    QQmlComponent component(m_engine.get());
    // Both are declared QML properties and so have change signals, which is what a live filter
    // needs to notice a new value.
    component.setData("import QtQuick\nItem { property int rank; property bool shown: true }",
                      QUrl(QStringLiteral("qrc:/tst_objectmodelfilter_item.qml")));
    for (qsizetype i = 0; i < names.size(); ++i) {
        QObject *object = component.create();
        QVERIFY2(object, qPrintable(component.errorString()));
        // This only settles ownership. The visual parent is left unset, so viewNames() can tell
        // whether the repeater has really placed the object.
        object->setParent(m_root.get());
        object->setObjectName(names.at(i));
        // Without a given rank the position counts: "abc" gets the ranks 0, 1 and 2.
        object->setProperty("rank", i < ranks.size() ? ranks.at(i) : int(i));
        m_source->append(object);
    }
    settle();
}

void tst_ObjectModelFilter::setOrder(const QString &script)
{
    // An empty script gives an undefined value, meaning no order. Function scripts are wrapped in
    // parentheses so that they evaluate as an expression and return the function.
    m_filter->setSortBy(script.isEmpty() ? QJSValue() : m_engine->evaluate(script));
}

void tst_ObjectModelFilter::settle()
{
    // Runs the event loop until XDispatch reports nothing pending for the filter, and fails if
    // that takes longer than QTRY_VERIFY's timeout. It returns at once if nothing was queued.
    QTRY_VERIFY(!XDispatch::main()->has(m_filter, QString()));
}

// The Repeater's class is private to Qt Quick, so its count and itemAt() are reached by name
// through the meta-object.
QString tst_ObjectModelFilter::viewNames()
{
    QString names;
    const int count = m_repeater->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(m_repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        // A delegate the view really shows sits in the scene under the repeater's parent.
        names += item && item->parentItem() == m_repeater->parentItem() ? item->objectName() : QStringLiteral("?");
    }
    return names;
}

QString tst_ObjectModelFilter::filterNames() const
{
    QList<QObject *> objects;
    for (int i = 0; i < m_filter->count(); ++i)
        objects.append(m_filter->get(i));
    return namesOf(objects);
}

// Searches the source and not the filter, so objects that are currently hidden are found too.
// Returns null for a name that isn't in the source.
QObject *tst_ObjectModelFilter::objectNamed(QChar name) const
{
    for (int i = 0; i < m_source->count(); ++i) {
        if (m_source->get(i)->objectName() == name)
            return m_source->get(i);
    }
    return nullptr;
}

void tst_ObjectModelFilter::showsFilteredSortedObjects_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("expected");

    // The order function answers whether a comes before b with a boolean, unlike the number that
    // JavaScript's own sort expects.
    const QString byRank = QStringLiteral("(function(a, b) { return a.rank < b.rank })");
    QTest::newRow("empty source") << QString() << QList<int>() << "rank > 0" << byRank << QString();
    QTest::newRow("everything in source order") << "abcd" << QList<int>{4, 3, 2, 1} << QString() << QString() << "abcd";
    // The ranks 4, 3, 2 and 1 belong to a, b, c and d, so the even ones leave a and c, still in
    // source order.
    QTest::newRow("filter only") << "abcd" << QList<int>{4, 3, 2, 1} << "rank % 2 == 0" << QString() << "ac";
    QTest::newRow("order only") << "abcd" << QList<int>{4, 3, 2, 1} << QString() << byRank << "dcba";
    // rank > 1 drops d, and the ranks 4, 3 and 2 of a, b and c then sort to "cba".
    QTest::newRow("filter and order") << "abcd" << QList<int>{4, 3, 2, 1} << "rank > 1" << byRank << "cba";
    QTest::newRow("order by name, descending") << "bdac" << QList<int>() << QString()
                                               << "(function(a, b) { return a.objectName > b.objectName })" << "dcba";
    // c and d share rank 0, a and b share rank 1; within each pair the source order must survive,
    // so the sort has to be stable.
    QTest::newRow("ties keep source order") << "abcd" << QList<int>{1, 1, 0, 0} << QString() << byRank << "cdab";
    QTest::newRow("order that is not a function") << "cab" << QList<int>() << QString() << "42" << "cab";
    // The result is judged by JavaScript truthiness: 'yes' shows an object and an empty string
    // hides it.
    QTest::newRow("truthy string shows") << "abc" << QList<int>() << "objectName == 'b' ? 'yes' : ''" << QString() << "b";
    // The unknown name throws for every object, and an object whose filter throws counts as
    // hidden.
    QTest::newRow("failing filter hides") << "abc" << QList<int>() << "noSuchName.value" << QString() << QString();
    // The expression sees both the ids of the document that declares the filter, here source, and
    // the properties of the object being tested, here rank.
    QTest::newRow("filter names the filter's own scope") << "abc" << QList<int>() << "source.count == 3 && rank == 1"
                                                         << QString() << "b";
}

void tst_ObjectModelFilter::showsFilteredSortedObjects()
{
    QFETCH(QString, names);
    QFETCH(QList<int>, ranks);
    QFETCH(QString, filter);
    QFETCH(QString, order);
    QFETCH(QString, expected);

    // The objects are first shown unfiltered, so filter and order act on a list that is already
    // populated, and the replay has to follow both stages.
    populate(names, ranks);
    m_filter->setFilterBy(filter);
    setOrder(order);
    settle();

    QCOMPARE(filterNames(), expected);
    QCOMPARE(viewNames(), expected);
    QCOMPARE(namesOf(m_replay->objects), expected);
    QVERIFY(!m_replay->resets);
}

// movesOnly marks rows where the same objects are shown before and after, so that only their order
// may change.
void tst_ObjectModelFilter::changesKeepDelegates_data()
{
    QTest::addColumn<QString>("filterBefore");
    QTest::addColumn<QString>("orderBefore");
    QTest::addColumn<QString>("filterAfter");
    QTest::addColumn<QString>("orderAfter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("movesOnly");

    const QString up = QStringLiteral("(function(a, b) { return a.rank < b.rank })");
    const QString down = QStringLiteral("(function(a, b) { return a.rank > b.rank })");
    // Ranks of "abcdef" are 3 1 4 0 5 2.
    QTest::newRow("order reversed") << QString() << up << QString() << down << "ecafbd" << true;
    // Ranks in descending order start from "ecafbd"; without an order the source order "abcdef"
    // returns.
    QTest::newRow("order dropped") << QString() << down << QString() << QString() << "abcdef" << true;
    // The filter hides c, whose rank is 4, both before and after. The remaining ranks 3, 1, 0, 5
    // and 2 of a, b, d, e and f sort to "dbfae".
    QTest::newRow("order set") << "rank != 4" << QString() << "rank != 4" << up << "dbfae" << true;
    QTest::newRow("filter narrowed") << QString() << up << "rank % 2 == 0" << up << "dfc" << false;
    QTest::newRow("filter widened") << "rank > 3" << up << QString() << up << "dbface" << false;
    // "dbf" becomes "ecaf": f stays, d and b leave, and e, c and a arrive, so moves and plain
    // changes can meet in one change set.
    QTest::newRow("filter and order") << "rank < 3" << up << "rank > 1" << down << "ecaf" << false;
    QTest::newRow("nothing left") << QString() << up << "false" << up << QString() << false;
}

void tst_ObjectModelFilter::changesKeepDelegates()
{
    QFETCH(QString, filterBefore);
    QFETCH(QString, orderBefore);
    QFETCH(QString, filterAfter);
    QFETCH(QString, orderAfter);
    QFETCH(QString, expected);
    QFETCH(bool, movesOnly);

    populate(QStringLiteral("abcdef"), {3, 1, 4, 0, 5, 2});
    m_filter->setFilterBy(filterBefore);
    setOrder(orderBefore);
    settle();
    const QString before = viewNames();
    // The string-based SIGNAL form is used because the Repeater's class has no public header for a
    // member pointer.
    QSignalSpy added(m_repeater, SIGNAL(itemAdded(int, QQuickItem *)));
    QSignalSpy removed(m_repeater, SIGNAL(itemRemoved(int, QQuickItem *)));
    // Drops the counts from filling and first sorting, so that only the coming change is measured.
    m_replay->resetCounts();

    m_filter->setFilterBy(filterAfter);
    setOrder(orderAfter);
    settle();

    QCOMPARE(filterNames(), expected);
    QCOMPARE(namesOf(m_replay->objects), expected);
    QCOMPARE(viewNames(), expected);
    // Filter and order were both set before settle(), and together they may cost only one change
    // set.
    QCOMPARE(m_replay->changeSets, 1);
    if (movesOnly) {
        QCOMPARE(m_replay->plainRemovals + m_replay->plainInsertions, 0);
        QVERIFY(m_replay->moves > 0);
    }
    // The view builds and drops delegates only for objects that come and go.
    qsizetype leaving = 0;
    // Names are single letters, so comparing the two strings letter by letter gives the objects
    // that left. From "dbf" to "ecaf" that is 2, with 3 arriving.
    for (QChar name : before)
        leaving += expected.contains(name) ? 0 : 1;
    qsizetype arriving = 0;
    for (QChar name : expected)
        arriving += before.contains(name) ? 0 : 1;
    QCOMPARE(removed.size(), leaving);
    QCOMPARE(added.size(), arriving);
    QCOMPARE(m_replay->plainRemovals, leaving);
    QCOMPARE(m_replay->plainInsertions, arriving);
}

void tst_ObjectModelFilter::liveFilterFollowsProperties()
{
    populate(QStringLiteral("abc"));
    m_filter->setFilterBy(QStringLiteral("shown"));
    settle();
    m_replay->resetCounts();

    // Several changes before the re-filter runs cost one re-filter and one change set.
    objectNamed('b')->setProperty("shown", false);
    // The property change has only queued the job so far; the filter's list is recomputed when the
    // job runs.
    QVERIFY(XDispatch::main()->has(m_filter, QStringLiteral("filterItems")));
    objectNamed('c')->setProperty("shown", false);
    objectNamed('a')->setProperty("shown", false);
    // a is hidden and shown again before the job runs, so only its final value counts and it never
    // leaves the view.
    objectNamed('a')->setProperty("shown", true);
    settle();
    QCOMPARE(m_replay->changeSets, 1);
    QCOMPARE(filterNames(), QStringLiteral("a"));
    QCOMPARE(viewNames(), QStringLiteral("a"));

    // Shown again, an object is the view's delegate again, in its place.
    objectNamed('c')->setProperty("shown", true);
    settle();
    // c is already back behind a, so b has to be inserted between them and not at the end.
    objectNamed('b')->setProperty("shown", true);
    settle();
    QCOMPARE(namesOf(m_replay->objects), QStringLiteral("abc"));
    QCOMPARE(viewNames(), QStringLiteral("abc"));
}

void tst_ObjectModelFilter::filterWithoutLiveWaitsForUpdate()
{
    populate(QStringLiteral("abc"));
    m_filter->setLive(false);
    m_filter->setFilterBy(QStringLiteral("shown"));
    settle();

    objectNamed('b')->setProperty("shown", false);
    // Checked without settling first, because waiting would hide a job that had been queued by
    // mistake.
    QVERIFY(!XDispatch::main()->has(m_filter, QString()));
    QCOMPARE(viewNames(), QStringLiteral("abc"));

    // Without live, an explicit update() is what makes the filter look at the changed property.
    m_filter->update();
    settle();
    QCOMPARE(viewNames(), QStringLiteral("ac"));
    QCOMPARE(namesOf(m_replay->objects), QStringLiteral("ac"));
}

void tst_ObjectModelFilter::removedSourceObjectsLeaveView()
{
    populate(QStringLiteral("abcd"));
    setOrder(QStringLiteral("(function(a, b) { return a.rank > b.rank })"));
    settle();
    QCOMPARE(viewNames(), QStringLiteral("dcba"));

    // Takes b and c out of the source, which are also next to each other in the reversed view. The
    // objects themselves live on as children of the root.
    m_source->remove(1, 2);
    settle();
    QCOMPARE(filterNames(), QStringLiteral("da"));
    QCOMPARE(viewNames(), QStringLiteral("da"));
    QCOMPARE(namesOf(m_replay->objects), QStringLiteral("da"));
    // The index is the one in the filtered order: a now comes first in the source but second in
    // "da".
    QCOMPARE(m_filter->indexOf(objectNamed('a'), nullptr), 1);
}

void tst_ObjectModelFilter::clearingModelRemovesAllAtOnce()
{
    populate(QStringLiteral("abc"));
    m_replay->resetCounts();
    QSignalSpy countChanged(m_filter, &QQmlInstanceModel::countChanged);

    m_filter->setModel(nullptr);
    settle();

    // The three objects must leave in a single change set with one countChanged, not one by one.
    QCOMPARE(m_replay->changeSets, 1);
    QCOMPARE(m_replay->plainRemovals, 3);
    QCOMPARE(countChanged.size(), 1);
    QCOMPARE(m_filter->count(), 0);
    QCOMPARE(viewNames(), QString());
    QCOMPARE(m_filter->get(0), nullptr);
}

void tst_ObjectModelFilter::sameFilterTextDoesNothing()
{
    populate(QStringLiteral("abc"));
    m_filter->setFilterBy(QStringLiteral("rank > 0"));
    settle();
    QSignalSpy changed(m_filter, &XQmlObjectModelFilter::filterByChanged);

    m_filter->setFilterBy(QStringLiteral("rank > 0"));

    QCOMPARE(changed.size(), 0);
    // Asked straight after the setter, since settle() would let an unwanted re-filter run and go
    // unnoticed.
    QVERIFY(!XDispatch::main()->has(m_filter, QString()));
}

QTEST_MAIN(tst_ObjectModelFilter)
#include "tst_objectmodelfilter.moc"

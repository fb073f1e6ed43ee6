/*
 * Presents the objects of another object model, filtered and sorted, as an instance model of its
 * own. Changed properties and the source's `modelUpdated` queue `updateItems`, which rebuilds the
 * items; in live mode a changed filter result queues just `filterItems`. Both paths end in
 * `apply`, which edits `visibleItems` step by step and reports the steps as one change set. Views
 * take objects through `object` and give them back through `release`, which count uses on the
 * shared items. An item is kept across rebuilds, so its count and its expression survive them.
 */
#include "XQmlObjectModelFilter.h"
#include "XQmlObjectModelFilter_p.h"

#include "XQml.h"

#include <QtQml/QJSEngine>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlExpression>
#include <QtQmlModels/private/qqmlchangeset_p.h>

#include <algorithm>

namespace {
// The tags name the two kinds of queued task, so that one already waiting is found and not queued
// twice.
const QString UpdateItemsTag = QStringLiteral("updateItems");
const QString FilterItemsTag = QStringLiteral("filterItems");
} // namespace

// The base takes ownership of the private object, so the destructor has nothing to delete.
XQmlObjectModelFilter::XQmlObjectModelFilter(QObject *parent)
    : QQmlInstanceModel(*new XQmlObjectModelFilterPrivate, parent)
{
    Q_D(XQmlObjectModelFilter);
    d->queue = XDispatch::main();
}

XQmlObjectModelFilter::~XQmlObjectModelFilter() = default;

QQmlObjectModel *XQmlObjectModelFilter::model() const
{
    Q_D(const XQmlObjectModelFilter);
    return d->model;
}

void XQmlObjectModelFilter::setModel(QQmlObjectModel *model)
{
    Q_D(XQmlObjectModelFilter);
    if (d->model == model)
        return;
    // The former source must be cut off, or its changes would go on triggering rebuilds of this
    // model.
    if (d->model)
        disconnect(d->model, &QQmlObjectModel::modelUpdated, this, &XQmlObjectModelFilter::update);
    d->model = model;
    if (model)
        connect(model, &QQmlObjectModel::modelUpdated, this, &XQmlObjectModelFilter::update);
    update();
    Q_EMIT modelChanged();
}

bool XQmlObjectModelFilter::isLive() const
{
    Q_D(const XQmlObjectModelFilter);
    return d->live;
}

void XQmlObjectModelFilter::setLive(bool live)
{
    Q_D(XQmlObjectModelFilter);
    if (d->live == live)
        return;
    d->live = live;
    update();
    Q_EMIT isLiveChanged();
}

QString XQmlObjectModelFilter::filterBy() const
{
    Q_D(const XQmlObjectModelFilter);
    return d->filterBy;
}

void XQmlObjectModelFilter::setFilterBy(const QString &filterBy)
{
    Q_D(XQmlObjectModelFilter);
    if (d->filterBy == filterBy)
        return;
    // The new text reaches the expressions of existing items in `itemFor`, during the rebuild
    // requested here.
    d->filterBy = filterBy;
    update();
    Q_EMIT filterByChanged();
}

QJSValue XQmlObjectModelFilter::sortBy() const
{
    Q_D(const XQmlObjectModelFilter);
    return d->sortBy.value();
}

void XQmlObjectModelFilter::setSortBy(const QJSValue &sortBy)
{
    Q_D(XQmlObjectModelFilter);
    // Functions compare by identity: a new function object with the same source text counts as a
    // change and sorts again.
    if (d->sortBy.value().strictlyEquals(sortBy))
        return;
    d->sortBy = sortBy;
    update();
    Q_EMIT sortByChanged();
}

int XQmlObjectModelFilter::count() const
{
    Q_D(const XQmlObjectModelFilter);
    return int(d->visibleItems.size());
}

bool XQmlObjectModelFilter::isValid() const
{
    return true;
}

// Counts a use of the visible object at the index. The first use announces it with `initItem` and
// then `createdItem`; further uses return it silently. The incubation mode has no effect, as the
// objects exist already.
QObject *XQmlObjectModelFilter::object(int index, QQmlIncubator::IncubationMode)
{
    Q_D(XQmlObjectModelFilter);
    if (index < 0 || index >= d->visibleItems.size())
        return nullptr;
    XQmlObjectModelFilterItem &item = *d->visibleItems.at(index);
    if (++item.useCount == 1) {
        Q_EMIT initItem(index, item.object);
        Q_EMIT createdItem(index, item.object);
    }
    return item.object;
}

QQmlInstanceModel::ReleaseFlags XQmlObjectModelFilter::release(QObject *object, ReusableFlag)
{
    Q_D(XQmlObjectModelFilter);
    // Views release what they held only after the change set that hid it, so a hidden
    // object's uses still count down: shown again, it must be initialized for the view anew.
    const XQmlObjectModelFilterItemPtr item = d->itemsByObject.value(object);
    // An object whose item a rebuild has already dropped has no count left to keep.
    if (!item)
        return {};
    --item->useCount;
    // A hidden object is not reported as referenced even if uses remain. `Destroyed` is never
    // returned, since the objects are borrowed from the source model.
    if (item->useCount > 0 && d->visibleItems.contains(item))
        return Referenced;
    return {};
}

// Looks for the role in the object's QML context first and then among its properties. The result
// is text in either case, and an empty string for an index out of range.
QVariant XQmlObjectModelFilter::variantValue(int index, const QString &role)
{
    QObject *object = get(index);
    if (!object)
        return QString();
    if (QQmlContext *context = XQml::context(object)) {
        const QVariant value = context->contextProperty(role);
        if (value.isValid())
            return value.toString();
    }
    return XQml::qmlProperty(object, role).toString();
}

void XQmlObjectModelFilter::setWatchedRoles(const QList<QByteArray> &)
{
}

QQmlIncubator::Status XQmlObjectModelFilter::incubationStatus(int)
{
    // The source's objects are complete when they arrive, so no view has to wait for one.
    return QQmlIncubator::Ready;
}

// Gives the position among the visible objects; a filtered-out object yields -1 like an unknown
// one.
int XQmlObjectModelFilter::indexOf(QObject *object, QObject *) const
{
    Q_D(const XQmlObjectModelFilter);
    for (qsizetype i = 0; i < d->visibleItems.size(); ++i) {
        if (d->visibleItems.at(i)->object == object)
            return int(i);
    }
    return -1;
}

// Unlike `object`, this counts no use and emits nothing, so the caller has nothing to release.
QObject *XQmlObjectModelFilter::get(int index) const
{
    Q_D(const XQmlObjectModelFilter);
    if (index < 0 || index >= d->visibleItems.size())
        return nullptr;
    return d->visibleItems.at(index)->object;
}

void XQmlObjectModelFilter::update()
{
    Q_D(XQmlObjectModelFilter);
    // Several changes in a row, such as a new filter and a new sort function, share one rebuild,
    // which reads the properties when it runs.
    if (!d->queue || d->queue->has(this, UpdateItemsTag))
        return;
    d->queue->post(this, UpdateItemsTag, [d] { d->updateItems(); });
}

// One change can alter the filter results of many items at once; they share a single pass.
void XQmlObjectModelFilterPrivate::scheduleFilterItems()
{
    Q_Q(XQmlObjectModelFilter);
    if (queue->has(q, FilterItemsTag))
        return;
    queue->post(q, FilterItemsTag, [this] { filterItems(); });
}

void XQmlObjectModelFilterPrivate::updateItems()
{
    Q_Q(XQmlObjectModelFilter);
    queue->remove(q, UpdateItemsTag);
    // Applying an empty list, rather than just clearing, lets the views hear of the removals.
    if (!model) {
        itemsByObject.clear();
        allItems.clear();
        apply({});
        return;
    }
    // Built aside because `itemFor` still looks up the former items in `itemsByObject`. Reusing
    // them matters: `apply` compares item pointers, so a fresh item for a known object would show
    // up as a removal and an insertion.
    QHash<QObject *, XQmlObjectModelFilterItemPtr> nextByObject;
    QList<XQmlObjectModelFilterItemPtr> nextItems;
    for (int i = 0; i < model->count(); ++i) {
        QObject *object = model->get(i);
        XQmlObjectModelFilterItemPtr item = itemFor(object);
        // Has to happen before `filterItems` evaluates the expression, since an expression records
        // what it depends on only while notification is on.
        watch(*item);
        nextByObject.insert(object, item);
        nextItems.append(item);
    }
    itemsByObject = std::move(nextByObject);
    allItems = std::move(nextItems);
    filterItems();
}

// Returns the known item of the object, with its expression brought up to the current filter text,
// or makes a new one. The expression runs in this filter's context with the object as scope, so
// the filter text can name the object's properties directly.
XQmlObjectModelFilterItemPtr XQmlObjectModelFilterPrivate::itemFor(QObject *object) const
{
    Q_Q(const XQmlObjectModelFilter);
    XQmlObjectModelFilterItemPtr item = itemsByObject.value(object);
    if (item) {
        if (item->expression && item->expression->expression() != filterBy) {
            item->expression->setExpression(filterBy);
            // An error left by the former text says nothing about the new one.
            item->expression->clearError();
        }
        return item;
    }
    item = XQmlObjectModelFilterItemPtr::create();
    item->object = object;
    if (QQmlContext *context = XQml::context(q))
        item->expression = std::make_unique<QQmlExpression>(context, object, filterBy);
    return item;
}

void XQmlObjectModelFilterPrivate::watch(XQmlObjectModelFilterItem &item)
{
    Q_Q(XQmlObjectModelFilter);
    if (!item.expression)
        return;
    QQmlExpression *expression = item.expression.get();
    // A reused item may be connected from the last rebuild; connecting again without this would
    // add another connection each time.
    QObject::disconnect(expression, &QQmlExpression::valueChanged, q, nullptr);
    // An empty filter is never evaluated, so there is nothing to watch.
    const bool notify = live && !filterBy.isEmpty();
    expression->setNotifyOnValueChanged(notify);
    if (notify)
        QObject::connect(expression, &QQmlExpression::valueChanged, q, [this] { scheduleFilterItems(); });
}

bool XQmlObjectModelFilterPrivate::accepts(XQmlObjectModelFilterItem &item) const
{
    // Without a QML context there is no expression, and a non-empty filter then hides the object.
    if (!item.expression)
        return false;
    // A failing or undefined expression gives an invalid value, which counts as false below and
    // hides the object.
    const QVariant value = item.expression->evaluate();
    // Truth as the script sees it: a non-empty string or any object counts as true.
    QJSEngine *engine = item.expression->engine();
    return engine ? engine->toScriptValue(value).toBool() : value.toBool();
}

// The script function gets two objects and returns true when the first belongs before the second.
// Objects it does not order keep the source's order, as does the whole list when `sortBy` is not a
// function.
void XQmlObjectModelFilterPrivate::sort(QList<XQmlObjectModelFilterItemPtr> &items) const
{
    Q_Q(const XQmlObjectModelFilter);
    QJSEngine *engine = qjsEngine(q);
    if (!sortBy.isCallable() || !engine)
        return;
    // A stable merge stays in bounds even when the script's ordering contradicts itself.
    std::stable_sort(items.begin(), items.end(),
                     [&](const XQmlObjectModelFilterItemPtr &a, const XQmlObjectModelFilterItemPtr &b) {
                         return sortBy({engine->toScriptValue(a->object), engine->toScriptValue(b->object)}).toBool();
                     });
}

void XQmlObjectModelFilterPrivate::filterItems()
{
    Q_Q(XQmlObjectModelFilter);
    // `updateItems` calls this directly, so a pass still waiting in the queue would merely repeat
    // the work.
    queue->remove(q, FilterItemsTag);
    QList<XQmlObjectModelFilterItemPtr> items;
    if (filterBy.isEmpty()) {
        items = allItems;
    } else {
        for (const XQmlObjectModelFilterItemPtr &item : std::as_const(allItems)) {
            if (accepts(*item))
                items.append(item);
        }
    }
    sort(items);
    apply(items);
}

// Turns `visibleItems` into the given list by removals, moves and insertions, recording each for
// the views. From A, B, C to C, A, D: B is removed, C moves from 1 to 0, A already fits, and D is
// inserted at 2.
void XQmlObjectModelFilterPrivate::apply(const QList<XQmlObjectModelFilterItemPtr> &items)
{
    Q_Q(XQmlObjectModelFilter);
    const qsizetype countBefore = visibleItems.size();
    QQmlChangeSet changes;
    // Runs backwards so that a removal does not shift the positions still to be checked.
    for (qsizetype i = visibleItems.size() - 1; i >= 0; --i) {
        if (!items.contains(visibleItems.at(i))) {
            visibleItems.removeAt(i);
            changes.remove(int(i), 1);
        }
    }
    int moveId = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Places before i are final, so the search starts at i. The result is i itself, a later
        // place, or -1 for an item not yet visible.
        const qsizetype found = visibleItems.indexOf(items.at(i), i);
        if (found == i)
            continue;
        if (found > i) {
            visibleItems.move(found, i);
            // The running id keeps the moves of one change set apart.
            changes.move(int(found), int(i), 1, moveId++);
        } else {
            visibleItems.insert(i, items.at(i));
            changes.insert(int(i), 1);
        }
    }
    if (changes.isEmpty())
        return;
    // Sent once `visibleItems` is complete, because views answer by asking for the count and for
    // objects at the new indexes. The false says that this is a change and not a reset.
    Q_EMIT q->modelUpdated(changes, false);
    // One object replaced by another changes the content but not the count, and then no count
    // signal is sent.
    if (visibleItems.size() != countBefore)
        Q_EMIT q->countChanged();
}

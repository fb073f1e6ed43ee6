#pragma once

#include "XQml.h"
#include "XQmlListPropertyDelegate.h"

#include <QtCore/QDebug>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/QJSEngine>
#include <QtQml/QQmlEngine>
#include <QtQml/QJSValue>

#include <algorithm>
#include <functional>
#include <utility>

// An ordered list of T items for QML. The list is the QObject parent of every item it
// holds and keeps them out of the JavaScript garbage collector's reach. Every change is
// reported through the on...() hooks, which a QML-facing subclass turns into signals.
template <typename T>
class XQmlListModel : public QObject, public XQmlListPropertyDelegate
{
public:
    using Comparison = std::function<bool(T *, T *)>;

    explicit XQmlListModel(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    const QList<T *> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    // Null outside the list.
    T *at(int index) const { return index >= 0 && index < count() ? m_items.at(index) : nullptr; }
    bool contains(T *item) const { return m_items.contains(item); }
    // A negative position counts from the end.
    int indexOf(T *item, int from = 0) const { return int(m_items.indexOf(item, from)); }
    int lastIndexOf(T *item, int from = -1) const { return int(m_items.lastIndexOf(item, from)); }
    QList<T *> mid(int index, int length = -1) const { return m_items.mid(index, length); }

    T *findObject(const QString &name) const
    {
        const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                        [&name](T *item) { return item->objectName() == name; });
        return found == m_items.cend() ? nullptr : *found;
    }

    // Calls callback(item, index) for every item, in order.
    void forEach(const QJSValue &callback) const
    {
        if (!callback.isCallable()) {
            qWarning() << "[FAIL] forEach callback is not callable";
            return;
        }
        // A list that no document created is still known to the engine that wrapped it.
        QJSEngine *engine = XQml::engine(this);
        if (!engine)
            engine = qjsEngine(this);
        if (!engine)
            return;
        // A copy, so that a callback that changes the list cannot disturb the walk.
        const QList<T *> snapshot = m_items;
        for (int index = 0; index < snapshot.size(); ++index)
            callback.call({engine->newQObject(snapshot.at(index)), QJSValue(index)});
    }

    // Removes the item and hands it over: to newParent, or to the JavaScript garbage
    // collector when there is none.
    virtual T *takeAt(int index, QObject *newParent)
    {
        if (index < 0 || index >= count())
            return nullptr;
        T *item = m_items.takeAt(index);
        item->setParent(newParent);
        QJSEngine::setObjectOwnership(item, newParent ? QJSEngine::CppOwnership : QJSEngine::JavaScriptOwnership);
        onItemRemoved(item);
        onDataChanged();
        onCountChanged();
        return item;
    }

    virtual T *takeOne(T *item, QObject *newParent)
    {
        const int index = indexOf(item);
        return index < 0 ? nullptr : takeAt(index, newParent);
    }

    // The replaced item stays a child of the list; it is not deleted.
    virtual void replace(int index, T *item)
    {
        if (index < 0 || index >= count()) {
            qWarning() << "[FAIL] attempt to replace non-existent item at" << index << "count:" << count();
            return;
        }
        T *old = m_items.at(index);
        if (old == item || !adopt(item))
            return;
        m_items[index] = item;
        onItemRemoved(old);
        onItemInserted(item);
        onDataChanged();
    }

    virtual void append(T *item)
    {
        if (!adopt(item))
            return;
        m_items.append(item);
        onItemInserted(item);
        onDataChanged();
        onCountChanged();
    }

    virtual void appendAll(const QList<T *> &items)
    {
        for (T *item : items) {
            if (!adopt(item))
                continue;
            m_items.append(item);
            onItemInserted(item);
        }
        onDataChanged();
        onCountChanged();
    }

    virtual void insert(int index, T *item)
    {
        if (index < 0 || index > count()) {
            qWarning() << "[FAIL] attempt to insert item at wrong index" << index << "count:" << count();
            return;
        }
        if (!adopt(item))
            return;
        m_items.insert(index, item);
        onItemInserted(item);
        onDataChanged();
        onCountChanged();
    }

    // The item is deleted later, after the hooks have seen it.
    virtual bool removeAt(int index)
    {
        if (index < 0 || index >= count())
            return false;
        T *item = m_items.takeAt(index);
        onItemRemoved(item);
        onDataChanged();
        onCountChanged();
        release(item);
        return true;
    }

    virtual bool removeOne(T *item)
    {
        const int index = indexOf(item);
        return index >= 0 && removeAt(index);
    }

    // Positions outside the list leave it untouched.
    virtual void move(int from, int to)
    {
        if (from < 0 || from >= count() || to < 0 || to >= count())
            return;
        m_items.move(from, to);
        onDataChanged();
    }

    virtual void clear()
    {
        const QList<T *> former = std::exchange(m_items, {});
        for (T *item : former) {
            onItemRemoved(item);
            onItemAboutToDelete(item);
        }
        onDataChanged();
        onCountChanged();
    }

    virtual void sort(const Comparison &lessThan)
    {
        if (count() < 2)
            return;
        std::sort(m_items.begin(), m_items.end(), lessThan);
        onDataChanged();
    }

protected:
    virtual void onDataChanged() {}
    virtual void onCountChanged() {}
    virtual void onItemInserted(T *) {}
    virtual void onItemRemoved(T *) {}
    virtual void onItemAboutToDelete(T *item) { item->deleteLater(); }

    int onQmlListCount() const override { return count(); }
    QObject *onQmlListAt(int index) const override { return at(index); }

    bool onQmlListAppend(QObject *object) override
    {
        T *item = qobject_cast<T *>(object);
        if (!item)
            return false;
        append(item);
        return true;
    }

    void onQmlListClear() override { clear(); }

private:
    // Takes the item into the list's care; a null item cannot be held.
    bool adopt(T *item)
    {
        if (!item) {
            qWarning() << "[FAIL] attempt to add a null item";
            return false;
        }
        QJSEngine::setObjectOwnership(item, QJSEngine::CppOwnership);
        item->setParent(this);
        return true;
    }

    // An item that is still in the list under another position must stay alive.
    void release(T *item)
    {
        if (!m_items.contains(item))
            onItemAboutToDelete(item);
    }

    QList<T *> m_items;
};

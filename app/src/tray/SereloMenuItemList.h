/*
 * Gives a list template a face that QML can use. Qt's meta-object compiler does not support
 * Q_OBJECT in template classes, so this concrete class declares the properties, signals and
 * invokable methods itself. Calls from QML go through thin forwarders to the base, and the
 * overridden hooks at the end turn the base's notifications into signals.
 */
#pragma once

#include "SereloMenuItem.h"
#include "XQmlListModel.h"
#include "XQmlListProperty.h"

#include <QJSValue>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

// The status-bar menu's entries for QML, in menu order.
class SereloMenuItemList : public XQmlListModel<SereloMenuItem>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("internal class")
    Q_CLASSINFO("DefaultProperty", "contentData")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QList<SereloMenuItem *> model READ items NOTIFY modelDataChanged)
    Q_PROPERTY(QQmlListProperty<SereloMenuItem> contentData READ contentData NOTIFY modelDataChanged)

public:
    explicit SereloMenuItemList(QObject *parent = nullptr);

    QQmlListProperty<SereloMenuItem> contentData();

    // Another name for at(). QML takes over an object returned by an invokable method when it has
    // no parent and no ownership set, and may then garbage-collect it.
    Q_INVOKABLE SereloMenuItem *get(int index) const { return at(index); }
    // The base's name is spelled out here and in the forwarders below because the unqualified name
    // would find this class's own method and recurse.
    Q_INVOKABLE SereloMenuItem *at(int index) const { return XQmlListModel::at(index); }
    Q_INVOKABLE SereloMenuItem *takeAt(int index, QObject *newParent) override;
    Q_INVOKABLE SereloMenuItem *takeOne(SereloMenuItem *item, QObject *newParent) override;
    // Needs no qualifier, since replace() is not redeclared in this class.
    Q_INVOKABLE void set(int index, SereloMenuItem *item) { replace(index, item); }
    Q_INVOKABLE bool contains(SereloMenuItem *item) const { return XQmlListModel::contains(item); }
    Q_INVOKABLE int indexOf(SereloMenuItem *item, int from = 0) const { return XQmlListModel::indexOf(item, from); }
    Q_INVOKABLE int lastIndexOf(SereloMenuItem *item, int from = -1) const
    {
        return XQmlListModel::lastIndexOf(item, from);
    }
    Q_INVOKABLE QList<SereloMenuItem *> mid(int index, int length = -1) const
    {
        return XQmlListModel::mid(index, length);
    }
    // The modifying calls override virtual methods, so a call through the base type and one from
    // QML take the same path.
    Q_INVOKABLE void append(SereloMenuItem *item) override { XQmlListModel::append(item); }
    Q_INVOKABLE void insert(int index, SereloMenuItem *item) override { XQmlListModel::insert(index, item); }
    Q_INVOKABLE bool removeAt(int index) override { return XQmlListModel::removeAt(index); }
    Q_INVOKABLE bool removeOne(SereloMenuItem *item) override { return XQmlListModel::removeOne(item); }
    Q_INVOKABLE void move(int from, int to) override { XQmlListModel::move(from, to); }
    Q_INVOKABLE void clear() override { XQmlListModel::clear(); }
    Q_INVOKABLE SereloMenuItem *findObject(const QString &name) const { return XQmlListModel::findObject(name); }
    // Takes a script function, which is handed to the base as it is.
    Q_INVOKABLE void forEach(const QJSValue &callback) const { XQmlListModel::forEach(callback); }

Q_SIGNALS:
    void countChanged();
    // Notifies for both model and contentData, while count has its own signal; a binding on count
    // alone is not evaluated again by this one.
    void modelDataChanged();
    void itemInserted(SereloMenuItem *item);
    void itemRemoved(SereloMenuItem *item);

protected:
    // These hooks are the only place in this class that emits its signals, so a forwarder must not
    // emit them as well or listeners would hear a change twice.
    void onDataChanged() override { Q_EMIT modelDataChanged(); }
    void onCountChanged() override { Q_EMIT countChanged(); }
    void onItemInserted(SereloMenuItem *item) override { Q_EMIT itemInserted(item); }
    void onItemRemoved(SereloMenuItem *item) override { Q_EMIT itemRemoved(item); }
};

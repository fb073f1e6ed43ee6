#pragma once

#include "XQmlListPropertyDelegate.h"

#include <QtCore/QDebug>
#include <QtQml/QQmlListProperty>

// Turns a delegate into a QQmlListProperty<T> that QML can read and fill. Only append,
// count, at and clear are given; QML derives replace and remove-last from them.
template <typename T>
class XQmlListProperty
{
public:
    XQmlListProperty() = delete;

    static QQmlListProperty<T> create(QObject *owner, XQmlListPropertyDelegate *delegate)
    {
        return QQmlListProperty<T>(owner, delegate, &append, &count, &at, &clear);
    }

private:
    static XQmlListPropertyDelegate *delegateOf(QQmlListProperty<T> *property)
    {
        return static_cast<XQmlListPropertyDelegate *>(property->data);
    }

    static void append(QQmlListProperty<T> *property, T *item)
    {
        if (!delegateOf(property)->onQmlListAppend(item))
            qWarning() << "[FAIL] unable to add item to list property";
    }

    static qsizetype count(QQmlListProperty<T> *property)
    {
        return delegateOf(property)->onQmlListCount();
    }

    static T *at(QQmlListProperty<T> *property, qsizetype index)
    {
        return qobject_cast<T *>(delegateOf(property)->onQmlListAt(int(index)));
    }

    static void clear(QQmlListProperty<T> *property)
    {
        delegateOf(property)->onQmlListClear();
    }
};

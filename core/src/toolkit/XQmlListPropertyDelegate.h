#pragma once

#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

// The native side of a QML list property: any object that can count, index, append to
// and clear its items can stand behind one (see XQmlListProperty).
class XQmlListPropertyDelegate
{
public:
    virtual ~XQmlListPropertyDelegate() = default;

    virtual int onQmlListCount() const = 0;
    // Null when there is no item at index.
    virtual QObject *onQmlListAt(int index) const = 0;
    // False refuses the object (for example one of the wrong type).
    virtual bool onQmlListAppend(QObject *object) = 0;
    virtual void onQmlListClear() = 0;

protected:
    XQmlListPropertyDelegate() = default;
    Q_DISABLE_COPY_MOVE(XQmlListPropertyDelegate)
};

/*
 * Presents the delegates' items and the model's own objects as one list, delegates first. Objects
 * appended while QML builds the element gather in m_objects; completion offers them to the
 * delegates and drops those accepted. A delegate must therefore be registered before
 * componentComplete() to receive declared objects.
 */
#include "XQmlDataModel.h"

#include "XQmlListProperty.h"

#include <QtQml/QJSEngine>

#include <utility>

XQmlDataModel::XQmlDataModel(QObject *parent)
    : QObject(parent)
{
}

XQmlDataModel::~XQmlDataModel() = default;

QQmlListProperty<QObject> XQmlDataModel::contentData()
{
    return XQmlListProperty<QObject>::create(this, this);
}

void XQmlDataModel::withDelegate(XQmlListPropertyDelegate *delegate)
{
    if (delegate)
        m_delegates.append(delegate);
}

void XQmlDataModel::classBegin()
{
}

void XQmlDataModel::componentComplete()
{
    if (m_delegates.isEmpty())
        return;
    // Walks a copy, since forget() takes entries out of m_objects during the loop.
    const QList<QObject *> declared = m_objects;
    for (QObject *object : declared) {
        for (XQmlListPropertyDelegate *delegate : std::as_const(m_delegates)) {
            if (delegate->onQmlListAppend(object)) {
                // The delegate lists the object from now on; kept here as well, it would be
                // counted twice.
                forget(object);
                break;
            }
        }
    }
}

int XQmlDataModel::onQmlListCount() const
{
    int count = int(m_objects.size());
    for (const XQmlListPropertyDelegate *delegate : m_delegates)
        count += delegate->onQmlListCount();
    return count;
}

QObject *XQmlDataModel::onQmlListAt(int index) const
{
    if (index < 0)
        return nullptr;
    // With delegates of 2 and 3 items, index 6 becomes 4, then 1, and picks m_objects[1]; value()
    // gives null past the end.
    for (const XQmlListPropertyDelegate *delegate : m_delegates) {
        const int count = delegate->onQmlListCount();
        if (index < count)
            return delegate->onQmlListAt(index);
        index -= count;
    }
    return m_objects.value(index);
}

bool XQmlDataModel::onQmlListAppend(QObject *object)
{
    if (!object)
        return false;
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    object->setParent(this);
    // Drops the pointer if something else deletes the object first.
    connect(object, &QObject::destroyed, this, &XQmlDataModel::onObjectDestroyed);
    m_objects.append(object);
    return true;
}

void XQmlDataModel::onQmlListClear()
{
    for (XQmlListPropertyDelegate *delegate : std::as_const(m_delegates))
        delegate->onQmlListClear();
    const QList<QObject *> objects = std::exchange(m_objects, {});
    for (QObject *object : objects) {
        disconnect(object, &QObject::destroyed, this, &XQmlDataModel::onObjectDestroyed);
        object->deleteLater();
    }
}

void XQmlDataModel::forget(QObject *object)
{
    disconnect(object, &QObject::destroyed, this, &XQmlDataModel::onObjectDestroyed);
    m_objects.removeOne(object);
}

void XQmlDataModel::onObjectDestroyed(QObject *object)
{
    // The object is already in its QObject destructor, so its address may be compared but nothing
    // called on it.
    m_objects.removeOne(object);
}

/*
 * Offers an intent object to the target, or to the intent itself when there is no target, and then
 * up through the ancestors until a handler sets the intent's "handled" property to a nonzero
 * value. That value is the result; 0 means nobody took it.
 */
#include "MovrelIntents.h"

#include <QDebug>
#include <QMetaMethod>
#include <QQmlProperty>
#include <QQuickItem>

namespace {

const QString Handled = QStringLiteral("handled");

} // namespace

QObject *MovrelIntents::parentOf(QObject *object)
{
    // The visual parent goes first because an item's QObject parent can be a different object.
    if (auto *item = qobject_cast<QQuickItem *>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

int MovrelIntents::deliver(QObject *intent, QObject *target)
{
    QQmlProperty handled(intent, Handled);
    if (!handled.isWritable()) {
        qWarning() << "[SKIP] skip intent: intent does not have 'handled' property";
        return 0;
    }
    handled.write(0);

    for (QObject *object = target ? target : intent; object; object = parentOf(object)) {
        const QMetaObject *meta = object->metaObject();
        const int signal = meta->indexOfSignal("intent(QVariant)");
        if (signal < 0)
            continue;
        // The direct connection runs the handlers before "handled" is read below.
        meta->method(signal).invoke(object, Qt::DirectConnection, Q_ARG(QVariant, QVariant::fromValue(intent)));
        if (const int result = handled.read().toInt())
            return result;
    }
    return 0;
}

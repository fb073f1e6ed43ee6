#pragma once

#include "XDispatch.h"
#include "XQmlCallback.h"
#include "XQmlObjectModelFilter.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/private/qobject_p.h>

#include <memory>

QT_BEGIN_NAMESPACE
class QQmlExpression;
QT_END_NAMESPACE

// One object of the source model as the filter sees it.
struct XQmlObjectModelFilterItem
{
    // Owned by the source model, which tells the filter before it lets an object go.
    QObject *object = nullptr;
    // The filter text with the object as scope; null when the filter has no QML context.
    std::unique_ptr<QQmlExpression> expression;
    // How many times views hold the object; the first hold initializes it for the view.
    int useCount = 0;
};

using XQmlObjectModelFilterItemPtr = QSharedPointer<XQmlObjectModelFilterItem>;

class XQmlObjectModelFilterPrivate : public QObjectPrivate
{
    Q_DECLARE_PUBLIC(XQmlObjectModelFilter)

public:
    void updateItems();
    void filterItems();
    void scheduleFilterItems();

    QSharedPointer<XDispatch> queue;
    QPointer<QQmlObjectModel> model;
    bool live = true;
    QString filterBy;
    XQmlCallback sortBy;
    QHash<QObject *, XQmlObjectModelFilterItemPtr> itemsByObject;
    QList<XQmlObjectModelFilterItemPtr> allItems;
    QList<XQmlObjectModelFilterItemPtr> visibleItems;

private:
    XQmlObjectModelFilterItemPtr itemFor(QObject *object) const;
    void watch(XQmlObjectModelFilterItem &item);
    bool accepts(XQmlObjectModelFilterItem &item) const;
    void sort(QList<XQmlObjectModelFilterItemPtr> &items) const;
    void apply(const QList<XQmlObjectModelFilterItemPtr> &items);
};

/*
 * Passes the list property and the two take calls on to the list templates.
 */
#include "SereloMenuItemList.h"

SereloMenuItemList::SereloMenuItemList(QObject *parent)
    : XQmlListModel(parent)
{
}

QQmlListProperty<SereloMenuItem> SereloMenuItemList::contentData()
{
    return XQmlListProperty<SereloMenuItem>::create(this, this);
}

SereloMenuItem *SereloMenuItemList::takeAt(int index, QObject *newParent)
{
    // The qualified name is essential: a plain takeAt() would call this override again without
    // end.
    return XQmlListModel::takeAt(index, newParent);
}

SereloMenuItem *SereloMenuItemList::takeOne(SereloMenuItem *item, QObject *newParent)
{
    return XQmlListModel::takeOne(item, newParent);
}

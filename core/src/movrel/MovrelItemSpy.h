#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QPointer>
#include <QTransform>
#include <QtQuick/QQuickItem>

// Makes another item, the master, follow the spy's place on screen. The spy sits in one
// part of the item tree (normally inside the item it follows, its source); the master sits
// in another (an overlay layer, say). Whenever an item along either branch moves, resizes,
// scales or rotates, the master takes the spy's position, the source's size as the spy's
// branch scales it, and the spy's rotation, in its own parent's coordinates.
class MOVREL_EXPORT MovrelItemSpy : public QQuickItem
{
    Q_OBJECT
    // The item whose size the master takes; the spy's parent item when none is set.
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QQuickItem *master READ master WRITE setMaster NOTIFY masterChanged)
    // How the spy's branch scales it in the master's parent.
    Q_PROPERTY(float masterXScale READ masterXScale NOTIFY masterXScaleChanged)
    Q_PROPERTY(float masterYScale READ masterYScale NOTIFY masterYScaleChanged)

public:
    explicit MovrelItemSpy(QQuickItem *parent = nullptr);
    ~MovrelItemSpy() override;

    QQuickItem *source() const;
    void setSource(QQuickItem *source);
    QQuickItem *master() const { return m_master; }
    void setMaster(QQuickItem *master);
    float masterXScale() const { return m_masterXScale; }
    float masterYScale() const { return m_masterYScale; }

Q_SIGNALS:
    void sourceChanged();
    void masterChanged();
    void masterXScaleChanged();
    void masterYScaleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Watches the master, the source and both branches up to their common ancestor.
    void updateRelation();
    void connectRelation(QQuickItem *item);
    void disconnectRelation();
    // Moves the master when the spy's place or the source's size changed.
    void updateTransform();
    void applyToMaster();
    void setMasterScale(float xScale, float yScale);

    QPointer<QQuickItem> m_source;
    QPointer<QQuickItem> m_master;
    bool m_sourceIsParent = true;
    QList<QPointer<QQuickItem>> m_watched;
    QList<QMetaObject::Connection> m_connections;
    QTransform m_transform;
    QSizeF m_sourceSize;
    float m_masterXScale = 1.0f;
    float m_masterYScale = 1.0f;
};

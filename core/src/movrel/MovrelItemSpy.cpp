/*
 * Keeps the master laid over the spy by watching change signals of the items around both and
 * redoing the geometry when one fires. A change of parent or window goes to updateRelation(),
 * which drops the connections, walks both parent chains to their nearest common ancestor and
 * connects again. A move, resize, scale or turn goes to updateTransform(), which maps the spy into
 * the master's parent, stops if nothing changed, and otherwise stores the result for
 * applyToMaster(). That step splits the stored transform into position, size and angle; the two
 * scale factors are published as properties and not set on the master.
 */
#include "MovrelItemSpy.h"

#include <QtMath>
#include <QtQuick/QQuickWindow>

namespace {

bool fuzzyEqual(const QTransform &a, const QTransform &b)
{
    // qFuzzyCompare is relative, so zero matches only an exact zero: a stray 1e-17 in one element
    // counts as a change and costs one more pass over the master.
    return qFuzzyCompare(a.m11(), b.m11()) && qFuzzyCompare(a.m12(), b.m12()) && qFuzzyCompare(a.m13(), b.m13())
        && qFuzzyCompare(a.m21(), b.m21()) && qFuzzyCompare(a.m22(), b.m22()) && qFuzzyCompare(a.m23(), b.m23())
        && qFuzzyCompare(a.m31(), b.m31()) && qFuzzyCompare(a.m32(), b.m32()) && qFuzzyCompare(a.m33(), b.m33());
}

// The point about which an item of that size turns and scales.
QPointF originOf(QQuickItem::TransformOrigin origin, const QSizeF &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    switch (origin) {
    case QQuickItem::TopLeft:
        return {0, 0};
    case QQuickItem::Top:
        return {w / 2, 0};
    case QQuickItem::TopRight:
        return {w, 0};
    case QQuickItem::Left:
        return {0, h / 2};
    case QQuickItem::Center:
        return {w / 2, h / 2};
    case QQuickItem::Right:
        return {w, h / 2};
    case QQuickItem::BottomLeft:
        return {0, h};
    case QQuickItem::Bottom:
        return {w / 2, h};
    case QQuickItem::BottomRight:
        return {w, h};
    }
    return {0, 0};
}

// A transform taken apart into its scale factors and its turn about the z axis.
struct Decomposed
{
    qreal xScale = 1;
    qreal yScale = 1;
    qreal degrees = 0;
};

// QTransform maps row vectors, so (m11, m12) is where the x unit vector lands and its length is
// the x scale. Twice the size turned by 90 degrees gives m11 = 0 and m12 = 2: xScale is 2 and
// atan2(1, 0) gives 90. Scales are lengths, so a mirroring never shows as a negative factor.
Decomposed decompose(const QTransform &transform)
{
    if (transform.type() <= QTransform::TxTranslate)
        return {};
    Decomposed parts;
    parts.xScale = std::hypot(transform.m11(), transform.m12());
    parts.yScale = std::hypot(transform.m21(), transform.m22());
    QPointF xAxis(transform.m11() / parts.xScale, transform.m12() / parts.xScale);
    // A mirrored transform turns every axis round; the angle is read from what remains.
    if (transform.determinant() < 0)
        xAxis = -xAxis;
    parts.degrees = qRadiansToDegrees(std::atan2(xAxis.y(), xAxis.x()));
    return parts;
}

// With y pointing down, a positive angle turns clockwise on screen: (1, 0) by 90 degrees becomes
// (0, 1).
QPointF rotated(const QPointF &point, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    const qreal cos = std::cos(radians);
    const qreal sin = std::sin(radians);
    return {point.x() * cos - point.y() * sin, point.x() * sin + point.y() * cos};
}

// The item and its parents, nearest first.
QList<QQuickItem *> chainOf(QQuickItem *item)
{
    QList<QQuickItem *> chain;
    for (; item; item = item->parentItem())
        chain.append(item);
    return chain;
}

// Needs a non-null item. For items in a window the topmost parent is the window's content item, so
// equal roots also mean the same window.
QQuickItem *rootOf(QQuickItem *item)
{
    while (item->parentItem())
        item = item->parentItem();
    return item;
}

} // namespace

MovrelItemSpy::MovrelItemSpy(QQuickItem *parent)
    : QQuickItem(parent)
{
}

MovrelItemSpy::~MovrelItemSpy()
{
    // Dropped here because the base destructors still run afterwards, when a watched item's signal
    // would reach a handler whose members are gone.
    disconnectRelation();
}

QQuickItem *MovrelItemSpy::source() const
{
    return m_sourceIsParent ? parentItem() : m_source.data();
}

void MovrelItemSpy::setSource(QQuickItem *source)
{
    // The second test matters after an explicit source was destroyed: m_source is then null but
    // the flag is still false, so setSource(nullptr) must go on to switch to the parent.
    if (source == m_source && m_sourceIsParent == !source)
        return;
    m_source = source;
    m_sourceIsParent = !source;
    updateRelation();
    Q_EMIT sourceChanged();
}

void MovrelItemSpy::setMaster(QQuickItem *master)
{
    if (master == m_master)
        return;
    m_master = master;
    updateRelation();
    Q_EMIT masterChanged();
}

void MovrelItemSpy::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged && m_sourceIsParent) {
        updateRelation();
        Q_EMIT sourceChanged();
    }
}

void MovrelItemSpy::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The spy's own move is a move of the place the master follows.
    updateTransform();
}

// Relation

void MovrelItemSpy::updateRelation()
{
    disconnectRelation();
    QQuickItem *source = this->source();
    // Watched even when no relation can be built yet, since a later parent or window change of
    // either must start a new attempt.
    connectRelation(m_master);
    connectRelation(source);
    if (!m_master || !m_master->parentItem())
        return;

    const QList<QQuickItem *> sourceChain = chainOf(source);
    const QList<QQuickItem *> masterAncestors = chainOf(m_master->parentItem());
    QQuickItem *common = nullptr;
    for (QQuickItem *ancestor : masterAncestors) {
        if (sourceChain.contains(ancestor)) {
            common = ancestor;
            break;
        }
    }
    if (!common)
        return;
    connectRelation(common);
    for (QQuickItem *item : masterAncestors.mid(0, masterAncestors.indexOf(common)))
        connectRelation(item);
    for (QQuickItem *item : sourceChain.mid(0, sourceChain.indexOf(common)))
        connectRelation(item);
    updateTransform();
}

void MovrelItemSpy::connectRelation(QQuickItem *item)
{
    if (!item || item == this || m_watched.contains(item))
        return;
    m_watched.append(item);
    const auto rebuild = [this] { updateRelation(); };
    m_connections.append(connect(item, &QQuickItem::parentChanged, this, rebuild));
    m_connections.append(connect(item, &QQuickItem::windowChanged, this, rebuild));
    // The master's own geometry is written by applyToMaster(); watching it would feed those writes
    // back into updateTransform().
    if (item == m_master)
        return;
    const auto update = [this] { updateTransform(); };
    m_connections.append(connect(item, &QQuickItem::xChanged, this, update));
    m_connections.append(connect(item, &QQuickItem::yChanged, this, update));
    m_connections.append(connect(item, &QQuickItem::widthChanged, this, update));
    m_connections.append(connect(item, &QQuickItem::heightChanged, this, update));
    m_connections.append(connect(item, &QQuickItem::scaleChanged, this, update));
    m_connections.append(connect(item, &QQuickItem::rotationChanged, this, update));
    m_connections.append(connect(item, &QQuickItem::transformOriginChanged, this, update));
}

void MovrelItemSpy::disconnectRelation()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_watched.clear();
}

// Following

void MovrelItemSpy::updateTransform()
{
    QQuickItem *source = this->source();
    QQuickItem *masterParent = m_master ? m_master->parentItem() : nullptr;
    if (!masterParent || !source)
        return;
    // Items of different trees, or of different windows, share no coordinates.
    if (rootOf(this) != rootOf(masterParent))
        return;
    bool mapped = false;
    const QTransform transform = itemTransform(masterParent, &mapped);
    if (!mapped)
        return;
    const QSizeF sourceSize = source->size();
    if (sourceSize == m_sourceSize && fuzzyEqual(transform, m_transform))
        return;
    m_transform = transform;
    m_sourceSize = sourceSize;
    applyToMaster();
}

void MovrelItemSpy::applyToMaster()
{
    if (!source() || !m_master)
        return;
    const Decomposed parts = decompose(m_transform);
    const QSizeF size(m_sourceSize.width() * parts.xScale, m_sourceSize.height() * parts.yScale);
    const QPointF origin = originOf(m_master->transformOrigin(), size);
    // An item turns about its transform origin, so its top-left corner ends at position + origin -
    // rotated(origin); this is solved for the corner to land on (dx, dy). A 100 x 50 master with
    // the centre origin (50, 25) turned by 90 degrees: rotated() gives (-25, 50), so the position
    // is (dx - 75, dy + 25).
    const QPointF position = QPointF(m_transform.dx(), m_transform.dy()) + rotated(origin, parts.degrees) - origin;

    m_master->setPosition(position);
    m_master->setSize(size);
    m_master->setRotation(parts.degrees);
    setMasterScale(float(parts.xScale), float(parts.yScale));
}

void MovrelItemSpy::setMasterScale(float xScale, float yScale)
{
    if (!qFuzzyCompare(xScale, m_masterXScale)) {
        m_masterXScale = xScale;
        Q_EMIT masterXScaleChanged();
    }
    if (!qFuzzyCompare(yScale, m_masterYScale)) {
        m_masterYScale = yScale;
        Q_EMIT masterYScaleChanged();
    }
}

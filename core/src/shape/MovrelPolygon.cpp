/*
 * Turns calls from QML and C++ into edits of one point list. Whatever alters the points of an
 * existing object ends in edit(): directly, through setPolygon(), which first drops assignments
 * that change nothing, or through replaceEach(), which maps the whole list in one go. The
 * read-only tests and the methods returning a new object leave the list alone and emit nothing.
 * The geometry comes from QPolygonF or from the static functions, which know no signals, so the
 * methods here check indices, nulls and no-ops before they hand over.
 */
#include "MovrelPolygon.h"

#include <QQuickItem>
#include <QtDebug>

#include <utility>

namespace {

// Qt's fuzzy comparison of doubles, the same rule QPointF applies per coordinate.
bool fuzzyEqual(qreal a, qreal b)
{
    // qFuzzyCompare() measures the difference relative to the values, so it is of no use when one
    // side is exactly 0. The absolute test covers that case: 0 and 1e-15 count as equal here.
    return (a == 0 || b == 0) ? qFuzzyIsNull(a - b) : qFuzzyCompare(a, b);
}

// A missing polygon object takes part in tests and set operations as an empty one.
QPolygonF pointsOf(const MovrelPolygon *polygon)
{
    return polygon ? polygon->polygon() : QPolygonF();
}

// Results handed to QML as new objects; with no parent the script engine owns them.
MovrelPolygon *derived(QPolygonF points, QObject *parent)
{
    return new MovrelPolygon(std::move(points), parent);
}

} // namespace

MovrelPolygon::MovrelPolygon(QObject *parent)
    : QObject(parent)
{
}

MovrelPolygon::MovrelPolygon(const QRectF &rect, QObject *parent)
    : QObject(parent)
    , m_points(rect)
{
}

MovrelPolygon::MovrelPolygon(QPolygonF points, QObject *parent)
    : QObject(parent)
    , m_points(std::move(points))
{
}

int MovrelPolygon::count() const
{
    return int(m_points.size());
}

const QPolygonF &MovrelPolygon::polygon() const
{
    return m_points;
}

void MovrelPolygon::setPolygon(const QPolygonF &points)
{
    // This check also ends a loop in which a handler of changed writes the same points back. As
    // the comparison is fuzzy, a shift below its tolerance is dropped and the old coordinates
    // stay.
    if (points == m_points)
        return;
    edit([&points](QPolygonF &current) { current = points; });
}

QVariant MovrelPolygon::data() const
{
    return QVariant::fromValue(m_points);
}

void MovrelPolygon::setData(const QVariant &value)
{
    // A value without readable points arrives here as an empty list, so writing null to data
    // clears the polygon.
    setPolygon(polygonFromVariant(value));
}

QPointF MovrelPolygon::get(int index) const
{
    return at(index);
}

QPointF MovrelPolygon::at(int index) const
{
    // QList::at() needs a valid index. The (0, 0) returned instead looks like a real point at the
    // origin, so a caller that must tell them apart compares the index with count first.
    return isIndexValid(index) ? m_points.at(index) : QPointF();
}

void MovrelPolygon::set(int index, const QPointF &pos)
{
    // The index test has to come first, since it keeps at() from being reached with a bad index.
    // Writing an equal point emits no signals.
    if (!isIndexValid(index) || m_points.at(index) == pos)
        return;
    edit([index, &pos](QPolygonF &points) { points[index] = pos; });
}

void MovrelPolygon::set(int index, qreal x, qreal y)
{
    set(index, QPointF(x, y));
}

bool MovrelPolygon::contains(const QPointF &pos) const
{
    return m_points.contains(pos);
}

bool MovrelPolygon::contains(qreal x, qreal y) const
{
    return contains(QPointF(x, y));
}

int MovrelPolygon::indexOf(const QPointF &pos, int from) const
{
    // A negative `from` counts back from the end, as in QList: -1 starts at the last point. The
    // result is -1 when there is no match.
    return int(m_points.indexOf(pos, from));
}

int MovrelPolygon::lastIndexOf(const QPointF &pos, int from) const
{
    return int(m_points.lastIndexOf(pos, from));
}

QRectF MovrelPolygon::boundingRect() const
{
    return m_points.boundingRect();
}

QPointF MovrelPolygon::takeAt(int index)
{
    if (!isIndexValid(index))
        return {};
    QPointF taken;
    // The point is taken out between the two signals, so handlers of changed have already run on
    // the shorter list when the caller receives it.
    edit([index, &taken](QPolygonF &points) { taken = points.takeAt(index); });
    return taken;
}

void MovrelPolygon::append(const QPointF &pos)
{
    edit([&pos](QPolygonF &points) { points.append(pos); });
}

void MovrelPolygon::append(qreal x, qreal y)
{
    append(QPointF(x, y));
}

void MovrelPolygon::insert(int index, const QPointF &pos)
{
    // Inserting before `count` appends; any other position has no place in the list.
    if (index < 0 || index > count())
        return;
    edit([index, &pos](QPolygonF &points) { points.insert(index, pos); });
}

void MovrelPolygon::insert(int index, qreal x, qreal y)
{
    insert(index, QPointF(x, y));
}

bool MovrelPolygon::removeAt(int index)
{
    if (!isIndexValid(index))
        return false;
    edit([index](QPolygonF &points) { points.removeAt(index); });
    return true;
}

bool MovrelPolygon::removeOne(const QPointF &pos)
{
    // Just the first match goes. In a closed list A, B, C, A, removing A leaves B, C, A, which is
    // no longer closed.
    const int index = indexOf(pos);
    return index >= 0 && removeAt(index);
}

bool MovrelPolygon::removeOne(qreal x, qreal y)
{
    return removeOne(QPointF(x, y));
}

bool MovrelPolygon::move(int from, int to)
{
    // Both positions must exist already, so `to` equal to count is refused, unlike in insert().
    // `to` is the position the point has afterwards: moving 0 to 2 in A, B, C, D gives B, C, A, D.
    if (!isIndexValid(from) || !isIndexValid(to))
        return false;
    edit([from, to](QPolygonF &points) { points.move(from, to); });
    return true;
}

void MovrelPolygon::simplify(qreal threshold)
{
    const QPolygonF simplified = simplifyPolygon(m_points, threshold);
    // Simplifying can only drop points, so an equal size means that nothing went and no signal is
    // due.
    if (simplified.size() < m_points.size())
        setPolygon(simplified);
}

void MovrelPolygon::clear()
{
    setPolygon({});
}

bool MovrelPolygon::isClosed() const
{
    // The empty test guards first() and last(), which need at least one point. A single point
    // counts as closed, being its own first and last.
    return !m_points.isEmpty() && m_points.first() == m_points.last();
}

void MovrelPolygon::makeClosed()
{
    // Closing a copy lets setPolygon() compare it with the current points, so a polygon that is
    // already closed, or has too few points to close, emits nothing.
    QPolygonF closed = m_points;
    makeClosed(closed);
    setPolygon(closed);
}

bool MovrelPolygon::intersectsPoint(const QPointF &pos) const
{
    // With the winding rule, a region that the outline goes round twice is inside. The middle of a
    // five-pointed star drawn as five crossing lines is a hit; the odd-even rule would leave a
    // hole there.
    return m_points.containsPoint(pos, Qt::WindingFill);
}

bool MovrelPolygon::intersectsPoint(qreal x, qreal y) const
{
    return intersectsPoint(QPointF(x, y));
}

bool MovrelPolygon::intersectsLine(const QPointF &lineStart, const QPointF &lineEnd, qreal lineWidth) const
{
    // The line is tested as the rectangle it covers, so it also hits when it lies wholly inside
    // the polygon without crossing an edge.
    return m_points.intersects(polygonFromLine(lineStart, lineEnd, lineWidth));
}

bool MovrelPolygon::intersectsRect(const QRectF &rect) const
{
    return m_points.intersects(QPolygonF(rect));
}

bool MovrelPolygon::intersectsPolygon(MovrelPolygon *poly) const
{
    return m_points.intersects(pointsOf(poly));
}

bool MovrelPolygon::intersectsPath(const QVariant &path, qreal lineWidth) const
{
    return pathIntersects(polygonFromVariant(path), lineWidth,
                          [this](const QPolygonF &segment) { return m_points.intersects(segment); });
}

void MovrelPolygon::translate(const QPointF &offset)
{
    // Compared exactly, not fuzzily: even a tiny offset is applied and signalled.
    if (m_points.isEmpty() || (offset.x() == 0 && offset.y() == 0))
        return;
    edit([&offset](QPolygonF &points) { points.translate(offset); });
}

void MovrelPolygon::translate(qreal dx, qreal dy)
{
    translate(QPointF(dx, dy));
}

void MovrelPolygon::scale(qreal sx, qreal sy, qreal oldPadding, qreal newPadding)
{
    // Factors of 1 alone don't make a no-op. Going from padding 0 to padding 10 at scale 1 still
    // shifts each point by 10, so the paddings have to match as well.
    const bool identity = fuzzyEqual(sx, 1) && fuzzyEqual(sy, 1) && fuzzyEqual(oldPadding, newPadding);
    if (m_points.isEmpty() || identity)
        return;
    // The leading point list selects the static overload, which works in place and emits nothing
    // itself; edit() supplies the signals.
    edit([=](QPolygonF &points) { scale(points, sx, sy, oldPadding, newPadding); });
}

MovrelPolygon *MovrelPolygon::translated(const QPointF &offset, QObject *parent) const
{
    return derived(m_points.translated(offset), parent);
}

MovrelPolygon *MovrelPolygon::translated(qreal dx, qreal dy, QObject *parent) const
{
    return translated(QPointF(dx, dy), parent);
}

MovrelPolygon *MovrelPolygon::scaled(qreal sx, qreal sy, qreal oldPadding, qreal newPadding, QObject *parent) const
{
    return derived(scaled(m_points, sx, sy, oldPadding, newPadding), parent);
}

MovrelPolygon *MovrelPolygon::united(MovrelPolygon *poly, QObject *parent) const
{
    // Set operations treat both lists as areas and close them implicitly, so the result is a new
    // outline whose points need not match those of either operand. A null poly leaves the area as
    // it is here and in subtracted(), and gives an empty result in intersected().
    return derived(m_points.united(pointsOf(poly)), parent);
}

MovrelPolygon *MovrelPolygon::intersected(MovrelPolygon *poly, QObject *parent) const
{
    return derived(m_points.intersected(pointsOf(poly)), parent);
}

MovrelPolygon *MovrelPolygon::subtracted(MovrelPolygon *poly, QObject *parent) const
{
    return derived(m_points.subtracted(pointsOf(poly)), parent);
}

void MovrelPolygon::makeRect(const QRectF &rect)
{
    setPolygon(QPolygonF(rect));
}

void MovrelPolygon::makeConvex(const QRectF &rect, int points)
{
    setPolygon(polygonFromRegular(rect, points));
}

void MovrelPolygon::makeStar(const QRectF &rect, int points, qreal radiusRatio)
{
    setPolygon(polygonFromStar(rect, points, radiusRatio));
}

void MovrelPolygon::makeOval(const QRectF &rect, int steps)
{
    setPolygon(polygonFromOval(rect, steps));
}

void MovrelPolygon::makeLine(const QPointF &lineStart, const QPointF &lineEnd, qreal lineWidth)
{
    setPolygon(polygonFromLine(lineStart, lineEnd, lineWidth));
}

MovrelPolygon *MovrelPolygon::clone(QObject *parent) const
{
    return derived(m_points, parent);
}

void MovrelPolygon::forEach(const QJSValue &callback) const
{
    if (!callback.isCallable()) {
        qWarning() << "[FAIL] forEach callback is not callable";
        return;
    }
    forEach([&callback](const QPointF &point, int index) {
        // What the callback returns is ignored; mapEach() is the variant that stores it.
        callback.call({point.x(), point.y(), index});
    });
}

void MovrelPolygon::mapEach(const QJSValue &callback)
{
    if (!callback.isCallable()) {
        qWarning() << "[FAIL] mapEach callback is not callable";
        return;
    }
    replaceEach([&callback](const QPointF &point, int index) {
        const QVariant mapped = callback.call({point.x(), point.y(), index}).toVariant();
        // Only an exact QPointF, such as Qt.point() gives, is accepted. Another result, including
        // the undefined of a callback that forgets to return, puts the point at (0, 0).
        return mapped.metaType() == QMetaType::fromType<QPointF>() ? mapped.toPointF() : QPointF();
    });
}

void MovrelPolygon::mapFromItemToItem(QQuickItem *from, QQuickItem *to)
{
    // `to` does the mapping and so can't be null, while `from` is merely passed on and may be.
    if (!to)
        return;
    // All points are mapped within one edit, so views see a single change and no list with mixed
    // coordinate systems.
    mapEach([from, to](QPointF &point, int) { point = to->mapFromItem(from, point); });
}

void MovrelPolygon::mapFromItemToScene(QQuickItem *from)
{
    if (!from)
        return;
    mapEach([from](QPointF &point, int) { point = from->mapToScene(point); });
}

void MovrelPolygon::mapFromSceneToItem(QQuickItem *to)
{
    if (!to)
        return;
    mapEach([to](QPointF &point, int) { point = to->mapFromScene(point); });
}

void MovrelPolygon::forEach(const std::function<void(const QPointF &, int)> &function) const
{
    // A copy keeps the iteration valid when the function edits this polygon.
    const QPolygonF snapshot = m_points;
    for (qsizetype i = 0; i < snapshot.size(); ++i)
        function(snapshot.at(i), int(i));
}

void MovrelPolygon::mapEach(const std::function<void(QPointF &, int)> &function)
{
    if (m_points.isEmpty())
        return;
    // The point comes by value, so the function alters a private copy, and returning that copy is
    // what carries its change into the new list.
    replaceEach([&function](QPointF point, int index) {
        function(point, index);
        return point;
    });
}

bool MovrelPolygon::isIndexValid(int index) const
{
    return index >= 0 && index < m_points.size();
}

void MovrelPolygon::edit(const std::function<void(QPolygonF &)> &change)
{
    // The size is noted first because countChanged depends on comparing it with the size
    // afterwards. Appending to three points emits aboutToChange, changed, countChanged;
    // overwriting one point emits just the first two. Nothing here checks whether the points
    // really differ, so callers filter out no-ops beforehand.
    const qsizetype sizeBefore = m_points.size();
    Q_EMIT aboutToChange();
    change(m_points);
    Q_EMIT changed();
    if (m_points.size() != sizeBefore)
        Q_EMIT countChanged();
}

void MovrelPolygon::replaceEach(const std::function<QPointF(const QPointF &, int)> &function)
{
    edit([&function](QPolygonF &points) {
        // The function may edit this polygon while it runs, so it maps a snapshot and
        // its results replace whatever the points became meanwhile.
        const QPolygonF snapshot = points;
        // mapPolygon() builds the complete result before the assignment, so the old points stay in
        // place while the function runs.
        points = mapPolygon(snapshot, function);
    });
}

// The point-list algorithms behind MovrelPolygon; they work on plain QPolygonF values
// so native callers can use them without an object.
#include "MovrelPolygon.h"

#include <QJSValue>
#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {

bool isPoint(const QVariant &value)
{
    // The type is compared exactly rather than by convertibility, so that a list of plain numbers
    // is told apart from a list of points.
    const QMetaType type = value.metaType();
    return type == QMetaType::fromType<QPointF>() || type == QMetaType::fromType<QPoint>();
}

// The fast table-driven trigonometry keeps the generated vertices identical to the
// ones Qt's own painting code produces for the same angles.
QPointF pointOnEllipse(const QPointF &centre, qreal radiusX, qreal radiusY, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    return {centre.x() + radiusX * qFastCos(radians), centre.y() + radiusY * qFastSin(radians)};
}

qreal vertexAngle(int index, int count)
{
    // Starting at -90 degrees puts the first vertex at the top, and as y grows downwards the rest
    // follow clockwise: a count of 4 gives -90, 0, 90 and 180, which is top, right, bottom, left.
    // The 360.0 keeps the division from being cut to whole degrees.
    return index * 360.0 / count - 90.0;
}

} // namespace

QPolygonF MovrelPolygon::simplifyPolygon(const QPolygonF &points, qreal threshold)
{
    if (points.size() <= 2)
        return points;
    QPolygonF kept;
    // Each point is measured from the last one kept, not from its neighbour in the input, so a run
    // of dropped points is judged against the line that will replace it.
    QPointF last = points.first();
    kept.append(last);
    for (qsizetype i = 1; i < points.size() - 1; ++i) {
        const QPointF &point = points.at(i);
        const QPointF &next = points.at(i + 1);
        // The extra length of going through the point. For (0,0), (1,0), (2,0), (2,2) the second
        // point costs 1 + 1 - 2 = 0 and is dropped; the third costs 2 + 2 - 2.83 = 1.17 and stays.
        // A point repeating the last kept one costs 0 and goes too.
        const qreal detour = QLineF(last, point).length() + QLineF(point, next).length() - QLineF(last, next).length();
        if (detour > threshold) {
            kept.append(point);
            last = point;
        }
    }
    // The end point is kept untested, so a closed list stays closed.
    kept.append(points.last());
    return kept;
}

QPolygonF MovrelPolygon::polygonFromRegular(const QRectF &rect, int count)
{
    count = qMax(count, 3);
    const QPointF centre = rect.center();
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(pointOnEllipse(centre, rect.width() / 2, rect.height() / 2, vertexAngle(i, count)));
    return points;
}

QPolygonF MovrelPolygon::polygonFromStar(const QRectF &rect, int count, qreal ratio)
{
    count = qMax(count, 3);
    const QPointF centre = rect.center();
    const qreal radiusX = rect.width() / 2;
    const qreal radiusY = rect.height() / 2;
    QPolygonF points;
    points.reserve(2 * count);
    for (int i = 0; i < count; ++i) {
        const qreal angle = vertexAngle(i, count);
        points.append(pointOnEllipse(centre, radiusX, radiusY, angle));
        // Inner vertices sit half a step after the outer ones. With 5 points the step is 72
        // degrees, so the angles run -90, -54, -18 and so on, ten vertices in all.
        points.append(pointOnEllipse(centre, radiusX * ratio, radiusY * ratio, angle + 180.0 / count));
    }
    return points;
}

QPolygonF MovrelPolygon::polygonFromOval(const QRectF &rect, int steps)
{
    // At least 8 steps keep the outline from turning into a triangle or square; the default of 24
    // places a vertex every 15 degrees.
    return polygonFromRegular(rect, qMax(steps, 8));
}

QPolygonF MovrelPolygon::polygonFromLine(const QPointF &start, const QPointF &end, qreal width)
{
    const qreal h = width / 2;
    // Without a direction the division by the length below would fail, so a line of no length
    // becomes a square of side `width` around the point.
    if (start == end) {
        return QPolygonF({{start.x() - h, start.y() - h},
                          {start.x() + h, start.y() - h},
                          {start.x() + h, start.y() + h},
                          {start.x() - h, start.y() + h}});
    }
    const QPointF delta = end - start;
    // A vector of half the width along the line; turned by 90 degrees it gives the sideways
    // offset. The ends are pushed out by it as well: from (0,0) to (10,0) with width 2 the corners
    // are (-1,1), (-1,-1), (11,-1) and (11,1).
    const QPointF along = delta / std::hypot(delta.x(), delta.y()) * h;
    const QPointF across(-along.y(), along.x());
    return QPolygonF({start - along + across, start - along - across, end + along - across, end + along + across});
}

QPolygonF MovrelPolygon::polygonFromVariant(const QVariant &value)
{
    // A value from the script engine is unwrapped first, since the tests below look at the type
    // inside it.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return polygonFromVariant(value.value<QJSValue>().toVariant());
    if (const auto *polygon = qobject_cast<const MovrelPolygon *>(value.value<QObject *>()))
        return polygon->polygon();
    if (value.metaType() == QMetaType::fromType<QPolygonF>())
        return value.value<QPolygonF>();
    if (value.metaType() == QMetaType::fromType<QList<QPointF>>())
        return QPolygonF(value.value<QList<QPointF>>());

    const QVariantList list = value.toList();
    QPolygonF points;
    if (list.isEmpty())
        return points;
    // The first element decides how the whole list is read: as points, or as alternating x and y
    // numbers.
    if (isPoint(list.first())) {
        points.reserve(list.size());
        for (const QVariant &element : list)
            points.append(element.toPointF());
        return points;
    }
    points.reserve(list.size() / 2);
    // Stops before an unpaired last number: 0, 0, 10, 0, 10 gives the two points (0,0) and (10,0).
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        points.append(QPointF(list.at(i).toDouble(), list.at(i + 1).toDouble()));
    return points;
}

void MovrelPolygon::makeClosed(QPolygonF &points)
{
    // Two points enclose no area, so they are left open.
    if (points.size() >= 3 && points.last() != points.first())
        points.append(points.first());
}

void MovrelPolygon::scale(QPolygonF &points, qreal sx, qreal sy, qreal oldPadding, qreal newPadding)
{
    for (QPointF &point : points) {
        // With x 30, old padding 10, factor 2 and new padding 20, the result is (30 - 10) * 2 + 20
        // = 60.
        point = QPointF((point.x() - oldPadding) * sx + newPadding, (point.y() - oldPadding) * sy + newPadding);
    }
}

QPolygonF MovrelPolygon::scaled(const QPolygonF &points, qreal sx, qreal sy, qreal oldPadding, qreal newPadding)
{
    QPolygonF result = points;
    scale(result, sx, sy, oldPadding, newPadding);
    return result;
}

QPolygonF MovrelPolygon::mapPolygon(const QPolygonF &points, const std::function<QPointF(const QPointF &, int)> &function)
{
    QPolygonF result;
    result.reserve(points.size());
    // The list is read by reference throughout the loop, so the function must not alter it;
    // replaceEach() passes a snapshot for that reason.
    for (qsizetype i = 0; i < points.size(); ++i)
        result.append(function(points.at(i), int(i)));
    return result;
}

bool MovrelPolygon::pathIntersects(const QPolygonF &path, qreal width, const std::function<bool(const QPolygonF &)> &test)
{
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        // Segments are tested one by one, stopping at the first hit. Their square ends reach half
        // a width past each joint, so a right-angled bend has no gap at its outer corner.
        if (test(polygonFromLine(path.at(i), path.at(i + 1), width)))
            return true;
    }
    return false;
}

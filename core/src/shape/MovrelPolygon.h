/*
 * Declares a point list in two layers. The instance methods own the points, report changes through
 * signals and are mostly callable from QML; the static functions compute on plain QPolygonF values
 * and serve both these methods and native callers. In-place methods such as translate() and
 * scale() alter this object, while translated(), scaled(), clone() and the set operations return a
 * new one and leave this one as it is. Generators replace the whole list.
 */
#pragma once

#include "MovrelGlobal.h"

#include <QJSValue>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QVariant>

#include <functional>

class QQuickItem;

// A point list that QML can build, edit, transform and hit-test. Every change of the
// points is bracketed by aboutToChange and changed, so views can drop and rebuild
// whatever they derived from the old points; countChanged follows when the size moved.
// Points compare with Qt's fuzzy QPointF equality throughout. GUI thread only.
class MOVREL_EXPORT MovrelPolygon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY changed)

public:
    explicit MovrelPolygon(QObject *parent = nullptr);
    // The rectangle becomes five points, its four corners and the first one again, so the polygon
    // starts out closed and count is 5.
    explicit MovrelPolygon(const QRectF &rect, QObject *parent = nullptr);
    explicit MovrelPolygon(QPolygonF points, QObject *parent = nullptr);

    int count() const;
    // Refers to the live list, so later edits show through it. Copy it to keep the points across a
    // change; the copy is cheap because Qt shares the data until one side is modified.
    const QPolygonF &polygon() const;
    void setPolygon(const QPolygonF &points);
    QVariant data() const;
    void setData(const QVariant &value);

    // access
    Q_INVOKABLE QPointF get(int index) const;
    Q_INVOKABLE QPointF at(int index) const;
    Q_INVOKABLE void set(int index, const QPointF &pos);
    Q_INVOKABLE void set(int index, qreal x, qreal y);
    // Asks whether pos is one of the listed points, not whether it lies within the outline; that
    // is intersectsPoint().
    Q_INVOKABLE bool contains(const QPointF &pos) const;
    Q_INVOKABLE bool contains(qreal x, qreal y) const;
    Q_INVOKABLE int indexOf(const QPointF &pos, int from = 0) const;
    Q_INVOKABLE int lastIndexOf(const QPointF &pos, int from = -1) const;
    Q_INVOKABLE QRectF boundingRect() const;

    // edit
    Q_INVOKABLE QPointF takeAt(int index);
    Q_INVOKABLE void append(const QPointF &pos);
    Q_INVOKABLE void append(qreal x, qreal y);
    Q_INVOKABLE void insert(int index, const QPointF &pos);
    Q_INVOKABLE void insert(int index, qreal x, qreal y);
    Q_INVOKABLE bool removeAt(int index);
    Q_INVOKABLE bool removeOne(const QPointF &pos);
    Q_INVOKABLE bool removeOne(qreal x, qreal y);
    Q_INVOKABLE bool move(int from, int to);
    // The threshold is a length in the units of the points: how much longer the way through a
    // point may be than the direct way past it for that point to be dropped.
    Q_INVOKABLE void simplify(qreal threshold = 0.001);
    Q_INVOKABLE void clear();

    // closing
    Q_INVOKABLE bool isClosed() const;
    // Appends a copy of the first point when there are at least three points and the last one
    // differs.
    Q_INVOKABLE void makeClosed();

    // hit tests against the polygon's area
    Q_INVOKABLE bool intersectsPoint(const QPointF &pos) const;
    Q_INVOKABLE bool intersectsPoint(qreal x, qreal y) const;
    Q_INVOKABLE bool intersectsLine(const QPointF &lineStart, const QPointF &lineEnd, qreal lineWidth) const;
    Q_INVOKABLE bool intersectsRect(const QRectF &rect) const;
    Q_INVOKABLE bool intersectsPolygon(MovrelPolygon *poly) const;
    // The path may come in each form that data accepts. It is taken as an open line, and a path of
    // fewer than two points hits nothing.
    Q_INVOKABLE bool intersectsPath(const QVariant &path, qreal lineWidth) const;

    // transforms
    Q_INVOKABLE void translate(const QPointF &offset);
    Q_INVOKABLE void translate(qreal dx, qreal dy);
    // The paddings are offsets around the content that don't scale with it: the old one is taken
    // off before scaling and the new one added after.
    Q_INVOKABLE void scale(qreal sx, qreal sy, qreal oldPadding = 0, qreal newPadding = 0);
    Q_INVOKABLE MovrelPolygon *translated(const QPointF &offset, QObject *parent = nullptr) const;
    Q_INVOKABLE MovrelPolygon *translated(qreal dx, qreal dy, QObject *parent = nullptr) const;
    // With a parent, the new object lives as long as that parent; without one, a native caller has
    // to delete it.
    Q_INVOKABLE MovrelPolygon *scaled(qreal sx, qreal sy, qreal oldPadding = 0, qreal newPadding = 0,
                                      QObject *parent = nullptr) const;

    // set operations
    Q_INVOKABLE MovrelPolygon *united(MovrelPolygon *poly, QObject *parent = nullptr) const;
    Q_INVOKABLE MovrelPolygon *intersected(MovrelPolygon *poly, QObject *parent = nullptr) const;
    Q_INVOKABLE MovrelPolygon *subtracted(MovrelPolygon *poly, QObject *parent = nullptr) const;

    // generators
    Q_INVOKABLE void makeRect(const QRectF &rect);
    // Fewer than 3 points are raised to 3. The outline is left open, unlike that of makeRect().
    Q_INVOKABLE void makeConvex(const QRectF &rect, int points);
    // radiusRatio is the inner radius as a share of the outer one; at 1 the star becomes a regular
    // shape with twice as many corners.
    Q_INVOKABLE void makeStar(const QRectF &rect, int points, qreal radiusRatio = 0.5);
    Q_INVOKABLE void makeOval(const QRectF &rect, int steps = 24);
    Q_INVOKABLE void makeLine(const QPointF &lineStart, const QPointF &lineEnd, qreal lineWidth);

    Q_INVOKABLE MovrelPolygon *clone(QObject *parent = nullptr) const;

    // JavaScript callbacks, called with (x, y, position)
    Q_INVOKABLE void forEach(const QJSValue &callback) const;
    Q_INVOKABLE void mapEach(const QJSValue &callback);

    // Mapping between item coordinate systems; a null `from` item means the scene.
    Q_INVOKABLE void mapFromItemToItem(QQuickItem *from, QQuickItem *to);
    Q_INVOKABLE void mapFromItemToScene(QQuickItem *from);
    Q_INVOKABLE void mapFromSceneToItem(QQuickItem *to);

    // Visits the points as they were at the call, even if the function edits the polygon
    // meanwhile.
    void forEach(const std::function<void(const QPointF &, int)> &function) const;
    void mapEach(const std::function<void(QPointF &, int)> &function);

    static QPolygonF simplifyPolygon(const QPolygonF &points, qreal threshold);
    static QPolygonF polygonFromRegular(const QRectF &rect, int count);
    static QPolygonF polygonFromStar(const QRectF &rect, int count, qreal ratio);
    static QPolygonF polygonFromOval(const QRectF &rect, int steps);
    static QPolygonF polygonFromLine(const QPointF &start, const QPointF &end, qreal width);
    // Returns an empty list for a value it can't read as points, with no separate sign of failure.
    static QPolygonF polygonFromVariant(const QVariant &value);
    static void makeClosed(QPolygonF &points);
    static void scale(QPolygonF &points, qreal sx, qreal sy, qreal oldPadding, qreal newPadding);
    static QPolygonF scaled(const QPolygonF &points, qreal sx, qreal sy, qreal oldPadding, qreal newPadding);
    // Calls the function once per point, in order, so the result has as many points as the input.
    static QPolygonF mapPolygon(const QPolygonF &points, const std::function<QPointF(const QPointF &, int)> &function);
    static bool pathIntersects(const QPolygonF &path, qreal width, const std::function<bool(const QPolygonF &)> &test);

Q_SIGNALS:
    void countChanged();
    // Emitted while the old points are still readable, the last moment at which a view can use
    // them.
    void aboutToChange();
    void changed();

private:
    bool isIndexValid(int index) const;
    // Brackets one change of the points with the change signals.
    void edit(const std::function<void(QPolygonF &)> &change);
    // Replaces every point with the function's result, with the change signals.
    void replaceEach(const std::function<QPointF(const QPointF &, int)> &function);

    // After construction this is altered through edit() alone; writing to it elsewhere would leave
    // views with data derived from the old points.
    QPolygonF m_points;
};

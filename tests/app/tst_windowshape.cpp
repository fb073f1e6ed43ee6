/*
 * Checks the shape class in two steps. The region of a rounded rectangle is compared pixel by
 * pixel with a distance test worked out here on its own. The outline built from an item is then
 * read again after each change to the item or its parent, and compared with the region that the
 * first test checks.
 */
#include "SrWindowShape.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <cmath>

// The outline a shaped window is cut to: which pixels a rounded rectangle holds, and an
// outline that follows its items as they move and change.
class tst_WindowShape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundedRegionHoldsThePixelsWhoseCentreIsInside_data();
    void roundedRegionHoldsThePixelsWhoseCentreIsInside();
    void outlineFollowsItsItems();
};

namespace {

// Whether a point lies in the rectangle with rounded corners, edges included; the radius
// is at most half the shorter side.
bool insideRounded(const QRectF &rect, qreal radius, QPointF point)
{
    // A rectangle without width holds no point, so the row with zero width expects an empty
    // region.
    if (!rect.contains(point))
        return false;
    // Without this cap the bounds below would cross: at height 21 the radius 40.2 becomes 10.5.
    const qreal r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    // Finds the nearest point of the rectangle shrunk by the radius. For the 320 by 550 window,
    // the centre 0.5,0.5 is measured from 30,30, about 41.7 away and over 30, so that pixel is
    // out.
    const qreal cornerX = qBound(rect.left() + r, point.x(), rect.right() - r);
    const qreal cornerY = qBound(rect.top() + r, point.y(), rect.bottom() - r);
    return std::hypot(point.x() - cornerX, point.y() - cornerY) <= r;
}

} // namespace

void tst_WindowShape::roundedRegionHoldsThePixelsWhoseCentreIsInside_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("radius");

    QTest::newRow("main window") << QRectF(0, 0, 320, 550) << qreal(30);
    QTest::newRow("badge") << QRectF(0, 0, 100, 49) << qreal(24.5);
    QTest::newRow("off the pixel grid") << QRectF(3.3, 7.6, 61.3, 40.7) << qreal(12.35);
    QTest::newRow("radius over half the height") << QRectF(10, 10, 90, 21) << qreal(40.2);
    QTest::newRow("square corners") << QRectF(2.25, 1.75, 20, 10) << qreal(0);
    QTest::newRow("empty") << QRectF(5, 5, 0, 10) << qreal(3);
}

void tst_WindowShape::roundedRegionHoldsThePixelsWhoseCentreIsInside()
{
    QFETCH(QRectF, rect);
    QFETCH(qreal, radius);

    const QRegion region = SrWindowShape::roundedRegion(rect, radius);
    // Two extra pixels on each side show a region that spills over its rectangle.
    const QRect around = rect.toAlignedRect().adjusted(-2, -2, 2, 2);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const bool inside = insideRounded(rect, radius, QPointF(x + 0.5, y + 0.5));
            if (region.contains(QPoint(x, y)) != inside)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 should be %3").arg(x).arg(y).arg(inside ? "in" : "out")));
        }
    }
}

void tst_WindowShape::outlineFollowsItsItems()
{
    QQuickItem root;
    QQuickItem item(&root);
    item.setSize(QSizeF(40, 30));
    // A plain item declares no radius, so this makes a dynamic property.
    item.setProperty("radius", 10);
    SrWindowShape shape;
    QQmlListProperty<QQuickItem> outline = shape.outline();
    outline.append(&outline, &item);

    QCOMPARE(shape.outlineRegion(), SrWindowShape::roundedRegion(QRectF(0, 0, 40, 30), 10));

    item.setPosition(QPointF(25, 5));
    QCOMPARE(shape.outlineRegion(), SrWindowShape::roundedRegion(QRectF(25, 5, 40, 30), 10));

    item.setProperty("radius", 4);
    QCOMPARE(shape.outlineRegion(), SrWindowShape::roundedRegion(QRectF(25, 5, 40, 30), 4));

    // The item itself stays at 25,5; its parent's move puts it at 20,15 in the outline.
    root.setPosition(QPointF(-5, 10));
    QCOMPARE(shape.outlineRegion(), SrWindowShape::roundedRegion(QRectF(20, 15, 40, 30), 4));

    item.setVisible(false);
    QVERIFY(shape.outlineRegion().isEmpty());
}

QTEST_MAIN(tst_WindowShape)
#include "tst_windowshape.moc"

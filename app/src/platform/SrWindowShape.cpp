#include "SrWindowShape.h"

#include "XCompositing.h"

#include <QColor>
#include <QtMath>

#include <cmath>

namespace {

// The border of a rectangle item whose fill is transparent: that is all it shows.
qreal bareBorderWidth(const QQuickItem *item)
{
    const QVariant fill = item->property("color");
    if (!fill.isValid() || fill.value<QColor>().alpha() != 0)
        return 0;
    const auto *border = item->property("border").value<QObject *>();
    return border ? border->property("width").toReal() : 0;
}

} // namespace

SrWindowShape::SrWindowShape(QObject *parent)
    : QObject(parent)
{
    connect(XCompositing::instance(), &XCompositing::activeChanged, this, [this] {
        Q_EMIT activeChanged();
        update();
    });
}

void SrWindowShape::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_windowConnections))
        disconnect(connection);
    m_windowConnections.clear();
    m_window = window;
    m_applied = QRegion();
    if (m_window) {
        // Just before each frame is drawn the items stand where the frame shows them; a
        // window that renders on its own thread also reports each frame it has shown, and
        // a new size lays the items out anew.
        m_windowConnections << connect(m_window, &QQuickWindow::afterAnimating, this, &SrWindowShape::update);
        m_windowConnections << connect(m_window, &QQuickWindow::frameSwapped, this, &SrWindowShape::update,
                                       Qt::QueuedConnection);
        m_windowConnections << connect(m_window, &QWindow::widthChanged, this, &SrWindowShape::update);
        m_windowConnections << connect(m_window, &QWindow::heightChanged, this, &SrWindowShape::update);
        m_windowConnections << connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
            // A window shown anew may have a new native window, which has no mask yet.
            if (visible)
                m_applied = QRegion();
            update();
        });
    }
    Q_EMIT windowChanged();
    update();
}

QQmlListProperty<QQuickItem> SrWindowShape::outline()
{
    return QQmlListProperty<QQuickItem>(this, &m_outline);
}

bool SrWindowShape::isActive() const
{
    return !XCompositing::instance()->isActive();
}

void SrWindowShape::componentComplete()
{
    m_complete = true;
    update();
}

QRegion SrWindowShape::roundedRegion(const QRectF &rect, qreal radius)
{
    QRegion region;
    if (rect.isEmpty())
        return region;
    // A radius larger than half the shorter side draws as half of it.
    const qreal r = qBound<qreal>(0, radius, qMin(rect.width(), rect.height()) / 2);
    const int firstRow = qFloor(rect.top());
    const int lastRow = qCeil(rect.bottom());
    // Rows of the same span join into one band: the straight sides between the corners
    // are one rectangle, so the region stays small however tall the outline is.
    QRect band;
    for (int row = firstRow; row < lastRow; ++row) {
        const qreal centre = row + 0.5;
        if (centre < rect.top() || centre > rect.bottom())
            continue;
        // How far the rounded corner pulls the row in at each end.
        qreal inset = 0;
        const qreal fromCornerCentre = qMax(rect.top() + r - centre, centre - (rect.bottom() - r));
        if (fromCornerCentre > 0)
            inset = r - std::sqrt(qMax<qreal>(0, r * r - fromCornerCentre * fromCornerCentre));
        const int first = qCeil(rect.left() + inset - 0.5);
        const int last = qFloor(rect.right() - inset - 0.5);
        if (last < first)
            continue;
        const QRect span(first, row, last - first + 1, 1);
        if (band.left() == span.left() && band.right() == span.right() && band.bottom() + 1 == row) {
            band.setBottom(row);
        } else {
            region += band;
            band = span;
        }
    }
    region += band;
    return region;
}

QList<SrWindowShape::OutlinePiece> SrWindowShape::outlinePieces() const
{
    QList<OutlinePiece> pieces;
    for (const QQuickItem *item : m_outline) {
        if (!item || !item->isVisible() || item->opacity() <= 0)
            continue;
        pieces.append({item->mapRectToScene(QRectF(0, 0, item->width(), item->height())),
                       item->property("radius").toReal(), bareBorderWidth(item)});
    }
    return pieces;
}

QRegion SrWindowShape::outlineRegion() const
{
    // Asked twice a frame: the region is built again only once an item moved or changed.
    const QList<OutlinePiece> pieces = outlinePieces();
    if (pieces == m_outlinePieces)
        return m_outlineRegion;
    QRegion region;
    for (const OutlinePiece &piece : pieces) {
        QRegion shape = roundedRegion(piece.rect, piece.radius);
        if (piece.border > 0) {
            const qreal border = piece.border;
            shape -= roundedRegion(piece.rect.adjusted(border, border, -border, -border),
                                   qMax<qreal>(0, piece.radius - border));
        }
        region += shape;
    }
    m_outlinePieces = pieces;
    m_outlineRegion = region;
    return region;
}

void SrWindowShape::update()
{
    if (!m_window || !m_complete)
        return;
    // No mask with a compositing manager: alpha shows the desktop, edges stay smooth.
    QRegion wanted;
    if (isActive()) {
        wanted = outlineRegion();
        // Nothing to show (between two reminders): the last outline stays, since an
        // empty mask would mean none at all.
        if (wanted.isEmpty())
            return;
    }
    if (wanted == m_applied && m_window->mask() == wanted)
        return;
    // The native window must exist for the mask to reach it before it is first mapped.
    if (!m_window->handle())
        m_window->create();
    m_window->setMask(wanted);
    m_applied = wanted;
}

/*
 * Sizes and places the layout item in its polish step and scales an inner item that holds the
 * design. The spec measures a frame, a content rectangle and a scale; one of three methods then
 * applies them to the parent item, the popup or the window. Completing the component binds the
 * unit, whose later changes request further polishes. Between polishes the class remembers only
 * whether it has been placed once.
 */
#include "XUISpecLayout.h"

#include "XUISpec.h"
#include "XUnit.h"

#include <QQuickWindow>
#include <private/qquickitem_p.h>

XUISpecLayout::XUISpecLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , m_spec(new XUISpec(this))
    , m_contentItem(new QQuickItem(this))
{
}

XUnit *XUISpecLayout::unit() const
{
    return m_spec->unit();
}

QQmlListProperty<QObject> XUISpecLayout::contentData()
{
    // The mixed list of child items and plain objects belongs to QQuickItem's private class, hence
    // the private header.
    return QQuickItemPrivate::get(m_contentItem)->data();
}

QObject *XUISpecLayout::enclosingPopup(const QQuickItem *item)
{
    // The popup type lives in the controls' private library; its class name is all the
    // layout needs to recognise it.
    for (; item; item = item->parentItem()) {
        // A popup is a QObject but not an item, so the chain of parent items never contains it. It
        // is found as the QObject owner of an item in that chain; inherits() also matches types
        // derived from it.
        QObject *owner = item->parent();
        if (owner && owner->inherits("QQuickPopup"))
            return owner;
    }
    return nullptr;
}

void XUISpecLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // Bound only after QML has assigned the declared properties, so the first computation sees the
    // declared policy and not the defaults.
    m_spec->unit()->bind();
}

void XUISpecLayout::updatePolish()
{
    if (!m_spec->isActive())
        return;
    // FollowParent wins even inside a popup. XUnit::update() tests in the same order, so the frame
    // it computes and the target chosen here belong together.
    if (m_spec->hasPolicy(XUISpec::FollowParent))
        polishForParentItem(parentItem());
    else if (QObject *popup = enclosingPopup(this))
        polishForPopup(popup);
    else
        polishForWindow(window());
}

// With horizontal alignment and MovableX set, the first call returns x = true and later calls x =
// false. Call it only after a successful measure, since each call uses up the first placement.
XUISpecLayout::PlacedAxes XUISpecLayout::takePlacedAxes()
{
    const int policy = m_spec->policy();
    PlacedAxes axes{(policy & XUISpec::HorizontalAlignmentMask) != 0,
                    (policy & XUISpec::VerticalAlignmentMask) != 0};
    // A movable axis belongs to the user once the layout has been placed the first time.
    if (m_placed) {
        axes.x = axes.x && !(policy & XUISpec::MovableX);
        axes.y = axes.y && !(policy & XUISpec::MovableY);
    }
    m_placed = true;
    return axes;
}

void XUISpecLayout::placeContent(const QRectF &content, qreal scale)
{
    // Position and size are those before scaling. QQuickItem scales around its centre unless its
    // transformOrigin is changed: 1920x1080 at 0,0 with scale 0.5 covers 480,270 to 1440,810.
    m_contentItem->setPosition(content.topLeft());
    m_contentItem->setSize(content.size());
    m_contentItem->setScale(scale);
}

void XUISpecLayout::polishForParentItem(QQuickItem *parent)
{
    QRectF frame, content;
    qreal scale = 1;
    if (!parent || !m_spec->measure(frame, content, scale))
        return;
    const PlacedAxes axes = takePlacedAxes();
    if (axes.x && axes.y)
        setPosition(frame.topLeft());
    else if (axes.x)
        setX(frame.x());
    else if (axes.y)
        setY(frame.y());
    setSize(frame.size());
    placeContent(content, scale);
}

void XUISpecLayout::polishForPopup(QObject *popup)
{
    QRectF frame, content;
    qreal scale = 1;
    if (!popup || !window() || !m_spec->measure(frame, content, scale))
        return;
    // The popup type is private to the controls library, so its geometry is set through
    // its properties.
    if (m_spec->hasPolicy(XUISpec::ClearInset)) {
        // Cleared before the paddings are read below, so margins and size are computed with the
        // zeros.
        for (const char *inset : {"leftInset", "topInset", "rightInset", "bottomInset"})
            popup->setProperty(inset, 0.0);
    }
    if (m_spec->hasPolicy(XUISpec::ClearPadding)) {
        for (const char *padding : {"leftPadding", "topPadding", "rightPadding", "bottomPadding"})
            popup->setProperty(padding, 0.0);
    }
    const auto read = [popup](const char *name) { return popup->property(name).toReal(); };
    const PlacedAxes axes = takePlacedAxes();
    if (axes.x)
        popup->setProperty("leftMargin", frame.x() - read("leftPadding"));
    if (axes.y)
        popup->setProperty("topMargin", frame.y() - read("topPadding"));
    // The frame describes the area inside the padding. With x = 100, width 400 and paddings of 10,
    // the left margin becomes 90 and the popup width 420.
    popup->setProperty("width", read("leftPadding") + frame.width() + read("rightPadding"));
    popup->setProperty("height", read("topPadding") + frame.height() + read("bottomPadding"));
    setPosition(QPointF(0, 0));
    setSize(frame.size());
    placeContent(content, scale);
}

void XUISpecLayout::polishForWindow(QQuickWindow *window)
{
    QRectF frame, content;
    qreal scale = 1;
    if (!window || !window->screen() || !m_spec->measure(frame, content, scale))
        return;
    const PlacedAxes axes = takePlacedAxes();
    // With both axes placed, position and size go out in one request. Otherwise resize() sets the
    // size alone, so an axis that is not placed keeps the window's current position.
    if (axes.x && axes.y) {
        window->setGeometry(frame.toRect());
    } else {
        if (axes.x)
            window->setX(int(frame.x()));
        else if (axes.y)
            window->setY(int(frame.y()));
        window->resize(qRound(frame.width()), qRound(frame.height()));
    }
    setPosition(QPointF(0, 0));
    setSize(frame.size());
    placeContent(content, scale);
}

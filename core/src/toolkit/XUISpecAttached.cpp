/*
 * Finds the spec that applies to the object it is attached to by walking up the item parents, and
 * exposes that spec's layout, unit and scale. The walk runs again when a watched item gets a new
 * parent, and bindSpec() then moves the subscriptions over to the spec found. From a popup the
 * walk goes on at the popup's parent item and gathers the inverse of the scales above it.
 */
#include "XUISpecAttached.h"

#include "XUISpec.h"
#include "XUISpecLayout.h"
#include "XUnit.h"

#include <QQuickItem>

XUISpecAttached::XUISpecAttached(QObject *attachee)
    : QObject(attachee)
{
    bind();
}

XUISpecLayout *XUISpecAttached::layout() const
{
    return m_spec ? m_spec->layout() : nullptr;
}

XUnit *XUISpecAttached::unit() const
{
    return m_spec ? m_spec->unit() : nullptr;
}

qreal XUISpecAttached::imageScale() const
{
    // This is pixels per virtual unit: with dp 2 it is 0.5.
    return m_spec ? 1 / m_spec->unit()->dp() : 1;
}

void XUISpecAttached::watch(QObject *object)
{
    if (m_watched.contains(object))
        return;
    m_watched.insert(object);
    // A destroyed object must leave the set, or the next bind() would call disconnect() on a
    // dangling pointer.
    connect(object, &QObject::destroyed, this, [this](QObject *gone) { m_watched.remove(gone); });
}

// Popups are only known by class name here (their type is private to the controls
// library), so their parent is read and followed through the meta-object.
QQuickItem *XUISpecAttached::watchPopup(QObject *popup)
{
    watch(popup);
    connect(popup, SIGNAL(parentChanged()), this, SLOT(bind()));
    return popup->property("parent").value<QQuickItem *>();
}

void XUISpecAttached::bind()
{
    // The connections of the previous walk go first; otherwise each walk would add duplicates, and
    // items no longer above the attachee would still trigger it.
    for (QObject *object : std::as_const(m_watched))
        disconnect(object, nullptr, this, nullptr);
    m_watched.clear();

    QObject *attachee = parent();
    XUISpec *uiSpec = qobject_cast<XUISpec *>(attachee);
    bool popupMet = false;
    QQuickItem *item = nullptr;
    if (uiSpec) {
        item = uiSpec->layout()->parentItem();
    } else if (attachee->inherits("QQuickPopup")) {
        item = watchPopup(attachee);
        popupMet = true;
    } else {
        item = qobject_cast<QQuickItem *>(attachee);
    }

    qreal scale = 1;
    for (; item;) {
        watch(item);
        connect(item, &QQuickItem::parentChanged, this, &XUISpecAttached::bind);
        // The nearest layout wins, but the walk goes on to the top, since a change of parent
        // further up matters too.
        if (!uiSpec) {
            if (auto *layout = qobject_cast<XUISpecLayout *>(item))
                uiSpec = layout->spec();
        }
        QObject *owner = item->parent();
        if (popupMet) {
            // Ancestors scaled by 0.5 and 0.8 give 1 / 0.5 / 0.8 = 2.5, which cancels their
            // combined scale of 0.4.
            scale /= item->scale();
            connect(item, &QQuickItem::scaleChanged, this, &XUISpecAttached::bind);
            item = item->parentItem();
        } else if (owner && owner->inherits("QQuickPopup")) {
            item = watchPopup(owner);
            popupMet = true;
        } else {
            item = item->parentItem();
        }
    }

    bindSpec(uiSpec);
    if (!qFuzzyCompare(scale, m_popupScale)) {
        m_popupScale = scale;
        Q_EMIT popupScaleChanged();
    }
}

void XUISpecAttached::bindSpec(XUISpec *uiSpec)
{
    if (uiSpec == m_spec)
        return;
    if (m_spec) {
        // Without this, the old unit would go on triggering imageScaleChanged.
        disconnect(m_spec, nullptr, this, nullptr);
        disconnect(m_spec->unit(), nullptr, this, nullptr);
    }
    m_spec = uiSpec;
    Q_EMIT specChanged();
    Q_EMIT imageScaleChanged();
    if (uiSpec) {
        connect(uiSpec->unit(), &XUnit::dpChanged, this, &XUISpecAttached::imageScaleChanged);
        connect(uiSpec, &QObject::destroyed, this, &XUISpecAttached::onSpecDestroyed);
    }
}

void XUISpecAttached::onSpecDestroyed()
{
    m_spec.clear();
    Q_EMIT specChanged();
    Q_EMIT imageScaleChanged();
}

/*
 * Computes how many virtual units a pixel is worth from the space open to the layout item. Binding
 * connects the parent item, window and screen, whose signals reach update() directly or through
 * handlers that first check the policy. The watched set records the connected objects, so that
 * rebinding or replacing one drops its connections. Each update hands the frame to the spec and,
 * when a value changed, has the item polished.
 */
#include "XUnit.h"

#include "XUISpec.h"
#include "XUISpecLayout.h"

#include <QQuickWindow>
#include <QScreen>

XUnit::XUnit(XUISpec *uiSpec)
    : QObject(uiSpec)
    , m_spec(uiSpec)
    , m_item(uiSpec->layout())
{
}

// Registers the object for later disconnection; the caller connects the signals it needs. The set
// keeps a repeated call from connecting destroyed twice.
void XUnit::bindRelated(QObject *object)
{
    if (m_watched.contains(object))
        return;
    m_watched.insert(object);
    connect(object, &QObject::destroyed, this, &XUnit::onRelatedDestroyed);
}

void XUnit::unbindRelated(QObject *object)
{
    if (m_watched.remove(object))
        disconnect(object, nullptr, this, nullptr);
}

void XUnit::onRelatedDestroyed(QObject *object)
{
    // The object is already in its QObject destructor here, so it serves only as a key and as a
    // plain QObject.
    m_watched.remove(object);
    disconnect(object, nullptr, this, nullptr);
}

void XUnit::unbind()
{
    for (QObject *object : std::as_const(m_watched))
        disconnect(object, nullptr, this, nullptr);
    m_watched.clear();
}

template<typename T>
bool XUnit::replaceHeld(QPointer<T> &held, T *next)
{
    // A null next object still releases the held one but returns false, so callers return before
    // they touch it.
    if (next == held)
        return false;
    if (held)
        unbindRelated(held);
    held = next;
    return next != nullptr;
}

void XUnit::bind()
{
    unbind();
    // Emptied so that the current window and screen count as new below. Otherwise replaceHeld()
    // would return false and the connections just dropped would not come back.
    m_window.clear();
    m_screen.clear();
    if (QQuickItem *parent = m_item->parentItem()) {
        connect(parent, &QQuickItem::widthChanged, this, &XUnit::onParentRelatedChanges);
        connect(parent, &QQuickItem::heightChanged, this, &XUnit::onParentRelatedChanges);
        bindRelated(parent);
    }
    // A new parent runs bind() again. The item is itself watched, so unbind() removes this
    // connection first and it does not pile up.
    connect(m_item, &QQuickItem::parentChanged, this, &XUnit::bind);
    connect(m_item, &QQuickItem::windowChanged, this, &XUnit::onWindowChanged);
    onWindowChanged(m_item->window());
    bindRelated(m_item);
}

void XUnit::onWindowChanged(QQuickWindow *window)
{
    if (!replaceHeld(m_window, window))
        return;
    // m_window is already set, so an update started from here passes its null check.
    onScreenChanged(window->screen());
    connect(window, &QWindow::screenChanged, this, &XUnit::onScreenChanged);
    connect(window, &QWindow::widthChanged, this, &XUnit::onPopupRelatedChanges);
    connect(window, &QWindow::heightChanged, this, &XUnit::onPopupRelatedChanges);
    bindRelated(window);
}

void XUnit::onScreenChanged(QScreen *screen)
{
    if (!replaceHeld(m_screen, screen))
        return;
    update();
    connect(screen, &QScreen::geometryChanged, this, &XUnit::update);
    bindRelated(screen);
}

void XUnit::onParentRelatedChanges()
{
    if (m_item->parentItem() && m_spec->hasPolicy(XUISpec::FollowParent))
        update();
}

void XUnit::onPopupRelatedChanges()
{
    // The window's size limits the frame only inside a popup; a layout that fills a window is
    // measured against the screen.
    if (m_window && m_item->parentItem() && !m_spec->hasPolicy(XUISpec::FollowParent)
        && XUISpecLayout::enclosingPopup(m_item))
        update();
}

void XUnit::update()
{
    const QQuickItem *parent = m_item->parentItem();
    if (!m_screen || !m_window || !parent)
        return;

    QSizeF frame = m_screen->size();
    if (m_spec->hasPolicy(XUISpec::FollowParent))
        frame = frame.boundedTo(parent->size());
    else if (XUISpecLayout::enclosingPopup(m_item))
        frame = frame.boundedTo(m_window->size());
    // Guards the divisions below; written as a negation so that NaN stops here too.
    if (!(frame.width() > 0 && frame.height() > 0))
        return;

    // The smaller ratio wins. A 1920x1080 design in a 960x1080 frame gives min(2, 1) = 1, so
    // percentWidth is 9.6 and percentHeight 10.8; with a device pixel ratio of 2, px is 0.5.
    const qreal dp = m_spec->isActive()
        ? qMin(m_spec->virtualWidth() / frame.width(), m_spec->virtualHeight() / frame.height())
        : 1;
    struct Value
    {
        qreal *member;
        qreal next;
        void (XUnit::*changed)();
        bool differs = false;
    };
    Value values[] = {
        {&m_dp, dp, &XUnit::dpChanged},
        {&m_px, dp / m_screen->devicePixelRatio(), &XUnit::pxChanged},
        {&m_percentWidth, frame.width() * dp / 100, &XUnit::percentWidthChanged},
        {&m_percentHeight, frame.height() * dp / 100, &XUnit::percentHeightChanged},
    };
    // All four are stored before any signal goes out, so a binding never reads a mix.
    for (Value &value : values) {
        // The comparison is relative, so mere rounding noise sends no signal and causes no polish.
        value.differs = !qFuzzyCompare(*value.member, value.next);
        if (value.differs)
            *value.member = value.next;
    }
    bool anyChanged = false;
    for (const Value &value : values) {
        if (value.differs) {
            anyChanged = true;
            Q_EMIT(this->*value.changed)();
        }
    }

    m_spec->setFrameWidth(frame.width());
    m_spec->setFrameHeight(frame.height());
    if (anyChanged)
        m_item->polish();
}

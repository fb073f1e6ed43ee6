/*
 * Runs pushes, pops and replacements through one sequence: beginOperation() ends a running
 * transition and marks the view busy, the stack is changed, beginTransition() announces the
 * entering page, and finishTransition() hides the leaving one, destroys removed pages and clears
 * busy. With an effect, the last step waits until its stopped() signal reaches endTransition();
 * without one, or for Immediate, it follows at once. Pages taken off the stack move to m_removed,
 * which keeps them alive while they animate out. Failure paths must clear busy themselves, or the
 * pages would go on getting no presses.
 */
#include "MovrelStackView.h"

#include "MovrelStackElement.h"
#include "XQml.h"

#include <QDebug>
#include <QtQml/QJSEngine>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlinfo.h>
#include <QtQuick/QQuickWindow>

#include <utility>

namespace {

// A target or page source as a warning names it.
QString describe(const QVariant &value)
{
    if (QObject *object = value.value<QObject *>())
        return QDebug::toString(object);
    return value.toString();
}

void setEffectItems(QObject *effect, QQuickItem *enter, QQuickItem *exit)
{
    effect->setProperty("enterItem", QVariant::fromValue(enter));
    effect->setProperty("exitItem", QVariant::fromValue(exit));
}

} // namespace

MovrelStackView::MovrelStackView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

MovrelStackView::~MovrelStackView()
{
    m_removed.clear();
    m_stack.clear();
}

void MovrelStackView::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    // Pages take no presses while they come and go.
    setFiltersChildMouseEvents(busy);
    Q_EMIT busyChanged();
}

int MovrelStackView::depth() const
{
    return int(m_stack.size());
}

void MovrelStackView::setCurrentItem(QQuickItem *item)
{
    if (item)
        item->setVisible(true);
    if (item == m_currentItem)
        return;
    m_currentItem = item;
    Q_EMIT currentItemChanged();
}

void MovrelStackView::setInitialItem(const QVariant &initialItem)
{
    m_initialItem = initialItem;
}

void MovrelStackView::setTransitionEffect(QObject *transitionEffect)
{
    if (transitionEffect == m_transitionEffect)
        return;
    // The connection is made by name because the effect may be any QObject, such as one written in
    // QML. The old one must be cut, or its stopped() would end a transition it does not drive.
    if (m_transitionEffect)
        disconnect(m_transitionEffect, SIGNAL(stopped()), this, SLOT(endTransition()));
    m_transitionEffect = transitionEffect;
    if (transitionEffect)
        connect(transitionEffect, SIGNAL(stopped()), this, SLOT(endTransition()));
    Q_EMIT transitionEffectChanged();
}

// Operations

QQuickItem *MovrelStackView::push(const QVariant &item, const QVariantMap &props, Operation op)
{
    beginOperation();
    MovrelStackElement *exit = top();
    std::unique_ptr<MovrelStackElement> element = loadElement(item, props);
    if (!element)
        return nullptr;
    return pushElement(std::move(element), exit, op);
}

QQuickItem *MovrelStackView::pop(Operation op)
{
    // With three pages this is popTo(1), which keeps positions 0 and 1 and takes off the one on
    // top. The last page is never popped.
    if (m_stack.size() > 1)
        return popTo(depth() - 2, op);
    abortTransition();
    return nullptr;
}

QQuickItem *MovrelStackView::popTo(const QVariant &target, Operation op)
{
    beginOperation();
    if (m_stack.size() <= 1) {
        setBusy(false);
        return nullptr;
    }
    const int index = indexOf(target);
    if (index < 0) {
        qmlWarning(this) << "popTo: invalid target: " << describe(target);
        setBusy(false);
        return nullptr;
    }
    // The page on top stays as it is rather than being shown and hidden again.
    if (index == depth() - 1) {
        setBusy(false);
        return m_currentItem;
    }
    MovrelStackElement *exit = top();
    // With four pages and index 1, pages 3 and 2 move to m_removed. The exit pointer stays good
    // because its element is moved, not destroyed, until finishTransition().
    removeFrom(index + 1);
    Q_EMIT depthChanged();
    MovrelStackElement *enter = top();
    beginTransition(enter, exit, op == Immediate);
    setCurrentItem(enter->item());
    return enter->item();
}

QQuickItem *MovrelStackView::replace(const QVariant &item, const QVariantMap &props, Operation op)
{
    if (m_stack.empty())
        return push(item, props, op);
    return replaceTo(depth() - 1, item, props, op);
}

QQuickItem *MovrelStackView::replaceTo(const QVariant &target, const QVariant &item, const QVariantMap &props,
                                       Operation op)
{
    beginOperation();
    MovrelStackElement *exit = top();
    // An empty stack has nothing to match, so the target is ignored and the page becomes the
    // first. With three pages and index 1, pages 2 and 1 go and the new one lands at 1, leaving
    // depth 2.
    const int index = m_stack.empty() ? 0 : indexOf(target);
    if (index < 0) {
        qmlWarning(this) << "replaceTo: invalid target: " << describe(target);
        setBusy(false);
        return nullptr;
    }
    // Loaded before anything is removed, so that a page that cannot be made leaves the
    // stack as it was.
    std::unique_ptr<MovrelStackElement> element = loadElement(item, props);
    if (!element)
        return nullptr;
    removeFrom(index);
    return pushElement(std::move(element), exit, op);
}

QQuickItem *MovrelStackView::get(int index) const
{
    if (index < 0 || index >= depth())
        return nullptr;
    return m_stack[size_t(index)]->item();
}

QQuickItem *MovrelStackView::find(const QJSValue &function) const
{
    QQmlEngine *engine = XQml::engine(this);
    if (!engine || !function.isCallable())
        return nullptr;
    for (int index = depth() - 1; index >= 0; --index) {
        QQuickItem *item = get(index);
        if (function.call({engine->newQObject(item), index}).toBool())
            return item;
    }
    return nullptr;
}

void MovrelStackView::clear()
{
    setBusy(true);
    // Listeners hear of the empty current item before the pages are destroyed.
    setCurrentItem(nullptr);
    m_stack.clear();
    Q_EMIT depthChanged();
    setBusy(false);
}

// Transitions

void MovrelStackView::beginTransition(MovrelStackElement *enter, MovrelStackElement *exit, bool immediate)
{
    QQuickItem *enterItem = enter ? enter->item() : nullptr;
    QQuickItem *exitItem = exit ? exit->item() : nullptr;
    setBusy(true);
    Q_EMIT itemActivated(enterItem);
    if (m_transitionEffect && !immediate) {
        // Set before start(), since an effect that stops at once calls endTransition() from inside
        // it.
        m_enterItem = enterItem;
        m_exitItem = exitItem;
        setEffectItems(m_transitionEffect, enterItem, exitItem);
        QMetaObject::invokeMethod(m_transitionEffect, "start");
        return;
    }
    finishTransition(enterItem, exitItem);
}

void MovrelStackView::endTransition()
{
    // A stopped() that comes while idle has no transition to end.
    if (!m_busy)
        return;
    if (m_transitionEffect)
        setEffectItems(m_transitionEffect, nullptr, nullptr);
    // Taken out of the members first, so that a second stopped() during finishTransition() finds
    // no items to deactivate again. As QPointers they are null if a page was deleted while the
    // effect ran.
    const QPointer<QQuickItem> enter = std::exchange(m_enterItem, nullptr);
    const QPointer<QQuickItem> exit = std::exchange(m_exitItem, nullptr);
    finishTransition(enter, exit);
}

void MovrelStackView::abortTransition()
{
    if (!m_busy)
        return;
    // Ending is left to the effect: stop() is expected to emit stopped(), which runs
    // endTransition().
    if (m_transitionEffect)
        QMetaObject::invokeMethod(m_transitionEffect, "stop");
    else
        endTransition();
}

void MovrelStackView::finishTransition(QQuickItem *enter, QQuickItem *exit)
{
    if (enter)
        enter->setVisible(true);
    if (exit) {
        // Announced while the page still exists: clearing m_removed below destroys its element if
        // it was popped or replaced. A page covered by a push stays in the stack and is merely
        // hidden.
        Q_EMIT itemDeactivated(exit);
        exit->setVisible(false);
    }
    m_removed.clear();
    setBusy(false);
}

// Pages

void MovrelStackView::beginOperation()
{
    if (m_busy)
        abortTransition();
    setBusy(true);
}

std::unique_ptr<MovrelStackElement> MovrelStackView::loadElement(const QVariant &source, const QVariantMap &props)
{
    std::unique_ptr<MovrelStackElement> element = MovrelStackElement::fromSource(this, source);
    if (!element)
        qWarning().noquote() << "[FAIL] unable to create item:\nnot a page:" << describe(source);
    else if (!element->load(props))
        element.reset();
    if (!element)
        setBusy(false);
    return element;
}

QQuickItem *MovrelStackView::pushElement(std::unique_ptr<MovrelStackElement> element, MovrelStackElement *exit,
                                         Operation op)
{
    const int depthBefore = depth();
    MovrelStackElement *enter = element.get();
    m_stack.push_back(std::move(element));
    Q_EMIT itemLoaded(enter->item());
    if (depth() != depthBefore)
        Q_EMIT depthChanged();
    beginTransition(enter, exit, op == Immediate);
    setCurrentItem(enter->item());
    return enter->item();
}

int MovrelStackView::indexOf(const QVariant &target) const
{
    // From the top, so a component used at positions 1 and 3 is found at 3.
    for (int index = depth() - 1; index >= 0; --index) {
        if (m_stack[size_t(index)]->matches(target, index))
            return index;
    }
    return -1;
}

void MovrelStackView::removeFrom(int index)
{
    while (depth() > index) {
        m_removed.push_back(std::move(m_stack.back()));
        m_stack.pop_back();
    }
}

MovrelStackElement *MovrelStackView::top() const
{
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

// Item

void MovrelStackView::componentComplete()
{
    QQuickItem::componentComplete();
    // Waits for completion because the properties declared in QML, such as the initial item and
    // the effect, have been set by then. Immediate, as there is no page to leave.
    if (m_initialItem.isValid() && !m_initialItem.isNull())
        push(m_initialItem, {}, Immediate);
}

void MovrelStackView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const std::unique_ptr<MovrelStackElement> &element : m_stack)
        element->resize();
}

bool MovrelStackView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!m_busy)
        return QQuickItem::childMouseEventFilter(item, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // True swallows the event, so no press starts on a page that is coming or going.
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Let through only while an item holds the mouse grab, so a press made before the view
        // became busy can still be dragged and released.
        return !(window() && window()->mouseGrabberItem());
    default:
        return QQuickItem::childMouseEventFilter(item, event);
    }
}

/*
 * Turns a page source into a loaded page inside the view and undoes that on destruction.
 * fromSource() sorts the source into a component or a ready item; load() then creates the page
 * from the component or adopts the item, and both ways pass once through initialize(), which sizes
 * and parents it. Ownership is not stored in a flag: what the element makes gets the view as
 * QObject parent, and the destructor tests for that parent to tell it from what was lent.
 */
#include "MovrelStackElement.h"

#include "MovrelStackView.h"
#include "XQml.h"

#include <QDebug>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlProperty>
#include <QtQuick/QQuickItem>

MovrelStackElement::MovrelStackElement(MovrelStackView *view)
    : m_view(view)
{
}

MovrelStackElement::~MovrelStackElement()
{
    if (QQuickItem *item = m_item.data()) {
        // Deletion is deferred to the event loop, so without hiding, the page would stay on screen
        // until then.
        item->setVisible(false);
        if (item->parent() == m_view) {
            item->deleteLater();
        } else {
            item->resetWidth();
            item->resetHeight();
            item->setParentItem(m_originalParent);
        }
    }
    if (m_component && m_component->parent() == m_view)
        m_component->deleteLater();
    if (m_context)
        m_context->deleteLater();
}

std::unique_ptr<MovrelStackElement> MovrelStackElement::fromSource(MovrelStackView *view, const QVariant &source)
{
    std::unique_ptr<MovrelStackElement> element(new MovrelStackElement(view));
    if (source.metaType() == QMetaType::fromType<QUrl>() || source.metaType() == QMetaType::fromType<QString>()) {
        QQmlEngine *engine = XQml::engine(view);
        if (!engine)
            return nullptr;
        element->m_component = new QQmlComponent(engine, source.toUrl(), view);
    } else if (QObject *object = source.value<QObject *>()) {
        element->m_component = qobject_cast<QQmlComponent *>(object);
        element->m_item = qobject_cast<QQuickItem *>(object);
        element->m_originalParent = element->m_item ? element->m_item->parentItem() : nullptr;
    }
    if (!element->m_component && !element->m_item)
        return nullptr;
    return element;
}

bool MovrelStackElement::load(const QVariantMap &props)
{
    if (m_item) {
        initialize(props);
        return true;
    }
    m_item = create(props);
    if (!m_item) {
        qWarning().noquote() << "[FAIL] unable to create item:\n" + (m_component ? m_component->errorString() : QString());
        return false;
    }
    return true;
}

QQuickItem *MovrelStackElement::create(const QVariantMap &props)
{
    if (!m_component)
        return nullptr;
    QQmlContext *parentContext = m_component->creationContext();
    if (!parentContext)
        parentContext = XQml::context(m_view);
    if (!parentContext)
        parentContext = m_component->engine()->rootContext();
    // A child of the view, so that it goes with the view at the latest.
    m_context = new QQmlContext(parentContext, m_view);
    m_context->setContextObject(m_view);

    // Between beginCreate() and completeCreate() the page gets its parent, size and properties, so
    // its Component.onCompleted already sees them. An object once begun must be completed, even
    // one that is no item and is deleted at once.
    QObject *object = m_component->beginCreate(m_context);
    if (!object)
        return nullptr;
    // Keeps the JavaScript garbage collector from deleting a page the stack still holds.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(m_view);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        m_component->completeCreate();
        delete object;
        return nullptr;
    }
    m_item = item;
    // Handed over as initial properties, so that properties the page requires count as
    // given when its creation completes.
    m_component->setInitialProperties(item, props);
    // Empty, because the properties were already handed over above.
    initialize({});
    m_component->completeCreate();
    return item;
}

void MovrelStackElement::initialize(const QVariantMap &props)
{
    if (m_initialized)
        return;
    m_initialized = true;
    resize();
    m_item->setParentItem(m_view);
    for (auto prop = props.cbegin(); prop != props.cend(); ++prop)
        QQmlProperty::write(m_item, prop.key(), prop.value());
}

void MovrelStackElement::resize()
{
    if (!m_item)
        return;
    m_item->setWidth(m_view->width());
    m_item->setHeight(m_view->height());
}

bool MovrelStackElement::matches(const QVariant &target, int index) const
{
    if (target.isNull())
        return index == 0;
    // Text is tried as a URL and never as a position: "1" is compared with the document's URL,
    // while the number 1 names the second page.
    if (target.metaType() == QMetaType::fromType<QUrl>() || target.metaType() == QMetaType::fromType<QString>())
        return m_component && m_component->url() == target.toUrl();
    if (QObject *object = target.value<QObject *>())
        return object == m_component || object == m_item;
    bool isNumber = false;
    const int position = target.toInt(&isNumber);
    return isNumber && position == index;
}

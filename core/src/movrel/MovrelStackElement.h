#pragma once

#include "MovrelGlobal.h"

#include <QPointer>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class MovrelStackView;
class QQmlComponent;
class QQmlContext;
class QQuickItem;

// One page of a stack view, and where it came from: a page the view made from a document
// or a component belongs to the view and goes when it is popped; an item the caller handed
// in is only borrowed and goes back to where it was.
class MOVREL_EXPORT MovrelStackElement
{
public:
    // Lets the page go: it is hidden; a page the view made is deleted, an item handed in
    // goes back to its original parent with its size free again.
    ~MovrelStackElement();

    MovrelStackElement(const MovrelStackElement &) = delete;
    MovrelStackElement &operator=(const MovrelStackElement &) = delete;

    // The element of a page source: a URL or text naming a document, a component or an
    // item. Null for anything else, and for a document when the view has no engine.
    static std::unique_ptr<MovrelStackElement> fromSource(MovrelStackView *view, const QVariant &source);

    QQuickItem *item() const { return m_item; }
    QQmlComponent *component() const { return m_component; }

    // Makes the page (unless it was handed in) and fits it into the view; the properties
    // go to the page, those a component requires before its creation completes. False,
    // with a warning, when no page could be made.
    bool load(const QVariantMap &props);
    // Fits the page to the view's size.
    void resize();

    // Whether the element is what a target of popTo or replaceTo names: a position, a
    // document's URL (as URL or text), a component or an item.
    bool matches(const QVariant &target, int index) const;

private:
    explicit MovrelStackElement(MovrelStackView *view);

    QQuickItem *create(const QVariantMap &props);
    // Parents and sizes the page; the properties are written unless the creation took them.
    void initialize(const QVariantMap &props);

    MovrelStackView *const m_view;
    QPointer<QQmlContext> m_context;
    QPointer<QQmlComponent> m_component;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_originalParent;
    bool m_initialized = false;
};

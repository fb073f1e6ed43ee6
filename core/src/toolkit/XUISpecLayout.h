#pragma once

#include "MovrelGlobal.h"

#include <QQmlListProperty>
#include <QQuickItem>

class QQuickWindow;
class XUISpec;
class XUnit;

// A scene designed in virtual units, shown at whatever size the layout has: it sizes and
// places itself (against its parent item, its popup or its window) and scales the inner
// content item so the design fills the measured frame. Children declared inside the layout
// become children of the content item.
class MOVREL_EXPORT XUISpecLayout : public QQuickItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("XUISpec.h")
    Q_MOC_INCLUDE("XUnit.h")
    Q_PROPERTY(XUISpec *spec READ spec CONSTANT)
    Q_PROPERTY(XUnit *unit READ unit CONSTANT)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData CONSTANT)
    Q_CLASSINFO("DefaultProperty", "contentData")

public:
    explicit XUISpecLayout(QQuickItem *parent = nullptr);

    XUISpec *spec() const { return m_spec; }
    XUnit *unit() const;
    QQuickItem *contentItem() const { return m_contentItem; }
    QQmlListProperty<QObject> contentData();

    // The popup an item is shown in: the first QObject parent that is a popup, looking
    // from the item up through its parent items; null outside popups.
    static QObject *enclosingPopup(const QQuickItem *item);

protected:
    void componentComplete() override;
    void updatePolish() override;

    void polishForParentItem(QQuickItem *parent);
    void polishForPopup(QObject *popup);
    void polishForWindow(QQuickWindow *window);

private:
    struct PlacedAxes
    {
        bool x = false;
        bool y = false;
    };
    PlacedAxes takePlacedAxes();
    void placeContent(const QRectF &content, qreal scale);

    XUISpec *m_spec;
    QQuickItem *const m_contentItem;
    bool m_placed = false;
};

#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class QQuickWindow;
class QScreen;
class XUISpec;
class XUISpecLayout;

// What one pixel is worth in the virtual units of a layout, published for QML bindings.
// The unit follows the layout item's parent, window and screen and recomputes the frame
// (the space the layout may use) and its values whenever one of them changes.
class MOVREL_EXPORT XUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal dp READ dp NOTIFY dpChanged)
    Q_PROPERTY(qreal px READ px NOTIFY pxChanged)
    Q_PROPERTY(qreal percentWidth READ percentWidth NOTIFY percentWidthChanged)
    Q_PROPERTY(qreal percentHeight READ percentHeight NOTIFY percentHeightChanged)

public:
    explicit XUnit(XUISpec *uiSpec);

    XUISpec *spec() const { return m_spec; }
    qreal dp() const { return m_dp; }
    qreal px() const { return m_px; }
    qreal percentWidth() const { return m_percentWidth; }
    qreal percentHeight() const { return m_percentHeight; }

    void bindRelated(QObject *object);
    void unbindRelated(QObject *object);
    void unbind();

    Q_INVOKABLE void update();

public Q_SLOTS:
    void bind();
    void onWindowChanged(QQuickWindow *window);
    void onScreenChanged(QScreen *screen);
    void onParentRelatedChanges();
    void onPopupRelatedChanges();

Q_SIGNALS:
    void dpChanged();
    void pxChanged();
    void percentWidthChanged();
    void percentHeightChanged();

private:
    void onRelatedDestroyed(QObject *object);
    // Stops watching the held object and holds the next one instead; true when there
    // is a new object to connect.
    template<typename T> bool replaceHeld(QPointer<T> &held, T *next);

    XUISpec *m_spec;
    XUISpecLayout *m_item;
    QPointer<QQuickWindow> m_window;
    QPointer<QScreen> m_screen;
    QSet<QObject *> m_watched;
    qreal m_dp = 1;
    qreal m_px = 1;
    qreal m_percentWidth = 19.2;
    qreal m_percentHeight = 10.8;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>

// Cuts a translucent window to the outline of what it shows when no compositing manager
// runs. Without one the window system ignores alpha: a transparent pixel shows black and
// a window with rounded corners shows black squares. The outline is the union of the
// listed items, each a rectangle with the item's corner radius ("radius"), or only its
// border for a rectangle with a transparent fill; hidden items add nothing. With a
// compositing manager the window keeps no mask and its alpha does the work.
class SrWindowShape : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> outline READ outline)
    // True while the window is cut to its outline, i.e. while no compositing manager runs.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    explicit SrWindowShape(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    QQmlListProperty<QQuickItem> outline();
    bool isActive() const;

    // The region of the listed items in the window's coordinates; pixels whose centre
    // lies inside an item's rounded outline belong to it.
    QRegion outlineRegion() const;
    static QRegion roundedRegion(const QRectF &rect, qreal radius);

    // Fits the mask to the outline now; the window also does so before each frame.
    Q_INVOKABLE void update();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void windowChanged();
    void activeChanged();

private:
    // Where a listed item stands in the window and how it is cut.
    struct OutlinePiece
    {
        QRectF rect;
        qreal radius = 0;
        qreal border = 0;
        bool operator==(const OutlinePiece &) const = default;
    };
    QList<OutlinePiece> outlinePieces() const;

    QPointer<QQuickWindow> m_window;
    QList<QQuickItem *> m_outline;
    QList<QMetaObject::Connection> m_windowConnections;
    QRegion m_applied;
    // The last outline built and the items' places it was built from.
    mutable QList<OutlinePiece> m_outlinePieces;
    mutable QRegion m_outlineRegion;
    bool m_complete = false;
};

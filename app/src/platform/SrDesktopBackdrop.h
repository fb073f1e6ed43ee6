#pragma once

#include <QImage>
#include <QQuickPaintedItem>

// What the screen showed under the item's window when it was captured, painted where it
// was. A window shaped for a desktop without compositing draws it below translucent
// content, so that fading edges blend into the desktop instead of into black.
class SrDesktopBackdrop : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit SrDesktopBackdrop(QQuickItem *parent = nullptr);

    // Call before the window is shown over the area; a shown window would capture itself.
    Q_INVOKABLE void capture();
    Q_INVOKABLE void release();

    void paint(QPainter *painter) override;

private:
    QImage m_desktop;
};

#pragma once

#include "MovrelGlobal.h"

#include <QtQuick/QQuickItem>

// A top layer: stacks above its siblings and tells whether it overlays them.
class MOVREL_EXPORT MovrelOverlayView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool overlayed READ isOverlayed WRITE setOverlayed NOTIFY overlayedChanged)

public:
    // Above any sibling a page would give a z of its own.
    static constexpr qreal OverlayZ = 10000;

    explicit MovrelOverlayView(QQuickItem *parent = nullptr);

    bool isOverlayed() const { return m_overlayed; }
    void setOverlayed(bool overlayed);

Q_SIGNALS:
    void overlayedChanged();

private:
    bool m_overlayed = true;
};

/*
 * Sets the stacking order at construction and keeps a flag that signals only on change.
 */
#include "MovrelOverlayView.h"

MovrelOverlayView::MovrelOverlayView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setZ(OverlayZ);
}

void MovrelOverlayView::setOverlayed(bool overlayed)
{
    if (overlayed == m_overlayed)
        return;
    m_overlayed = overlayed;
    Q_EMIT overlayedChanged();
}

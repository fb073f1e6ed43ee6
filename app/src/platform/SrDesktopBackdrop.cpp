/*
 * Keeps one grab of the screen as an image: capture() takes it, paint() draws it and release()
 * drops it, with a repaint requested after each change.
 */
#include "SrDesktopBackdrop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>

SrDesktopBackdrop::SrDesktopBackdrop(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void SrDesktopBackdrop::capture()
{
    QQuickWindow *shown = window();
    if (!shown)
        return;
    const QRect area = shown->geometry();
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = shown->screen();
    // The desktop window: whatever every window shows there, in the screen's coordinates.
    const QRect onScreen = area.translated(-screen->geometry().topLeft());
    // The grab counts from the screen's own corner: a window at x 2000 on a screen starting at
    // 1920 is read from x 80.
    m_desktop = screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height()).toImage();
    QQuickPaintedItem::update();
}

void SrDesktopBackdrop::release()
{
    m_desktop = QImage();
    QQuickPaintedItem::update();
}

void SrDesktopBackdrop::paint(QPainter *painter)
{
    if (!m_desktop.isNull())
        painter->drawImage(QPointF(0, 0), m_desktop);
}

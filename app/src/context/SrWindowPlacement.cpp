/*
 * Centres a window on a monitor's screen, or shows a window again and brings it to the front.
 */
#include "SrWindowPlacement.h"

#include "MonitorModel.h"

#include <QDebug>
#include <QScreen>
#include <QWindow>

void SrWindowPlacement::resetWindow(QWindow *window, const MonitorModel *monitor)
{
    if (!window) {
        qWarning() << "[UI] no main window to reset.";
        return;
    }
    if (!monitor) {
        qWarning() << "[UI] no monitor is connected to the system.";
        return;
    }
    QScreen *screen = monitor->screen();
    if (!screen)
        return;

    const QRect screenGeometry = screen->geometry();
    const int width = window->width();
    const int height = window->height();
    if (window->screen() != screen) {
        window->setScreen(screen);
        // This moves the window onto the new screen but also stretches it to fill that screen, so
        // the size read beforehand is put back.
        window->setGeometry(screenGeometry);
        window->setWidth(width);
        window->setHeight(height);
    }
    // A window 1000 wide on a screen 1920 wide that starts at x = 1920 goes to 1920 + 920 / 2 =
    // 2380.
    window->setX(screenGeometry.left() + (screenGeometry.width() - width) / 2);
    window->setY(screenGeometry.top() + (screenGeometry.height() - height) / 2);
}

bool SrWindowPlacement::liesInsideItsScreen(const QWindow *window)
{
    const QScreen *screen = window->screen();
    // A window that exactly fills the screen counts as inside.
    return screen && screen->geometry().contains(window->geometry());
}

void SrWindowPlacement::bringBack(QWindow *window, void (QWindow::*showInside)())
{
    if (liesInsideItsScreen(window))
        (window->*showInside)();
    else
        window->show();
    window->raise();
    window->requestActivate();
}

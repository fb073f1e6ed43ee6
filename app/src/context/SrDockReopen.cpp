/*
 * Remembers the state from each application state event, so a second active report in a row, with
 * a window given, shows that window maximised.
 */
#include "SrDockReopen.h"

#include "SrWindowPlacement.h"

#include <QtGui/qevent.h>
#include <QWindow>

void SrDockReopen::handle(const QEvent *event, QWindow *window)
{
    if (event->type() != QEvent::ApplicationStateChange)
        return;
    const Qt::ApplicationState state = static_cast<const QApplicationStateChangeEvent *>(event)->applicationState();
    if (state == Qt::ApplicationActive && m_lastState == Qt::ApplicationActive && window)
        SrWindowPlacement::bringBack(window, &QWindow::showMaximized);
    m_lastState = state;
}

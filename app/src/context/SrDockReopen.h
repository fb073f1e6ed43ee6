#pragma once

#include <Qt>

class QEvent;
class QWindow;

// Brings the main window back when the program is activated while it is
// already active, which is what a click on its launcher icon reports.
// Switching to the program from another one does not.
class SrDockReopen
{
public:
    void handle(const QEvent *event, QWindow *window);

private:
    Qt::ApplicationState m_lastState = Qt::ApplicationInactive;
};

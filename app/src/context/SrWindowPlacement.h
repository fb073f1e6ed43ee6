#pragma once

class MonitorModel;
class QWindow;

// Where the program's windows go: the main window onto the current monitor,
// and a hidden window back in front of the user.
class SrWindowPlacement
{
public:
    SrWindowPlacement() = delete;

    // Centres the window on the monitor's screen, moving it there first when it
    // is on another screen; its size stays.
    static void resetWindow(QWindow *window, const MonitorModel *monitor);
    // Whether the window's frame lies entirely inside its screen's geometry.
    static bool liesInsideItsScreen(const QWindow *window);
    // Shows the window (in the given way while it lies inside its screen, plainly
    // otherwise), raises it and asks for activation.
    static void bringBack(QWindow *window, void (QWindow::*showInside)());
};

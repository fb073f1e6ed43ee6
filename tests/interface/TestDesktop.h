#pragma once

#include <QObject>

class QQuickWindow;

// The desktop as the windows' tests arrange it, the singleton "TestDesktop" of the module
// "SereluxTest" 1.0: which window the program takes for its main window (the one whose
// screen the floating countdown goes to), and real clicks through the X server, which
// reach whichever window the server finds at that point, as a user's click would.
class TestDesktop : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setMainWindow(QQuickWindow *window);
    // A left click at the point of the desktop with xdotool; false when it did not run.
    Q_INVOKABLE bool click(int x, int y);
};

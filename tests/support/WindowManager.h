#pragma once

#include <QProcess>

namespace SereluxTest {

// A window manager on the test's X server (DISPLAY), as on a user's desktop. A bare
// virtual X server has none: there a window asked to minimise stays on the screen, and
// nothing maps it back when asked to restore. Make it before the windows it is to manage.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // It has taken charge of the screen.
    bool isRunning() const { return m_running; }

private:
    QProcess m_process;
    bool m_running = false;
};

} // namespace SereluxTest

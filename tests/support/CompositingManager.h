#pragma once

#include <QProcess>

namespace SereluxTest {

// A compositing manager on the test's X server (DISPLAY), as on a desktop with effects:
// it owns the screen's compositing selection and blends translucent windows over what
// lies below them. It has taken the selection a moment after it started; tests wait for
// that through the program's own view of it.
class CompositingManager
{
public:
    CompositingManager();
    ~CompositingManager();
    CompositingManager(const CompositingManager &) = delete;
    CompositingManager &operator=(const CompositingManager &) = delete;

    bool isStarted() const { return m_started; }

private:
    QProcess m_process;
    bool m_started = false;
};

} // namespace SereluxTest

#pragma once

#include <QByteArray>
#include <QTemporaryFile>

namespace SereluxTest {

// Gives the offscreen platform two screens named like the simulated monitors'
// connectors: "DP-1" at (0, 0), 1920x1080, and "DP-2" at (1920, 0), 2560x1440.
// Create one before the application object and keep it while the application runs.
class OffscreenScreens
{
public:
    OffscreenScreens();

    OffscreenScreens(const OffscreenScreens &) = delete;
    OffscreenScreens &operator=(const OffscreenScreens &) = delete;

    bool isValid() const { return m_valid; }

private:
    QTemporaryFile m_config;
    bool m_valid = false;
};

} // namespace SereluxTest

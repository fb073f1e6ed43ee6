/*
 * Writes the two-screen layout to a temporary JSON file and names it in QT_QPA_PLATFORM, which Qt
 * reads when the application object is made.
 */
#include "OffscreenScreens.h"

namespace SereluxTest {

OffscreenScreens::OffscreenScreens()
{
    if (!m_config.open())
        return;
    m_config.write(R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 1920, "height": 1080},
        {"name": "DP-2", "x": 1920, "y": 0, "width": 2560, "height": 1440}]})");
    m_config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + m_config.fileName().toUtf8());
    m_valid = true;
}

} // namespace SereluxTest

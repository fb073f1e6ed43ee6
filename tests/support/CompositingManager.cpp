#include "CompositingManager.h"

namespace SereluxTest {

CompositingManager::CompositingManager()
{
    // Plain compositing, without shadows or fading: what shows is the windows' own alpha.
    m_process.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")});
    // Generous: its start competes with everything else on a loaded machine.
    m_started = m_process.waitForStarted(30000);
}

CompositingManager::~CompositingManager()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(10000);
}

} // namespace SereluxTest

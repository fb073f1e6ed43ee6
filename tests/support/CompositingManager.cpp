#include "CompositingManager.h"

#include "ChildProcess.h"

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
    endChildProcess(m_process);
}

} // namespace SereluxTest

#include "WindowManager.h"

#include "ChildProcess.h"

namespace SereluxTest {

namespace {

// Printed by the manager's start-up command, which runs once it manages the screen.
const QByteArray ReadyLine = "window manager ready";

} // namespace

WindowManager::WindowManager()
{
    // No session manager to talk to: the test's environment has none.
    m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                QStringLiteral("echo ") + QString::fromLatin1(ReadyLine)});
    if (!m_process.waitForStarted(30000))
        return;
    // Generous: its start competes with everything else on a loaded machine.
    QByteArray output;
    while (!m_running && m_process.waitForReadyRead(60000)) {
        output += m_process.readAllStandardOutput();
        m_running = output.contains(ReadyLine);
    }
}

WindowManager::~WindowManager()
{
    endChildProcess(m_process);
}

} // namespace SereluxTest

#pragma once

#include <QProcess>

namespace SereluxTest {

// Ends a helper program that a test started (a window manager, a compositing manager):
// asked first, then made to, so that no helper outlives its test.
inline void endChildProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(10000);
}

} // namespace SereluxTest

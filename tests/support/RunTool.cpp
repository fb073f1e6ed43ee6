/*
 * Runs a tool through QProcess, blocking the caller, and turns a failed start, a timeout, a crash
 * or a non-zero exit code into an error text.
 */
#include "RunTool.h"

#include <QProcess>

namespace SereluxTest {

QString runTool(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    constexpr int TimeoutMs = 60000;
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    tool.start(program, arguments);
    // A tool still running at the timeout is killed as the QProcess is destroyed.
    if (!tool.waitForStarted() || !tool.waitForFinished(TimeoutMs))
        return program + QStringLiteral(" did not run: ") + tool.errorString();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(tool.readAllStandardError().trimmed());
    return {};
}

} // namespace SereluxTest

/*
 * Runs a command-line tool to its end and turns the outcome into an answer or a failure text. The
 * caller's thread is blocked meanwhile, with a limit on each wait: at worst 3 s to start, 3 s to
 * finish and 3 s after a kill.
 */
#include "XPlatformProcess_p.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// The tools run here answer in milliseconds; a hung service must not hang the caller.
constexpr int ToolTimeoutMs = 3000;

} // namespace

XBackendAnswer<QByteArray> runSystemTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(ToolTimeoutMs))
        return XBackendAnswer<QByteArray>::failure(program + QStringLiteral(" did not start: ") + process.errorString());
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        // Waits for the killed tool to end, so that the process object isn't destroyed while its
        // child still runs.
        process.waitForFinished(ToolTimeoutMs);
        return XBackendAnswer<QByteArray>::failure(program + QStringLiteral(" did not answer in time"));
    }
    // The exit code counts only after a normal exit, so a crash is tested for separately.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString detail = QString::fromLocal8Bit(process.readAllStandardError().trimmed());
        return XBackendAnswer<QByteArray>::failure(program + QStringLiteral(" failed with status ")
                                                   + QString::number(process.exitCode()) + QStringLiteral(": ")
                                                   + detail);
    }
    return XBackendAnswer<QByteArray>::of(process.readAllStandardOutput());
}

// The program's start-up as the user sees it: the time from the start of the process to
// the first frame of the main window, and the resident memory once the window lists the
// monitors. It runs the program's own start-up in a temporary home folder, against two
// simulated monitors unless SERELUX_SIMULATED_MONITORS names others, on an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_startup
// Each figure is printed against its target with the ratio measured/target.
#include "IsolatedHome.h"
#include "SrApplicationStartup.h"
#include "SystemContext.h"

#include <QApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <optional>
#include <unistd.h>

namespace {

constexpr double FirstFrameTargetSeconds = 1.5;
constexpr double ResidentTargetMegabytes = 120;
constexpr int GiveUpAfterMs = 120000;

double bootClockSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// When this process started, on the clock of bootClockSeconds(): field 22 of
// /proc/self/stat, in clock ticks since boot. The fields are counted after the command
// name's closing parenthesis because the name itself may hold spaces.
std::optional<double> processStartSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int StartTimeAfterName = 22 - 3;
    if (fields.size() <= StartTimeAfterName)
        return std::nullopt;
    return fields.at(StartTimeAfterName).toDouble() / double(sysconf(_SC_CLK_TCK));
}

// VmRSS of /proc/self/status, which the kernel gives in kB.
std::optional<double> residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read whole: the file reports no size, so reading it line by line ends at once.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').constFirst().toDouble() / 1024.0;
    }
    return std::nullopt;
}

void printAgainstTarget(const char *label, std::optional<double> value, double target, const char *unit)
{
    if (!value) {
        std::printf("%-40s %10s\n", label, "unknown");
        return;
    }
    std::printf("%-40s %8.2f %-2s (target %.2f %s) %8.2fx\n", label, *value, unit, target, unit, *value / target);
}

// Watches the main window and the monitor list; prints both figures and ends the event
// loop once the first frame is out and the window lists every monitor.
class StartupProbe : public QObject
{
public:
    explicit StartupProbe(QQuickWindow *window)
    {
        // frameSwapped comes from the render thread: only the time is taken there.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_frameSeconds.load() == 0)
                m_frameSeconds = bootClockSeconds();
            QMetaObject::invokeMethod(this, &StartupProbe::finishWhenStarted, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        connect(SystemContext::getInstance(), &SystemContext::monitorModelListChanged, this,
                &StartupProbe::finishWhenStarted);
        QTimer::singleShot(GiveUpAfterMs, this, [] {
            std::printf("start-up did not finish within %d s\n", GiveUpAfterMs / 1000);
            QCoreApplication::exit(1);
        });
    }

private:
    void finishWhenStarted()
    {
        // The list is handed over whole, with a model for every monitor.
        if (m_finished || m_frameSeconds.load() == 0 || SystemContext::getInstance()->monitorModelList().isEmpty())
            return;
        m_finished = true;
        const std::optional<double> started = processStartSeconds();
        printAgainstTarget("first frame of the main window",
                           started ? std::optional(m_frameSeconds.load() - *started) : std::nullopt,
                           FirstFrameTargetSeconds, "s");
        printAgainstTarget("resident memory after start", residentMegabytes(), ResidentTargetMegabytes, "MB");
        QCoreApplication::exit(0);
    }

    std::atomic<double> m_frameSeconds = 0;
    bool m_finished = false;
};

} // namespace

int main(int argc, char **argv)
{
    // The lock, the settings and the log go to a folder of this run, never the user's.
    SereluxTest::IsolatedHome home;
    if (!qEnvironmentVariableIsSet("SERELUX_SIMULATED_MONITORS"))
        qputenv("SERELUX_SIMULATED_MONITORS", "sensors,lowblue");

    SrApplicationStartup startup(argc, argv);
    if (const int failure = startup.start())
        return failure;
    StartupProbe probe(startup.mainWindow());
    return QApplication::exec();
}

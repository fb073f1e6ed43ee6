// The program's start-up as the user sees it: the time from the start of the process to
// the first frame of the main window, and the resident memory once the home page shows
// the monitor. It runs the program's own start-up in a temporary home folder, with the
// consent given before, against one simulated monitor (with two, the user picks one first)
// unless SERELUX_SIMULATED_MONITORS names others, on an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_startup
// Beside it, in a second process of the same run, a bare Qt Quick Controls window of the
// same size and style gives the floor that the interface is compared with. Both figures
// of both windows are printed, the first frame against its target, and the interface's
// figures over the bare window's, the memory against its target ratio.
#include "IsolatedHome.h"
#include "ProgramSettings.h"
#include "SrApplicationStartup.h"
#include "SystemContext.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <functional>
#include <cstdio>
#include <ctime>
#include <optional>
#include <unistd.h>

namespace {

constexpr double FirstFrameTargetSeconds = 1.5;
// The interface may hold this much more than a bare window of the same style.
constexpr double ResidentTargetOverBare = 1.25;
const QByteArray BareArgument("--bare-window");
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
        std::printf("%-44s %10s\n", label, "unknown");
        return;
    }
    std::printf("%-44s %8.2f %-2s (target %.2f %s) %8.2fx\n", label, *value, unit, target, unit, *value / target);
}

void printFigure(const char *label, std::optional<double> value, const char *unit)
{
    if (!value) {
        std::printf("%-44s %10s\n", label, "unknown");
        return;
    }
    std::printf("%-44s %8.2f %-2s\n", label, *value, unit);
}

struct StartupFigures
{
    std::optional<double> firstFrameSeconds;
    std::optional<double> residentMegabytes;
};

// Watches a window until its first frame is out and `ready` holds; then takes both
// figures and ends the event loop.
class StartupProbe : public QObject
{
public:
    StartupProbe(QQuickWindow *window, std::function<bool()> ready, StartupFigures &figures)
        : m_ready(std::move(ready))
        , m_figures(figures)
    {
        // frameSwapped comes from the render thread: only the time is taken there.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_frameSeconds.load() == 0)
                m_frameSeconds = bootClockSeconds();
            QMetaObject::invokeMethod(this, &StartupProbe::finishWhenStarted, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        // Rechecked often: what `ready` watches has no one signal.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &StartupProbe::finishWhenStarted);
        poll->start(50);
        QTimer::singleShot(GiveUpAfterMs, this, [] {
            std::printf("start-up did not finish within %d s\n", GiveUpAfterMs / 1000);
            QCoreApplication::exit(1);
        });
    }

private:
    void finishWhenStarted()
    {
        if (m_finished || m_frameSeconds.load() == 0 || !m_ready())
            return;
        m_finished = true;
        if (const std::optional<double> started = processStartSeconds())
            m_figures.firstFrameSeconds = m_frameSeconds.load() - *started;
        m_figures.residentMegabytes = residentMegabytes();
        QCoreApplication::exit(0);
    }

    std::function<bool()> m_ready;
    StartupFigures &m_figures;
    std::atomic<double> m_frameSeconds = 0;
    bool m_finished = false;
};

// The floor: a window of the interface's size and controls style (the program's style
// file is in this program's resources too), with one label, and nothing of the program.
int runBareWindow(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 320
            height: 550
            visible: true
            Label { anchors.centerIn: parent; text: "Serelux" }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    StartupFigures figures;
    StartupProbe probe(window, [] { return true; }, figures);
    const int result = QApplication::exec();
    std::printf("%f %f\n", figures.firstFrameSeconds.value_or(-1), figures.residentMegabytes.value_or(-1));
    return result;
}

// The bare window's figures, from a run of this program in that role.
StartupFigures measureBareWindow(const char *program)
{
    QProcess bare;
    bare.start(QString::fromLocal8Bit(program), {QString::fromLatin1(BareArgument)});
    StartupFigures figures;
    if (!bare.waitForFinished(GiveUpAfterMs) || bare.exitCode() != 0)
        return figures;
    const QList<QByteArray> values = bare.readAllStandardOutput().trimmed().split('\n').constLast().split(' ');
    if (values.size() == 2) {
        figures.firstFrameSeconds = values[0].toDouble();
        figures.residentMegabytes = values[1].toDouble();
    }
    return figures;
}

std::optional<double> ratio(std::optional<double> interface, std::optional<double> bare)
{
    if (!interface || !bare || *bare <= 0)
        return std::nullopt;
    return *interface / *bare;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == BareArgument)
        return runBareWindow(argc, argv);

    // The lock, the settings and the log go to a folder of this run, never the user's.
    SereluxTest::IsolatedHome home;
    // The program keeps its files where it does in a process of its own, in the home's
    // XDG folders (where the consent is stored), not in the folders of Qt's test mode.
    QStandardPaths::setTestModeEnabled(false);
    storeConsent(home);
    if (!qEnvironmentVariableIsSet("SERELUX_SIMULATED_MONITORS"))
        qputenv("SERELUX_SIMULATED_MONITORS", "sensors");

    StartupFigures figures;
    {
        SrApplicationStartup startup(argc, argv);
        if (const int failure = startup.start())
            return failure;
        // Past the welcome: the start-up step has chosen the monitor for the home page.
        StartupProbe probe(startup.mainWindow(), [] { return SystemContext::getInstance()->currentMonitorModel() != nullptr; },
                           figures);
        if (const int failure = QApplication::exec())
            return failure;
    }
    const StartupFigures bare = measureBareWindow(argv[0]);
    printAgainstTarget("first frame of the main window", figures.firstFrameSeconds, FirstFrameTargetSeconds, "s");
    printAgainstTarget("first frame of a bare window", bare.firstFrameSeconds, FirstFrameTargetSeconds, "s");
    printFigure("first frame, interface / bare window", ratio(figures.firstFrameSeconds, bare.firstFrameSeconds), "x");
    printFigure("resident memory with the home page", figures.residentMegabytes, "MB");
    printFigure("resident memory of a bare window", bare.residentMegabytes, "MB");
    printAgainstTarget("resident memory, interface / bare window", ratio(figures.residentMegabytes, bare.residentMegabytes),
                       ResidentTargetOverBare, "x");
    return 0;
}

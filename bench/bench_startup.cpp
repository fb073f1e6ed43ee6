// The program's start-up as the user sees it: the time from the start of the process to
// the first frame of the main window, and the resident memory once the home page shows
// the monitor. It runs the program's own start-up in a temporary home folder, with the
// consent given before, against one simulated monitor (with two, the user picks one first)
// unless SERELUX_SIMULATED_MONITORS names others, on an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_startup
// Beside it, a bare Qt Quick Controls window of the same size and style gives the floor
// that the interface is compared with. Each is measured in processes of its own, twice in
// its own home folder: the first start fills the caches there (compiled QML, shaders,
// the media framework's plug-in list) and the later start finds them, as every start after
// the first does. The figures of both windows are printed, the first frame against its
// target, and the interface's figures over the bare window's, the memory against its
// target ratio. Beside the time to the first frame, the CPU time spent until then tells
// the work apart from the waiting on a machine that runs other work too.
#include "IsolatedHome.h"
#include "ProgramSettings.h"
#include "SrApplicationStartup.h"
#include "SystemContext.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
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
const QByteArray InterfaceArgument("--interface");
constexpr int GiveUpAfterMs = 120000;

double clockSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double bootClockSeconds()
{
    return clockSeconds(CLOCK_BOOTTIME);
}

// CPU time of all the process's threads so far. Unlike the time to the first frame, it
// hardly moves with what else the machine runs.
double processCpuSeconds()
{
    return clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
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

struct StartupFigures
{
    std::optional<double> firstFrameSeconds;
    std::optional<double> firstFrameCpuSeconds;
    std::optional<double> residentMegabytes;
};

// Watches a window until its first frame is out and `ready` holds; then takes the
// figures and ends the event loop.
class StartupProbe : public QObject
{
public:
    StartupProbe(QQuickWindow *window, std::function<bool()> ready, StartupFigures &figures)
        : m_ready(std::move(ready))
        , m_figures(figures)
    {
        // frameSwapped comes from the render thread: only the times are taken there.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_frameSeconds.load() == 0) {
                m_frameCpuSeconds = processCpuSeconds();
                m_frameSeconds = bootClockSeconds();
            }
            QMetaObject::invokeMethod(this, &StartupProbe::finishWhenStarted, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        // Rechecked often: what `ready` watches has no one signal.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &StartupProbe::finishWhenStarted);
        poll->start(50);
        QTimer::singleShot(GiveUpAfterMs, this, [] {
            std::fprintf(stderr, "start-up did not finish within %d s\n", GiveUpAfterMs / 1000);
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
        m_figures.firstFrameCpuSeconds = m_frameCpuSeconds.load();
        m_figures.residentMegabytes = residentMegabytes();
        QCoreApplication::exit(0);
    }

    std::function<bool()> m_ready;
    StartupFigures &m_figures;
    std::atomic<double> m_frameSeconds = 0;
    std::atomic<double> m_frameCpuSeconds = 0;
    bool m_finished = false;
};

// Prints what the run took, for the process that started it to read.
int printFigures(int result, const StartupFigures &figures)
{
    std::printf("%f %f %f\n", figures.firstFrameSeconds.value_or(-1), figures.firstFrameCpuSeconds.value_or(-1),
                figures.residentMegabytes.value_or(-1));
    return result;
}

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
    return printFigures(QApplication::exec(), figures);
}

// The program's own start-up, past the welcome to the home page, in the home folder this
// process was given.
int runInterface(int argc, char **argv)
{
    StartupFigures figures;
    int result = 0;
    {
        SrApplicationStartup startup(argc, argv);
        if (const int failure = startup.start())
            return failure;
        // Past the welcome: the start-up step has chosen the monitor for the home page.
        StartupProbe probe(startup.mainWindow(), [] { return SystemContext::getInstance()->currentMonitorModel() != nullptr; },
                           figures);
        result = QApplication::exec();
    }
    // Printed once the program has closed down: the measuring process reads the last line.
    return printFigures(result, figures);
}

// The figures of a run of this program in the given role.
StartupFigures measure(const char *program, const QByteArray &role)
{
    QProcess run;
    // The program's log and warnings go to this run's error output, the figures come alone.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QString::fromLocal8Bit(program), {QString::fromLatin1(role)});
    StartupFigures figures;
    if (!run.waitForFinished(GiveUpAfterMs + 10000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return figures;
    const QList<QByteArray> values = run.readAllStandardOutput().trimmed().split('\n').constLast().split(' ');
    if (values.size() != 3 || !std::all_of(values.cbegin(), values.cend(), [](const QByteArray &value) { return value.toDouble() > 0; }))
        return figures;
    figures.firstFrameSeconds = values[0].toDouble();
    figures.firstFrameCpuSeconds = values[1].toDouble();
    figures.residentMegabytes = values[2].toDouble();
    return figures;
}

struct Starts
{
    StartupFigures first;
    StartupFigures later;
};

// Two starts in a home folder of their own: the first with empty caches, the later one
// with what the first left there.
Starts measureTwice(const char *program, const QByteArray &role, void (*prepare)(const SereluxTest::IsolatedHome &))
{
    const SereluxTest::IsolatedHome home;
    prepare(home);
    Starts starts;
    starts.first = measure(program, role);
    starts.later = measure(program, role);
    return starts;
}

std::optional<double> ratio(std::optional<double> interface, std::optional<double> bare)
{
    if (!interface || !bare || *bare <= 0)
        return std::nullopt;
    return *interface / *bare;
}

void printCell(std::optional<double> value, const char *unit)
{
    if (value)
        std::printf(" %10.2f %-2s", *value, unit);
    else
        std::printf(" %13s", "unknown");
}

// One row: the figure at the first and at a later start, and its target.
void printRow(const char *label, std::optional<double> first, std::optional<double> later, const char *unit,
              std::optional<double> target = std::nullopt)
{
    std::printf("%-40s", label);
    printCell(first, unit);
    printCell(later, unit);
    if (target)
        std::printf("   (target %.2f %s)", *target, unit);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == BareArgument)
        return runBareWindow(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == InterfaceArgument)
        return runInterface(argc, argv);

    const QCoreApplication coordinator(argc, argv);
    // The lock, the settings, the log and the caches go to folders of this run, never the
    // user's; the program's processes inherit them.
    if (!qEnvironmentVariableIsSet("SERELUX_SIMULATED_MONITORS"))
        qputenv("SERELUX_SIMULATED_MONITORS", "sensors");
    const Starts interface = measureTwice(argv[0], InterfaceArgument, storeConsent);
    const Starts bare = measureTwice(argv[0], BareArgument, [](const SereluxTest::IsolatedHome &) {});

    std::printf("%-40s %13s %13s\n", "", "first start", "later start");
    printRow("first frame of the main window", interface.first.firstFrameSeconds, interface.later.firstFrameSeconds,
             "s", FirstFrameTargetSeconds);
    printRow("first frame of a bare window", bare.first.firstFrameSeconds, bare.later.firstFrameSeconds, "s",
             FirstFrameTargetSeconds);
    printRow("first frame, interface / bare window", ratio(interface.first.firstFrameSeconds, bare.first.firstFrameSeconds),
             ratio(interface.later.firstFrameSeconds, bare.later.firstFrameSeconds), "x");
    printRow("CPU time to the first frame, interface", interface.first.firstFrameCpuSeconds,
             interface.later.firstFrameCpuSeconds, "s");
    printRow("CPU time to the first frame, bare window", bare.first.firstFrameCpuSeconds, bare.later.firstFrameCpuSeconds,
             "s");
    printRow("resident memory with the home page", interface.first.residentMegabytes, interface.later.residentMegabytes,
             "MB");
    printRow("resident memory of a bare window", bare.first.residentMegabytes, bare.later.residentMegabytes, "MB");
    printRow("resident memory, interface / bare window",
             ratio(interface.first.residentMegabytes, bare.first.residentMegabytes),
             ratio(interface.later.residentMegabytes, bare.later.residentMegabytes), "x", ResidentTargetOverBare);
    return 0;
}

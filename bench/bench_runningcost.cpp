// What the program costs while it runs all day, beside a bare Qt Quick Controls window
// that changes a label once a second: the built program on simulated monitors, with the
// consent answered, and the bare window, shown throughout, run side by side on the same
// X server, with a window manager and a tray host. For each state (timer stopped or running; the window
// shown, minimised with the countdown badge, or put away in the tray) both are sampled
// for the same span and the bench prints their CPU share and wake-ups per second (the
// voluntary context switches of all their threads), how fast the program's log grows,
// the ratios, and the verdict where the state has a target:
//   timer running, window shown            <= 1.5x the bare window (CPU and wake-ups)
//   timer running, minimised with badge    <= 1.5x the bare window (CPU and wake-ups)
//   timer running, in the tray, no badge   < 0.1 % CPU and < 5 wake-ups per second
// Run it in a Release build on its own X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" build/release/bin/bench_runningcost [seconds per state]
// The load of the machine while it runs is printed with the figures; they mean little
// on a busy machine.
#include "ContextSwitches.h"
#include "IsolatedHome.h"
#include "PrivateBus.h"
#include "ProgramSettings.h"
#include "TrayHost.h"
#include "TrayItem.h"
#include "WindowManager.h"
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace SereluxTest;

namespace {

constexpr int DefaultSampleSeconds = 30;
// A state change (a window unmapped, a badge mapped, a timer started) settles before
// the sampling starts.
constexpr int SettleMs = 5000;
constexpr int StartTimeoutMs = 60000;
constexpr int StepTimeoutMs = 20000;
// The home page is on the screen once the window's picture has held still this long.
constexpr int StillForMs = 2000;

constexpr double ShownTargetRatio = 1.5;
constexpr double TrayTargetCpuPercent = 0.1;
constexpr double TrayTargetWakeUps = 5;

const QByteArray BareWindowArgument = "--bare-window";
const QSize BadgeSize(100, 49);
// The title bar's icon, name and buttons, one plain colour where a page hides the bar,
// and its minimise and close buttons, in window coordinates.
const QRect TitleBar(20, 5, 280, 25);
const QPoint MinimiseButton(260, 15);
const QPoint CloseButton(290, 15);

// The obvious alternative: a Qt Quick Controls window whose label changes every second.
const char BareWindowQml[] = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    x: 100
    y: 100
    width: 320
    height: 550
    visible: true
    title: "bare"
    property int seconds: 0
    Label {
        anchors.centerIn: parent
        text: seconds
    }
    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: seconds++
    }
}
)";

// The bare window's process: shown until the bench closes its standard input.
int runBareWindow(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(BareWindowQml);
    if (engine.rootObjects().isEmpty())
        return 1;
    QFile input;
    if (!input.open(STDIN_FILENO, QIODevice::ReadOnly))
        return 1;
    QSocketNotifier closed(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&closed, &QSocketNotifier::activated, &application, [&] {
        if (input.read(1).isEmpty())
            QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}

// CPU time and wake-ups of a process, summed over its threads, from /proc.
struct Usage
{
    double cpuSeconds = 0;
    qint64 wakeUps = 0;
};

std::optional<Usage> usageOf(qint64 processId)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The fields after the command name, which may hold blanks and ends at the last ')'.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13)
        return std::nullopt;
    Usage usage;
    usage.cpuSeconds = double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    usage.wakeUps = contextSwitches(QString::number(processId), false);
    return usage;
}

struct Figures
{
    double cpuPercent = 0;
    double wakeUpsPerSecond = 0;
};

// The bytes of the program's log files: what a day of running adds to the disk.
qint64 logBytes(const IsolatedHome &home)
{
    const QDir folder(home.filePath(QStringLiteral(".local/share/Corvane/Serelux/log")));
    qint64 bytes = 0;
    for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

QString ratioText(double measured, double bare)
{
    return bare > 0 ? QString::number(measured / bare, 'f', 2) + u'x' : QStringLiteral("-");
}

class RunningCost
{
public:
    RunningCost(const IsolatedHome &home, int sampleSeconds)
        : m_sampleSeconds(sampleSeconds)
        , m_home(home)
    {
    }

    // 0 when every target was met, 1 when one was missed, 2 when the run failed.
    int run();

private:
    struct State
    {
        const char *label;
        enum class Target { None, BareRatio, Tray } target;
    };

    bool startDesktop();
    bool startProgram();
    bool startBareWindow();
    bool waitForHomePage();
    QStringList programWindows() const { return visibleWindows(m_program.processId()); }
    bool programWindowShown() const { return programWindows().contains(m_window); }
    bool clickInWindow(QPoint point);
    bool chooseInTray(const QString &label);
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = StepTimeoutMs);
    bool badgeShown();
    // Samples both processes for the span and prints one line; false when a process died.
    bool measure(const State &state);

    const int m_sampleSeconds;
    QTemporaryDir m_busFolder;
    std::unique_ptr<WindowManager> m_windowManager;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<TrayHost> m_trayHost;
    std::unique_ptr<TrayItem> m_tray;
    const IsolatedHome &m_home;
    QProcess m_program;
    QProcess m_bare;
    QString m_window;
    bool m_missed = false;
};

bool RunningCost::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool RunningCost::startDesktop()
{
    m_windowManager = std::make_unique<WindowManager>();
    m_bus = std::make_unique<PrivateBus>(m_busFolder.path());
    if (!m_windowManager->isRunning() || !m_bus->isRunning())
        return false;
    m_trayHost = std::make_unique<TrayHost>(*m_bus);
    return m_trayHost->isRunning();
}

bool RunningCost::startProgram()
{
    storeConsent(m_home);
    {
        const std::unique_ptr<QSettings> settings = programSettings(m_home);
        settings->setValue(QStringLiteral("app/FloatingWindowEnable"), true);
        settings->setValue(QStringLiteral("app/KeepRunning"), true);
        settings->setValue(QStringLiteral("app/TimerStartMinimize"), false);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SERELUX_SIMULATED_MONITORS"), QStringLiteral("sensors"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(environment);
    // Its log is in its home folder; here it would bury the figures.
    m_program.setStandardOutputFile(QProcess::nullDevice());
    m_program.setStandardErrorFile(QProcess::nullDevice());
    m_program.start(QStringLiteral(SERELUX_PROGRAM), QStringList());
    if (!m_program.waitForStarted(StartTimeoutMs))
        return false;
    const bool windowShown = waitFor(
        [this] {
            for (const QString &window : programWindows()) {
                if (xdotool({QStringLiteral("getwindowname"), window}) == "Serelux")
                    m_window = window;
            }
            return !m_window.isEmpty();
        },
        StartTimeoutMs);
    if (!windowShown || !waitFor([this] { return m_trayHost->registeredItems() > 0; }, StartTimeoutMs))
        return false;
    m_tray = std::make_unique<TrayItem>(*m_bus, m_trayHost->lastItem());
    return true;
}

bool RunningCost::startBareWindow()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_bare.setProcessEnvironment(environment);
    m_bare.setProcessChannelMode(QProcess::ForwardedChannels);
    m_bare.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(BareWindowArgument)});
    return m_bare.waitForStarted(StartTimeoutMs)
        && waitFor([this] { return !visibleWindows(m_bare.processId()).isEmpty(); }, StartTimeoutMs);
}

// After the welcome, which has no title bar, the home page comes, with the timer ready to
// start from the tray; its mascot plays once, then the window holds still.
bool RunningCost::waitForHomePage()
{
    const auto titleBarShown = [this] {
        return !isBlank(grabScreen(TitleBar.translated(windowGeometry(m_window).topLeft())));
    };
    if (!waitFor(titleBarShown, StartTimeoutMs)
        || !waitFor([this] { return m_tray->shownLabels().contains(QStringLiteral("Start timer")); }, StartTimeoutMs))
        return false;
    QImage shown;
    QElapsedTimer still;
    still.start();
    return waitFor(
        [&] {
            const QImage now = grabScreen(windowGeometry(m_window));
            if (now != shown || isBlank(now)) {
                shown = now;
                still.restart();
            }
            return still.elapsed() >= StillForMs;
        },
        StartTimeoutMs);
}

bool RunningCost::clickInWindow(QPoint point)
{
    return clickAt(windowGeometry(m_window).topLeft() + point);
}

bool RunningCost::chooseInTray(const QString &label)
{
    return m_tray->choose(label);
}

bool RunningCost::badgeShown()
{
    const QStringList windows = programWindows();
    return windows.size() == 1 && windowGeometry(windows.first()).size() == BadgeSize;
}

bool RunningCost::measure(const State &state)
{
    // Nothing of the bench's own moves while it samples: no pointer over a window.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
    QTest::qWait(SettleMs);
    const double loadBefore = loadAverage();
    const std::optional<Usage> programBefore = usageOf(m_program.processId());
    const std::optional<Usage> bareBefore = usageOf(m_bare.processId());
    const qint64 logBefore = logBytes(m_home);
    QElapsedTimer span;
    span.start();
    // The bench's own event loop only answers the tray host's questions meanwhile.
    QTest::qWait(m_sampleSeconds * 1000);
    const double seconds = double(span.elapsed()) / 1000;
    const std::optional<Usage> programAfter = usageOf(m_program.processId());
    const std::optional<Usage> bareAfter = usageOf(m_bare.processId());
    // The log is written at most half a second after its last line.
    const double logPerMinute = double(logBytes(m_home) - logBefore) * 60 / seconds;
    if (!programBefore || !programAfter || !bareBefore || !bareAfter)
        return false;
    const auto figures = [seconds](const Usage &before, const Usage &after) {
        return Figures{100 * (after.cpuSeconds - before.cpuSeconds) / seconds,
                       double(after.wakeUps - before.wakeUps) / seconds};
    };
    const Figures program = figures(*programBefore, *programAfter);
    const Figures bare = figures(*bareBefore, *bareAfter);

    QString verdict = QStringLiteral("no target");
    if (state.target == State::Target::BareRatio) {
        const bool met = program.cpuPercent <= ShownTargetRatio * bare.cpuPercent
            && program.wakeUpsPerSecond <= ShownTargetRatio * bare.wakeUpsPerSecond;
        verdict = QStringLiteral("target <= %1x the bare window: %2").arg(ShownTargetRatio).arg(met ? "met" : "MISSED");
        m_missed |= !met;
    } else if (state.target == State::Target::Tray) {
        const bool met = program.cpuPercent < TrayTargetCpuPercent && program.wakeUpsPerSecond < TrayTargetWakeUps;
        verdict = QStringLiteral("target < %1 %, < %2 wake-ups/s: %3")
                      .arg(TrayTargetCpuPercent)
                      .arg(TrayTargetWakeUps)
                      .arg(met ? "met" : "MISSED");
        m_missed |= !met;
    }
    std::printf("%-40s %6.2f %% %7.1f/s %7.0f B | %6.2f %% %7.1f/s | %7s %7s | load %.1f-%.1f | %s\n", state.label,
                program.cpuPercent, program.wakeUpsPerSecond, logPerMinute, bare.cpuPercent, bare.wakeUpsPerSecond,
                qPrintable(ratioText(program.cpuPercent, bare.cpuPercent)),
                qPrintable(ratioText(program.wakeUpsPerSecond, bare.wakeUpsPerSecond)), loadBefore, loadAverage(),
                qPrintable(verdict));
    std::fflush(stdout);
    return true;
}

int RunningCost::run()
{
    if (!startDesktop()) {
        std::fprintf(stderr, "no window manager, session bus or tray host (openbox, dbus-daemon)\n");
        return 2;
    }
    // The bare window comes once the program's window holds still, beside it.
    if (!startProgram() || !waitForHomePage() || !startBareWindow()) {
        std::fprintf(stderr, "the program or the bare window did not come up\n");
        return 2;
    }
    std::printf("%d s per state; Serelux (with its log per minute) | bare window updating each second | ratio\n",
                m_sampleSeconds);
    std::printf("%-40s %8s %9s %9s | %8s %9s | %7s %7s\n", "state", "CPU", "wake-ups", "log/min", "CPU", "wake-ups",
                "CPU", "wake-ups");

    using Target = State::Target;
    const auto step = [](bool done, const char *what) {
        if (!done)
            std::fprintf(stderr, "could not %s\n", what);
        return done;
    };
    const bool ran =
        // Timer stopped.
        measure({"timer stopped, window shown", Target::None})
        && step(clickInWindow(MinimiseButton) && waitFor([this] { return !programWindowShown(); }),
                "minimise the window")
        && measure({"timer stopped, window minimised", Target::None})
        && step(chooseInTray(QStringLiteral("Open Serelux")) && waitFor([this] { return programWindowShown(); })
                    && clickInWindow(CloseButton) && waitFor([this] { return programWindows().isEmpty(); }),
                "put the window in the tray")
        && measure({"timer stopped, window in the tray", Target::None})
        // Timer running: started from the tray, the window stays there without a badge.
        && step(chooseInTray(QStringLiteral("Start timer"))
                    && waitFor([this] { return m_tray->shownLabels().contains(QStringLiteral("Pause timer")); }),
                "start the timer")
        && measure({"timer running, in the tray, badge closed", Target::Tray})
        && step(chooseInTray(QStringLiteral("Open Serelux")) && waitFor([this] { return programWindowShown(); })
                    && clickInWindow(MinimiseButton) && waitFor([this] { return badgeShown(); }),
                "minimise the window to the badge")
        && measure({"timer running, minimised, badge shown", Target::BareRatio})
        && step(chooseInTray(QStringLiteral("Open Serelux"))
                    && waitFor([this] { return programWindows() == QStringList{m_window}; }),
                "show the window")
        && measure({"timer running, window shown", Target::BareRatio});

    m_bare.closeWriteChannel();
    m_program.terminate();
    for (QProcess *process : {&m_bare, &m_program}) {
        if (!process->waitForFinished(StepTimeoutMs)) {
            process->kill();
            process->waitForFinished(StepTimeoutMs);
        }
    }
    if (!ran)
        return 2;
    return m_missed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && argv[1] == BareWindowArgument)
        return runBareWindow(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server of its own: run it under xvfb-run\n");
        return 2;
    }
    const int sampleSeconds = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : DefaultSampleSeconds;
    // The program's settings and log go to a folder of this run, never the user's.
    const IsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    RunningCost bench(home, sampleSeconds);
    return bench.run();
}

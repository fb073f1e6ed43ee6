// How long the GUI thread is kept from its event loop while the program builds its
// monitor list: with 1, 4 and 8 simulated monitors answering at the pace of the
// protocol, with one monitor that never answers, and with one of each. A 10 ms timer
// ticks on the GUI thread from before the context is made until the list is ready; the
// largest gap between two ticks, less the interval, is the longest block. Beside it, the
// time until the list is ready: a monitor that never answers may make it take at most
// twice as long as one monitor that does.
//   bench/bench_guiblock          (offscreen unless QT_QPA_PLATFORM says otherwise)
//   bench/bench_guiblock --stacks also prints the GUI thread's stack whenever a tick is
//                                 late by 30 ms or more (exported names; other frames as
//                                 offsets for addr2line)
// Each figure is printed against its target with the ratio measured/target.
#include "IsolatedHome.h"
#include "SimulatedDisplays.h"
#include "SrMonitorModel.h"
#include "SystemContext.h"
#include "XEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <execinfo.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

constexpr qint64 TickMs = 10;
constexpr double BlockTargetMs = 50;
constexpr double ListTimeTargetRatio = 2;
constexpr int GiveUpAfterMs = 180000;
// A tick this late is a block worth a stack.
constexpr qint64 SampleAfterMs = 30;

struct Case
{
    const char *label;
    int answering;
    int silent;
};

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The largest gap between ticks of a timer on the calling thread's event loop.
class GapProbe : public QObject
{
public:
    GapProbe()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(int(TickMs));
        connect(&m_ticks, &QTimer::timeout, this, [this] { tick(); });
        m_last = steadyMs();
        m_ticks.start();
    }

    qint64 longestBlockMs()
    {
        tick();
        return std::max<qint64>(m_longestGap - TickMs, 0);
    }

    // The steady clock's milliseconds at the last tick; read by other threads.
    const std::atomic<qint64> &lastTick() const { return m_last; }

private:
    void tick()
    {
        const qint64 now = steadyMs();
        m_longestGap = std::max(m_longestGap, now - m_last);
        m_last = now;
    }

    QTimer m_ticks;
    std::atomic<qint64> m_last = 0;
    qint64 m_longestGap = 0;
};

// Where the GUI thread is while it is kept from its event loop: a watching thread that
// finds the probe's ticks late interrupts the GUI thread, whose signal handler records
// its stack, and prints it, every 30 ms while the block lasts.
class StackSampler
{
public:
    explicit StackSampler(const GapProbe &probe)
        : m_lastTick(probe.lastTick())
        , m_gui(pthread_self())
    {
        struct sigaction action = {};
        action.sa_handler = &StackSampler::record;
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR2, &action, nullptr);
        m_watcher = std::thread([this] { watch(); });
    }

    ~StackSampler()
    {
        m_stop = true;
        m_watcher.join();
    }

    StackSampler(const StackSampler &) = delete;
    StackSampler &operator=(const StackSampler &) = delete;

private:
    static constexpr int MaxFrames = 48;

    static void record(int)
    {
        s_depth = backtrace(s_frames, MaxFrames);
        s_recorded = true;
    }

    void watch()
    {
        using namespace std::chrono_literals;
        qint64 sampledAt = 0;
        while (!m_stop) {
            std::this_thread::sleep_for(5ms);
            const qint64 now = steadyMs();
            const qint64 late = now - m_lastTick - TickMs;
            if (late < SampleAfterMs || now - sampledAt < SampleAfterMs)
                continue;
            sampledAt = now;
            s_recorded = false;
            pthread_kill(m_gui, SIGUSR2);
            for (int wait = 0; wait < 100 && !s_recorded; ++wait)
                std::this_thread::sleep_for(1ms);
            if (!s_recorded)
                continue;
            std::fprintf(stderr, "GUI thread blocked for %lld ms so far:\n", static_cast<long long>(late));
            backtrace_symbols_fd(s_frames, s_depth, fileno(stderr));
        }
    }

    static inline void *s_frames[MaxFrames] = {};
    static inline volatile sig_atomic_t s_depth = 0;
    static inline std::atomic_bool s_recorded = false;

    const std::atomic<qint64> &m_lastTick;
    const pthread_t m_gui;
    std::atomic_bool m_stop = false;
    std::thread m_watcher;
};

// The machine's load over the last minute: figures taken on a busy machine say little.
double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

struct Result
{
    bool ready = false;
    qint64 longestBlockMs = 0;
    qint64 listReadyMs = 0;
    bool startedUp = false;
    qint64 startUpMs = 0;
    qint64 longestBlockUntilStartedUpMs = 0;
};

// Builds the list once on fresh simulated monitors.
Result measure(const Case &c, bool stacks)
{
    SereluxTest::SimulatedDisplays displays;
    for (int i = 0; i < c.answering + c.silent; ++i) {
        SimulatedMonitorProfile profile = *SimulatedProfiles::profile(QStringLiteral("sensors"));
        profile.serial = QStringLiteral("BENCH%1").arg(i);
        auto monitor = std::make_shared<SimulatedMonitor>(profile);
        if (i >= c.answering)
            monitor->failNextTransfers(SimulatedMonitor::BusFault::NotAcknowledged, INT_MAX);
        displays.platform->addMonitor(monitor);
    }

    GapProbe probe;
    std::unique_ptr<StackSampler> sampler = stacks ? std::make_unique<StackSampler>(probe) : nullptr;
    std::unique_ptr<SystemContext> context;
    QElapsedTimer sinceRequest;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        context = std::make_unique<SystemContext>();
        QObject::connect(context.get(), &SystemContext::monitorModelListIsBusyChanged, &loop, [&] {
            if (!context->monitorModelListIsBusy())
                loop.exit(0);
        });
        sinceRequest.start();
        context->updateMonitorModelList();
    });
    QTimer::singleShot(GiveUpAfterMs, &loop, [&] { loop.exit(1); });
    Result result;
    result.ready = loop.exec() == 0;
    result.listReadyMs = sinceRequest.elapsed();
    result.longestBlockMs = probe.longestBlockMs();
    if (!result.ready)
        return result;
    // A listed monitor that does not answer goes on with its start-up reads for seconds;
    // the GUI thread keeps its pace meanwhile too.
    QTimer startedUp;
    QObject::connect(&startedUp, &QTimer::timeout, &loop, [&] {
        const QList<SrMonitorModel *> models = context->monitorModelList();
        if (std::all_of(models.cbegin(), models.cend(), [](const SrMonitorModel *model) { return model->isStartedUp(); }))
            loop.exit(0);
    });
    startedUp.start(int(TickMs));
    result.startedUp = loop.exec() == 0;
    result.startUpMs = sinceRequest.elapsed();
    result.longestBlockUntilStartedUpMs = probe.longestBlockMs();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // The settings go to a folder of this run, never the user's.
    SereluxTest::IsolatedHome home;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    XEnvironment::initialize(QStringLiteral("bench_guiblock"), QStringLiteral("bench_guiblock"),
                             QStringLiteral("1.0"));
    QGuiApplication app(argc, argv);
    const bool stacks = app.arguments().contains(QStringLiteral("--stacks"));
    // The figures, not the monitors' log lines.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const Case cases[] = {{"1 monitor", 1, 0},
                          {"4 monitors", 4, 0},
                          {"8 monitors", 8, 0},
                          {"1 monitor that never answers", 0, 1},
                          {"1 monitor and 1 that never answers", 1, 1}};
    std::printf("load average %.1f\n", loadAverage());
    int failures = 0;
    qint64 oneAnsweringMs = 0;
    for (const Case &c : cases) {
        if (stacks)
            std::fprintf(stderr, "== %s\n", c.label);
        const Result result = measure(c, stacks);
        char label[80];
        std::snprintf(label, sizeof label, "longest GUI block, %s", c.label);
        if (!result.ready) {
            std::printf("%-56s list not ready within %d s\n", label, GiveUpAfterMs / 1000);
            ++failures;
            continue;
        }
        std::printf("%-56s %6lld ms (target %.0f ms) %6.2fx\n", label, static_cast<long long>(result.longestBlockMs),
                    BlockTargetMs, double(result.longestBlockMs) / BlockTargetMs);
        std::snprintf(label, sizeof label, "  until every monitor's start-up reads are done");
        if (result.startedUp) {
            std::printf("%-56s %6lld ms (target %.0f ms) %6.2fx, after %lld ms\n", label,
                        static_cast<long long>(result.longestBlockUntilStartedUpMs), BlockTargetMs,
                        double(result.longestBlockUntilStartedUpMs) / BlockTargetMs,
                        static_cast<long long>(result.startUpMs));
        } else {
            std::printf("%-56s not done within %d s\n", label, GiveUpAfterMs / 1000);
            ++failures;
        }
        std::snprintf(label, sizeof label, "list ready, %s", c.label);
        if (c.silent == 0) {
            if (c.answering == 1)
                oneAnsweringMs = result.listReadyMs;
            std::printf("%-56s %6lld ms\n", label, static_cast<long long>(result.listReadyMs));
        } else {
            const double target = ListTimeTargetRatio * double(oneAnsweringMs);
            std::printf("%-56s %6lld ms (target %.0f ms, 2x 1 monitor) %6.2fx\n", label,
                        static_cast<long long>(result.listReadyMs), target, double(result.listReadyMs) / target);
        }
        std::fflush(stdout);
    }
    std::printf("load average %.1f\n", loadAverage());
    return failures == 0 ? 0 : 1;
}
